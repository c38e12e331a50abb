/*
 * Tests the booking-type statements from the stored booking to the finished output. The database
 * tests write bookings into a month's Invoice table, read them back through a kind's query and
 * check the result as lines of grid text or as named listings. The page tests make up their rows
 * in memory and compare the printed text with golden files, while the screen test drives real
 * report windows and captures their messages and print jobs. A booking has to be written before
 * the read that should find it, and the expected totals are worked out from the bookings of the
 * same test.
 */
#include "reports/bookingtypes/core/bookingtypekinds.h"
#include "reports/bookingtypes/core/bookingtype.h"
#include "reports/statements/core/dailyformat.h"
#include "reports/bookingtypes/frmbookingtypekinds.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/screen/reportscreen.h"
#include "common/message.h"
#include "print/printjob.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QtTest>
#include <ctime>

using namespace reports;

namespace {
// Filled by position, so the order of the fields is part of every call: a test that needs another
// day must pass the pickup before it. A member left off the end takes its default, but {} in the
// middle gives an empty value and not the default, so {} for the sender means no name rather than
// SENDER.
struct Typed {
    qint64 number;
    QString type, mode = QStringLiteral("Paid"), bookingMode = QStringLiteral("Computer");
    double amount = 100;
    QString branch = QStringLiteral("MO"), party, sender = QStringLiteral("SENDER"), pickup;
    QDate day = kDay;
    int cancel = 0;
};

// The row has to be inserted first, because the UPDATE finds it by its number to add the city, the
// type and the pickup. An empty pickup is stored as NULL, not as an empty text. City COK and
// weight 2.25 are the same for each booking, hence the COK|2.250 in the expected lines.
void book(QSqlDatabase db, const Typed &t)
{
    FixtureBooking b;
    b.number = t.number;
    // The booking stands at the first second of its day; a test that needs another moment changes
    // BookingDate afterwards.
    b.at = QDateTime(t.day, QTime(0, 0));
    b.mode = t.mode;
    b.branch = t.branch;
    b.bookingMode = t.bookingMode;
    b.amount = t.amount;
    b.weight = 2.25;
    b.cancel = t.cancel;
    b.party = t.party;
    b.name = t.sender;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET CityCode = 'COK', BOOKING_TYPE = ?, Pickup = ? WHERE ConsignmentNo = ?",
             {t.type, t.pickup.isEmpty() ? QVariant() : QVariant(t.pickup), t.number});
}

// The window runs from kDay to two days later, which takes in the bookings written on kDay and on
// the day after. Callers get their own copy and set further fields on it.
BookingTypeFilter days(bool detailed = true) { return {kDay, kDay.addDays(2), {}, {}, {}, detailed}; }


// The definition and the read must get the same filter and kind, since the columns differ between
// detailed and cumulative and between the kinds. The lines are the header, one per row, a blank
// one and the total, so n rows give n + 3 lines.
QStringList gridOf(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k)
{
    return gridText(bookingTypeDefinition(f, k), readBookingType(db, f, k));
}

QString column(const NamedGrid &g, int row, const QString &name)
{
    // Looks the column up by its caption, so a check does not depend on the column's position.
    for (int c = 0; c < g.definition.columns.size(); ++c)
        if (g.definition.columns[c].caption == name) return g.data.value(row, c).toString();
    // The marker keeps a missing column apart from an empty cell; with an empty text here, a check
    // that expects a blank would pass on a caption that does not exist.
    return QStringLiteral("<no column>");
}
}  // namespace

