/*
 * Fills a benchmark month with rows for the reconciliation and log reports, then times those
 * reports from query to grid. MonthLayout is plain arithmetic that ties bookings to manifest rows;
 * bookingColumns uses it so that a booking's pincode can follow the manifest row that carries it.
 * generateReconciliationData needs the generated bookings to be in Invoice already, takes its base
 * number from them and adds the other tables in one transaction. The timing functions come last:
 * they read those rows and load their grids into the one model they are handed. TAMSELL_BENCH_ONLY
 * and TAMSELL_BENCH_PLANS steer what is printed.
 */
#include "reconciliations.h"

#include "data/database.h"
#include "data/procedures/pickupreport.h"
#include "data/statementwatch.h"
#include "data/transaction.h"
#include "reports/bookingtypes/core/appbookings.h"
#include "reports/logs/core/attendancereport.h"
#include "reports/books/core/bookamount.h"
#include "reports/books/core/bookentryreport.h"
#include "reports/books/core/bookingnoreport.h"
#include "reports/books/core/cumbookreport.h"
#include "reports/logs/core/deletedlogreport.h"
#include "reports/mismatches/core/mismatch.h"
#include "reports/books/core/bookcheck.h"
#include "reports/books/core/missingconno.h"
#include "reports/manifests/core/notissued.h"
#include "reports/manifests/core/omfdrs.h"
#include "reports/logs/core/setpieceslog.h"
#include "reports/mismatches/core/sortingcode.h"
#include "reports/books/core/stockreport.h"
#include "setup/rowwriter.h"

#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <cstdio>

