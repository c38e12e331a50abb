#pragma once

#include <QString>

// The print values of the session that every character-cell print takes: the report
// printer type, the three fonts, the laser font size, the left margin and the line
// width. A value set in the settings replaces the default; an unset one keeps it.
namespace print {

struct LineSettings {
    QString printerType;  // gstrReportPrinterType: "LASER" or a dot-matrix printer
    QString fontWide = QStringLiteral("Sans Serif 5Cpi");
    QString fontNormal = QStringLiteral("Draft 10Cpi");
    QString fontCondensed = QStringLiteral("Draft 12Cpi");
    int laserFontSize = 10;
    QString leftMargin;
    int lineWidth = 40;

    bool isLaser() const;

    // These values with the session's settings laid over them.
    void takeSessionPrintSettings();
};

}  // namespace print