class TstTypeStatements : public QObject {
    Q_OBJECT
private slots:
    // Each kind keeps its own bookings and shows its own grid: the concession's paid counter
    // bookings of the chosen type, per party, amounts 0.00 outside the head office; the
    // Orvane statement's stored amounts and document total; the staff-wise sums; the seasonal
    // table's counter bookings.
    void grids_data() { testsupport::addEngineColumn(); }
    void grids()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("tstatements"));
        const QString longName = QStringLiteral("KERALA SPICES EXPORT CORPORATION LTD");  // 36 characters
        // Only 102 and 103 fit the Bulk Party statement: 101 has another type, 104 is an
        // account-party booking and 105 was booked manually. They give 520 + 410 = 930.00 in the
        // total.
        book(db, {101, "Concession", "Paid", "Computer", 40, "MO", {}, "ST MARY"});
        book(db, {102, "Bulk Party", "Paid", "Computer", 520, "MO", "P12", longName});
        book(db, {103, "Bulk Party", "Paid", "Computer", 410, "EKM", "P12", longName, {}, kDay.addDays(1)});
        book(db, {104, "Bulk Party", "Acct. Party", "Computer", 300, "MO", "P12", longName});
        book(db, {105, "Bulk Party", "Paid", "Manual", 300, "MO", "P12", longName});
        // Writes 201 to 207: one account-party booking of MO (201), two paid ones of MO (202, 203)
        // and four paid ones of EKM (204 to 207), the last of them manual. Odd values of i carry
        // the pickup RAJU, even ones none.
        for (int i = 0; i < 7; ++i)
            book(db, {201 + i, "Orvane", i == 0 ? "Acct. Party" : "Paid", i == 6 ? "Manual" : "Computer", 100, i < 3 ? "MO" : "EKM",
                      {}, "S", i % 2 ? "RAJU" : ""});
        // Cancelled, so the Orvane statement below stays at seven documents and 700.00, not eight.
        book(db, {208, "Orvane", "Paid", "Computer", 100, "MO", {}, "S", "RAJU", kDay, 1});

        BookingTypeFilter f = days();
        f.type = QStringLiteral("Bulk Party");
        const QStringList bulk = gridOf(db, f, concessionKind());
        QCOMPARE(bulk.size(), 2 + 3);
        QCOMPARE(bulk[0], QStringLiteral("Sl.No|Bk Date|Consign.No|Destination|Weight|Amount|Branch"));
        QCOMPARE(bulk[1], QStringLiteral("1|10-12-26|102|COK|2.250|520.00|MO"));
        QCOMPARE(bulk.last(), QStringLiteral("|||Total||930.00|"));
        // Hiding turns the amounts into 0.00 in the rows and in the total; the bookings, their
        // weights and their branches are still listed.
        f.hideAmounts = true;
        QCOMPARE(gridOf(db, f, concessionKind()).mid(1), (QStringList{"1|10-12-26|102|COK|2.250|0.00|MO", "2|11-12-26|103|COK|2.250|0.00|EKM",
                                                                       "||||||", "|||Total||0.00|"}));
        // One filter is carried from step to step, so the flag is taken back before amounts are
        // expected again.
        f.hideAmounts = false;
        f.detailed = false;
        // Both bookings belong to P12, yet they give two lines, because the summary keeps the
        // branches apart, EKM before MO. The name stands in full here, unlike in the party list
        // further down.
        QCOMPARE(gridOf(db, f, concessionKind()).mid(1, 2),
                 (QStringList{"1|P12|" + longName + "|1|410.00|EKM", "2|P12|" + longName + "|1|520.00|MO"}));
        // An empty type does not mean all types for this kind. The bookings written above all have
        // a type, so the result is empty.
        f.type.clear();  // no type chosen: the bookings without one
        QVERIFY(readBookingType(db, f, concessionKind()).rows.isEmpty());

        f.type = QStringLiteral("Bulk Party");
        // P12 has two fitting bookings but appears once in the list.
        const QStringList parties = partyEntries(db, bookingTypeListQuery(BookingTypeList::Party, f, concessionKind()));
        // An entry is the name cut to 30 characters, a dash, and the code behind seven blanks. The
        // name of 36 characters ends in CORPORATI here, so partyNameOf can give back only the cut
        // name, while partyCodeOf drops the blanks and returns the whole code.
        QCOMPARE(parties, QStringList{longName.left(30) + QStringLiteral("-       P12")});
        QCOMPARE(partyCodeOf(parties[0]), QStringLiteral("P12"));
        QCOMPARE(partyNameOf(parties[0]), longName.left(30).trimmed());
        // The filter takes the entry as it is shown and also the code taken from it. Both bookings
        // are of P12, so the choice still leaves two rows.
        f.partyEntry = parties[0];
        f.party = partyCodeOf(parties[0]);
        f.detailed = true;
        QCOMPARE(readBookingType(db, f, concessionKind()).rowCount(), 2);

        // Orvane: the account party's stored amount; groups of 1, 2 and 4 documents total 7.
        const QStringList orvane = gridOf(db, days(), orvaneKind());
        QCOMPARE(orvane.size(), 7 + 3);
        // Sections count from 0, so 6 is the seventh field, the amount.
        QCOMPARE(orvane[1].section(QLatin1Char('|'), 6, 6), QStringLiteral("100.00"));
        QCOMPARE(orvane.last(), QStringLiteral("|||Total|||700.00|"));
        QCOMPARE(gridOf(db, days(false), orvaneKind()).last(), QStringLiteral("||Total||7|700.00"));
        // Each mode is listed once; Manual comes from booking 207 alone.
        QCOMPARE(listValues(db, bookingTypeListQuery(BookingTypeList::Mode, days(), orvaneKind())), (QStringList{"Computer", "Manual"}));

        // Staff-wise: counter bookings only; no staff chosen is every staff.
        const QStringList staff = gridOf(db, days(false), orvaneStaffKind());
        // Without the manual 207, EKM has 205 with no name and 204 and 206 for RAJU; MO has 201
        // and 203 with no name and 202 for RAJU. Bookings without a staff name are not dropped:
        // they form a line of their own, ahead of the named one of the same branch.
        QCOMPARE(staff.mid(0, 5), (QStringList{"Sl.No|Branch|Staff Name|Tot Docs|Amount", "1|EKM||1|100.00", "2|EKM|RAJU|2|200.00",
                                               "3|MO||2|200.00", "4|MO|RAJU|1|100.00"}));
        QCOMPARE(staff.last(), QStringLiteral("||Total||600.00"));
        BookingTypeFilter one = days(false);
        // RAJU has a line in EKM and another in MO, so the choice of one person still gives two
        // rows.
        one.staff = QStringLiteral("RAJU");
        QCOMPARE(readBookingType(db, one, orvaneStaffKind()).rows.size(), 2);

        // The seasonal table: its counter bookings, live ones only.
        for (const auto &[n, mode, cancel] : {std::tuple{1, "Computer", 0}, {2, "Computer", 0}, {3, "Manual", 0}, {4, "Computer", 1}})
            db::exec(db, "INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, BranchCode, CityCode, Weight, Amount, TransactionMode, "
                         "BookingMode, CancelStatus) VALUES (?, ?, 'MO', 'COK', 5, 350, 'Acct. Party', ?, ?)",
                     {n, QDateTime(kDay, QTime(0, 0)), QString::fromLatin1(mode), cancel});
        // Bookings 1 and 2 remain, since 3 is manual and 4 is cancelled: 2 x 350 = 700.00.
        const QStringList mango = gridOf(db, days(), mangoKind());
        QCOMPARE(mango.size(), 2 + 3);
        QCOMPARE(mango.last(), QStringLiteral("|||Total|||700.00|"));
    }

    // The listings named by their result: n bookings are n + 2 grid rows, every text whole
    // but its line breaks; the regional office's layout leaves out bookings without their
    // second number, covers every branch, cuts the phone to 10 and joins the pincode master.
    void namedGrids_data() { testsupport::addEngineColumn(); }
    void namedGrids()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("tnamed"));
        // Bookings 301 to 303 are Orvane counter bookings, 304 is a manual Orvane one and 305 is
        // International. The checks below tell them apart by booking mode, branch and second
        // number.
        book(db, {301, "Orvane"});
        book(db, {302, "Orvane", "Paid", "Computer", 100, "EKM"});
        book(db, {303, "Orvane"});
        book(db, {304, "Orvane", "Paid", "Manual"});
        book(db, {305, "International", "Paid", "Manual"});
        // Gives 301 and 302 the second numbers 7301 and 7302, a phone of 15 digits, and the
        // pincode id 11 that the master row below turns into 682001. The address with a line break
        // must come out as LINETWO.
        db::exec(db, "UPDATE Invoice SET ORV_CONSIGNNO = ConsignmentNo + 7000, ToAddress5 = '984701234567890', Pincode = 11, "
                     "ToAddress2 = ? WHERE ConsignmentNo IN (301, 302)", {QStringLiteral("LINE\r\nTWO")});
        // A second number of 0 counts as none, so the regional layout has to leave 303 out.
        db::exec(db, "UPDATE Invoice SET ORV_CONSIGNNO = 0 WHERE ConsignmentNo = 303");
        db::exec(db, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE) VALUES (11, '682001')");
        BookingTypeKind orvane = orvaneKind();
        // Added to a local copy of the kind, so it holds for this test alone. Without it the
        // manual 304 would be a fourth row of the detail listing.
        orvane.fixed << Condition{QStringLiteral("BookingMode = ?"), QStringLiteral("Computer"), true};

        const NamedGrid detail = readBookingDetails(db, days(), orvane);
        QCOMPARE(detail.definition.columns.size(), 32);
        QCOMPARE(gridText(detail.definition, detail.data).size(), 3 + 2);
        QCOMPARE(column(detail, 0, QStringLiteral("BookingDate")), QStringLiteral("10-12-2026"));
        QCOMPARE(column(detail, 0, QStringLiteral("ToAddress2")), QStringLiteral("LINETWO"));
        QCOMPARE(column(detail, 0, QStringLiteral("ToAddress3")), QString());
        BookingTypeFilter mo = days();
        mo.branch = QStringLiteral("MO");
        // The detail listing obeys the branch: 302 of EKM goes, 301 and 303 stay. The regional
        // layout gets the same filter below and returns 301 and 302 instead.
        QCOMPARE(readBookingDetails(db, mo, orvane).data.rowCount(), 2);

        const NamedGrid ro = readRegionalOffice(db, mo, orvane);
        QCOMPARE(ro.definition.columns.size(), 17);
        QCOMPARE(ro.data.rowCount(), 2);  // 303 has no second number; the branch is not applied
        QCOMPARE(column(ro, 0, QStringLiteral("CNo")), QStringLiteral("7301"));
        QCOMPARE(column(ro, 0, QStringLiteral("CPhone")), QStringLiteral("9847012345"));
        QCOMPARE(column(ro, 0, QStringLiteral("CPINCODE")), QStringLiteral("682001"));
        QCOMPARE(column(ro, 0, QStringLiteral("Wt")), QStringLiteral("2.250"));

        BookingTypeFilter manual = days();
        manual.mode = QStringLiteral("Computer");  // the full listing does not take the booking mode
        const NamedGrid intl = readBookingDetails(db, manual, internationalKind(), QStringLiteral("INTL_ConsignNo"));
        QCOMPARE(intl.data.rowCount(), 1);
        // The name passed as the last argument becomes the caption of the third column.
        QCOMPARE(intl.definition.columns[2].caption, QStringLiteral("INTL_ConsignNo"));

        // Held by column, each cell is the text the list form holds: nulls empty, numbers'
        // digits, reals, the line breaks removed, the columns' own texts (day, weight).
        db::exec(db, "UPDATE Invoice SET Weight = 2.25, FromAddress1 = NULL, ToAddress3 = 'A\r\nB\r\nC' WHERE ConsignmentNo = 303");
        // Both layouts are queried here without a kind or a filter, so all five bookings come
        // back. The outer join keeps bookings whose pincode has no row in the master.
        for (const bool office : {false, true}) {
            const QList<NamedColumn> columns = office ? regionalOfficeColumns() : bookingDetailColumns(QStringLiteral("ORV"));
            ReportQuery q;
            q.select = namedSelect(columns, office ? QStringLiteral("FROM Invoice I LEFT OUTER JOIN TBL_PINCODE_MASTER PM ON I.Pincode = PM.POST_ID")
                                                   : QStringLiteral("FROM Invoice"));
            // The query runs once for each form, and only a fixed order lets row r of one be
            // compared with row r of the other.
            q.tail = office ? QStringLiteral("ORDER BY I.ConsignmentNo") : QStringLiteral("ORDER BY ConsignmentNo");
            // The last argument asks for the form held by column. That form leaves data.rows empty
            // and is read through rowCount and value, so code that walks data.rows directly would
            // find no bookings in it.
            const NamedGrid lists = runNamedGrid(db, columns, q), table = runNamedGrid(db, columns, q, 2400, true);
            QVERIFY(table.data.rows.isEmpty());
            QCOMPARE(table.data.rowCount(), 5);
            QCOMPARE(gridText(table.definition, table.data), gridText(lists.definition, lists.data));
            // Compares the stored values too, not only the text made from them, and names the row
            // and column of a difference.
            for (int r = 0; r < lists.data.rowCount(); ++r)
                for (int c = 0; c < columns.size(); ++c)
                    QVERIFY2(table.data.value(r, c) == lists.data.rows[r][c], qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        }
    }

    // A listing's day held by column is the list form's day text for every stored stamp:
    // a day's first and last moment, fractions of any length (one the engine's read rounds
    // up to the next day), a "T" for the blank, a day alone, no such day or hour, a year
    // of three digits, a null; also where the zone moves its clocks (Central Europe), on
    // the day the clocks skip an hour (a time inside it, another after it) and the day
    // they repeat one.
    void namedDayTexts_data()
    {
        testsupport::addEngineColumn();
    }
    void namedDayTexts()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("tdays"));
        // A stamp's place in the list is also its row, because stamp i belongs to booking 401 + i
        // and the rows are read by number. New stamps belong at the end: rows 1, 4 and 7 are
        // checked by position below.
        QStringList stamps{"2026-12-10 00:00:00", "2026-12-10 23:59:59.999", "2026-12-10 23:59:59.9996", "2026-12-11 08:00:00.5",
                           "2026-12-11 08:00:00.123456", "2026-12-11 09:00:00", "2026-03-29 02:30:00", "2026-03-29 12:00:00",
                           "2026-10-25 02:30:00", "0999-01-01 10:00:00", QString()};
        // SQLite keeps whatever text it is given in a date column, so unusual and impossible
        // stamps can be stored there as they are. They are added for that engine only.
        if (db::isSqlite(db))
            stamps += {"2026-12-12T09:00:00.000", "2026-12-12T09:00:00", "2026-12-12 09:00", "2026-12-12", "2026-12-12 24:00:00",
                       "2026-02-30 10:00:00", "2026-12-12 09:00:00.5", "2026-12-12 09:00:00.12x", "UNKNOWN"};
        for (int i = 0; i < stamps.size(); ++i) {
            book(db, {401 + i, "Orvane"});
            // The stamp is bound as text, so its fraction and shape reach the engine as written
            // and do not pass through a QDateTime first. The null string is bound as NULL.
            db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = ?",
                     {stamps[i].isNull() ? QVariant() : QVariant(stamps[i]), 401 + i});
        }
        const QList<NamedColumn> columns = bookingDetailColumns(QStringLiteral("ORV"));
        ReportQuery q;
        q.select = namedSelect(columns, QStringLiteral("FROM Invoice"));
        q.tail = QStringLiteral("ORDER BY ConsignmentNo");
        const QByteArray zone = qgetenv("TZ");
        // The empty name stands for the zone the test was started in, so the first pass changes
        // nothing. In Berlin the time 02:30 does not exist on 2026-03-29 and comes twice on
        // 2026-10-25.
        for (const char *tz : {"", "Europe/Berlin"}) {
            if (*tz) {
                qputenv("TZ", tz);
                // Makes the C library take up the new zone at once; both reads have to run before
                // it is changed again.
                tzset();
            }
            const NamedGrid lists = runNamedGrid(db, columns, q), table = runNamedGrid(db, columns, q, 2400, true);
            if (*tz) {
                // The zone belongs to the whole process. It is changed back before the checks,
                // because a failing check returns from the function at once and later tests would
                // then run on Berlin time.
                qputenv("TZ", zone);
                tzset();
            }
            QCOMPARE(table.data.rowCount(), int(stamps.size()));
            for (int r = 0; r < stamps.size(); ++r)
                QVERIFY2(table.data.value(r, 0) == lists.data.rows[r][0],
                         qPrintable(QStringLiteral("%1 in %2: %3, list %4").arg(stamps[r], QLatin1String(tz), table.data.value(r, 0).toString(),
                                                                              lists.data.rows[r][0].toString())));
            // Fixed days as well, since two forms that agree could share one mistake. Row 1 is the
            // last millisecond of the 10th and must not move to the 11th, row 4 has six digits of
            // fraction, and row 7 is noon on the day of the skipped hour.
            QCOMPARE(column(table, 1, QStringLiteral("BookingDate")), QStringLiteral("10-12-2026"));
            QCOMPARE(column(table, 4, QStringLiteral("BookingDate")), QStringLiteral("11-12-2026"));
            QCOMPARE(column(table, 7, QStringLiteral("BookingDate")), QStringLiteral("29-03-2026"));
        }
    }

    // A month is read in runs of days side by side: the rows come by day, then number,
    // each once, whether a number is below an earlier day's, the day's first second or its
    // last; the serial numbers run on over the runs.
    void monthInRuns_data() { testsupport::addEngineColumn(); }
    void monthInRuns()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("tmonth"));
        const QDate first(2026, 12, 1), last(2026, 12, 31);
        // The numbers do not follow the days: 502 on the 8th is lower than 509 on the 1st, and 503
        // stands on the 31st. Sorted by number alone, 503 would come third instead of last.
        const QList<std::pair<qint64, QDate>> bookings{{509, first}, {501, first}, {520, first.addDays(6)}, {502, first.addDays(7)},
                                                       {515, first.addDays(15)}, {516, first.addDays(15)}, {503, last}};
        for (const auto &[number, day] : bookings) book(db, {number, "International", "Paid", "Computer", 100, "MO", {}, {}, {}, day});
        // Bookings 515 and 516 share the 16th, one at 00:00:00 and the other now at 23:59:59. A
        // run that ended too early on its last day would lose 516.
        db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = 516", {QDateTime(first.addDays(15), QTime(23, 59, 59))});
        const QStringList order{"501", "509", "520", "502", "515", "516", "503"};
        const NamedGrid g = readBookingDetails(db, {first, last}, internationalKind(), QStringLiteral("INTL_ConsignNo"));
        QStringList numbers, days;
        for (int r = 0; r < g.data.rowCount(); ++r) {
            numbers << column(g, r, QStringLiteral("ConsignmentNo"));
            days << column(g, r, QStringLiteral("BookingDate"));
        }
        QCOMPARE(numbers, order);
        QCOMPARE(days, (QStringList{"01-12-2026", "01-12-2026", "07-12-2026", "08-12-2026", "16-12-2026", "16-12-2026", "31-12-2026"}));
        const QStringList detailed = gridOf(db, {first, last}, generalKind());
        QStringList serials;
        numbers.clear();
        for (int r = 1; r <= order.size(); ++r) {
            serials << detailed[r].section(QLatin1Char('|'), 0, 0);
            numbers << detailed[r].section(QLatin1Char('|'), 2, 2);
        }
        QCOMPARE(numbers, order);
        QCOMPARE(serials, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // One total over all the runs: 7 x 100 = 700.00.
        QCOMPARE(detailed.last().section(QLatin1Char('|'), 6, 6), QStringLiteral("700.00"));
    }

    // The prints of the kinds: their titles, heading lines, fields and total lines.
    void pages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("pages");
        // 51 detailed rows and 50 staff-wise rows each need a second page; the short statements
        // must stay on one.
        QTest::newRow("concession 51, branch and party") << "concession" << 51 << true << "MO" << 2;
        QTest::newRow("concession per party") << "concession" << 3 << false << "" << 1;
        QTest::newRow("orvane cumulative, no branch") << "orvane" << 4 << false << "" << 1;
        QTest::newRow("staff-wise 50") << "staff" << 50 << false << "MO" << 2;
        QTest::newRow("mango detailed") << "mango" << 2 << true << "" << 1;
    }
    void pages()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QFETCH(bool, detailed);
        QFETCH(QString, branch);
        QFETCH(int, pages);
        // A name that is none of the first three falls through to the mango kind, so a new row
        // with another name would quietly test mango.
        const BookingTypeKind k = kind == "concession" ? concessionKind() : kind == "orvane" ? orvaneKind()
                                : kind == "staff" ? orvaneStaffKind() : mangoKind();
        // The print time is a fixed text, which keeps the golden files the same from run to run.
        BookingTypePrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Main", "Kochi", "2026-12-12 17:42:09", days(detailed), {}, k};
        p.filter.branch = branch;
        if (kind == "concession") {
            p.filter.type = QStringLiteral("Concession");
            // Only the detailed print names a party. The entry and its code are set together, as
            // the heading and the filter use separate fields for them.
            if (detailed) {
                p.filter.partyEntry = partyEntry(QStringLiteral("ST MARY SCHOOL"), QStringLiteral("C7"));
                p.filter.party = QStringLiteral("C7");
            }
        }
        if (kind == "staff") p.filter.staff = QStringLiteral("RAJU");
        const ReportDefinition def = bookingTypeDefinition(p.filter, k);
        // Fills each cell by its column's format, so one loop serves the layouts of all the kinds.
        // Whole numbers other than TotDocs start at 5000000001, which does not fit in 32 bits, so
        // a print that narrows them would differ from the golden text.
        for (int i = 0; i < rows; ++i) {
            QVariantList row;
            for (const Column &c : def.columns) {
                if (c.format == Format::Serial) row << i + 1;
                else if (c.format == Format::Day) row << QDateTime(kDay.addDays(i % 2), QTime(0, 0));
                else if (c.format == Format::Money) row << 120.5 * (i + 1);
                else if (c.format == Format::Weight) row << 2.25;
                else if (c.format == Format::Integer) row << (c.field == "TotDocs" ? 3 + i % 2 : 5000000001LL + i);
                else row << (c.field == "FromAddress1" ? QVariant("KERALA SPICES EXPORT CORPORATION LTD") : QVariant(c.field.left(3).toUpper()));
            }
            p.rows.rows << row;
        }
        // No query runs here, so the totals are built by hand, one slot per column and 0 where
        // nothing is summed. Money is kept in hundredths: 120.5, 241 and 361.5 add up as 12050 +
        // 24100 + 36150 = 72300, which stands for 723.00.
        p.rows.totals = QList<qint64>(def.columns.size(), 0);
        for (int c = 0; c < def.columns.size(); ++c)
            if (def.columns[c].total)
                for (const QVariantList &r : p.rows.rows)
                    p.rows.totals[c] += def.columns[c].format == Format::Money ? qRound64(r[c].toDouble() * 100) : r[c].toLongLong();
        const QStringList text = pageTexts(bookingTypeDocument(p));
        QCOMPARE(text.size(), pages);
        // The name is built from the row's values, for example
        // type_statement_concession_51_detailed_MO. Without a branch it ends in an underscore, so
        // a change to the values in pages_data needs a golden file under the new name.
        compareGolden(QStringLiteral("type_statement_%1_%2_%3%4").arg(kind).arg(rows).arg(detailed ? "detailed" : "cumulative").arg(branch),
                      text.join(QStringLiteral("\n<page>\n")));
    }

    // The blank daily form: the branch, the server's time in 24 hours, the labels in 15
    // characters before " :", the writing lines and the bold headings.
    void dailyForm()
    {
        // The time is passed in and not taken from the clock, so the golden text holds on any day;
        // 17:42:09 also shows an hour past noon.
        const print::LineDocument doc = dailyFormatDocument(QStringLiteral("MO"), QDateTime(kDay, QTime(17, 42, 9)));
        QCOMPARE(doc.pages().size(), 1);
        compareGolden(QStringLiteral("daily_form"), doc.toText());
    }

    // The screens' own steps: the per-party statement refused with a branch chosen (the
    // branch list read again, no branch chosen, the request then runs); the international
    // detailed view not printed.
    void screens_data() { testsupport::addEngineColumn(); }
    void screens()
    {
        TEST_SERVER(server);
        // Has to come first, as the connection fetched by name on the next line must already
        // exist.
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        // All bookings become Concession first and then 7002 alone is moved to International; in
        // the other order the first UPDATE would be overwritten.
        db::exec(db, "UPDATE Invoice SET CityCode = 'COK', BOOKING_TYPE = 'Concession'");
        db::exec(db, "UPDATE Invoice SET BOOKING_TYPE = 'International' WHERE ConsignmentNo = 7002");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const auto enter = [](QWidget *c) { QTest::keyClick(c, Qt::Key_Return); };
        {
            // Each window lives in its own block and is gone before the next one opens, while the
            // captures of messages and jobs last over both.
            ReportScreen w(nullptr, concessionDeclaration());
            w.show();
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            enter(w.dtpToDate);
            QComboBox *type = w.list(QStringLiteral("cboBookType"));
            QCOMPARE(type->count(), 2);
            enter(type);
            // The entry selected at first counts as no choice, so Return is answered with the
            // message; index 1 holds a real type.
            QCOMPARE(messages.last().text, QStringLiteral("Select Book Type"));
            type->setCurrentIndex(1);
            enter(type);
            QComboBox *branch = w.list(QStringLiteral("cboBranch"));
            QCOMPARE(branch->count(), 1);
            branch->setCurrentIndex(0);
            w.findChild<QRadioButton *>(QStringLiteral("optCumulative"))->setChecked(true);
            // Refused because a branch is chosen. The preview stays hidden and the choice is
            // cleared, but the branch list still has its entry, so the same click succeeds the
            // second time.
            w.cmdPreview_Click();
            QCOMPARE(messages.last().text, QStringLiteral("Branch Code Should be Empty"));
            QVERIFY(w.msgReportPreview->isHidden());
            QCOMPARE(branch->currentText(), QString());
            QCOMPARE(branch->count(), 1);
            w.cmdPreview_Click();
            QCOMPARE(w.grid()->gridRows(), 1 + 3);
            // Column 1 of the per-party layout is the party code, and row 0 is already a booking
            // line, not the header.
            QCOMPARE(w.grid()->text(0, 1), QStringLiteral("MO001"));
        }
        {
            ReportScreen w(nullptr, internationalDeclaration());
            w.show();
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            w.findChild<QRadioButton *>(QStringLiteral("optDetail"))->setChecked(true);
            w.cmdPreview_Click();
            // Only 7002 is International: one booking and the two further rows of a named listing.
            QCOMPARE(w.grid()->gridRows(), 1 + 2);
            QCOMPARE(w.grid()->columnCount(), 32);
            w.cmdPrint_Click();
            QCOMPARE(messages.last().text, QStringLiteral("Print Function Not avilable"));
            // The list is still empty, so the previews above and the refused print have sent no
            // job.
            QVERIFY(jobs.jobs.isEmpty());
            // The cumulative form of the same window does print, without another preview, and
            // gives the only job.
            w.findChild<QRadioButton *>(QStringLiteral("optCumulative"))->setChecked(true);
            w.cmdPrint_Click();
            QCOMPARE(jobs.jobs.size(), 1);
        }
    }
};

// The moc output included below must follow the class, because Q_OBJECT stands in a .cpp and the
// generated code needs the full class declaration.
TAMSELL_TEST(TstTypeStatements)
#include "tst_typestatements.moc"