namespace benchreports {

bool chosen(const QString &name)
{
    // The texts are matched as case-sensitive substrings: "mismatch|stock" picks "invoice
    // mismatch, a day" and "number stock, every branch". An empty variable counts as unset, but a
    // value of bare "|" leaves no text to match and picks nothing.
    const QString only = qEnvironmentVariable("TAMSELL_BENCH_ONLY");
    if (only.isEmpty()) return true;
    for (const QString &text : only.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (name.contains(text)) return true;
    return false;
}

namespace {

// Rows of one table written many at a time (setup::RowWriter).
using Batch = setup::RowWriter;

// The callers put this name into the SQL with arg(), because a table name can't be bound as a
// value.
QString config(QSqlDatabase cn, const char *table) { return db::qualified(cn, db::kConfigDb, QString::fromLatin1(table)); }

// The plans of every statement `body` runs (its reads; the writes of a procedure too).
void plansOf(const Tools &tools, const QString &name, const std::function<void()> &body)
{
    // `seen` keeps the statements in the order they first ran, with the values of that first run;
    // `texts` is there to drop repeats of the same SQL. Both are filled from the watch, which may
    // be called from several threads at once, hence the mutex.
    QList<std::pair<QString, QVariantList>> seen;
    QSet<QString> texts;
    QMutex lock;
    db::setStatementWatch([&](const QString &sql, const QVariantList &values) {
        // Six letters are enough to tell the statement kind; a WITH query brings part of its next
        // word along ("WITH R"), so it is tested by prefix. The FROM test leaves out INSERT ...
        // VALUES, which reads no table, and keeps INSERT ... SELECT.
        const QString head = sql.trimmed().left(6).toUpper();
        if ((head == QLatin1String("SELECT") || head.startsWith(QLatin1String("WITH")) || head == QLatin1String("INSERT")
             || head == QLatin1String("DELETE"))
            && sql.contains(QLatin1String("FROM"), Qt::CaseInsensitive)) {
            const QMutexLocker hold(&lock);
            if (!texts.contains(sql)) seen.append({sql, values});  // one plan of the parts read side by side
            texts.insert(sql);
        }
    });
    body();
    // The watch has to be off before the plans are printed, or statements run by tools.plan would
    // be added to `seen` while the loop walks it. The loop takes no lock, so `body` must have
    // finished its parallel reads when it returns.
    db::setStatementWatch({});
    // One statement keeps the bare name; with three, the second is printed as "name (2 of 3)".
    for (int i = 0; i < seen.size(); ++i)
        tools.plan(seen.size() > 1 ? QStringLiteral("%1 (%2 of %3)").arg(name).arg(i + 1).arg(seen.size()) : name, seen[i].first,
                   seen[i].second);
}

// Times a report (its plans with TAMSELL_BENCH_PLANS) and prints the rows it filled.
void report(const Tools &tools, reports::ReportGridModel &model, const QString &name, int repeats, const std::function<void()> &body)
{
    // `body` covers both the query and the loading of the grid, so the time includes both. The row
    // count is read from the model afterwards, so `body` must fill this same model.
    tools.time(name, repeats, body);
    if (!chosen(name)) return;
    std::printf("    (%d grid rows)\n", model.dataRows());
}

// The pincode (POST_ID) of the manifest destination of packet p: B00..B60 the codes 1..61,
// the destination without a city row 62.
int destinationPincode(qint64 packet)
{
    // Codes run with the packet and start again after 61 packets: packet 59 gives 60, packet 60
    // gives 62 and packet 61 gives 1. The codes must agree with the POST_ID values written to
    // TBL_PINCODE_MASTER.
    return packet % 61 == 60 ? 62 : int(packet % 61) + 1;
}

}  // namespace

// These are computed from n and days alone; nothing is looked up in the database. A layout whose
// values differ from those the month was written with would point at the wrong rows without any
// error.
int MonthLayout::bookingDay(qint64 k) const { return setup::demoBookingDay(k, n, days); }
qint64 MonthLayout::firstBooking(int d) const { return setup::demoFirstBookingOf(d, n, days); }
// For the last day this asks for the first booking of day `days`, one past the month, so
// setup::demoFirstBookingOf has to answer for that day too.
qint64 MonthLayout::bookingsOn(int d) const { return firstBooking(d + 1) - firstBooking(d); }

qint64 MonthLayout::busyRows() const
{
    // The day's share of the month in whole packets of 40; a month too small for a
    // packet has every row on that day.
    const qint64 share = n * kBusyDayPerMillion / 1000000 / 40 * 40;
    // The division by 40 and multiplication by 40 round down to whole packets: n = 100,000 gives
    // 3,200 rows, while n = 1,000 gives 32, which rounds to 0, so all 1,000 rows go to the busy
    // day.
    return share > 0 ? qMin(share, n) : n;
}

int MonthLayout::manifestDay(qint64 j) const
{
    // Rows past the busy block go round the other days packet by packet. With n = 1,000,000, days
    // = 31 and busy = 9, row 32,000 is in packet 800, and 800 % 30 = 20. That is not below 9, so
    // it is shifted past the busy day to day 21.
    if (j < busyRows()) return busy;
    const int other = int(j / 40 % (days - 1));  // the days but the busy one
    return other < busy ? other : other + 1;
}

qint64 MonthLayout::manifestRow(int d, qint64 r) const
{
    // The inverse of manifestDay: it finds the row from the day and the position within it. The
    // two must change together, or carrierOf would name a row that lies on another day.
    const qint64 onBusy = busyRows();
    if (d == busy) return r < onBusy ? r : -1;
    // The other days' packets follow the busy day's, one day after another in turn.
    const qint64 other = d < busy ? d : d - 1, firstPacket = onBusy / 40, turn = days - 1;
    // Finds the first packet at or after firstPacket that falls to this day, then steps one whole
    // turn for each 40 rows. The second "+ turn) % turn" is needed because C++ gives a negative
    // remainder for a negative left side. For day 0 of a million rows, (0 - 800) % 30 = -20
    // becomes 10, so the first packet is 810; r = 45 lies in packet 840, row 33,605.
    const qint64 p = firstPacket + ((other - firstPacket) % turn + turn) % turn + r / 40 * turn;
    const qint64 j = p * 40 + r % 40;
    // The onBusy test matters when the busy day took all rows and n is no multiple of 40. With n =
    // 1,010 the first packet would be 25, whose rows 1,000 to 1,009 exist but belong to the busy
    // day. The j test cuts off a last packet that is not full.
    return onBusy < n && j < n ? j : -1;
}

qint64 MonthLayout::carriedBooking(qint64 j, qint64 r) const
{
    // `r` has to be the position of row j within its own day; it is not checked against j. Days
    // with more manifest rows than bookings run out of numbers, and their remaining rows carry
    // none.
    const int d = manifestDay(j);
    return j % 100 == 7 || r >= bookingsOn(d) ? -1 : firstBooking(d) + r;
}

qint64 MonthLayout::carrierOf(qint64 k) const
{
    // Goes back from the booking to its position in the day and from there to the manifest row at
    // that position. The test on 7 must match the one in carriedBooking, so that a row that
    // carries no booking is not named as a carrier.
    const int d = bookingDay(k);
    const qint64 j = manifestRow(d, k - firstBooking(d));
    return j < 0 || j % 100 == 7 ? -1 : j;
}

setup::DemoBookingColumns bookingColumns(const MonthLayout &month)
{
    setup::DemoBookingColumns c;
    // The order of the names fixes the indexes used below: v[0] is Region and v[5] is Pickup. A
    // column added in the middle moves every index after it.
    c.names = {"Region", "CityCode", "Pincode", "BOOKING_TYPE", "ORV_CONSIGNNO", "Pickup"};
    // `month` is captured by value, since the function returned here is called after the argument
    // may be gone. `i` counts bookings from 0 and feeds the layout, while the patterns go by the
    // consignment number `no`.
    c.values = [month](int i, qint64 no, QVariantList &v) {
        v[0] = no % 3 == 0 ? QStringLiteral("KERALA") : QStringLiteral("TAMIL NADU");
        v[1] = QStringLiteral("B0%1").arg(no % 10);
        // The pincode of the destination of the manifest row that carries booking i, when
        // the month has one; else no manifest, pincode 5.
        const qint64 j = month.carrierOf(i);
        // Row j belongs to packet j / 40. A booking carried by row 32,400 is in packet 810; 810 %
        // 61 = 17, so its pincode is 18.
        const int pin = j >= 0 ? destinationPincode(j / 40) : 5;
        // The wrong pincode is the next code, wrapping round from 62 to 1, so it differs from the
        // right one and still exists in the master table. Numbers ending in 11 get NULL.
        v[2] = no % 100 == 11 ? QVariant() : QVariant(qint64(no % 100 == 13 ? pin % 62 + 1 : pin));
        // Remainders 1 and 2 of 25 never meet the endings 11 and 13 used above, so a booking gets
        // at most one of these oddities. The other bookings leave v[3] to v[5] untouched.
        if (no % 25 == 1) {
            v[3] = QStringLiteral("Orvane");
            v[4] = no;
            v[5] = QStringLiteral("STAFF %1").arg(no % 7);
        } else if (no % 25 == 2) {
            v[3] = QStringLiteral("International");
            v[4] = no;
        }
    };
    return c;
}

qint64 firstGenerated(QSqlDatabase main)
{
    // MIN over no rows is NULL, which toLongLong turns into 0, so the bookings must be written
    // before this is called.
    return db::scalar(main, QStringLiteral("SELECT MIN(ConsignmentNo) FROM Invoice WHERE FromAddress1 LIKE 'DEMO SENDER %'")).toLongLong();
}

void generateReconciliationData(QSqlDatabase main, const QDate &first, const MonthLayout &month)
{
    // The generated bookings are taken to be numbered without gaps from base to base + n - 1; the
    // rows below reach booking i as base + i.
    const qint64 base = firstGenerated(main), n = month.n;
    const int days = month.days;
    // The day of the i-th generated booking; the logs' rows spread round the days.
    const auto dayOf = [&](qint64 i) { return first.addDays(month.bookingDay(i)); };
    const auto logDay = [&](qint64 k) { return first.addDays(int(k % days)); };
    // Each group of batches below lives in a block of its own, so its writers are gone before the
    // next group starts and before the commit at the end.
    db::Transaction t(main);
    // The demo's own bookings: the region (one in three of the home region), city code
    // and pincode of the generated ones (bookingColumns; the pincode of the destination of
    // the demo's manifest that carried one).
    const QString others = QStringLiteral(" (ConsignmentNo < %1 OR ConsignmentNo >= %2)").arg(base).arg(base + n);
    // Generated bookings are left out by `others`, as their columns were set while they were
    // written. The expressions repeat the rules of bookingColumns in SQL, so a change to one must
    // be made in both.
    db::exec(main, QStringLiteral("UPDATE Invoice SET Region = CASE WHEN ConsignmentNo % 3 = 0 THEN 'KERALA' ELSE 'TAMIL NADU' END, "
                                  "CityCode = 'B0' || (ConsignmentNo % 10) WHERE") + others);
    // Destination 'B07' gives 7 + 1 = 8, and a destination outside B00 to B60 gives 62. A booking
    // without a manifest row makes the subquery NULL, which COALESCE turns into 5. The length test
    // keeps longer texts that sort between the two bounds away from the CAST.
    db::exec(main, QStringLiteral("UPDATE Invoice SET Pincode = COALESCE((SELECT CASE WHEN length(m.Destination) = 3 AND m.Destination >= 'B00' "
                                  "AND m.Destination <= 'B60' THEN CAST(substr(m.Destination, 2) AS INTEGER) + 1 ELSE 62 END FROM Manifest m "
                                  "WHERE m.ConsignmentNo = Invoice.ConsignmentNo LIMIT 1), 5) WHERE") + others);
    // Runs after the update above because it shifts the pincode that one has just set: 5 becomes 6
    // and 62 becomes 1. The brackets inside `others` keep its OR from escaping the AND.
    db::exec(main, QStringLiteral("UPDATE Invoice SET Pincode = CASE WHEN ConsignmentNo % 100 = 11 THEN NULL ELSE Pincode % 62 + 1 END "
                                  "WHERE ConsignmentNo % 100 IN (11, 13) AND") + others);
    // A pincode per manifest destination (its sorting and heavy code that destination),
    // city groups of some codes.
    {
        Batch pins(main, QStringLiteral("INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES "), QStringLiteral("(?,?,?,?)"));
        // POST_ID is c + 1, the same step as in destinationPincode. The last one, c = 61, is
        // POST_ID 62 and stands for destinations without a B code.
        for (int c = 0; c <= 61; ++c) {
            const QString code = c == 61 ? QStringLiteral("ZZX") : QStringLiteral("B%1").arg(c, 2, 10, QLatin1Char('0'));
            pins.add({c + 1, QString::number(680001 + c), code, code});
        }
        Batch groups(main, QStringLiteral("INSERT INTO TBL_CITY_GROUP_DETAILS (CityCode, Group_Id) VALUES "), QStringLiteral("(?,?)"));
        // Takes every third code, B00 to B57, and puts them two to a group: B00 and B03 in G0, B06
        // and B09 in G1, up to G9.
        for (int c = 0; c < 60; c += 3) groups.add({QStringLiteral("B%1").arg(c, 2, 10, QLatin1Char('0')), QStringLiteral("G%1").arg(c / 6)});
    }
    // Books of 50 numbers entered on the day of their first number; one in 200 a paid
    // amount that is off.
    {
        Batch books(main,
                    QStringLiteral("INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, "
                                   "TotalDocs, PaidAmount, MachineId, CreateUser) VALUES "),
                    QStringLiteral("(?,?,'BENCH',?,?,?,50,?,'PC','BENCH')"));
        // A last book that is not full still spans 50 numbers: with n = 120 the third book ends at
        // base + 149, past the last booking. Book k = 9 is the first with the amount that is off.
        for (qint64 k = 0; k * 50 < n; ++k)
            books.add({dayOf(k * 50), k % 5 == 4 ? QStringLiteral("EKM") : QStringLiteral("MO"), base + k * 50, base + k * 50 + 49,
                       k % 4 == 0 ? QStringLiteral("CREDIT") : QStringLiteral("CASH"), k % 200 == 9 ? 4999.5 : 5000.0});
    }
    // Run sheets of one booking in ten (several of some), the regional office's run
    // sheets and incoming manifests of the home region's, not-issued numbers.
    {
        Batch sheets(main,
                     QStringLiteral("INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, Origin, "
                                    "ReasonCode) VALUES "),
                     QStringLiteral("(?,'A1','S1',?,?,'RWK','OK')"));
        Batch drs(main, QStringLiteral("INSERT INTO %1 (TDATE, ORIGIN, CNO, DRSNO, RCODE, DTIME, WEIGHT, UDATE) VALUES ").arg(config(main, "RO_DrFile")),
                  QStringLiteral("(?,'RWK',?,?,?,'10:00',?,?)"));
        Batch arrivals(main, QStringLiteral("INSERT INTO %1 (ORIGIN, CNO, TDATE, WEIGHT) VALUES ").arg(config(main, "RO_CnFile")),
                       QStringLiteral("('RWK',?,?,?)"));
        Batch notIssued(main,
                        QStringLiteral("INSERT INTO %1 (Origin, ConsignmentNo, MF_DATE, MF_Destination, MF_No, MF_PKTNO, MF_SLNO, "
                                       "ENTRY_TIME, TRAN_DATE) VALUES ").arg(config(main, "TBL_NOT_ISSUED_CONSIGNMENT_DET")),
                        QStringLiteral("('RWK',?,?,?,?,1,1,'10:00:00',?)"));
        // One pass over all bookings feeds four tables. Most rows are dated from the day after the
        // booking, so those of the month's last days fall beyond its end.
        for (qint64 i = 0; i < n; ++i) {
            const QDate d = dayOf(i);
            if (i % 10 == 1) sheets.add({QDateTime(d.addDays(1), QTime(9, 0)), QStringLiteral("R%1").arg(i % 500), base + i});
            // The first test is the KERALA rule of bookingColumns, so these rows belong to
            // bookings of that region. Row r comes 1 + r days after the booking, at 8 + r o'clock
            // with weight 0.5 + r, and r = 0 is the one marked OK.
            if ((base + i) % 3 == 0 && i % 10 < 3) {
                for (int r = 0; r < 1 + int(i % 3); ++r)
                    drs.add({d.addDays(1 + r), base + i, QStringLiteral("D%1").arg(i % 700), r ? QStringLiteral("NA") : QStringLiteral("OK"),
                             0.5 + r, QDateTime(d.addDays(1 + r), QTime(8 + r, 0))});
                arrivals.add({base + i, d.addDays(1), 0.5});
            }
            // Booking 50 gives the number 900000050 on manifest 100001, as 50 / 40 = 1.
            if (i % 100 == 50) notIssued.add({900000000LL + i, d, QStringLiteral("B0%1").arg(i % 10), 100000 + i / 40, QDateTime(d, QTime(10, 0))});
        }
    }
    // Number series of 1,000 numbers, one open in four, since 2020.
    {
        Batch series(main,
                     QStringLiteral("INSERT INTO %1 (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, ActiveStatus, "
                                    "IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE) VALUES ").arg(config(main, "InvoiceNoMaster")),
                     QStringLiteral("(?,?,?,?,'Computer',?,?,?,'PC')"));
        // The last booking number is start + k % 1000, which stays inside the series. Series k = 4
        // is EKM, CREDIT and open, was issued four days after the first and ends its bookings at
        // base + 4004.
        for (qint64 k = 0; k * 1000 < n; ++k)
            series.add({k % 5 == 4 ? QStringLiteral("EKM") : QStringLiteral("MO"), base + k * 1000, base + k * 1000 + 999,
                        k % 2 ? QStringLiteral("CASH") : QStringLiteral("CREDIT"), k % 4 == 0 ? 1 : 0,
                        QDateTime(QDate(2020, 9, 1).addDays(int(k % 1500)), QTime(10, 0)), base + k * 1000 + k % 1000});
    }
    // App bookings (one in 50; one in a hundred of them not keyed), branch-device
    // bookings (one in 50, one in a hundred of them not manifested).
    {
        Batch apps(main,
                   QStringLiteral("INSERT INTO %1 (REF_NO, BOOKING_DATE, BOOKING_TYPE, CUSTOMER_ID, CREATED_BY, NO_OF_PICES, Address1, "
                                  "Amount, Weight) VALUES ").arg(db::qualified(main, db::kMobAppsDb, QStringLiteral("tbl_apps_booking_details"))),
                   QStringLiteral("(?,?,'Credit',?,'APP',1,'BENCH SENDER',100,1.5)"));
        Batch keyed(main, QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, ConsignmentNo, CityCode, Destination, Pieces) VALUES "),
                    QStringLiteral("(?,?,?,'B01','BENCH CITY 1',1)"));
        Batch devices(main,
                      QStringLiteral("INSERT INTO %1 (CONSIGN_NO, Tran_Date, Created_By, Branch_Code, entry_type) VALUES ")
                          .arg(db::qualified(main, db::kMobAppsDb, QStringLiteral("tbl_apps_branch_booking"))),
                      QStringLiteral("(?,?,'DEVICE','MO','BOOKING')"));
        Batch deviceManifests(main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (MF_Date, ConsignmentNo, MF_CityCode, MF_Status) VALUES "),
                              QStringLiteral("(?,?,'B01',1)"));
        // App bookings take number base + i and device bookings the next one, so the two sets
        // never share a number. The reference text joins an app booking to its keyed row. Booking
        // i = 150 is not keyed, and the device booking beside i = 250 has no manifest.
        for (qint64 i = 0; i < n; i += 50) {
            const QString ref = QStringLiteral("APP%1").arg(i);
            apps.add({ref, dayOf(i), i});
            if ((i / 50) % 100 != 3) keyed.add({ref, dayOf(i), base + i});
            devices.add({base + i + 1, dayOf(i + 1)});
            if ((i / 50) % 100 != 5) deviceManifests.add({dayOf(i + 1), base + i + 1});
        }
    }
    // 100,000 rows of the deleted-entries log, the set-pieces log and attendance.
    {
        Batch deleted(main,
                      QStringLiteral("INSERT INTO tab_Deleted (TransNo, EntryDate, Origin, ConsignmentNo, EntryType, Remarks, MachineId, "
                                     "CreateUser, CreateDate) VALUES "),
                      QStringLiteral("(?,?,'RWK',?,?,'',?,'BENCH',?)"));
        Batch pieces(main,
                     QStringLiteral("INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS, "
                                    "CREATE_USER, CREATE_DATETIME, CREATE_MACHINE) VALUES "),
                     QStringLiteral("(?,?,?,1,2,'BENCH',?,'PC')"));
        Batch attendance(main,
                         QStringLiteral("INSERT INTO %1 (Tran_Date, Login_UserName, BranchCode, Booking_Centre, Attendance_InTime, "
                                        "Attendance_OutTime, Attendance_Type, Remarks, Attendance_Status, CreateDate, CreateMachine) VALUES ")
                             .arg(config(main, "tbl_Attendance_Entry")),
                         QStringLiteral("(?,?,?,'CENTRE',?,?,'IN_TIME','BENCH',1,?,'PC')"));
        static const QStringList types = {"Scanner Manifest", "HOTC Manifest", "Manual Manifest", "Weight Register"};
        // The row count is fixed and does not grow with n; numbers and references wrap round by
        // remainder to stay within the month's bookings.
        for (int k = 0; k < 100000; ++k) {
            const QDate d = logDay(k);
            // 36,000 seconds are ten hours, so the times run from 08:00:00 to 17:59:59 and stay on
            // day d.
            const QDateTime at(d, QTime(8, 0).addSecs(k % 36000));
            // k * 7 % n is taken before base is added. The creation date is stored as text, and
            // the C locale keeps AM and PM the same on any machine; 100 of the rows hold a text
            // that is no date.
            deleted.add({k, QDateTime(d, QTime(0, 0)), base + k * 7 % n, types[k % types.size()], QStringLiteral("PC%1").arg(k % 5),
                         k % 1000 == 1 ? QStringLiteral("not a date") : QLocale::c().toString(at, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))});
            // The reference is one of those written to the app bookings: with n = 1,000 there are
            // 20, and k = 23 gives 3 * 50, APP150. n must be at least 50, since n / 50 is the
            // divisor.
            pieces.add({d, QStringLiteral("APP%1").arg(k % (n / 50) * 50), base + k % n, at});
            // The out time is eight hours later as a full date and time, so a late arrival leaves
            // on the next day.
            attendance.add({d, QStringLiteral("STAFF%1").arg(k % 3000), k % 5 == 4 ? QStringLiteral("EKM") : QStringLiteral("MO"), at,
                            at.addSecs(8 * 3600), at});
        }
    }
    // 20,000 parties, one in four of them on a pickup sheet of some day.
    {
        Batch parties(main,
                      QStringLiteral("INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, ActiveStatus) VALUES "),
                      QStringLiteral("(?,?,?,'ADDRESS 1','ADDRESS 2','ADDRESS 3',?)"));
        Batch sheets(main, QStringLiteral("INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId) VALUES "),
                     QStringLiteral("(?,?,'MO','AREA')"));
        Batch details(main, QStringLiteral("INSERT INTO Party_Pickup_Details (PickupId, PartyCode, NoOfCovers) VALUES "), QStringLiteral("(?,?,1)"));
        for (int d = 0; d < days; ++d) sheets.add({900000 + d, first.addDays(d)});
        // Writes the pickup sheets out before the first detail row names one of their ids.
        sheets.flush();
        for (int p = 0; p < 20000; ++p) {
            const QString code = QStringLiteral("BP%1").arg(p, 5, 10, QLatin1Char('0'));
            parties.add({code, QStringLiteral("BENCH PARTY %1").arg(p), p % 5 == 4 ? QStringLiteral("EKM") : QStringLiteral("MO"), p % 10 ? 1 : 0});
            // With 31 days, party 40 goes on sheet 900009, since 40 % 31 = 9. One party in ten is
            // inactive, and some of those are on sheets too.
            if (p % 4 == 0) details.add({900000 + p % days, code});
        }
    }
    t.commit();
}

void timeReconciliationReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, const QDate &day,
                               reports::ReportGridModel &model)
{
    using namespace reports;
    // For reads that yield bare rows: wraps them in a ReportData before loading the model. `fill`
    // is for those that already return one.
    const auto show = [&](const ReportDefinition &def, QList<QVariantList> rows) {
        ReportData d;
        d.rows = std::move(rows);
        model.setReport(def, d);
    };
    const auto fill = [&](const ReportDefinition &def, const ReportData &d) { model.setReport(def, d); };
    const qint64 low = firstGenerated(main);
    // The highest number of the whole Invoice table, not just of the generated bookings; with
    // `low` it bounds the by-range mismatch reports.
    const qint64 high = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice")).toLongLong();
    const QString region = QStringLiteral("RWK");
    // The day reports.
    report(tools, model, QStringLiteral("book entries, a day"), 9,
           [&] { fill(bookEntryDefinition(), bookEntryGrid(readBookEntries(main, day, day, {}))); });
    report(tools, model, QStringLiteral("books not manifested, a day"), 5, [&] {
        fill(bookCheckDefinition(BookCheck::NotManifested), readBookCheck(main, BookCheck::NotManifested, {day, day, {}, false, false, region}).grid);
    });
    report(tools, model, QStringLiteral("books not booked, a day"), 5, [&] {
        fill(bookCheckDefinition(BookCheck::NotBooked), readBookCheck(main, BookCheck::NotBooked, {day, day, {}, false, false, region}).grid);
    });
    report(tools, model, QStringLiteral("number runs, a day"), 9, [&] {
        fill(bookingNoDefinition(), bookingNoGrid(readBookingNoRuns(main, {day, QStringLiteral("MO"), false, {}})));
    });
    report(tools, model, QStringLiteral("missing numbers, a day"), 9, [&] {
        show(missingDefinition(), missingGridRows(readMissingBooks(main, {day, QStringLiteral("MO"), day, region}), region));
    });
    report(tools, model, QStringLiteral("book amounts, a day"), 9,
           [&] { show(bookAmountDefinition(), bookAmountGridRows(readBookAmounts(main, day, QStringLiteral("MO")))); });
    // The two zeros stand in the places where byRange passes `low` and `high`; the ByDate kinds
    // are given dates and no number range.
    const MismatchScope byDate{day, day, day, day, 0, 0, region};  // the day's bookings and manifests
    report(tools, model, QStringLiteral("invoice mismatch, a day"), 9,
           [&] { fill(mismatchDefinition(MismatchKind::InvoiceByDate), readMismatch(main, MismatchKind::InvoiceByDate, byDate)); });
    report(tools, model, QStringLiteral("manifest mismatch, a day"), 9,
           [&] { fill(mismatchDefinition(MismatchKind::ManifestByDate), readMismatch(main, MismatchKind::ManifestByDate, byDate)); });
    // The month-wide reports.
    report(tools, model, QStringLiteral("cumulative books, month"), 3,
           [&] { show(cumBookDefinition(), cumBookGridRows(readCumBooks(main, first, last, {}))); });
    report(tools, model, QStringLiteral("number stock, every branch"), 3, [&] { fill(stockDefinition(), readStock(main, {})); });
    const MismatchScope byRange{first, last, first, last, low, high, region};
    report(tools, model, QStringLiteral("invoice mismatch, month's numbers"), 3,
           [&] { fill(mismatchDefinition(MismatchKind::InvoiceByRange), readMismatch(main, MismatchKind::InvoiceByRange, byRange)); });
    report(tools, model, QStringLiteral("manifest mismatch, month's numbers"), 3,
           [&] { fill(mismatchDefinition(MismatchKind::ManifestByRange), readMismatch(main, MismatchKind::ManifestByRange, byRange)); });
    // The two sorting reports share this scope and differ in the last argument of readSorting; the
    // pincode lists reuse it inside PincodeScope.
    const SortingScope month{first, last, {}, {}, {}};
    report(tools, model, QStringLiteral("sorting-code mismatch, month"), 3,
           [&] { fill(sortingDefinition(), readSorting(main, month, true)); });
    report(tools, model, QStringLiteral("sorting-code bookings, month"), 3,
           [&] { fill(sortingDefinition(), readSorting(main, month, false)); });
    const PincodeScope pins{month, first, last};
    // `list = list` makes a copy for the lambda, because C++17 does not let a lambda capture a
    // structured binding by reference.
    for (const auto &[list, name] : {std::pair{PincodeList::Entry, "entry"}, std::pair{PincodeList::Missing, "missing"},
                                     std::pair{PincodeList::Mismatch, "sorting run, mismatch"},
                                     std::pair{PincodeList::NonManifest, "sorting run, not manifested"}})
        report(tools, model, QStringLiteral("pincode %1, month").arg(QLatin1String(name)), 3,
               [&, list = list] { fill(pincodeDefinition(list), readPincodeList(main, list, pins)); });
    report(tools, model, QStringLiteral("not-issued numbers, month"), 3,
           [&] { fill(notIssuedDefinition(), readNotIssued(main, first, last, {})); });
    // Two kinds by three views make six timings. Definition and data come back together in a
    // NamedGrid, since the columns go with the kind and view.
    for (const auto &[kind, kindName] : {std::pair{AppBookingKind::App, "app"}, std::pair{AppBookingKind::Branch, "branch-device"}})
        for (const auto &[view, viewName] : {std::pair{AppBookingView::Detailed, "detailed"}, std::pair{AppBookingView::NotBooked, "not booked"},
                                             std::pair{AppBookingView::NotManifested, "not manifested"}})
            report(tools, model, QStringLiteral("%1 bookings %2, month").arg(QLatin1String(kindName), QLatin1String(viewName)), 3,
                   [&, kind = kind, view = view] {
                       const NamedGrid g = readAppBookings(main, kind, view, first, last);
                       model.setReport(g.definition, g.data);
                   });
    report(tools, model, QStringLiteral("OMF vs RO run sheets, month's sheets"), 3, [&] {
        // The sheet dates start one day after `day`, when the generated regional-office rows for
        // that day's bookings begin, and KERALA is the region those bookings hold.
        fill(omfDrsDefinition(), readOmfDrs(main, {day, day.addDays(1), last, QStringLiteral("KERALA"), region}));
    });
}

