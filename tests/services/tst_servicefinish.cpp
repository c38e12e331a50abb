/*
 * Checks how premium and COD bookings are finished, from the typed number to the printed papers
 * and the rows written. Table-driven tests cover the parsing and wording helpers, and golden files
 * hold the layouts. The database tests book sample invoices on a test server and run finishPremium
 * and finishCod with lambdas as printers, whose answers the test switches between calls. Those
 * steps build on each other: flyers used, numbers drawn and labels collected earlier are what the
 * later checks count on.
 */
#include "booking/prints/premiumprints.h"
#include "booking/save/invoicerow.h"
#include "common/core/amountwords.h"
#include "common/message.h"
#include "data/database.h"
#include "data/procedures/serviceprints.h"
#include "devices/scalereader.h"
#include "print/printjob.h"
#include "services/core/finishcore.h"
#include "support/golden.h"
#include "support/samplebooking.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace services;
using db::proc::FlyerUse;

namespace {

// The bookings are written to the database of the current month, so the connection has to be
// opened on that one.
QString monthDb() { return db::monthDatabaseName(QDate::currentDate()); }

void compareFinishGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("services"), name, text);
}

// Inserts the common sample booking and then overwrites the columns that decide whether a finish
// finds it: a booking of another type or with CancelStatus 1 is not found. The defaults give an
// uncancelled counter booking, so a caller names only what differs.
void bookForFinish(QSqlDatabase main, qint64 number, const QString &type, const QString &mode = QStringLiteral("Computer"),
          int cancel = 0)
{
    booking::InvoiceRow r = testsupport::sampleBooking(number, db::serverNow(main));
    booking::insertInvoice(main, r);
    db::execCount(main, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = ?, BookingMode = ?, CancelStatus = ? WHERE ConsignmentNo = ?"),
                  {type, mode, cancel, number});
}

// Returns the QVariant itself so that a caller can tell a NULL column from a zero, as the check
// after a failed note does.
QVariant cell(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(db, sql, values);
}

// The flyer stock lies in the inventory database, not in the month's one, so its name has to be
// qualified. Callers put the result into the SQL with arg(), since a table name cannot be bound as
// a value.
QString stock(QSqlDatabase main)
{
    return db::qualified(main, db::kInventoryDb, QStringLiteral("TBL_ORV_FLYER_STOCK_DETAILS"));
}

booking::PremiumBooking samplePremium()
{
    booking::PremiumBooking b;
    b.consignmentNo = 123456;
    b.cityCode = QStringLiteral("TRV");
    b.destination = QStringLiteral("THIRUVANANTHAPURAM");
    b.date = QStringLiteral("15-12-26");
    b.time = QStringLiteral("14:05:09");
    b.pieces = QStringLiteral("1");
    b.from[0] = QStringLiteral("ANIL KUMAR");
    b.from[1] = QStringLiteral("MARINE DRIVE");
    b.from[4] = QStringLiteral("9847012345");
    b.to[0] = QStringLiteral("SREEJA MENON");
    b.to[1] = QStringLiteral("PATTOM PALACE ROAD, NEAR THE OLD MARKET");  // cut to 30
    b.contents = QStringLiteral("BOOKS");
    b.contentValue = QStringLiteral("-");
    b.font = QStringLiteral("Draft 10Cpi");
    b.regionCode = QStringLiteral("RWK");
    return b;
}

}  // namespace

