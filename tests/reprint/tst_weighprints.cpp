#include "booking/prints/seasonpod.h"
#include "booking/prints/weighprints.h"
#include "fixtures.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

using reprinttest::compareGolden;
using testsupport::sampleBooking;

namespace {

booking::WeighLabel sampleLabel()
{
    booking::WeighLabel l;
    l.cityCode = QStringLiteral("BLR");
    l.hubName = QStringLiteral("BANGALORE HUB");
    l.cityName = QStringLiteral("BANGALORE");
    l.reference = QStringLiteral("APP2026121600042");
    l.consignment = QStringLiteral("RWK50460001");
    l.bookingDate = QDate(2026, 12, 16);
    return l;
}

// The app POD page as the printer receives it.
QString appPodJob(const QSqlRecord &row, const booking::PodPrintValues &v, const booking::AppPodValues &app)
{
    print::JobCapture capture;
    clsMultiPgPreview page;
    page.setPaperForm(QStringLiteral("ZVNN"));
    page.pStartDoc();
    booking::SeasonPodFirm firm;
    firm.officeCity = QStringLiteral("THIRUVANANTHAPURAM");
    firm.officeStreet = QStringLiteral("MG ROAD");
    firm.officeLine = QStringLiteral("KERALA Ph: 0471 2345678");
    booking::drawSeasonPodPage(page, booking::appPodPage(row, v, app, firm));
    if (!page.pEndDoc() || capture.jobs.size() != 1) return {};
    return capture.jobs.first().toText();
}

booking::PodPrintValues podValues(bool reprint)
{
    booking::PodPrintValues v;
    v.reprint = reprint;
    v.regionCode = QStringLiteral("RWK");
    v.workBranch = QStringLiteral("MO");
    v.printTime = QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9));
    return v;
}

}  // namespace