void timeQueryLogReports(QSqlDatabase main, const Tools &tools, const QDate &first, const QDate &last, reports::ReportGridModel &model)
{
    using namespace reports;
    report(tools, model, QStringLiteral("deleted entries, month"), 3, [&] {
        const ReportData d = readDeleted(main, {first, last, {}});
        model.setReport(deletedDefinition(), d);
    });
    report(tools, model, QStringLiteral("set-pieces log, month"), 3,
           [&] { model.setReport(setPiecesResultDefinition(), readSetPieces(main, first, last)); });
    report(tools, model, QStringLiteral("attendance, month"), 3,
           [&] { model.setReport(attendanceDefinition(), readAttendance(main, {first, last, {}, {}})); });
    // Timed directly and not through report(), as the procedure fills no grid whose rows could be
    // counted.
    tools.time(QStringLiteral("sp_Pickup_Report, month, 30 days"), 3, [&] {
        db::proc::sp_Pickup_Report(main, first.toString(Qt::ISODate), last.toString(Qt::ISODate), 30);
    });
    // Runs the procedure once more under the statement watch, apart from the timed runs, so that
    // gathering the SQL does not add to their time. The variable only has to be set; its value is
    // not read here.
    if (qEnvironmentVariableIsSet("TAMSELL_BENCH_PLANS"))
        plansOf(tools, QStringLiteral("sp_Pickup_Report"),
                [&] { db::proc::sp_Pickup_Report(main, first.toString(Qt::ISODate), last.toString(Qt::ISODate), 30); });
}

}  // namespace benchreports
