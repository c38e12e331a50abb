/*
 * Tests the correction of stored bookings against a real database, with the tests of stored rows
 * run on the engines their data tables name. A test inserts its own bookings beside the demo data,
 * corrects them through ManualEditModel or through the command functions, and then reads the
 * Invoice row back with stored() to see what was really written. Numbers from 9500001 up are used
 * for these bookings, which lets the checks tell them from the demo rows. Within a test the steps
 * build on each other: remarks, region and party left by one correction are the starting point of
 * the next.
 */
#include "booking/save/manualedit.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "support/correction.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace booking;
using namespace booking::manualedit;

namespace {

using testsupport::correctionContext;
using testsupport::dayOfMonth;
using testsupport::midnight;

// A booking of branch MO on day 7: by default "Acct. Party" of MO001, KERALA, Normal,
// 1.000 kg, 350.00, to KOCHI.
struct Booking {
    // Has no default, so it has to be given. The tests fill the struct by position: {9500001}
    // takes the defaults for the rest, while a row that differs in a late field must spell out the
    // fields before it. Reordering the members would silently change those lists.
    qint64 number;
    QString mode = QStringLiteral("Acct. Party");
    QString type = QStringLiteral("Normal");
    QString remarks = {};
    int cancelled = 0;
    // Evaluated anew for each Booking that gives no date, so the row falls on day 7 of the month
    // dayOfMonth() works with.
    QDate date = dayOfMonth(7);
    QString branch = QStringLiteral("MO");
    QString from1 = QStringLiteral("MALABAR SPICES EXPORTS");
    QString bookingMode = QStringLiteral("Manual");
};

// The values are bound in the order of the question marks, so a sender such as O'NEIL needs no
// escaping. The row starts as already billed (InvBillUpdate 1), which lets a test see a correction
// put it back to 0.
void insert(QSqlDatabase main, const Booking &b)
{
    db::exec(main,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, PartyCode, Region, Weight, "
                            "Amount, BOOKING_TYPE, DocumentType, Remarks, InvBillUpdate, CancelStatus, CityCode, Destination, "
                            "HubCode, FromAddress1, BookingMode) VALUES "
                            "(?, ?, ?, ?, 'MO001', 'KERALA', 1, 350, ?, 'Non', ?, 1, ?, 'COK', 'KOCHI', 'COK', ?, ?)"),
             {b.number, midnight(b.date), b.branch, b.mode, b.type, b.remarks, b.cancelled, b.from1, b.bookingMode});
}


// Gives no record when the number is not in the table, which the tests use to prove that a row was
// deleted or renumbered. A NULL remark is read as empty text, so untagged rows compare alike.
std::optional<QSqlRecord> stored(const testsupport::DemoCounter &c, qint64 number)
{
    return db::firstRow(c.main,
                        QStringLiteral("SELECT Amount, COALESCE(Remarks, ''), ModiUser, ModiStatus, InvBillUpdate, Weight, Destination, "
                                       "CityCode, HubCode, Region, PartyCode, FromAddress1, FromAddress2, ToAddress1, DocumentType, "
                                       "BookingDate FROM Invoice WHERE ConsignmentNo = ?"),
                        {number});
}
// Positions in the SELECT of stored(), from SAmount = 0 to SDate = 15. A column added or moved
// there has to be added or moved here, and also in the check texts of inPlace_data(), which write
// the same positions as plain digits.
enum { SAmount, SRemarks, SModiUser, SModiStatus, SBilled, SWeight, SDest, SCity, SHub, SRegion, SParty, SFrom1, SFrom2, STo1,
       SDocType, SDate };

// The expected amount comes from the tariff function itself, rounded to two decimals. The tests
// thus prove that a correction used the right party, region and weight, not that the tariff
// figures are right.
double rate(const testsupport::DemoCounter &c, const QString &region, double weight, const QString &party = QStringLiteral("MO001"))
{
    return std::round(GetPartyAmount(c.main, party, region, weight, midnight(dayOfMonth(7)), {}, {}).amount * 100) / 100;
}

