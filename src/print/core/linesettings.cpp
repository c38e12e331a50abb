/*
 * Copies the session's print values over the defaults and tells a laser from other printers.
 */
#include "print/core/linesettings.h"

#include "session/session.h"

namespace print {

bool LineSettings::isLaser() const
{
    // " laser " counts too: outer blanks and case are ignored.
    return printerType.trimmed().compare(QLatin1String("LASER"), Qt::CaseInsensitive) == 0;
}

void LineSettings::takeSessionPrintSettings()
{
    const Session &s = session();
    // Printer type and margin are copied even when empty, replacing what was there; the other
    // values change only for a non-empty or positive setting.
    printerType = s.gstrReportPrinterType;
    if (!s.gstrFontWide.isEmpty()) fontWide = s.gstrFontWide;
    if (!s.gstrFontNormal.isEmpty()) fontNormal = s.gstrFontNormal;
    if (!s.gstrFontCondensed.isEmpty()) fontCondensed = s.gstrFontCondensed;
    if (s.gintLaserFontSize > 0) laserFontSize = s.gintLaserFontSize;
    leftMargin = s.gstrLeftMargin;
    if (s.gintLineWidth > 0) lineWidth = s.gintLineWidth;
}

}  // namespace print
