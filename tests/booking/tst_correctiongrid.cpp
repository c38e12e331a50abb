/*
 * Drives the booking corrections, the find frame and the grid model against a demo counter's
 * database, then checks what ended up in the Invoice table. A database case opens a server and a
 * DemoCounter, puts in its own bookings with insert(), reads a row through readRow() or the model,
 * applies a correction, and reads the record back with stored(). Corrections start from a row read
 * earlier, so the order of insert, read, outside change and correction decides what a case proves.
 * Demo bookings share the table, which is why the cases use their own blocks of consignment
 * numbers and filter lists down to them. The list from rowCorrections() feeds both guards() and
 * timeOfDay(). remarkTags() and typedChars() need no database.
 */
#include "booking/save/correctiongrid.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "support/correction.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <algorithm>
#include <QtTest>

using namespace booking;
using namespace booking::correction;

namespace {

using testsupport::correctionContext;
using testsupport::dayOfMonth;
using testsupport::midnight;

// An "Acct. Party" booking of MO001 (KERALA, Normal, 1.000 kg, 350.00) on day 7.
struct Booking {
    // The tests fill this struct by position, so the member order matters: {9100002, {}, 1} is a
    // billed row, {9100003, {}, 0, 1} a cancelled one, and a fifth value sets the branch. A member
    // put in between would silently shift those values.
    qint64 number;
    // Left as {}, this is a null string, which insert() stores as SQL NULL.
    QString remarks;
    int billed = 0, cancelled = 0;
    QString branch = QStringLiteral("MO");
    QString mode = QStringLiteral("Acct. Party");
    QDate date = dayOfMonth(7);
    QTime time = QTime(0, 0);  // a counter's row carries its time of day
    QString type = QStringLiteral("Normal");
    // With a total weight of 0 the weight itself is the larger of the two, so it alone decides the
    // rating until a test sets a total.
    double weight = 1.0, totWeight = 0;
    QString region = QStringLiteral("KERALA");
};

// Party, amount, document type, city, destination and sender are fixed in the statement. Checks
// for 350.0, "PC-MO001" or KOCHI elsewhere depend on these literals.
void insert(QSqlDatabase main, const Booking &b)
{
    // The eleven bound values follow the question marks, not the column list, because the literals
    // sit between them. The remark is tested with isNull(), so an empty but non-null string would
    // be stored as text and not as NULL.
    db::exec(main,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, PartyCode, Region, Weight, "
                            "Amount, BOOKING_TYPE, DocumentType, Remarks, InvBillUpdate, CancelStatus, TOT_WEIGHT, "
                            "VOL_METRIC_STATUS, VOL_WEIGHT, CityCode, Destination, FromAddress1) VALUES "
                            "(?, ?, ?, ?, 'MO001', ?, ?, 350, ?, 'Non', ?, ?, ?, ?, 0, 0, 'COK', 'KOCHI', 'MALABAR SPICES EXPORTS')"),
             {b.number, QDateTime(b.date, b.time), b.branch, b.mode, b.region, b.weight, b.type,
              b.remarks.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(b.remarks), b.billed, b.cancelled,
              b.totWeight});
}


// Callers read the result by position, so the column order is fixed: 0 amount, 1 remarks, 2 old
// amount, 7 modifying user, 8 party, 12 cancel status, 13 weight, 14 total weight, 15 sender. Add
// new columns at the end. The callers dereference the optional directly, so the number must exist.
std::optional<QSqlRecord> stored(const testsupport::DemoCounter &c, qint64 number)
{
    return db::firstRow(c.main,
                        QStringLiteral("SELECT Amount, Remarks, BrCorr_Amt, BrCorr_Status, CorrBranch, Appr_Status, ModiStatus, "
                                       "ModiUser, PartyCode, TransactionMode, Region, BookingDate, CancelStatus, Weight, TOT_WEIGHT, "
                                       "FromAddress1 FROM Invoice WHERE ConsignmentNo = ?"),
                        {number});
}

using Correction = std::function<Outcome(const Context &, const Row &)>;

