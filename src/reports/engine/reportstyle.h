#pragma once

#include "print/core/linefields.h"
#include "print/core/printfont.h"

#include <QString>

// The report printer's style (gstrReportPrinterType): "LASER" prints "Courier New"
// at the laser size with a two-blank margin and centres over 90 characters; any
// other value uses the dot-matrix printer's own fonts, no margin, 40 characters.
namespace reports {

struct ReportStyle {
    print::PrintFont wide = print::PrintFont("Sans Serif 5Cpi");
    print::PrintFont normal = print::PrintFont("Draft 10Cpi");
    int lineWidth = 40;
    QString margin;
    bool laser = false;

    static ReportStyle forPrinter(const QString &printerType, int laserFontSize = 10);
    // The session's style (the values start-up derived from the printer type).
    static ReportStyle fromSession();

    // margin + blanks + text, centred over lineWidth (halves to even; never negative).
    QString centred(const QString &text) const;
    QString dashes(int n = 80) const { return margin + print::dashes(n); }
};

// A field of a fixed-width line. Texts keep their leftmost characters; numbers
// are never cut (a wider number widens its field).
QString textField(const QString &value, int width);
QString numberField(const QString &value, int width);

}  // namespace reports
