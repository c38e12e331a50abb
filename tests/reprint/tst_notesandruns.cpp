/*
 * Checks consignment notes and the runs that print them, going from single parts to the whole: a
 * note's text against golden files, its bar code down to rendered pixels, the run loop with
 * made-up steps, and at last a number range read from a database and printed. One account-party
 * row feeds the note tests, which change its mode and document type per case. The range test shows
 * the order of a real run: select the numbers first, then hand that list to the printing call,
 * which gives one job for each.
 */
#include "booking/save/invoicerow.h"
#include "booking/prints/reprintnotes.h"
#include "common/core/code39.h"
#include "common/message.h"
#include "data/database.h"
#include "fixtures.h"
#include "print/core/linedocument.h"
#include "print/printjob.h"
#include "print/core/printtarget.h"
#include "reprint/acctpod.h"
#include "print/core/printrun.h"
#include "reprint/rangenotes.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QFile>
#include <QtTest>

using namespace reprint;
using booking::NoteVariant;
using reprinttest::compareGolden;
using testsupport::sampleBooking;

namespace {

// The date is fixed rather than taken from the clock, because it appears in text that is compared
// with stored files. The first sender line and the destination are longer than the note has room
// for, so the golden files also record where they are cut.
booking::InvoiceRow acctRow()
{
    auto r = sampleBooking(50450004, QDateTime(QDate(2026, 12, 15), QTime(11, 25, 30)));
    r.TransactionMode = QStringLiteral("Acct. Party");
    r.PartyCode = QStringLiteral("MO001");
    r.FromAddress[0] = QStringLiteral("MALABAR SPICES EXPORTS PRIVATE LIMITED");  // cut to 30
    r.FromAddress[2] = QStringLiteral("KOCHI");
    r.FromAddress[3] = QStringLiteral("KERALA");
    r.FromAddress[4] = QStringLiteral("PH 9847011122");
    r.Destination = QStringLiteral("THIRUVANANTHAPURAM");  // cut to 17
    r.Pieces = QStringLiteral("1+4");
    r.BranchCode = QStringLiteral("EKMX");
    return r;
}

}  // namespace

