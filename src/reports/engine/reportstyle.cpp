/*
 * Builds a report's fonts, width and margin from the printer type, lets session settings override
 * part of them, and pads text to fit.
 */
#include "reports/engine/reportstyle.h"

#include "print/core/linefields.h"
#include "session/session.h"

namespace reports {

ReportStyle ReportStyle::forPrinter(const QString &printerType, int laserFontSize)
{
    ReportStyle s;
    // The match is exact: "laser" in lower case keeps the dot-matrix defaults.
    if (printerType == QLatin1String("LASER")) {
        s.wide = s.normal = print::PrintFont(QStringLiteral("Courier New"), laserFontSize > 0 ? laserFontSize : 10);
        s.lineWidth = 90;
        s.margin = QStringLiteral("  ");
        s.laser = true;
    }
    return s;
}

ReportStyle ReportStyle::fromSession()
{
    const Session &ss = session();
    ReportStyle s = forPrinter(ss.gstrReportPrinterType, ss.gintLaserFontSize);
    // Session fonts apply to non-laser styles only, while a positive session line width replaces
    // either kind's default.
    if (!s.laser) {
        if (!ss.gstrFontWide.isEmpty()) s.wide = print::PrintFont(ss.gstrFontWide);
        if (!ss.gstrFontNormal.isEmpty()) s.normal = print::PrintFont(ss.gstrFontNormal);
    }
    if (ss.gintLineWidth > 0) s.lineWidth = ss.gintLineWidth;
    return s;
}

QString ReportStyle::centred(const QString &text) const
{
    // The margin comes on top of the centring: on a 90-wide laser line, 10 characters get 2 + 40
    // blanks before them.
    return margin + QString(qMax(0, print::centreSpaces(lineWidth, text.size())), QLatin1Char(' ')) + text;
}

QString textField(const QString &value, int width) { return print::leftField(value, width); }

QString numberField(const QString &value, int width) { return print::rightNumber(value, width); }

}  // namespace reports