// Every correction of a loaded row, by name.
QList<QPair<const char *, Correction>> rowCorrections()
{
    // Each target differs from what a default Booking holds (day 7, Acct. Party, KERALA, MO001,
    // 1.0 kg), because timeOfDay() expects every entry to write, and a change to the row's own
    // mode writes nothing. The names "party" and "range cancel" are also compared in guards_data()
    // to pick the message, so rename them in both places.
    return {
        {"date", [](const Context &x, const Row &r) { return changeBookingDate(x, r, dayOfMonth(9)); }},
        {"mode", [](const Context &x, const Row &r) { return changeMode(x, r, QStringLiteral("I.O.C.")); }},
        {"region", [](const Context &x, const Row &r) { return changeRegion(x, r, QStringLiteral("SOUTH")); }},
        {"party", [](const Context &x, const Row &r) { return changeParty(x, r, QStringLiteral("MO003")); }},
        {"weight cell", [](const Context &x, const Row &r) {
             // The row arrives const, so correctCell() gets a local copy and the caller's loaded
             // row stays as it was read.
             Row row = r;
             return correctCell(x, row, ColWeight, QStringLiteral("2.5"));
         }},
        {"range cancel", [](const Context &x, const Row &r) {
             // The range runs from the row's number to the same number, so it covers one booking.
             // Only the number is passed on, not the loaded values.
             return cancelRange(x, QString::number(r.consignNo), QString::number(r.consignNo));
         }},
    };
}

}  // namespace

// Qt Test can carry a std::function in a data column only once its type is known to the meta-type
// system. The macro specialises a global template, so it has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Correction)

class TstCorrectionGrid : public QObject {
    Q_OBJECT
private slots:
    void remarkTags_data()
    {
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("tag");
        QTest::newRow("after remarks") << "REWEIGHED" << "PC" << "P0107" << "REWEIGHED!PC-P0107";
        QTest::newRow("empty") << "" << "PC" << "P0107" << "PC-P0107";
        // The text "NULL" counts as no remark, so the tag stands alone without the "!" separator.
        QTest::newRow("NULL shown") << "NULL" << "TC" << "Acct. Party" << "TC-Acct. Party";
        // 48 characters plus "!RC-SOUTH" would make 57. The cut at 50 leaves room for just "!R",
        // so the end of the tag is lost and not the operator's remark.
        QTest::newRow("cut to 50") << QString(48, u'R') << "RC" << "SOUTH" << QString(48, u'R') + "!R";
    }
    void remarkTags()
    {
        QFETCH(QString, remarks);
        QFETCH(QString, code);
        QFETCH(QString, old);
        QFETCH(QString, tag);
        QCOMPARE(remarkTag(remarks, code, old), tag);
        QCOMPARE(plainNumber(1.5), QStringLiteral("1.5"));
        // A whole number gets no decimals. The tags built from old values rely on this form, as in
        // "AC-350" and "WC-1" in cells().
        QCOMPARE(plainNumber(350), QStringLiteral("350"));
        // An order index out of range falls back to the order of index 0.
        QCOMPARE(orderClause(99), orderClause(0));
        // The category is compared with its capitals; rangeCancel() uses the accepted spelling
        // "Super Administrator".
        QVERIFY(!mayCancelRanges(QStringLiteral("super administrator")));
    }

