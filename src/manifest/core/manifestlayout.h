#pragma once

#include "print/core/linedocument.h"
#include "print/core/linesettings.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The manifest print engine's layouts: one character-cell layout of a numbered manifest,
// two entries to a printed line, grown by data into the six prints the manifest
// screens call (40, HOTC, 100, document 50 and 100 entries a page, and the
// destination-wise report). The layout is a pure function of the rows; the print
// (manifest/prints/manifestprints.h) reads the rows by manifest number, sends the
// document to the current printer and only then marks the manifest printed.
namespace manifest {

// One Manifest row as the prints read it.
struct ManifestPrintRow {
    QDate manifestDate;
    int slNo = 0;
    QString originCode;  // empty when Null
    qint64 consignmentNo = 0;
    double weight = 0;
    QString remarks;     // empty when Null
    QString manifestBy;  // empty when Null (prints blank)
};

// The heading values of one print: the caller's arguments, the server's time for
// the footers, and the print values of the session.
struct ManifestHeading : print::LineSettings {
    QDate date;
    QString destination;
    int packetNo = 0;
    qint64 manifestNo = 0;
    QString serverTime;  // "HH:mm:ss.zzz0000", printed in every footer
    QString companyName;
    QString companyCity;
    QString branchPhone;
    QString regionCode = QStringLiteral("RWK");

    // The print settings, company, branch phone and region of the session.
    void takeSession();
};

// What sets one manifest print apart from the others.
struct ManifestLayout {
    enum class Top {
        PageNoCaption,     // "Page No.:" line
        PageNoThenBlank,   // "PageNo : " line, then an empty line
        BlankThenPageNo,   // an empty line, then the "PageNo : " line
        Report,            // no page number; empty lines around the title block
    };
    QString routine;              // the print's name, as callers and logs know it
    int entriesPerPage = 40;      // 0: the whole manifest in one run
    Top top = Top::PageNoCaption;
    int twipsAfterLine = 30;      // after each line whose right half holds a row
    int twipsBeforeFooter = 30;   // before the closing footer
    int twipsInsideFooter = 0;    // closing footer: between its dashes and its second line
    bool blankInsideFooter = false;  // closing footer: an empty line there
    bool runningSerial = false;   // S.No 1, 2, 3 ... instead of SlNo
    bool markPrinted = true;      // PrintStatus 1 after the document went to the printer
    QString paperForm;            // the form the callers select ("ZVN2", "ZVN3")
};

const ManifestLayout &printManifestLayout();          // 40 a page, ZVN2
const ManifestLayout &printHotcManifestLayout();      // 40 a page, running serial, ZVN2
const ManifestLayout &printManifestLongLayout();      // 100 a page, ZVN3
const ManifestLayout &printDocsManifestLayout();      // 50 a page, ZVN2
const ManifestLayout &printDocsManifestLongLayout();  // 100 a page, ZVN3
const ManifestLayout &printDestinationManifestLayout();  // one run, not marked

// Form and routine by the manifest's row count: more than `threshold` rows
// (50 on the manifest screens and print screens, 40 on the reprint screen) the
// 100-entry print on ZVN3, else the 40-entry print on ZVN2; `documents` picks the
// two document prints, `report` the destination-wise print on the form by count.
enum class ManifestFamily { Standard, Documents, Report };
ManifestLayout chooseManifestPrint(int count, int threshold = 50, ManifestFamily family = ManifestFamily::Standard);

// The document of a manifest (pure). An empty row list gives an empty document.
print::LineDocument manifestLayout(const QList<ManifestPrintRow> &rows, const ManifestHeading &heading,
                                   const ManifestLayout &layout);

// The rows of a manifest number by date (CountManifestEntries); 0 for a number below 1.
int CountManifestEntries(QSqlDatabase cn, const QDate &manifestDate, qint64 manifestNo);
// The rows of a manifest number in SlNo order (any date); none for a number below 1.
QList<ManifestPrintRow> readManifestRows(QSqlDatabase cn, qint64 manifestNo);
// PrintStatus 1 on every row of the number, in one transaction; false for a number below 1.
bool markManifestPrinted(QSqlDatabase cn, qint64 manifestNo);

}  // namespace manifest
