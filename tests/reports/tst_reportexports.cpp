/*
 * Checks the file name each report would export under, without opening a screen. A table pairs a
 * short screen key and an option with the expected name; the one test body turns the key into a
 * report declaration, hands it a fixed set of filter values and compares the name it gives back.
 * As all rows share the same dates, two names differ only through the declaration or the option.
 */
#include "reports/books/frmcumbookreport.h"
#include "reports/mismatches/frmmismatch.h"
#include "reports/manifests/frmnotissued.h"
#include "reports/manifests/frmomfdrs.h"
#include "reports/logs/frmsetpieceslog.h"
#include "reports/mismatches/frmsortingcode.h"
#include "support/testmain.h"

#include <QtTest>

using namespace reports;

// The names the reconciliation and log reports export under, from the dates and options
// the screen holds (1 to 16 December 2026; a second date picker on the 17th).
class TstReportExports : public QObject {
    Q_OBJECT
private slots:
    void exportNames_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::newRow("cumulative books") << "cum" << "" << "Con_Book_Entry_Cum_01Dec26_16Dec26";
        // The digit after "mm" is cast to MismatchKind in the test, so these four rows depend on
        // the numeric order of its values.
        QTest::newRow("invoice mismatch") << "mm0" << "" << "Invoice_Mismatch_Rpt";
        QTest::newRow("invoice mismatch by numbers") << "mm1" << "" << "Invoice_Mismatch_Rpt_ConNoWise";
        QTest::newRow("manifest mismatch") << "mm2" << "" << "OMF_Mismatch_Rpt_01Dec26";
        QTest::newRow("manifest mismatch by numbers") << "mm3" << "" << "OMF_Mismatch_Rpt_ConNoWise";
        QTest::newRow("sorting mismatch") << "sortm" << "" << "Sorting_Mismatch_Rpt_01-Dec_16-Dec";
        QTest::newRow("sorting booking") << "sortb" << "" << "Sorting_Code_Wise_Booking_Rpt_01-Dec_16-Dec";
        QTest::newRow("pincode entry") << "pin" << "optEntry" << "Pincode_Entry_Rpt_01-Dec_16-Dec";
        QTest::newRow("pincode missing") << "pin" << "optMissing" << "Pincode_Entry_Missing_Rpt_01-Dec_16-Dec";
        // With no option chosen the expected name is empty, not one of the two names above.
        QTest::newRow("pincode, no option") << "pin" << "" << "";
        QTest::newRow("not issued") << "notissued" << "" << "NOT_ISSUED_CONNO_RPT01-Dec_16-Dec";
        QTest::newRow("set pieces log") << "setpieces" << "" << "Set_Pieces_Correction_Log_01-Dec16-Dec";
        QTest::newRow("OMF vs DRS (no To DRS date)") << "omfdrs" << "" << "OMF_vs_DRS__01Dec26_17Dec26";
    }
    void exportNames()
    {
        QFETCH(QString, screen);
        QFETCH(QString, option);
        QFETCH(QString, name);
        FilterValues v;
        v.from = QDate(2026, 12, 1);
        v.to = QDate(2026, 12, 16);
        v.texts.insert(QStringLiteral("fraOption"), option);
        v.dates.insert(QStringLiteral("dtpDRSDate"), QDate(2026, 12, 17));
        // No expected name holds the 20th, so a declaration that took its date from this picker
        // would fail its row.
        v.dates.insert(QStringLiteral("dtpToDate"), QDate(2026, 12, 20));
        // The last branch takes every key not matched before it, so a new row needs its own branch
        // here or it is compared with the OMF against DRS name.
        const ReportDeclaration d = screen == u"cum"          ? cumBookReportDeclaration()
                                    : screen.startsWith(u"mm") ? mismatchDeclaration(MismatchKind(screen.mid(2).toInt()))
                                    : screen == u"sortm"       ? sortingCodeDeclaration(true)
                                    : screen == u"sortb"       ? sortingCodeDeclaration(false)
                                    : screen == u"pin"         ? pincodeReportDeclaration()
                                    : screen == u"notissued"   ? notIssuedDeclaration()
                                    : screen == u"setpieces"   ? setPiecesLogDeclaration()
                                                               : omfDrsDeclaration();
        // The Excel name is preferred; the CSV name is asked for only where no Excel name is
        // declared.
        QCOMPARE(d.excelFile ? d.excelFile(v) : d.csvFile(v), name);
    }
};

TAMSELL_TEST(TstReportExports)
#include "tst_reportexports.moc"