class TstServiceFinish : public QObject {
    Q_OBJECT
private slots:
    // A leading run of letters is dropped, whether or not it is the region's own, and what remains
    // must be digits only: RWK123456 gives 123456, but RWK123A45 is refused because of the letter
    // further on.
    void entryNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("number");  // 0: refused
        QTest::newRow("region prefix") << "RWK123456" << qint64(123456);
        QTest::newRow("other prefix") << "XYZ1234" << qint64(1234);
        QTest::newRow("no prefix") << "50101000" << qint64(50101000);
        // Read as a floating number this would be 1200000; the row makes sure the E is treated as
        // a stray letter.
        QTest::newRow("exponent") << "12E5" << qint64(0);
        QTest::newRow("hex letter") << "12A4" << qint64(0);
        QTest::newRow("letter after prefix") << "RWK123A45" << qint64(0);
        // Fourteen digits are the longest number accepted; the next row has one more and is
        // refused.
        QTest::newRow("14 digits") << "12345678901234" << qint64(12345678901234);
        QTest::newRow("15 digits") << "123456789012345" << qint64(0);
        // A number of zero counts as no number, with or without a prefix.
        QTest::newRow("zeros") << "000" << qint64(0);
        QTest::newRow("prefix and zero") << "RWK0" << qint64(0);
        QTest::newRow("no digits") << "ABC" << qint64(0);
        QTest::newRow("slash") << "RWK12/3" << qint64(0);
    }
    void entryNumber()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, number);
        // An empty result is folded into 0, which is unambiguous here because no accepted row has
        // the value 0. The namespace is needed since the method's own name hides the function.
        QCOMPARE(services::entryNumber(typed).value_or(0), number);
    }

    // Tests the filter for single keys, which also turns letters to upper case. A slash passes
    // here although entryNumber refuses RWK12/3, so a key that passes does not make the whole
    // entry valid.
    void typedCharacters()
    {
        QCOMPARE(entryChar(QLatin1Char('r')).value_or(QChar()), QLatin1Char('R'));
        QCOMPARE(entryChar(QLatin1Char('/')).value_or(QChar()), QLatin1Char('/'));
        QVERIFY(!entryChar(QLatin1Char('-')));
        QVERIFY(!entryChar(QLatin1Char(' ')));
    }

    // A flyer text is split into the type and number that identify its stock row. The rows fit one
    // rule: join all digits into a number, then take that number's text out of the flyer. FL00123
    // gives 123 and leaves FL00, while 12AB12 gives 1212, which does not occur in the text, so the
    // type stays whole.
    void flyerKey_data()
    {
        QTest::addColumn<QString>("flyer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("number");  // 0: matches no stock row
        QTest::newRow("zeros stay in the type") << "FL00123" << "FL00" << qint64(123);
        QTest::newRow("digits split") << "12AB12" << "12AB12" << qint64(1212);
        QTest::newRow("digits only") << "4711" << "" << qint64(4711);
        QTest::newRow("no digits") << "FLYER" << "" << qint64(0);
        // Eleven nines would fit the qint64 column of this table, yet they must give no key at
        // all.
        QTest::newRow("too many digits") << "FL99999999999" << "" << qint64(0);
    }
    void flyerKey()
    {
        QFETCH(QString, flyer);
        QFETCH(QString, type);
        QFETCH(qint64, number);
        const auto key = db::proc::flyerKey(flyer);
        // Presence is checked first, because the type and number may be read only when the
        // optional holds a key; for a refused flyer the type column is not looked at.
        QCOMPARE(key.has_value(), number != 0);
        if (key) {
            QCOMPARE(key->type, type);
            QCOMPARE(key->number, number);
        }
    }

    // The expected texts are compared exactly, down to spelling and the closing bracket. The place
    // of "and" depends on the paise: 125.00 has it after the hundred, while 125.50 moves it in
    // front of the paise. 105.50 keeps both, so the rows cannot be reduced to one simple rule.
    void receiptWords_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("0.00") << "0.00" << "only.)";
        QTest::newRow("0.50") << "0.50" << "and Fifty Paise only.)";
        QTest::newRow("25.00") << "25.00" << "Twenty Five only.)";
        QTest::newRow("40.00") << "40.00" << "Fourty only.)";
        QTest::newRow("105.00") << "105.00" << "One Hundred and Five only.)";
        QTest::newRow("105.50") << "105.50" << "One Hundred and Five and Fifty Paise only.)";
        QTest::newRow("125.00") << "125.00" << "One Hundred and Twenty Five only.)";
        QTest::newRow("125.50") << "125.50" << "One Hundred Twenty Five and Fifty Paise only.)";
        QTest::newRow("1500.00") << "1500.00" << "One Thousand and Five Hundred only.)";
        QTest::newRow("1500.50") << "1500.50" << "One Thousand Five Hundred and Fifty Paise only.)";
        QTest::newRow("1525.05") << "1525.05" << "One Thousand Five Hundred Twenty Five and Five Paise only.)";
        // Compare with 1500.50 above: here "and" stands before the hundreds as well as before the
        // paise.
        QTest::newRow("20500.50") << "20500.50" << "Twenty Thousand and Five Hundred and Fifty Paise only.)";
        QTest::newRow("45678.90") << "45678.90" << "Fourty Five Thousand Six Hundred Seventy Eight and Ninety Paise only.)";
        QTest::newRow("40000.00") << "40000.00" << "Fourty Thousand only.)";
        // Large amounts are grouped the Indian way, with 100000 as one lakh; 240500 is read as 2
        // lakh, 40 thousand and 5 hundred.
        QTest::newRow("lakh") << "100000.00" << "One Lakh only.)";
        QTest::newRow("lakh and more") << "240500.00" << "Two Lakh Fourty Thousand and Five Hundred only.)";
    }
    void receiptWords()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        QCOMPARE(common::codReceiptWords(amount), words);
    }

    // Receipt numbers are padded with zeros to five digits, but a longer one is never cut: 42
    // becomes 00042 and 123456 keeps its six digits.
    void receiptNumberText()
    {
        QCOMPARE(db::proc::codReceiptText(42), QStringLiteral("00042"));
        QCOMPARE(db::proc::codReceiptText(123456), QStringLiteral("123456"));
    }

    // The reading is the seven characters after the first carriage return, or the first seven when
    // there is none. In the second row that skips "ST" and drops the "kg" behind 001.250. A reply
    // of three characters is too short and gives an empty reading.
    void scaleReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reading");
        QTest::newRow("short") << QByteArray("1.2") << "";
        QTest::newRow("after the first return") << QByteArray("ST\r001.250kg\r") << "001.250";
        QTest::newRow("no return") << QByteArray("002.500kgGS") << "002.500";
        // Five control characters are not rejected by the cut but come back as they are; it is
        // readingWeight that turns them into 0.
        QTest::newRow("garbage") << QByteArray("\x01\x02\x03\x04\x05") << "\x01\x02\x03\x04\x05";
    }
    void scaleReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reading);
        const QString cut = devices::cutScaleReply(reply, devices::ScaleRule::SevenAfterReturn);
        QCOMPARE(cut, reading);
        // Wrapping the name in a QByteArray makes this compare the text; two plain char pointers
        // would be compared by address.
        if (QTest::currentDataTag() == QByteArray("garbage")) QCOMPARE(devices::readingWeight(cut), 0.0);
    }

    // The finish note and label: the booking screen's layouts with the finish print's
    // values and columns; a weight wider than its field prints whole.
    void finishGoldens()
    {
        booking::PremiumBooking b = samplePremium();
        // Weight and time are both longer than usual on purpose, for the checks on the note below.
        const booking::PremiumFinishValues values{QStringLiteral("FL00123"), 100.0, QStringLiteral("14:05:09.1234567")};
        compareFinishGolden(QStringLiteral("finish_note"), booking::premiumNoteLayout(b, values).toText());
        compareFinishGolden(QStringLiteral("finish_label"), booking::premiumLabelLayout(b, 7001, true).toText());
        const QString note = booking::premiumNoteLayout(b, values).toText();
        QVERIFY(note.contains(QLatin1String(" 100.000")));
        QVERIFY(note.contains(QLatin1String("##.##")));
        QVERIFY(note.contains(QLatin1String("14:05:09.123")));
        // The line before would also pass if the time were printed in full, so this one proves
        // that it is cut after three decimals.
        QVERIFY(!note.contains(QLatin1String("14:05:09.1234")));
        // Laser mode and margin are set only now, since both golden layouts above are drawn
        // without them.
        b.laser = true;
        b.margin = QStringLiteral("  ");
        QVERIFY(booking::premiumLabelLayout(b, 7001, true).toText().contains(QLatin1String("            ZVN/RWK    ORV 7001 ")));
    }

    void codLabelGolden()
    {
        // Only the fields that the label and receipt need are set. The amount and number are
        // changed between the checks, so the golden compare with 1500 has to come first.
        CodBooking b;
        b.consignmentNo = 50101000;
        b.bookingDate = QDate(2026, 12, 15);
        b.bookingTime = QStringLiteral("14:05:09:123");
        b.amount = 1500;
        compareFinishGolden(QStringLiteral("cod_label"), codLabelLayout(b, {{}, QStringLiteral("RWK"), QStringLiteral("Kochi")}).toText());
        b.amount = 123456.78;  // wider than its 8 columns: whole
        QVERIFY(codLabelLayout(b, {}).toText().contains(QLatin1String("Amount Rs. 123456.78/-")));
        // The receipt is a list of sections whose values are found by position. In section 2,
        // value 0 is the receipt number, 1 the amount, 2 the amount in words and 5 the region code
        // with the consignment number, so inserting a value shifts what these checks read.
        const auto sections = codReceiptSections(b, QStringLiteral("00042"), QStringLiteral("RWK"), QStringLiteral("2026-12-15 14:05:09"));
        QCOMPARE(sections.size(), 5);
        QCOMPARE(sections.at(2).values.at(0), QStringLiteral("00042"));
        QCOMPARE(sections.at(2).values.at(1), QStringLiteral("123456.78"));
        // Three letters and eight digits make 11 characters, so one blank fills the field up to
        // 12.
        QCOMPARE(sections.at(2).values.at(5), QStringLiteral("RWK50101000 "));
        // A region code and number wider than the 12 characters print whole, as on the label.
        b.consignmentNo = 2000000001;
        // Ten digits bring it to 13 characters, past the field, so there is no padding and nothing
        // is cut. The blank typed after the region code must not appear in between.
        QCOMPARE(codReceiptSections(b, QStringLiteral("00042"), QStringLiteral("RWK "), {}).at(2).values.at(5),
                 QStringLiteral("RWK2000000001"));
        QVERIFY(codLabelLayout(b, {{}, QStringLiteral("RWK"), {}}).toText().contains(QLatin1String("RWK2000000001 ")));
    }

    // The engine column makes QtTest run the whole premium sequence once per row, each time on a
    // freshly loaded server.
    void premiumFinish_data() { testsupport::addEngineColumn(); }
    // The note first; after it printed, row, log and flyer together; the label only for
    // the booking just noted.
    void premiumFinish()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            // The handle lives in an inner block so that it is gone before db::close is called on
            // the name svcMain.
            QSqlDatabase main = db::open(QStringLiteral("svcMain"), server.dbServer(), monthDb());
            bookForFinish(main, 70001, QStringLiteral("Orvane"));
            bookForFinish(main, 70002, QStringLiteral("Orvane"));
            bookForFinish(main, 70003, QStringLiteral("Orvane"));
            bookForFinish(main, 70004, QStringLiteral("Orvane"));
            bookForFinish(main, 70005, QStringLiteral("COD"));
            bookForFinish(main, 70006, QStringLiteral("Orvane"), QStringLiteral("Computer"), 1);
            const QString flyers = stock(main);
            // The first row is the one that FL00123 splits into. The second is never entered by a
            // booking, so it shows whether a finish touches stock it should leave alone.
            db::exec(main, QStringLiteral("INSERT INTO %1 (FLYER_TYPE, FLYER_NO) VALUES ('FL00', 123), ('FL', 7)").arg(flyers));

            QVERIFY(bookingFound(main, FinishKind::Premium, 70001));
            QVERIFY(!bookingFound(main, FinishKind::Premium, 70005));  // another type
            QVERIFY(!bookingFound(main, FinishKind::Premium, 70006));  // cancelled
            QVERIFY(bookingFound(main, FinishKind::Cod, 70005));

            QList<qint64> labels;
            // Both lambdas below capture by reference, so assigning answer before a call decides
            // how the note print ends, and labels keeps the bookings whose label was asked for, in
            // order.
            NotePrint answer = NotePrint::Printed;
            PremiumContext ctx{QStringLiteral("CLERK"), QStringLiteral("COUNTER-1"),
                               [&](const PremiumEntry &) { return answer; },
                               [&](qint64 no, qint64) { labels << no; }};
            auto logRows = [&](qint64 no) {
                return cell(main, QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS WHERE CONSIGNMENT_NO = ?"), {no}).toInt();
            };

            // A failed note: nothing written, no label.
            answer = NotePrint::Failed;
            // The entry holds the booking number, the premium number, the flyer and the weight.
            // With the note failed, the row must keep its NULL premium number and the log must
            // stay empty.
            PremiumOutcome out = finishPremium(main, {70001, 9001, QStringLiteral("FL00123"), 1.25}, ctx);
            QVERIFY(!out.noted && !out.stored);
            QVERIFY(labels.isEmpty());
            QVERIFY(cell(main, QStringLiteral("SELECT ORV_CONSIGNNO FROM Invoice WHERE ConsignmentNo = 70001")).isNull());
            QCOMPARE(logRows(70001), 0);
            // 70001 was found above, so the message that follows comes from the note printer's
            // answer and not from a missing row.
            answer = NotePrint::NoBooking;
            out = finishPremium(main, {70001, 9001, QStringLiteral("FL00123"), 1.25}, ctx);
            QCOMPARE(out.notice.message, QStringLiteral("Enter Correct Orvane Consignment No."));
            QVERIFY(labels.isEmpty());
            // The printer would still answer NoBooking here, yet the message is about the flyer: a
            // blank flyer is refused before that answer counts.
            out = finishPremium(main, {70001, 9001, QStringLiteral("  "), 1.25}, ctx);
            QCOMPARE(out.notice.message, QStringLiteral("Enter Flyer No"));

            // First use.
            answer = NotePrint::Printed;
            out = finishPremium(main, {70001, 9001, QStringLiteral("FL00123"), 1.25}, ctx);
            QVERIFY(out.stored);
            QCOMPARE(out.flyer, FlyerUse::First);
            QVERIFY(out.notice.isEmpty());
            QCOMPARE(labels, QList<qint64>{70001});
            // Reads back the entry as stored: the premium number, the origin, the flyer in
            // Contain3, the weight and the user taken from the context.
            const auto row = db::firstRow(main, QStringLiteral("SELECT ORV_CONSIGNNO, ORV_ORIGIN, Contain3, ORV_WEIGHT, COD_UPDATE_USER "
                                                               "FROM Invoice WHERE ConsignmentNo = 70001"));
            QCOMPARE(row->value(0).toLongLong(), 9001);
            QCOMPARE(row->value(1).toString(), QStringLiteral("ORV"));
            QCOMPARE(row->value(2).toString(), QStringLiteral("FL00123"));
            QCOMPARE(row->value(3).toDouble(), 1.25);
            QCOMPARE(row->value(4).toString(), QStringLiteral("CLERK"));
            QCOMPARE(logRows(70001), 1);
            // The stock row keeps two numbers: CONSIGN_NO is the booking, 70001, and
            // ORV_CONSIGN_NO, read further down, is the premium number, 9001.
            QCOMPARE(cell(main, QStringLiteral("SELECT CONSIGN_NO FROM %1 WHERE FLYER_TYPE = 'FL00' AND FLYER_NO = 123").arg(flyers)).toLongLong(),
                     70001);
            QVERIFY(premiumNumberInUse(main, 9001));
            // 9002 must still be free at this point; the next finish takes it.
            QVERIFY(!premiumNumberInUse(main, 9002));

            // The same flyer again: its first use stays, the repeat is noted.
            out = finishPremium(main, {70002, 9002, QStringLiteral("FL00123"), 2}, ctx);
            QCOMPARE(out.flyer, FlyerUse::Duplicate);
            QCOMPARE(out.notice.message, QStringLiteral("This Flyer No. is Already Used. Kindly Check the Flyer No."));
            // The first user's number stays in ORV_CONSIGN_NO, and the second one goes to the DUP
            // columns. A duplicate is only a notice: the label for 70002 is printed all the same,
            // as the list at the end shows.
            const auto flyer = db::firstRow(main, QStringLiteral("SELECT ORV_CONSIGN_NO, DUP_AC_STATUS, DUP_ORV_CNO FROM %1 "
                                                                 "WHERE FLYER_TYPE = 'FL00' AND FLYER_NO = 123").arg(flyers));
            QCOMPARE(flyer->value(0).toLongLong(), 9001);
            QCOMPARE(flyer->value(1).toInt(), 1);
            QCOMPARE(flyer->value(2).toLongLong(), 9002);

            // Unknown flyers and flyers without digits: booking and log written, stock untouched.
            for (const QString &f : {QStringLiteral("ZZ999"), QStringLiteral("FLYER")}) {
                // ZZ999 has a number but no stock row, and FLYER has no digits to form a key. Both
                // end as Unknown without a notice, so a clerk is not stopped by a flyer missing
                // from stock.
                out = finishPremium(main, {70003, 9003, f, 1}, ctx);
                QVERIFY(out.stored);
                QCOMPARE(out.flyer, FlyerUse::Unknown);
                QVERIFY(out.notice.isEmpty());
            }
            QCOMPARE(logRows(70003), 2);  // a second premium number overwrites and logs again
            // Only FL00 123 may be marked as used; a count of 2 would mean that the untouched row
            // had been marked too.
            QCOMPARE(cell(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE AC_STATUS = 1 AND FLYER_NO IN (123, 7)").arg(flyers)).toInt(), 1);
            // The exact list also proves that the failed, unfound and blank-flyer attempts printed
            // no label, and that finishing 70003 twice printed two.
            QCOMPARE(labels, (QList<qint64>{70001, 70002, 70003, 70003}));
        }
        db::close(QStringLiteral("svcMain"));
    }

    void codReceipt_data() { testsupport::addEngineColumn(); }
    // The first print draws and stores one number; every later print (or preview) shows
    // the stored one; a print that did not go out prints no label.
    void codReceipt()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("codMain"), server.dbServer(), monthDb());
            bookForFinish(main, 80001, QStringLiteral("COD"));
            bookForFinish(main, 80002, QStringLiteral("COD"));
            bookForFinish(main, 80003, QStringLiteral("Orvane"));
            // The half rupee makes the receipt use the wording with paise that is checked below.
            db::execCount(main, QStringLiteral("UPDATE Invoice SET COD_INV_AMOUNT = 1500.5 WHERE ConsignmentNo = 80001"));
            QList<QList<RtfSectionFill>> receipts;
            QList<qint64> labels;
            // Read by reference in the receipt callback, so the test can make a later receipt fail
            // without building a new context.
            bool goesOut = true;
            CodContext ctx{QStringLiteral("CLERK"), QStringLiteral("COUNTER-1"), QStringLiteral("RWK"), QStringLiteral("2026-12-15 14:05:09"),
                           [&](const QList<RtfSectionFill> &s) {
                               // The sections are recorded before the answer is given, so receipts
                               // also holds those that did not go out.
                               receipts << s;
                               return goesOut;
                           },
                           [&](const CodBooking &b) { labels << b.consignmentNo; }};
            CodOutcome first = finishCod(main, 80001, ctx);
            // printed says that the receipt went out, issued that this call drew a new number. The
            // second finish of 80001 is printed but not issued, and it prints its label again.
            QVERIFY(first.printed && first.issued);
            QCOMPARE(first.receiptNo.size(), 5);
            QCOMPARE(receipts.last().at(2).values.at(2), QStringLiteral("One Thousand Five Hundred and Fifty Paise only.)"));
            CodOutcome again = finishCod(main, 80001, ctx);
            QVERIFY(again.printed && !again.issued);
            QCOMPARE(again.receiptNo, first.receiptNo);
            QCOMPARE(labels, (QList<qint64>{80001, 80001}));
            QCOMPARE(cell(main, QStringLiteral("SELECT COD_UPDATE_USER FROM Invoice WHERE ConsignmentNo = 80001")).toString(),
                     QStringLiteral("CLERK"));

            goesOut = false;  // the receipt did not go out: its number stays stored, no label
            CodOutcome failed = finishCod(main, 80002, ctx);
            QVERIFY(!failed.printed);
            QCOMPARE(labels.size(), 2);
            goesOut = true;
            // The retry shows the number drawn by the failed attempt, so a printer fault uses up
            // no second number.
            QCOMPARE(finishCod(main, 80002, ctx).receiptNo, failed.receiptNo);
            // Only one number lies between the two bookings' draws, so the repeated print of 80001
            // in between took none.
            QCOMPARE(failed.receiptNo.toLongLong(), first.receiptNo.toLongLong() + 1);

            // 80003 is a premium booking, so finishCod must refuse it before the receipt callback
            // is reached; the unchanged size proves that.
            const int before = receipts.size();
            CodOutcome other = finishCod(main, 80003, ctx);
            QCOMPARE(other.notice.message, QStringLiteral("Enter Correct COD Consignment No."));
            QCOMPARE(receipts.size(), before);
        }
        db::close(QStringLiteral("codMain"));
    }

    // As for the other database tests, the added rows decide how often handOver runs.
    void handOver_data() { testsupport::addEngineColumn(); }
    void handOver()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("koMain"), server.dbServer(), monthDb());
            db::exec(main, QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF, TOADDRESS1, CONSIGNNO) "
                                          "VALUES (?, 'REF-1', 'ASHA', '0')"),
                     {db::serverNow(main)});
            // The server assigns TRANID, so the highest value is taken to be the row just
            // inserted; another insert before this query would break that.
            const qint64 id = cell(main, QStringLiteral("SELECT MAX(TRANID) FROM TBL_BULK_BOOKING_ADDRESS_DET")).toLongLong();
            db::proc::HandOverRow row;
            row.tranId = id;
            // The same row is handed over twice. The first call takes it and returns true; the
            // second finds it already taken and must return false, with the courier name from the
            // first call still in place.
            QVERIFY(db::proc::SP_KORVEL_BOOKING(main, QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET"), row, QStringLiteral("CLERK")));
            QVERIFY(!db::proc::SP_KORVEL_BOOKING(main, QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET"), row, QStringLiteral("CLERK")));
            QCOMPARE(cell(main, QStringLiteral("SELECT CourierName FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE TRANID = ?"), {id}).toString(),
                     QStringLiteral("KORVEL"));
        }
        db::close(QStringLiteral("koMain"));
    }
};

// The test class sits in a .cpp file and uses Q_OBJECT, so its moc output has to be included after
// it.
TAMSELL_TEST(TstServiceFinish)
#include "tst_servicefinish.moc"