    // Only the branch's live, unbilled rows of the mode on days not locked.
    void load_data() { testsupport::addEngineColumn(); }
    void load()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9100001, {}});
        insert(c.main, {9100002, {}, 1});                    // billed
        insert(c.main, {9100003, {}, 0, 1});                 // cancelled
        insert(c.main, {9100004, {}, 0, 0, QStringLiteral("EKM")});
        insert(c.main, {9100005, {}, 0, 0, QStringLiteral("MO"), QStringLiteral("Paid")});
        Booking locked{9100006, {}};
        locked.date = dayOfMonth(8);
        insert(c.main, locked);
        Booking open{9100007, QStringLiteral("NOTE")};
        open.date = dayOfMonth(9);
        insert(c.main, open);
        // Day 8 gets status 1 and day 9 status 0, so the test separates a locked day from one that
        // merely has an entry.
        db::exec(c.main, QStringLiteral("INSERT INTO tab_Consignment_Entry (EntryDate, Lock_Status) VALUES (?, 1), (?, 0)"),
                 {midnight(dayOfMonth(8)), midnight(dayOfMonth(9))});
        CorrectionModel model(correctionContext(c));
        model.load(dayOfMonth(1), dayOfMonth(28));
        QList<qint64> listed;  // this test's own rows among the demo's
        // Integer division drops the last two digits: 9100007 / 100 = 91000. Demo bookings with
        // other numbers fall out, and the model's row order is kept.
        for (int i = 0; i < model.rowCount(); ++i)
            if (model.row(i).consignNo / 100 == 91000) listed << model.row(i).consignNo;
        // Of the seven rows, 02 is billed, 03 cancelled, 04 belongs to another branch, 05 is Paid
        // and 06 lies on the locked day. That leaves 01 and 07, and the comparison also fixes
        // their order.
        QCOMPARE(listed, (QList<qint64>{9100001, 9100007}));
        const int noted = model.indexOf(9100007);
        QCOMPARE(model.data(model.index(noted, ColRemarks)).toString(), QStringLiteral("NOTE"));
        // The grid shows weights with three decimals, unlike the plain form used in the tags.
        QCOMPARE(model.data(model.index(model.indexOf(9100001), ColWeight)).toString(), QStringLiteral("1.000"));
        QVERIFY(!(model.flags(model.index(0, ColRegion)) & Qt::ItemIsEditable));
        // Loading again in another order can move rows, so the index is looked up afresh and the
        // earlier one is not reused.
        model.load(dayOfMonth(1), dayOfMonth(28), 4);  // "PartyCode,Weight Desc"
        QVERIFY(model.indexOf(9100007) >= 0);
    }

    // The find frame: each filter narrows the range's live unbilled rows of the work
    // branch; the number find ignores the range but not the locked days; "%" and "_" in
    // the name match themselves.
    void find_data() { testsupport::addEngineColumn(); }
    void find()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        Booking a{9150001, {}};
        a.weight = 2.0;
        insert(c.main, a);
        Booking b{9150002, {}};
        b.region = QStringLiteral("SOUTH");
        insert(c.main, b);
        insert(c.main, {9150003, {}, 1});  // billed
        Booking locked{9150004, {}};
        locked.date = dayOfMonth(8);
        insert(c.main, locked);
        Booking other{9150005, {}};
        other.date = dayOfMonth(20);
        insert(c.main, other);
        // The stored name holds both wildcard characters as plain text, to be searched for below.
        db::exec(c.main, QStringLiteral("UPDATE Invoice SET FromAddress1 = '50%_OFF' WHERE ConsignmentNo = 9150002"));
        // This row names no region or destination, so a filter on either leaves it out. Its name,
        // 50X_OFF, is the decoy for the wildcard search.
        db::exec(c.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, PartyCode, "
                                        "Weight, Amount, InvBillUpdate, CancelStatus, FromAddress1) VALUES "
                                        "(9150006, ?, 'MO', 'Acct. Party', 'MO001', 1, 1, 0, 0, '50X_OFF')"),
                 {midnight(dayOfMonth(7))});
        db::exec(c.main, QStringLiteral("INSERT INTO tab_Consignment_Entry (EntryDate, Lock_Status) VALUES (?, 1)"), {midnight(dayOfMonth(8))});
        Context x = correctionContext(c);
        // The user's own branch is set apart from the branch of the rows. If a query went by the
        // user's branch, the MO rows expected below would be missing.
        x.userBranch = QStringLiteral("EKM");  // the work branch counts throughout
        auto mine = [](const std::vector<Row> &rows) {
            QList<qint64> out;
            for (const Row &r : rows)
                if (r.consignNo / 100 == 91500) out << r.consignNo;
            return out;
        };
        FindFilter f{dayOfMonth(7), dayOfMonth(8)};
        // Row 03 is billed, 04 lies on locked day 8 and 05 on day 20, outside the range, so three
        // rows remain.
        QCOMPARE(mine(findRows(x, f)), (QList<qint64>{9150001, 9150002, 9150006}));
        f.weight = 1.5;
        // The weight acts as a lower bound: 1.5 keeps the booking of 2.0 kg and drops those of 1.0
        // kg.
        QCOMPARE(mine(findRows(x, f)), (QList<qint64>{9150001}));
        // Zero switches the weight filter off, as clearing a text does for the text filters. The
        // filter object is reused, so each value must be reset before the next one is tried alone.
        f.weight = 0;
        f.region = QStringLiteral("SOUTH");
        QCOMPARE(mine(findRows(x, f)), (QList<qint64>{9150002}));
        f.region.clear();
        f.name = QStringLiteral("50%_");
        // If "%" and "_" acted as wildcards, the pattern would match 50X_OFF too and 9150006 would
        // be listed.
        QCOMPARE(mine(findRows(x, f)), (QList<qint64>{9150002}));
        f.name.clear();
        f.destination = QStringLiteral("KOCHI");
        f.partyCode = QStringLiteral("MO001");
        f.order = 4;  // "PartyCode,Weight Desc"
        // Both rows belong to MO001, so the descending weight decides: 2.0 kg comes before 1.0 kg.
        // Row 9150006 has no destination and is left out.
        QCOMPARE(mine(findRows(x, f)), (QList<qint64>{9150001, 9150002}));
        QVERIFY(findRegions(x, {dayOfMonth(7), dayOfMonth(7)}).contains(QStringLiteral("SOUTH")));
        QVERIFY(findPartyCodes(x, dayOfMonth(7), dayOfMonth(7), QStringLiteral("KOCHI")).contains(QStringLiteral("MO001")));
        QVERIFY(findDestinations(x, dayOfMonth(20), dayOfMonth(20)).contains(QStringLiteral("KOCHI")));
        QCOMPARE(mine(numberRows(x, 9150005)), (QList<qint64>{9150005}));
        QVERIFY(numberRows(x, 9150003).empty());
        QVERIFY(numberRows(x, 9150004).empty());
        const QList<qint64> month = mine(monthRows(x));
        QVERIFY(month.contains(9150005) && !month.contains(9150004) && !month.contains(9150003));
        // The space inside the number is skipped and the slash ends it, so "9150 005/2" gives
        // 9150005. Text that starts with a letter gives 0.
        QCOMPARE(typedNumber(QStringLiteral("9150 005/2")), 9150005);
        QCOMPARE(typedNumber(QStringLiteral("x1")), 0);
    }

    // A row billed or cancelled since the load is not changed by any correction, and the
    // operator is told.
    void guards_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("change");  // what happened to the row since the load
        QTest::addColumn<Correction>("correction");
        QTest::addColumn<QString>("message");
        const QString since = QStringLiteral("was billed, cancelled or corrected since the list was loaded");
        const auto corrections = rowCorrections();
        // Two engines, two changes and six corrections give 24 rows.
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *change : {"InvBillUpdate", "CancelStatus"})
                for (const auto &[name, correction] : corrections) {
                    // A stale row is reported in different words depending on the correction. The
                    // range cancel gets no loaded row to compare, only numbers, so a billed or
                    // cancelled booking is simply not found. The test looks for these texts inside
                    // the message, so they may be fragments.
                    const QString message = QLatin1String(name) == u"party"          ? QStringLiteral("Verify the Booking Date")
                                            : QLatin1String(name) == u"range cancel" ? QStringLiteral("Consign No. Not Found")
                                                                                     : since;
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(engine, change, name)))
                        << QString::fromLatin1(engine) << QString::fromLatin1(change) << correction << message;
                }
    }
    void guards()
    {
        QFETCH(QString, change);
        QFETCH(Correction, correction);
        QFETCH(QString, message);
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9200001, QStringLiteral("SHORT")});
        const Context x = correctionContext(c);
        // The row must be read before the update below. Only then does it still look unbilled and
        // live when the correction receives it.
        const Row loaded = readRow(x, dayOfMonth(7), 9200001);
        // A column name cannot be bound as a value, so it is put into the text; it is one of the
        // two names listed in guards_data().
        db::exec(c.main, QStringLiteral("UPDATE Invoice SET %1 = 1 WHERE ConsignmentNo = 9200001").arg(change));
        const Outcome o = correction(x, loaded);
        QVERIFY(!o.written);
        QVERIFY2(o.notice.message.contains(message), qPrintable(o.notice.message));
        const auto row = stored(c, 9200001);
        QCOMPARE(row->value(1).toString(), QStringLiteral("SHORT"));
        // An empty modifying user, together with the unchanged remark, shows that nothing was
        // written, not even a mark.
        QVERIFY(row->value(7).isNull());
    }

    // A row stored with its time of day (a counter's booking) is found by its day: by the
    // range load, the find, the key read and the day re-rating, and every correction writes it.
    void timeOfDay_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Correction>("correction");
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, correction] : rowCorrections())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(engine, name))) << QString::fromLatin1(engine) << correction;
    }
    void timeOfDay()
    {
        QFETCH(Correction, correction);
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const Context x = correctionContext(c);
        Booking evening{9250001, {}};
        evening.time = QTime(17, 45, 10);
        insert(c.main, evening);
        Booking late{9250002, {}};
        // This row sits in the last minute of the last day asked for. A query whose upper bound
        // was midnight of the 28th would miss it.
        late.date = dayOfMonth(28);
        late.time = QTime(23, 59, 30);
        late.weight = 2.0;
        insert(c.main, late);

        CorrectionModel model(x);
        model.load(dayOfMonth(7), dayOfMonth(28));
        QVERIFY(model.indexOf(9250001) >= 0);
        QVERIFY(model.indexOf(9250002) >= 0);
        FindFilter f;
        f.from = f.to = dayOfMonth(28);
        const std::vector<Row> found = findRows(x, f);
        QVERIFY(std::any_of(found.begin(), found.end(), [](const Row &r) { return r.consignNo == 9250002; }));
        QVERIFY(findDestinations(x, dayOfMonth(28), dayOfMonth(28)).contains(QStringLiteral("KOCHI")));
        QVERIFY(findPartyCodes(x, dayOfMonth(28), dayOfMonth(28), {}).contains(QStringLiteral("MO001")));

        // The key is a day without a time, yet it has to find the booking of 17:45:10.
        const Row loaded = readRow(x, dayOfMonth(7), 9250001);
        QCOMPARE(loaded.consignNo, qint64(9250001));
        const Outcome o = correction(x, loaded);
        QVERIFY2(o.written, qPrintable(o.notice.message));
        // Every correction in the list, the range cancel included, must leave the context's user
        // on the row.
        QCOMPARE(stored(c, 9250001)->value(7).toString(), QStringLiteral("CLERK"));

        // The day re-rating reaches the late row of the 28th too.
        QCOMPARE(rerateDay(x, dayOfMonth(28)).notice.message, QStringLiteral("Party Amount Successfully Changed..."));
        // The expected amount is worked out by the tariff function and not written as a figure, so
        // the check follows the tariffs in the database. The other re-rating checks do the same.
        QCOMPARE(stored(c, 9250002)->value(0).toDouble(),
                 GetPartyAmount(c.main, QStringLiteral("MO001"), QStringLiteral("KERALA"), 2.0, midnight(dayOfMonth(28)), {}, QStringLiteral("Non")).amount);
    }

    // Mode, date and region corrections: the tags and marks they write.
    void corrections_data() { testsupport::addEngineColumn(); }
    void corrections()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const Context x = correctionContext(c);
        insert(c.main, {9300001, {}});
        insert(c.main, {9300002, QStringLiteral("LATE")});
        Booking heavy{9300003, {}};
        // The weight stays 1.0, so the region change below has to rate on 1.8. Rating on the
        // weight alone would use the wrong figure.
        heavy.totWeight = 1.8;
        insert(c.main, heavy);
        insert(c.main, {9300004, {}});

        // I.O.C.: amount 0, the old amount kept, no party, the mode's tag.
        Outcome o = changeMode(x, readRow(x, dayOfMonth(7), 9300001), QStringLiteral("I.O.C."));
        QVERIFY(o.written);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Update..."));
        auto r = stored(c, 9300001);
        QCOMPARE(r->value(0).toDouble(), 0.0);
        QCOMPARE(r->value(1).toString(), QStringLiteral("TC-Acct. Party"));
        QCOMPARE(r->value(2).toDouble(), 350.0);
        // The two status fields must add up to 1, whichever of them carries the mark.
        QCOMPARE(r->value(3).toInt() + r->value(5).toInt(), 1);
        QCOMPARE(r->value(4).toString(), QStringLiteral("MO"));
        // A NULL and an empty party code both read as an empty string here, so either one passes.
        QCOMPARE(r->value(8).toString(), QString());
        // The row's own mode: nothing written, the message all the same.
        o = changeMode(x, readRow(x, dayOfMonth(7), 9300004), QStringLiteral("Acct. Party"));
        // The message is the same as for a real change, so only the written flag tells the two
        // apart.
        QVERIFY(!o.written);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Update..."));

        // Region: rated on the larger of weight and total weight; LATE!RC-KERALA.
        o = changeRegion(x, readRow(x, dayOfMonth(7), 9300003), QStringLiteral("SOUTH"));
        QVERIFY(o.written);
        r = stored(c, 9300003);
        QCOMPARE(r->value(0).toDouble(),
                 GetPartyAmount(c.main, QStringLiteral("MO001"), QStringLiteral("SOUTH"), 1.8, midnight(dayOfMonth(7)), {}, QStringLiteral("Non")).amount);
        QCOMPARE(r->value(1).toString(), QStringLiteral("RC-KERALA"));
        QCOMPARE(r->value(10).toString(), QStringLiteral("SOUTH"));
        o = changeRegion(x, readRow(x, dayOfMonth(7), 9300002), QStringLiteral("SOUTH"));
        QCOMPARE(stored(c, 9300002)->value(1).toString(), QStringLiteral("LATE!RC-KERALA"));

        // Date: another day of the month tags the old day; another month is refused.
        const QDate seventh = dayOfMonth(7);
        // Row 9300004 still stands on day 7 without a remark, because the change to its own mode
        // above wrote nothing. The tag checked below therefore has no "!" in front.
        o = changeBookingDate(x, readRow(x, seventh, 9300004), dayOfMonth(9));
        QVERIFY(o.written);
        r = stored(c, 9300004);
        QCOMPARE(r->value(1).toString(), QStringLiteral("DT-") + seventh.toString(QStringLiteral("dd-MM-yy")));
        QCOMPARE(db::toDate(r->value(11)), dayOfMonth(9));
        QCOMPARE(r->value(2).toDouble(), 350.0);
        // The row has moved, so it must now be read by day 9; the date is part of the key along
        // with the number.
        o = changeBookingDate(x, readRow(x, dayOfMonth(9), 9300004), dayOfMonth(9).addMonths(-1));
        QVERIFY(!o.written);
        QCOMPARE(o.notice.message, QStringLiteral("Select Correct Month / Year"));
        QCOMPARE(o.notice.title, QStringLiteral("Date Selection Error"));
    }

    // The party: another party is tagged with the old one and re-rated; a type other
    // than Normal keeps its amount.
    void party_data() { testsupport::addEngineColumn(); }
    void party()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const Context x = correctionContext(c);
        insert(c.main, {9400001, {}});
        Booking concession{9400002, QStringLiteral("SHORT")};
        // The type is the only thing that should keep the amount at 350; the party and the tag
        // still change.
        concession.type = QStringLiteral("Concession");
        insert(c.main, concession);
        insert(c.main, {9400003, {}});

        Outcome o = changeParty(x, readRow(x, dayOfMonth(7), 9400001), QStringLiteral("MO003"));
        QVERIFY2(o.written, qPrintable(o.notice.message));
        QCOMPARE(o.notice.title, QStringLiteral("Party Change"));
        auto r = stored(c, 9400001);
        QCOMPARE(r->value(8).toString(), QStringLiteral("MO003"));
        // The sender's name follows the new party, replacing the one insert() stored.
        QCOMPARE(r->value(15).toString(), QStringLiteral("PERIYAR BOOK HOUSE"));
        QCOMPARE(r->value(1).toString(), QStringLiteral("PC-MO001"));
        QCOMPARE(r->value(0).toDouble(),
                 GetPartyAmount(c.main, QStringLiteral("MO003"), QStringLiteral("KERALA"), 1.0, midnight(dayOfMonth(7)), {}, QStringLiteral("Non")).amount);
        QCOMPARE(r->value(2).toDouble(), 350.0);

        o = changeParty(x, readRow(x, dayOfMonth(7), 9400002), QStringLiteral("MO003"));
        QVERIFY(o.written);
        r = stored(c, 9400002);
        QCOMPARE(r->value(0).toDouble(), 350.0);
        QCOMPARE(r->value(1).toString(), QStringLiteral("SHORT!PC-MO001"));

        // The same party again: re-rated, "!PC " and the code, no tag.
        o = changeParty(x, readRow(x, dayOfMonth(7), 9400003), QStringLiteral("MO001"));
        QVERIFY(o.written);
        // The "!" is there although the row had no remark, unlike the tags from remarkTag(), which
        // leave it out in that case.
        QCOMPARE(stored(c, 9400003)->value(1).toString(), QStringLiteral("!PC MO001"));
        // An unknown party writes nothing.
        o = changeParty(x, readRow(x, dayOfMonth(7), 9400003), QStringLiteral("NOPE"));
        QVERIFY(!o.written);
    }

    // The range cancel: both numbers needed, billed rows left alone, "CAN" appended.
    void rangeCancel_data() { testsupport::addEngineColumn(); }
    void rangeCancel()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        Context x = correctionContext(c);
        insert(c.main, {9500001, QStringLiteral("SHORT")});
        insert(c.main, {9500002, {}, 1});  // billed
        insert(c.main, {9500003, {}});

        QCOMPARE(cancelRange(x, QString(), QStringLiteral("9500003")).notice.message,
                 QStringLiteral("Enter the From and To Consign No."));
        // This category is refused even with both numbers given. The default context may cancel,
        // as the range entry in timeOfDay() shows.
        x.userCategory = QStringLiteral("Administrator");
        QVERIFY(!cancelRange(x, QStringLiteral("9500001"), QStringLiteral("9500003")).written);
        x.userCategory = QStringLiteral("Super Administrator");
        // The count covers both refused calls above, since nothing has been cancelled yet.
        QCOMPARE(c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelStatus = 1 AND ConsignmentNo BETWEEN 9500001 AND 9500003")), 0);

        const Outcome o = cancelRange(x, QStringLiteral("9500001"), QStringLiteral("9500003"));
        QVERIFY(o.written);
        // "CAN" is joined on without a separator: SHORT becomes SHORTCAN, and a row without
        // remarks gets just CAN.
        QCOMPARE(stored(c, 9500001)->value(1).toString(), QStringLiteral("SHORTCAN"));
        QCOMPARE(stored(c, 9500001)->value(12).toInt(), 1);
        QCOMPARE(stored(c, 9500003)->value(1).toString(), QStringLiteral("CAN"));
        // The billed row lies in the middle of the range. It is skipped and does not stop the
        // cancelling of its neighbours.
        QCOMPARE(stored(c, 9500002)->value(12).toInt(), 0);
        QVERIFY(stored(c, 9500002)->value(1).isNull());
        // Nothing left to cancel.
        QCOMPARE(cancelRange(x, QStringLiteral("9500001"), QStringLiteral("9500003")).notice.message,
                 QStringLiteral("Consign No. Not Found"));
    }

    // The day re-rating: rated on the larger weight; billed rows keep their amount.
    void rerate_data() { testsupport::addEngineColumn(); }
    void rerate()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        Booking a{9600001, {}};
        a.weight = 2.0;
        // The larger of 2.0 and 3.5 counts, so the expected amount below is asked for at 3.5.
        a.totWeight = 3.5;
        insert(c.main, a);
        Booking billed{9600002, {}, 1};
        insert(c.main, billed);
        const Outcome o = rerateDay(correctionContext(c), dayOfMonth(7));
        QCOMPARE(o.notice.message, QStringLiteral("Party Amount Successfully Changed..."));
        QCOMPARE(stored(c, 9600001)->value(0).toDouble(),
                 GetPartyAmount(c.main, QStringLiteral("MO001"), QStringLiteral("KERALA"), 3.5, midnight(dayOfMonth(7)), {}, QStringLiteral("Non")).amount);
        QCOMPARE(stored(c, 9600002)->value(0).toDouble(), 350.0);
        // a day without rows: not the demo's today, which holds the demo's own bookings
        const QDate empty = dayOfMonth(testsupport::today().day() == 20 ? 21 : 20);
        QCOMPARE(rerateDay(correctionContext(c), empty).notice.message, QStringLiteral("There is No Records Avilable in this Date"));
    }

    // In-grid corrections through the model: re-rating, tags, the old weight kept as total,
    // a refused column, a number taken, a row corrected elsewhere since the load.
    // The character a cell keeps as it is typed.
    void typedChars_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // An empty value here means the character is dropped.
        QTest::addColumn<QString>("kept");
        QTest::newRow("number digit") << int(ColConsignNo) << "7" << "7";
        QTest::newRow("number letter dropped") << int(ColConsignNo) << "a" << "";
        QTest::newRow("number point dropped") << int(ColConsignNo) << "." << "";
        QTest::newRow("weight point") << int(ColWeight) << "." << ".";
        QTest::newRow("amount letter dropped") << int(ColAmount) << "x" << "";
        QTest::newRow("party name capital") << int(ColPartyName) << "k" << "K";
        QTest::newRow("destination slash") << int(ColDestination) << "/" << "/";
        QTest::newRow("destination digit dropped") << int(ColDestination) << "4" << "";
        QTest::newRow("party code capital") << int(ColPartyCode) << "m" << "M";
        QTest::newRow("city code digit") << int(ColCityCode) << "9" << "9";
        QTest::newRow("oda capital") << int(ColOda) << "e" << "E";
        QTest::newRow("date as typed") << int(ColBookingDate) << "a" << "a";
    }
    void typedChars()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const QChar c = typedChar(column, typed.at(0));
        // A rejected character comes back as a null QChar. Turned straight into a QString it would
        // make a string of length one, not an empty one, hence the separate case.
        QCOMPARE(c.isNull() ? QString() : QString(c), kept);
    }

    void cells_data() { testsupport::addEngineColumn(); }
    void cells()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        insert(c.main, {9700001, QStringLiteral("REWEIGHED")});
        insert(c.main, {9700002, {}});
        CorrectionModel model(correctionContext(c));
        model.load(dayOfMonth(1), dayOfMonth(28));
        // The indexes stay in use to the end of the test, which works because the model is not
        // loaded again.
        const int first = model.indexOf(9700001), second = model.indexOf(9700002);
        QVERIFY(first >= 0 && second >= 0);
        // The spy keeps counting over several steps, so the count checked below also shows that
        // the successful edits before it raised no notice.
        QSignalSpy notices(&model, &CorrectionModel::notice);

        QVERIFY(model.setData(model.index(first, ColWeight), QStringLiteral("2.5")));
        auto r = stored(c, 9700001);
        QCOMPARE(r->value(13).toDouble(), 2.5);
        QCOMPARE(r->value(14).toDouble(), 1.0);  // the weight it held before
        // The tag carries the old weight in plain form, 1 and not 1.000, while the grid shows the
        // new one as 2.500.
        QCOMPARE(r->value(1).toString(), QStringLiteral("REWEIGHED!WC-1"));
        QCOMPARE(r->value(0).toDouble(),
                 GetPartyAmount(c.main, QStringLiteral("MO001"), QStringLiteral("KERALA"), 2.5, midnight(dayOfMonth(7)), {}, QStringLiteral("Non")).amount);
        QCOMPARE(r->value(2).toDouble(), 350.0);
        QCOMPARE(model.data(model.index(first, ColWeight)).toString(), QStringLiteral("2.500"));

        // Each correction that goes on names the next column; an empty amount stays.
        QSignalSpy moves(&model, &CorrectionModel::moveOn);
        // Entering the weight the row already has is still accepted and still moves on to the
        // amount column.
        QVERIFY(model.setData(model.index(first, ColWeight), QStringLiteral("2.5")));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.last().at(1).toInt(), int(ColAmount));
        // The zero amount is accepted as handled, but the move count stays at 1, so the cursor is
        // not sent on.
        QVERIFY(model.setData(model.index(first, ColAmount), QStringLiteral("0")));
        QCOMPARE(moves.size(), 1);

        // The region is refused without a word: after this and the next refusal there is one
        // notice, and it is about the number already taken.
        QVERIFY(!model.setData(model.index(first, ColRegion), QStringLiteral("SOUTH")));
        QVERIFY(!model.setData(model.index(second, ColConsignNo), QStringLiteral("9700001")));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.last().first().value<ui::Notice>().message, QStringLiteral("Consign No.: 9700001 Already Exist"));

        // Another counter corrects the second row after this load: this one is told.
        Context other = correctionContext(c);
        // This row is read and corrected past the model, which goes on holding the booking as it
        // was loaded, with 350.
        Row theirs = readRow(other, dayOfMonth(7), 9700002);
        QVERIFY(correctCell(other, theirs, ColAmount, QStringLiteral("400")).written);
        QVERIFY(!model.setData(model.index(second, ColAmount), QStringLiteral("410")));
        QVERIFY(notices.last().first().value<ui::Notice>().message.contains(QStringLiteral("since the list was loaded")));
        QCOMPARE(stored(c, 9700002)->value(0).toDouble(), 400.0);
        // The tag comes from the first correction, 350 to 400. The refused 410 leaves neither an
        // amount nor a second tag.
        QCOMPARE(stored(c, 9700002)->value(1).toString(), QStringLiteral("AC-350"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp, so its
// generated code must be compiled in the same unit.
TAMSELL_TEST(TstCorrectionGrid)
#include "tst_correctiongrid.moc"