// Keeps the order of the rows, so comparisons against a list check the sorting as well as the
// content.
QList<qint64> numbers(const std::vector<Row> &rows)
{
    QList<qint64> out;
    for (const Row &r : rows) out << r.consignNo;
    return out;
}

}  // namespace

class TstManualEdit : public QObject {
    Q_OBJECT
private slots:
    // The loads: the search leaves out cancelled rows, other branches, locked days and
    // numbers booked "Computer" "Paid", and a number narrows it alone; the number load
    // and the all-rows loads ignore the range and the locked days.
    void loads_data() { testsupport::addEngineColumn(); }
    // The rows from 9500005 on each carry one reason for the search to leave them out: cancelled,
    // another branch, a locked day, and booked "Computer" as "Paid". The first four differ in mode
    // or sender and are the ones to be found.
    void loads()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9500001});
        insert(c.main, {9500002, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7),
                        QStringLiteral("MO"), QStringLiteral("O'NEIL TRADERS")});
        // Together with the next row this tests the wildcards. Taken as a LIKE pattern, 50%_ would
        // match "50X OFF STORES" too; taken literally, it matches this sender alone.
        insert(c.main, {9500003, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7),
                        QStringLiteral("MO"), QStringLiteral("50%_OFF STORES")});
        insert(c.main, {9500004, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7),
                        QStringLiteral("MO"), QStringLiteral("50X OFF STORES")});
        insert(c.main, {9500005, QStringLiteral("Acct. Party"), QStringLiteral("Normal"), {}, 1});  // cancelled
        insert(c.main, {9500006, QStringLiteral("Acct. Party"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7), QStringLiteral("EKM")});
        insert(c.main, {9500007, QStringLiteral("Acct. Party"), QStringLiteral("Normal"), {}, 0, dayOfMonth(8)});  // locked day
        insert(c.main, {9500008, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7), QStringLiteral("MO"),
                        QStringLiteral("X"), QStringLiteral("Computer")});
        // Locks day 8, the date of booking 9500007.
        db::exec(c.main, QStringLiteral("INSERT INTO tab_Consignment_Entry (EntryDate, Lock_Status) VALUES (?, 1)"), {midnight(dayOfMonth(8))});
        const Context x = correctionContext(c);
        auto search = [&](const Find &f) {
            QList<qint64> mine;
            // The demo data has bookings of its own, so the result is cut down to the numbers
            // inserted here before it is compared.
            for (qint64 n : numbers(searchRows(x, f)))
                if (n >= 9500001 && n <= 9500099) mine << n;
            return mine;
        };
        // The range includes the locked day 8, so 9500007 is missing from the result because of
        // the lock and not because of its date.
        Find f{dayOfMonth(7), dayOfMonth(8)};
        QCOMPARE(search(f), (QList<qint64>{9500001, 9500002, 9500003, 9500004}));
        // The inserted rows all belong to MO001, so the party filter removes none of them and the
        // name alone decides the next two results.
        f.partyCode = QStringLiteral("MO001");
        f.name = QStringLiteral("50%_");
        QCOMPARE(search(f), (QList<qint64>{9500003}));  // % and _ match themselves
        // The blank before the quote does not stop the match with "O'NEIL TRADERS".
        f.name = QStringLiteral("O 'NEIL");
        QCOMPARE(search(f), (QList<qint64>{9500002}));
        // The name filter still holds the text for O'NEIL, yet the booking of MALABAR SPICES
        // EXPORTS is found: with a number given, the name no longer counts.
        f.consignNo = QStringLiteral("9500001");  // the number alone narrows
        QCOMPARE(search(f), (QList<qint64>{9500001}));
        // A number sets the other filters aside but not the lock.
        f.consignNo = QStringLiteral("9500007");
        QVERIFY(search(f).isEmpty());
        QCOMPARE(numbers(rowsOfNumber(x, 9500007)), (QList<qint64>{9500007}));
        QVERIFY(rowsOfNumber(x, 9500005).empty());
        auto has = [](const std::vector<Row> &rows, qint64 n) { return numbers(rows).contains(n); };
        // With false the cancelled row is left out, with true it is included; the locked day is no
        // obstacle, and the other branch stays out. The check asks for single numbers because demo
        // rows may be in the result too.
        QVERIFY(has(allRows(x, false), 9500007));
        QVERIFY(!has(allRows(x, false), 9500005));
        QVERIFY(has(allRows(x, true), 9500005));
        QVERIFY(!has(allRows(x, true), 9500006));
        QVERIFY(destinationsIn(x, dayOfMonth(7), dayOfMonth(7)).contains(QStringLiteral("KOCHI")));
        QVERIFY(partyCodesIn(x, dayOfMonth(7), dayOfMonth(7), QStringLiteral("KOCHI")).contains(QStringLiteral("MO001")));
        QVERIFY(partyCodesIn(x, dayOfMonth(7), dayOfMonth(7), QStringLiteral("NOWHERE")).isEmpty());
        // A row stored with a time of day on the range's last day is in the range.
        db::exec(c.main, QStringLiteral("UPDATE Invoice SET BookingDate = ?, Destination = 'LATE CITY' WHERE ConsignmentNo = 9500001"),
                 {QDateTime(dayOfMonth(7), QTime(17, 45, 10))});
        // A range ending at midnight of day 7 would lose the row stamped 17:45:10. It is expected
        // last, after the three rows still at midnight. A new Find is used because f still holds a
        // number.
        QCOMPARE(search(Find{dayOfMonth(6), dayOfMonth(7)}), (QList<qint64>{9500002, 9500003, 9500004, 9500001}));
        QVERIFY(destinationsIn(x, dayOfMonth(6), dayOfMonth(7)).contains(QStringLiteral("LATE CITY")));
        QVERIFY(partyCodesIn(x, dayOfMonth(6), dayOfMonth(7), QStringLiteral("LATE CITY")).contains(QStringLiteral("MO001")));
    }

    // Typed text goes in and what the column lets through comes out. A digit is dropped in the
    // destination and region but kept in an address, the text columns turn letters into capitals,
    // and the mode passes unchanged.
    void typing_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("number") << int(ColConsignNo) << "1a2." << "12";
        QTest::newRow("destination") << int(ColDestination) << "ko/c 1" << "KO/C ";
        QTest::newRow("address") << int(ColFromAddress3) << "no.5, mg" << "NO.5, MG";
        QTest::newRow("region") << int(ColRegion) << "s.1o" << "S.O";
        QTest::newRow("weight") << int(ColWeight) << "1.5kg" << "1.5";
        QTest::newRow("mode") << int(ColMode) << "acct" << "acct";
    }
    void typing()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QString out;
        // typedChar() judges one character at a time and answers a null QChar for a refused one,
        // so refused characters simply vanish from the result.
        for (QChar ch : typed)
            if (const QChar k = typedChar(column, ch); !k.isNull()) out += k;
        QCOMPARE(out, kept);
        // These two checks of the document type do not depend on the row and repeat with each one.
        QCOMPARE(docTypeChoiceOf(QStringLiteral("Non")), 1);
        QCOMPARE(storedDocType(QStringLiteral("Non-Doc")), QStringLiteral("Non"));
    }

    // In-place corrections: the rule of each column, the tag and the stamps, and what is
    // written; a refused column writes nothing.
    void inPlace_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("remarks");  // stored after ("=" for unchanged)
        QTest::addColumn<QString>("check");    // "column index=value" of stored(), or "" for none
        QTest::addColumn<bool>("written");
        // Plain C strings keep the table short; they become QString when the rows are added.
        // Besides "column index=value", the check may be "rated", which asks for the tariff amount
        // and weight of 2.5 kg.
        struct R {
            const char *name, *mode, *type;
            int column;
            const char *typed, *remarks, *check;
            bool written;
        };
        // WC and CC tags carry the former weight or number, while DC carries the code of the new
        // destination, MAA for CHENNAI. Written true does not mean changed: an equal weight, an
        // unknown city and the sender of an account booking are accepted and stamped with the
        // user, but the old value stays and no tag is added. The number taken is the booking's
        // own.
        const R rows[] = {
            {"free number", "Paid", "Normal", ColConsignNo, "9599001", "PC-A12!CC-9500010", "", true},
            {"number taken", "Paid", "Normal", ColConsignNo, "9500010", "=", "", false},
            {"weight re-rated", "Acct. Party", "Normal", ColWeight, "2.5", "PC-A12!WC-1", "rated", true},
            {"weight same", "Acct. Party", "Normal", ColWeight, "1.000", "=", "5=1", true},
            {"weight bulk party", "Acct. Party", "Bulk Party", ColWeight, "2.5", "PC-A12!WC-1", "0=350", true},
            {"destination paid", "Paid", "Normal", ColDestination, "CHENNAI", "PC-A12!DC-MAA", "8=MAA", true},
            {"destination unknown", "Paid", "Normal", ColDestination, "ATLANTIS", "=", "6=KOCHI", true},
            {"party sender kept", "Acct. Party", "Normal", ColFromAddress1, "someone", "=", "11=MALABAR SPICES EXPORTS", true},
            {"paid sender", "Paid", "Normal", ColFromAddress2, "  new line ", "=", "12=NEW LINE", true},
            {"receiver", "Acct. Party", "Normal", ColToAddress1, "anna", "=", "13=ANNA", true},
            {"amount refused", "Paid", "Normal", ColAmount, "99", "=", "0=350", false},
        };
        // Eleven corrections on two engines give 22 rows; the engine in the tag keeps the names
        // apart.
        for (const char *engine : {"sqlite", "postgres"})
            for (const R &r : rows)
                QTest::addRow("%s %s", engine, r.name) << QString::fromLatin1(engine) << QString::fromLatin1(r.mode)
                                                      << QString::fromLatin1(r.type) << r.column << QString::fromLatin1(r.typed)
                                                      << QString::fromLatin1(r.remarks) << QString::fromLatin1(r.check) << r.written;
    }
    void inPlace()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, remarks);
        QFETCH(QString, check);
        QFETCH(bool, written);
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        // The booking starts with a tag, so a new one has to be appended after "!" and must not
        // replace it.
        insert(c.main, {9500010, mode, type, QStringLiteral("PC-A12")});
        ManualEditModel model(correctionContext(c));
        model.loadNumber(9500010);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.setData(model.index(0, column), typed), written);
        // An accepted number change moves the booking to the typed number, so it has to be looked
        // up there; in the other cases it is still 9500010.
        const qint64 number = column == ColConsignNo && written ? typed.toLongLong() : 9500010;
        const auto r = stored(c, number);
        QVERIFY(r);
        QCOMPARE(r->value(SRemarks).toString(), remarks == u"=" ? QStringLiteral("PC-A12") : remarks);
        // The user stamp separates a refused correction from an accepted one that left the value
        // as it was, since neither adds a tag.
        QCOMPARE(r->value(SModiUser).toString(), written ? QStringLiteral("CLERK") : QString());
        QCOMPARE(r->value(SModiStatus).toInt(), 0);  // in-place corrections never mark the row
        if (check == u"rated") {
            QCOMPARE(r->value(SAmount).toDouble(), rate(c, QStringLiteral("KERALA"), 2.5));
            QCOMPARE(r->value(SWeight).toDouble(), 2.5);
        } else if (!check.isEmpty()) {
            // Splits a text such as "8=MAA" at the equals sign: position 8 of stored() is the hub
            // code, and MAA is the value expected there.
            const qsizetype eq = check.indexOf(u'=');
            const QString want = check.mid(eq + 1);
            const QVariant got = r->value(check.left(eq).toInt());
            // Amount and weight are compared as numbers, so 350 and 350.00 count as equal. Other
            // columns are trimmed first, as stored text may be padded with blanks.
            if (check.left(eq).toInt() == SAmount || check.left(eq).toInt() == SWeight) QCOMPARE(got.toDouble(), want.toDouble());
            else QCOMPARE(got.toString().trimmed(), want);
        }
        // The model's own row has to follow the database, or the next correction would go to a
        // number that no longer exists.
        QCOMPARE(model.row(0).consignNo, number);
    }

    // A destination change of an account row re-rates with the new region; a second
    // tagged change of the row keeps the first tag.
    void tagsKept_data() { testsupport::addEngineColumn(); }
    void tagsKept()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9500020});
        ManualEditModel model(correctionContext(c));
        model.loadNumber(9500020);
        // The spy has to exist before the correction, because it records signals from its creation
        // on.
        QSignalSpy moved(&model, &ManualEditModel::moveOn);
        QVERIFY(model.setData(model.index(0, ColDestination), QStringLiteral("CHENNAI")));
        QCOMPARE(moved.count(), 1);
        // The second argument of moveOn is the column to go to: after a destination, the party
        // code.
        QCOMPARE(moved.at(0).at(1).toInt(), int(ColPartyCode));
        QVERIFY(model.setData(model.index(0, ColWeight), QStringLiteral("2")));
        QVERIFY(model.setData(model.index(0, ColConsignNo), QStringLiteral("9599020")));
        const auto r = stored(c, 9599020);
        QVERIFY(r);
        // One tag for each of the three corrections, in the order they were made. The weight tag
        // holds 1, the weight before the change to 2.
        QCOMPARE(r->value(SRemarks).toString(), QStringLiteral("DC-MAA!WC-1!CC-9500020"));
        QCOMPARE(r->value(SRegion).toString().trimmed(), QStringLiteral("SOUTH"));
        QCOMPARE(r->value(SHub).toString().trimmed(), QStringLiteral("MAA"));
        // The weight was changed after the destination, so the amount must combine the new region
        // with the new weight.
        QCOMPARE(r->value(SAmount).toDouble(), rate(c, QStringLiteral("SOUTH"), 2));
        // The number change renames the booking; no copy remains under the old number.
        QVERIFY(!stored(c, 9500020));
    }

    // The commands: party, date, region and document type, with their tags and marks.
    void commands_data() { testsupport::addEngineColumn(); }
    // The steps run in a fixed order on two bookings, 9500030 of type "Normal" and 9500031 of a
    // bulk party. Later expectations contain the tags and values of earlier steps, so moving or
    // removing a step changes what follows.
    void commands()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9500030});
        insert(c.main, {9500031, QStringLiteral("Acct. Party"), QStringLiteral("Bulk Party"), QStringLiteral("OLD")});
        const Context x = correctionContext(c);
        // Reads the row anew at each call, so a command starts from the remarks, party and region
        // the previous one stored.
        auto row = [&](qint64 n) { return rowsOfNumber(x, n).at(0); };

        // The same party: the sender lines and the amount from the master, no tag, no mark.
        Outcome o = changeParty(x, row(9500030), QStringLiteral("MO001"));
        QVERIFY(o.written);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Updated."));
        auto r = stored(c, 9500030);
        QCOMPARE(r->value(SRemarks).toString(), QString());
        QCOMPARE(r->value(SModiStatus).toInt(), 0);
        QCOMPARE(r->value(SBilled).toInt(), 1);
        QCOMPARE(r->value(SFrom2).toString(), QStringLiteral("41/2204 MG ROAD"));
        // Another party: the tag of the former one, marked, back to the bill run.
        QVERIFY(changeParty(x, row(9500030), QStringLiteral("MO003")).written);
        r = stored(c, 9500030);
        QCOMPARE(r->value(SRemarks).toString(), QStringLiteral("PC-MO001"));
        QCOMPARE(r->value(SParty).toString().trimmed(), QStringLiteral("MO003"));
        QCOMPARE(r->value(SFrom1).toString(), QStringLiteral("PERIYAR BOOK HOUSE"));
        QCOMPARE(r->value(SModiStatus).toInt(), 1);
        QCOMPARE(r->value(SBilled).toInt(), 0);
        // A bulk party keeps its stored amount; a party not active writes nothing.
        QVERIFY(changeParty(x, row(9500031), QStringLiteral("MO003")).written);
        QCOMPARE(stored(c, 9500031)->value(SAmount).toDouble(), 350.0);
        QVERIFY(!changeParty(x, row(9500031), QStringLiteral("NOPARTY")).written);
        // A row whose number is not in the table stands for a booking that disappeared after it
        // was loaded; the command reports it instead of claiming success.
        Row gone = row(9500031);
        gone.consignNo = 9500099;
        QCOMPARE(changeParty(x, gone, QStringLiteral("MO003")).notice.message, QStringLiteral("Verify the Booking Date / Consign No."));

        // The date: another month refused; the same day no tag; another day tagged.
        o = changeBookingDate(x, row(9500030), dayOfMonth(7).addMonths(1));
        QCOMPARE(o.notice.title, QStringLiteral("Date Selection Error"));
        QVERIFY(changeBookingDate(x, row(9500031), dayOfMonth(7)).written);
        // The MO001 tag comes from the party change above; the unchanged date added nothing,
        // although the command counts as written.
        QCOMPARE(stored(c, 9500031)->value(SRemarks).toString(), QStringLiteral("OLD!PC-MO001"));
        QVERIFY(changeBookingDate(x, row(9500030), dayOfMonth(9)).written);
        r = stored(c, 9500030);
        QCOMPARE(db::toDate(r->value(SDate)), dayOfMonth(9));
        // The date tag holds the former day: moved from 7 March 2026 to the 9th, a booking would
        // get DT-07-03-26.
        QCOMPARE(r->value(SRemarks).toString(), QStringLiteral("PC-MO001!DT-") + dayOfMonth(7).toString(QStringLiteral("dd-MM-yy")));

        // The region: an account "Normal" row re-rated and tagged; a bulk party keeps its amount.
        const Row before = row(9500030);
        o = changeRegion(x, before, QStringLiteral("SOUTH"));
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Updated."));
        r = stored(c, 9500030);
        QCOMPARE(r->value(SRegion).toString().trimmed(), QStringLiteral("SOUTH"));
        // The tag names the region the booking leaves, KERALA, and follows the tags it already
        // had.
        QCOMPARE(r->value(SRemarks).toString(), before.remarks + QStringLiteral("!RC-KERALA"));
        QVERIFY(changeRegion(x, row(9500031), QStringLiteral("SOUTH")).written);
        QCOMPARE(stored(c, 9500031)->value(SAmount).toDouble(), 350.0);

        // The document type: "Non-Doc" stores "Non"; an account row of any type re-rated; no tag.
        const QString remarks = row(9500031).remarks;
        o = changeDocType(x, row(9500031), QStringLiteral("Non-Doc"));
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Update..."));
        r = stored(c, 9500031);
        QCOMPARE(r->value(SDocType).toString().trimmed(), QStringLiteral("Non"));
        QCOMPARE(r->value(SRemarks).toString(), remarks);
        // The bulk booking kept its 350 through the party and region changes, but the document
        // type re-rates it. The rate is that of party MO003 in SOUTH at 1 kg, as left by the steps
        // above.
        QCOMPARE(r->value(SAmount).toDouble(), rate(c, QStringLiteral("SOUTH"), 1, QStringLiteral("MO003")));
    }

    // The branch-share step: off, as nothing turns it on, the commands leave the hub code
    // and OBC share as they were; on, the party, region and document-type changes end by
    // recomputing them from the destination's hub (KOCHI: COK, 40 % and 20 a kg).
    void branchShare_data() { testsupport::addEngineColumn(); }
    void branchShare()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9500040});
        // Values no recomputation would give, so it is plain whether the share step touched the
        // row.
        db::exec(c.main, QStringLiteral("UPDATE Invoice SET HubCode = 'XXX', OBCShareAmount = 7 WHERE ConsignmentNo = 9500040"));
        Context x = correctionContext(c);
        auto row = [&](qint64 n) { return rowsOfNumber(x, n).at(0); };
        auto share = [&] {
            return db::scalar(c.main, QStringLiteral("SELECT OBCShareAmount FROM Invoice WHERE ConsignmentNo = 9500040")).toDouble();
        };
        QVERIFY(changeRegion(x, row(9500040), QStringLiteral("SOUTH")).written);
        QCOMPARE(share(), 7.0);
        QCOMPARE(stored(c, 9500040)->value(SHub).toString().trimmed(), QStringLiteral("XXX"));

        x.branchShare = true;
        const Outcome changed = changeDocType(x, row(9500040), QStringLiteral("Doc"));
        QVERIFY(changed.written);
        // A missing share value becomes 0 and fails the comparison with 40 below.
        const double last = changed.shareValue.value_or(0);
        // Read after the command, because the change of document type re-rates the booking and the
        // share is taken from the new amount.
        const double amount = stored(c, 9500040)->value(SAmount).toDouble();
        QCOMPARE(stored(c, 9500040)->value(SHub).toString().trimmed(), QStringLiteral("COK"));
        // The booking weighs 1 kg, so 20 goes to the share first and 40 % of the rest is added: an
        // amount of 120 would give 20 + 100 * 0.4 = 60. The tolerance leaves room for rounding to
        // two decimals.
        QVERIFY2(std::abs(share() - (20 + (amount - 20) * 0.4)) < 0.006, qPrintable(QString::number(share())));
        // The outcome reports the percentage, not the share amount.
        QCOMPARE(last, 40.0);
        QCOMPARE(stored(c, 9500040)->value(SModiUser).toString(), QStringLiteral("CLERK"));
    }

    // The range delete: a "Super Administrator" only, both numbers, live rows of unlocked
    // days of the branch.
    void rangeDelete_data() { testsupport::addEngineColumn(); }
    // Of the five bookings only the first and last may be deleted; the three between them are
    // cancelled, on a locked day, or of another branch.
    void rangeDelete()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9500041});
        insert(c.main, {9500042, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 1});  // cancelled
        insert(c.main, {9500043, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(8)});  // locked
        insert(c.main, {9500044, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, 0, dayOfMonth(7), QStringLiteral("EKM")});
        insert(c.main, {9500045});
        db::exec(c.main, QStringLiteral("INSERT INTO tab_Consignment_Entry (EntryDate, Lock_Status) VALUES (?, 1)"), {midnight(dayOfMonth(8))});
        const Context x = correctionContext(c);
        auto left = [&] {
            // Counts without regard to branch, lock or cancellation, so a wrongly deleted row of
            // any kind shows up.
            return c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 9500041 AND 9500045"));
        };
        QVERIFY(!deleteRange(correctionContext(c, QStringLiteral("Administrator")), QStringLiteral("9500041"), QStringLiteral("9500045")).written);
        QVERIFY(!deleteRange(x, QString(), QStringLiteral("9500045")).written);  // an empty From deletes nothing
        QCOMPARE(deleteRange(x, QStringLiteral("9500045"), QStringLiteral("9500041")).notice.message,
                 QStringLiteral("To Consign.No can not be Lesst than From Consign.No"));
        // All five are still there after the wrong role, the empty number and the reversed range.
        QCOMPARE(left(), 5);
        // Both bookings in this range exist, but one is cancelled and the other locked, so the
        // answer is the same as for numbers not found.
        QCOMPARE(deleteRange(x, QStringLiteral("9500042"), QStringLiteral("9500043")).notice.message,
                 QStringLiteral("Consign No. Not Found/Entry Locked"));
        QVERIFY(deleteRange(x, QStringLiteral("9500041"), QStringLiteral("9500045")).written);
        // The protected bookings inside the range do not stop the delete; they are passed over,
        // and 5 - 2 = 3 remain.
        QCOMPARE(left(), 3);
        QVERIFY(!stored(c, 9500041));
        QVERIFY(!stored(c, 9500045));
    }
};

TAMSELL_TEST(TstManualEdit)
#include "tst_manualedit.moc"