class TstNotesAndRuns : public QObject {
    Q_OBJECT
private slots:
    // The reissued and range notes are the counter note's variants, line for line.
    void noteGolden_data()
    {
        // The enum travels as an int, since a test data column needs a type that Qt's meta-type
        // system knows. It is cast back when the note is built.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("documentType");
        QTest::addColumn<QString>("golden");
        QTest::newRow("reissued acct") << int(NoteVariant::Reissued) << "Acct. Party" << "Non" << "note_reissued_acct";
        QTest::newRow("reissued paid") << int(NoteVariant::Reissued) << "Paid" << "Doc" << "note_reissued_paid";
        QTest::newRow("reissued ioc") << int(NoteVariant::Reissued) << "I.O.C." << "Doc" << "note_reissued_ioc";
        QTest::newRow("range acct") << int(NoteVariant::Range) << "Acct. Party" << "" << "note_range_acct";
        QTest::newRow("range to pay") << int(NoteVariant::Range) << "To Pay" << "Non" << "note_range_topay";
        QTest::newRow("barcode acct") << int(NoteVariant::Barcode) << "Acct. Party" << "Non" << "note_barcode_acct";
        QTest::newRow("barcode paid") << int(NoteVariant::Barcode) << "Paid" << "Doc" << "note_barcode_paid";
    }
    void noteGolden()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QFETCH(QString, documentType);
        QFETCH(QString, golden);
        auto row = acctRow();
        // Only the mode and document type change; the party code MO001 stays in the row for the
        // paid, I.O.C. and to-pay cases too.
        row.TransactionMode = mode;
        row.DocumentType = documentType;
        booking::NotePrintData d = booking::noteDataFromRow(row, NoteVariant(variant));
        // The values from here on don't belong to the booking row. They are set or cleared after
        // the conversion, so that the golden text depends on nothing but this test.
        d.workBranch = QStringLiteral("MO");
        d.regionCode = QStringLiteral("RWK");
        d.leftMargin.clear();
        d.printerType.clear();
        d.customerId = 310001;
        d.docWeight = 0.5;
        compareGolden(golden, booking::creditNoteLayout(d).toText());
    }

    // The bar-code note's Code 39 line reaches the paper as bars: no text in a bar-code
    // face is drawn, and the rendered page shows the number's bars unit by unit.
    void barcodeNoteBarsOnPaper()
    {
        booking::NotePrintData d = booking::noteDataFromRow(acctRow(), NoteVariant::Barcode);
        d.regionCode = QStringLiteral("RWK");
        // Keeps the drawn items in a list instead of printing them, on a page of 8 by 4 inches.
        // Text and images can then be told apart by type.
        print::RecordingTarget target(QSizeF(8.0, 4.0));
        print::paintLineDocument(booking::creditNoteLayout(d), target);
        const print::ImageItem *bars = nullptr;
        for (const print::PrintItem &item : target.pages().first().items) {
            if (const auto *t = std::get_if<print::TextItem>(&item))
                QVERIFY2(!common::isCode39Font(t->font.name), qPrintable(t->text));
            // The pointer refers into the target's page, so the target has to outlive it. If there
            // were several images, the last would be taken.
            if (const auto *i = std::get_if<print::ImageItem>(&item)) bars = i;
        }
        QVERIFY(bars);
        // The bars carry the region code together with the number, not the number alone. In this
        // image one pixel column stands for one unit of the code.
        const QImage expected = common::code39Image(QStringLiteral("RWK50450004"));
        QCOMPARE(bars->image, expected);
        constexpr double dpi = 600;  // 7.2 pixels a unit
        const QImage page = print::renderPage(target.pages().first(), target.pageSize(), dpi);
        // Half way down the bars, well clear of their upper and lower edges.
        const int y = qRound((bars->rect.top() + bars->rect.height() / 2) * dpi);
        for (int unit = 0; unit < expected.width(); ++unit) {
            // Half a unit is added to sample the middle of each unit: at 7.2 pixels a unit, unit 0
            // is read about 3.6 pixels from the left edge and unit 1 about 10.8. Rounding then
            // can't reach a neighbouring unit.
            const int x = qRound((bars->rect.left() + (unit + 0.5) * common::kCode39UnitInches) * dpi);
            const bool black = qGray(page.pixel(x, y)) < 128;
            QVERIFY2(black == (qGray(expected.pixel(unit, 12)) < 128), qPrintable(QStringLiteral("unit %1").arg(unit)));
        }
    }

    // The run goes through every number, reports progress and stops at a failure.
    void runService()
    {
        QList<QPair<int, int>> progress;
        // The step's first flag counts the number as printed, the second stops the run.
        print::RunResult r = print::runPrints({1, 2, 3}, [](qint64) { return print::RunStep{true, false, {}}; },
                                [&](int done, int total) { progress.append({done, total}); });
        QCOMPARE(r.printed, 3);
        QVERIFY(!r.stopped);
        QCOMPARE(progress.last(), qMakePair(3, 3));
        // Numbers 1 and 2 print and 3 asks to stop, so the notice counts 2 against the full list
        // of 4. The progress callback may be left out.
        r = print::runPrints({1, 2, 3, 4}, [](qint64 n) { return print::RunStep{n < 3, n == 3, {}}; });
        QVERIFY(r.stopped);
        QCOMPARE(r.printed, 2);
        QVERIFY(r.notice.message.contains(QStringLiteral("2 of 4 printed")));
    }

    void rangeAndLists_data() { testsupport::addEngineColumn(); }
    // The range skips manual and cancelled bookings; the account-party lists keep whole codes.
    void rangeAndLists()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("nrMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            // Fourteen digits don't fit into 32 bits, so a narrowing anywhere on the way would
            // lose these numbers. The loop makes six bookings, ending in 230 to 235.
            for (qint64 n = 12345678901230; n < 12345678901236; ++n) {
                auto r = sampleBooking(n, now);
                if (n == 12345678901231) r.BookingMode = QStringLiteral("Manual");
                if (n >= 12345678901233) {
                    r.TransactionMode = QStringLiteral("Acct. Party");
                    r.PartyCode = QStringLiteral("LONGPARTYCODE1");
                }
                booking::insertInvoice(main, r);
            }
            // Cancelled by an update after the insert, so this row differs from a good one in its
            // status alone.
            db::execCount(main, QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = 12345678901232"));
            // Of the six, 231 is manual and 232 cancelled. Both ends of the range are included,
            // and the order is ascending.
            QCOMPARE(rangeBookings(main, 12345678901230, 12345678901235),
                     QList<qint64>({12345678901230, 12345678901233, 12345678901234, 12345678901235}));

            const AcctFilter f{now.date(), QStringLiteral("MO"), {}, false};
            // The demo's own account-party bookings of the day are listed too.
            QStringList codes;
            for (const AcctParty &p : acctParties(main, f)) codes << p.partyCode;
            QVERIFY(codes.contains(QStringLiteral("LONGPARTYCODE1")));  // whole, not its first 10 characters
            // Asking with the full code must find the three bookings 233 to 235; a shortened code
            // would not equal the stored one.
            const QList<AcctConsignment> list = acctConsignments(main, f, QStringLiteral("LONGPARTYCODE1"));
            QCOMPARE(list.size(), 3);
            QCOMPARE(list.first().number, qint64(12345678901233));
            QVERIFY(acctMachines(main, f).contains(QStringLiteral("COUNTER-1")));

            // Must exist before the run starts, so that the jobs land here and not on a printer.
            print::JobCapture capture;
            const print::RunResult r = printRangeNotes(main, rangeBookings(main, 12345678901230, 12345678901235));
            QCOMPARE(r.printed, 4);
            QCOMPARE(capture.jobs.size(), 4);
        }
        db::close(QStringLiteral("nrMain"));
    }
};

TAMSELL_TEST(TstNotesAndRuns)
#include "tst_notesandruns.moc"