class TstWeighPrints : public QObject {
    Q_OBJECT
private slots:
    // The label's counted texts: pieces as one plus the others, the entry time's form, and a
    // branch booking's two counts added.
    void labelTexts()
    {
        QCOMPARE(booking::labelPiecesText(1), QStringLiteral("No.Of.Pcs:  1 "));
        QCOMPARE(booking::labelPiecesText(4), QStringLiteral("No.Of.Pcs: 1+ 3 "));
        QCOMPARE(booking::labelPiecesText(0), QString());
        QCOMPARE(booking::pieceEntryTime(QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30))), QStringLiteral("10:15:30:123"));
        QCOMPARE(booking::pieceEntryTime(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 7))), QStringLiteral("10:15:07:37 "));
        QCOMPARE(booking::piecesCount(QStringLiteral("1+2")), 3);
        QCOMPARE(booking::piecesCount(QStringLiteral("10+5")), 15);
        QCOMPARE(booking::piecesCount(QStringLiteral("12")), 12);
        QCOMPARE(booking::piecesCount(QStringLiteral("")), 0);
    }

    // The app piece label (the third of four pieces) and the branch label of a "1+2"
    // booking, whole, as the label printer receives them.
    void labelGoldens()
    {
        booking::WeighLabel piece = sampleLabel();
        piece.time = booking::pieceEntryTime(QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30)));
        piece.pieces = 4;
        piece.serial = 3;
        compareGolden(QStringLiteral("weigh_piece_label"),
                      booking::weighLabelLayout(piece, booking::WeighLabelKind::Piece, QStringLiteral("RWK"), {},
                                                QStringLiteral("9847000000"))
                          .toText());
        booking::WeighLabel branch = sampleLabel();
        branch.hubName.clear();  // a hub without a van mapping: blanks
        branch.time = QStringLiteral("14:05:09");
        branch.pieces = booking::piecesCount(QStringLiteral("1+2"));
        compareGolden(QStringLiteral("weigh_branch_label"),
                      booking::weighLabelLayout(branch, booking::WeighLabelKind::Consignment, QStringLiteral("RWK"),
                                                QStringLiteral("  "), QStringLiteral("9847000000"))
                          .toText());
    }

    // The app POD's pieces and amount rules.
    void appPodFields_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("count");
        QTest::newRow("set, by weight") << "1+4" << "" << 5;
        QTest::newRow("set, one by one") << "1+4" << "One2One" << 1;  // not one count: its leading number
        QTest::newRow("one count") << "3" << "One2One" << 3;
        QTest::newRow("two digits") << "12" << "" << 12;
        QTest::newRow("decimal") << "2.6" << "" << 3;
    }
    void appPodFields()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, flag);
        QFETCH(int, count);
        QCOMPARE(booking::appPodPieces(pieces, flag), count);
    }
    void appPodAmounts()
    {
        QCOMPARE(booking::appPodAmount(QStringLiteral("Paid"), 150), QStringLiteral("    ****"));
        QCOMPARE(booking::appPodAmount(QStringLiteral(" Acct. Party "), 150), QStringLiteral("     A/C"));
        QCOMPARE(booking::appPodAmount(QStringLiteral("To Pay"), 120), QStringLiteral("  120.00"));
        QCOMPARE(booking::appPodAmount(QStringLiteral("Not Paid"), 80.5), QStringLiteral("   80.50"));
        QCOMPARE(booking::appPodAmount(QStringLiteral("I.O.C."), 150), QStringLiteral("        "));
        QCOMPARE(booking::appPodAmount(QStringLiteral("Credit Card"), 150), QStringLiteral("        "));
    }

    // Two whole pages: an account booking of a POD party ("****", "A/C", "Parcel", the
    // customer id as sender line 4, the sort code block) and a to-pay booking of 120 reprinted.
    void appPodGoldens()
    {
        booking::InvoiceRow r = sampleBooking(50460001, QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.PartyCode = QStringLiteral("MO001");
        r.BOOKING_TYPE = QStringLiteral("International");
        r.Weight = 2.5;
        r.Pieces = QStringLiteral("3");
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.FromAddress[3] = QStringLiteral("NOT PRINTED FOR AN ACCOUNT");
        booking::AppPodValues app;
        app.reference = QStringLiteral("APP2026121600042-LONG-REFERENCE");  // the line cut at 30
        app.weightFlag = QStringLiteral("One2One");
        app.podParty = true;
        app.customerId = QStringLiteral("12345678");
        app.sortCode = QStringLiteral("TV05");
        app.sector = QStringLiteral("TVM");
        const QString acct = appPodJob(testsupport::invoiceRecord(r), podValues(false), app);
        QVERIFY(acct.contains(QStringLiteral("Parcel")));
        compareGolden(QStringLiteral("weigh_app_pod_acct"), acct);

        booking::InvoiceRow t = sampleBooking(50460002, QDateTime(QDate(2026, 12, 16), QTime(9, 31, 0)));
        t.TransactionMode = QStringLiteral("To Pay");
        t.Amount = 120;
        t.DocumentType = QStringLiteral("Doc");
        booking::AppPodValues plain;
        plain.reference = QStringLiteral("APP7");
        plain.hostName = QStringLiteral("WEIGH-PC");
        const QString toPay = appPodJob(testsupport::invoiceRecord(t), podValues(true), plain);
        QVERIFY(toPay.contains(QStringLiteral("  120.00")));
        QVERIFY(toPay.contains(QStringLiteral("REPRINT")));
        QVERIFY(toPay.contains(QStringLiteral("WEIGH-PC")));
        compareGolden(QStringLiteral("weigh_app_pod_topay"), toPay);
    }

    // The note's sections: the payment words by mode, the sender lines 3 and 4 of an account
    // booking only, the number in eight digits, "10+5" as 15, and the reprint's time.
    void noteSections_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sender3");
        QTest::newRow("paid") << "Paid" << "CASH" << "150.00" << "";
        QTest::newRow("account") << "Acct. Party" << "CREDIT" << "A/C" << "ERNAKULAM";
        QTest::newRow("ioc") << "I.O.C." << "IOC" << "" << "";
        QTest::newRow("to pay") << "To Pay" << "TO PAY" << "150.00" << "";
        QTest::newRow("not paid") << "Not Paid" << "NOTPAID" << "150.00" << "";
        QTest::newRow("other") << "Free" << "" << "" << "";
    }
    void noteSections()
    {
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(QString, amount);
        QFETCH(QString, sender3);
        booking::InvoiceRow r = sampleBooking(123);
        r.TransactionMode = mode;
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.Pieces = QStringLiteral("10+5");
        const auto sections = booking::counterBooking2Sections(testsupport::invoiceRecord(r), QStringLiteral("RWK "),
                                                               QStringLiteral("MO"), false, {});
        QStringList names;
        for (const auto &s : sections) names << s.name;
        QCOMPARE(names, QStringList({"TITLE", "BODY1", "BODY2", "BODY4", "BODY3", "SUMMARY"}));
        const QStringList body1 = sections.at(1).values;
        QCOMPARE(body1.size(), 20);
        QCOMPARE(body1.at(2), QStringLiteral("15"));
        QCOMPARE(body1.at(5), amount);
        QCOMPARE(body1.at(8), sender3);
        QCOMPARE(body1.at(12), QStringLiteral("RWK00000123"));
        QCOMPARE(body1.at(18), label);
        QCOMPARE(body1.at(19), QStringLiteral("Parcel"));
        QCOMPARE(sections.at(4).values, QStringList({"*RWK00000123*", ".", "RWK00000123", "."}));
    }

    // The filled "CounterBooking2" of a "10+5" reprint, as written to its print file.
    void noteGolden()
    {
        booking::InvoiceRow r = sampleBooking(50460003);
        r.Pieces = QStringLiteral("10+5");
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.FromAddress[3] = QStringLiteral("KERALA 682001");
        QSqlRecord row = testsupport::invoiceRecord(r);
        row.setNull(QStringLiteral("ToAddress3"));
        QTemporaryDir dir;
        print::RecordingRtfReport report;
        report.setup(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports/CounterBooking2.rtf"),
                     dir.filePath(QStringLiteral("CounterBooking2.prt")), 95);
        for (const auto &s : booking::counterBooking2Sections(row, QStringLiteral("RWK"), QStringLiteral("MO"), true,
                                                              QDateTime(QDate(2026, 12, 15), QTime(16, 0, 1))))
            report.addSection(s.name, s.values);
        compareGolden(QStringLiteral("weigh_note_10_5"), report.document());
    }
};

TAMSELL_TEST(TstWeighPrints)
#include "tst_weighprints.moc"
