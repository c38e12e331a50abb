#include "data/procedures/sortingmismatch.h"
#include "data/statementwatch.h"
#include "data/transaction.h"
#include "common/message.h"
#include "reports/mismatches/frmsortingcode.h"
#include "reports/mismatches/core/sortingcode.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QMutex>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace reports;

namespace {
const QDate kMf(2026, 12, 11);

void pincode(QSqlDatabase db, qint64 id, const QString &pin, const QString &sort, const QString &disp)
{
    db::exec(db, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES (?, ?, ?, ?)", {id, pin, sort, disp});
}

void booked(QSqlDatabase db, qint64 n, qint64 pin, double weight, int cancel = 0, const QDate &day = kDay)
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(day, QTime(12, 0));
    b.weight = weight;
    b.cancel = cancel;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET Pincode = ?, CityCode = 'COK', Region = 'SOUTH' WHERE ConsignmentNo = ?", {pin, n});
}

void manifested(QSqlDatabase db, qint64 n, const QString &destination, const QDate &day = kMf)
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode) "
             "VALUES (?, ?, ?, 'RWK', 1, 1, 'Air')",
             {day, destination, n});
}

QStringList numbers(const ReportData &d, int column)
{
    QStringList out;
    for (int r = 0; r < d.rowCount(); ++r) out << d.value(r, column).toString();
    return out;
}

// A cell as the list's grid shows it.
QString shown(const ReportData &d, const ReportDefinition &def, int row, int column)
{
    return cellText(def.columns.at(column), d.value(row, column), row + 1);
}

// Pincodes: 1 sorts TVM (documents) / MAA (parcels) in different groups; 2 sorts
// TVM / TVX of one group; 3 sorts BLR / HYD, neither grouped.
void fixture(QSqlDatabase db)
{
    db::exec(db, "INSERT INTO TBL_CITY_GROUP_DETAILS (CityCode, Group_Id) VALUES ('TVM', 'G1'), ('TVX', 'G1'), ('MAA', 'G2')");
    pincode(db, 1, "695001", "TVM", "MAA");
    pincode(db, 2, "695002", "TVM", "TVX");
    pincode(db, 3, "560001", "BLR", "HYD");
    booked(db, 301, 1, 0.3);
    manifested(db, 301, "TVM");   // light, to its sorting code
    booked(db, 302, 1, 0.3);
    manifested(db, 302, "MAA");   // light, to the parcel code
    booked(db, 303, 1, 2.0);
    manifested(db, 303, "TVM");   // heavy, to the document code
    booked(db, 304, 2, 0.3);
    manifested(db, 304, "XXX");   // wrong, but its two codes share a group
    booked(db, 305, 3, 0.3);
    manifested(db, 305, "XXX");   // wrong, its codes without group
    manifested(db, 305, "YYY");   // manifested twice
    booked(db, 306, 3, 0.5);
    manifested(db, 306, "XXX");   // half a kilo: no expected code
    booked(db, 307, 0, 0.3);      // no pincode
    booked(db, 308, 1, 0.3, 1);   // cancelled
    manifested(db, 308, "MAA");
    booked(db, 309, 1, 2.0);      // not manifested
}
// The rows a sorting run from `from` to the 10th wrote for the list `rows`, those meeting
// `condition`, each as its twelve columns ("-" for a null).
QStringList sortingRunRows(QSqlDatabase db, const char *from, db::proc::SortingRows rows, const QString &condition)
{
    const qint64 id = db::proc::SP_SORTING_MF_CODE_MISMATCH(db, QString::fromLatin1(from), "2026-12-10", "2026-12-11", "2026-12-11", {}, rows);
    QSqlQuery q = db::exec(db, "SELECT ConsignmentNo, MFGroup, SortGroup, Destination, CityCode, PinCode, Weight, BookingMode, "
                               "BranchCode, TransactionMode, ManifestDate, BookingDate FROM tbl_Sorting_MFCode_Mismatch "
                               "WHERE RunId = ? AND " + condition + " ORDER BY ConsignmentNo, MFGroup",
                           {id});
    QStringList out;
    while (q.next()) {
        QStringList fields;
        for (int c = 0; c < 12; ++c) fields << (q.isNull(c) ? QStringLiteral("-") : q.value(c).toString());
        out << fields.join('/');
    }
    return out;
}

// Each row of a list as its fields' values ("-" for a null), the Serial column left out.
QStringList rowTexts(const ReportData &d, const ReportDefinition &def)
{
    QStringList out;
    for (int r = 0; r < d.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < def.columns.size(); ++c) {
            if (def.columns.at(c).format == Format::Serial) continue;
            const QVariant v = d.value(r, c);
            fields << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        out << fields.join('/');
    }
    return out;
}

// The rows of a list (day and number first) in the order shown, each run of rows of one
// booking day and number (a booking with two manifest rows, whose order the statement
// leaves to the engine) sorted among themselves.
QStringList tiesSorted(QStringList rows)
{
    const auto key = [](const QString &row) { return row.section('/', 0, 1); };
    for (qsizetype at = 0; at < rows.size();) {
        qsizetype end = at + 1;
        while (end < rows.size() && key(rows.at(end)) == key(rows.at(at))) ++end;
        std::sort(rows.begin() + at, rows.begin() + end);
        at = end;
    }
    return rows;
}
}  // namespace

class TstSortingCode : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // The mismatch lists a manifest row for another code than the expected one when the
    // pincode's codes lie in different groups (or none); the booking report lists the rows
    // for the expected code; no row is in both.
    void sorting_data() { testsupport::addEngineColumn(); }
    void sorting()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("sorting"));
        fixture(db);
        const SortingScope all{kDay, kDay, {}, {}, {}};
        const ReportData mismatch = readSorting(db, all, true);
        QCOMPARE(numbers(mismatch, 2), (QStringList{"302", "303", "305", "305"}));
        QCOMPARE(shown(mismatch, sortingDefinition(), 0, 1), QStringLiteral("10-Dec-26"));
        QCOMPARE(shown(mismatch, sortingDefinition(), 0, 9), QStringLiteral("11-Dec-26"));
        QCOMPARE(numbers(readSorting(db, all, false), 2), (QStringList{"301"}));
        QCOMPARE(readSorting(db, {kDay, kDay, "EKM", {}, {}}, true).rowCount(), 0);
        QCOMPARE(readSorting(db, {kDay, kDay, {}, {}, "Manual"}, true).rowCount(), 0);
        QCOMPARE(readSorting(db, {kDay, kDay, {}, "SOUTH", "Computer"}, true).rowCount(), 4);
    }

    // The pincode lists: entry (manifest columns empty outside the manifest days), missing,
    // and the sorting runs, each run reading only its own rows, which it then removes.
    void pincodeLists_data() { testsupport::addEngineColumn(); }
    void pincodeLists()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("pincode"));
        fixture(db);
        const PincodeScope scope{{kDay, kDay, {}, {}, {}}, kMf, kMf};
        const ReportData entry = readPincodeList(db, PincodeList::Entry, scope);
        QCOMPARE(numbers(entry, 1), (QStringList{"301", "302", "303", "304", "305", "305", "306", "309"}));
        const ReportDefinition entryGrid = pincodeDefinition(PincodeList::Entry);
        const int last = entry.rowCount() - 1;
        QCOMPARE(shown(entry, entryGrid, last, 6), QString());
        QCOMPARE(shown(entry, entryGrid, last, 7), QString());
        QCOMPARE(shown(entry, entryGrid, 0, 0), QStringLiteral("10-12-2026"));
        QCOMPARE(shown(entry, entryGrid, 0, 7), QStringLiteral("11-12-2026"));
        const ReportData missing = readPincodeList(db, PincodeList::Missing, scope);
        QCOMPARE(numbers(missing, 2), (QStringList{"307"}));
        QCOMPARE(shown(missing, pincodeDefinition(PincodeList::Missing), 0, 0), QStringLiteral("1"));
        QCOMPARE(shown(missing, pincodeDefinition(PincodeList::Missing), 0, 1), QStringLiteral("10-12-2026"));
        // A run of another counter (its own connection), not yet read, stays its own.
        QSqlDatabase otherCounter = db::open(QStringLiteral("pincode other"), server.dbServer(), kMonth);
        const qint64 other = db::proc::SP_SORTING_MF_CODE_MISMATCH(otherCounter, "2026-12-09", "2026-12-10", "2026-12-11", "2026-12-11", {});
        const int otherRows = db::scalar(otherCounter, "SELECT COUNT(*) FROM tbl_Sorting_MFCode_Mismatch").toInt();
        QVERIFY(otherRows > 0);
        QCOMPARE(numbers(readPincodeList(db, PincodeList::Equal, scope), 2), (QStringList{"301", "303"}));
        QCOMPARE(numbers(readPincodeList(db, PincodeList::Mismatch, scope), 2), (QStringList{"302", "304", "305", "305", "306"}));
        QCOMPARE(numbers(readPincodeList(db, PincodeList::NonManifest, scope), 2), (QStringList{"309"}));
        const ReportData nonManifest = readPincodeList(db, PincodeList::NonManifest, scope);
        QCOMPARE(numbers(nonManifest, 0), (QStringList{"1"}));
        QCOMPARE(shown(nonManifest, pincodeDefinition(PincodeList::NonManifest), 0, 1), QStringLiteral("10-12-2026"));
        QCOMPARE(shown(nonManifest, pincodeDefinition(PincodeList::NonManifest), 0, 8), QString());
        QCOMPARE(db::scalar(db, "SELECT COUNT(*) FROM tbl_Sorting_MFCode_Mismatch").toInt(), 0);
        QCOMPARE(db::scalar(otherCounter, "SELECT COUNT(*) FROM tbl_Sorting_MFCode_Mismatch").toInt(), otherRows);
        QCOMPARE(db::scalar(otherCounter, "SELECT MIN(RunId) FROM tbl_Sorting_MFCode_Mismatch").toLongLong(), other);
        // Its next run takes the place of the first.
        const qint64 next = db::proc::SP_SORTING_MF_CODE_MISMATCH(otherCounter, "2026-12-10", "2026-12-10", "2026-12-11", "2026-12-11", {});
        QCOMPARE(db::scalar(otherCounter, "SELECT COUNT(DISTINCT RunId) FROM tbl_Sorting_MFCode_Mismatch").toInt(), 1);
        QCOMPARE(db::scalar(otherCounter, "SELECT MIN(RunId) FROM tbl_Sorting_MFCode_Mismatch").toLongLong(), next);
    }

    // A run for one list writes exactly the rows of the whole run that the list reads
    // (its groups compared as the table compares them: a sorting code and a destination
    // that differ only in case are one group).
    void sortingRunOfOneList_data()
    {
        testsupport::addEngineColumn();
    }
    void sortingRunOfOneList()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("sorting run rows"));
        fixture(db);
        pincode(db, 4, "560002", "blr", "blr");
        booked(db, 310, 4, 0.3);
        manifested(db, 310, "BLR");
        // A day, and a week (whose lists of few rows read the days side by side).
        for (const char *from : {"2026-12-10", "2026-12-04"}) {
            const auto run = [&](db::proc::SortingRows rows, const QString &condition) { return sortingRunRows(db, from, rows, condition); };
            const QString equal = QStringLiteral("SortGroup = MFGroup"), differ = QStringLiteral("SortGroup <> MFGroup"),
                          none = QStringLiteral("MFGroup IS NULL");
            const QStringList allEqual = run(db::proc::SortingRows::All, equal), allDiffer = run(db::proc::SortingRows::All, differ),
                              allNone = run(db::proc::SortingRows::All, none);
            QCOMPARE(allEqual.size(), 3);
            QVERIFY(allEqual.last().startsWith("310/BLR/"));
            QCOMPARE(allDiffer.size(), 5);
            QCOMPARE(run(db::proc::SortingRows::Equal, "1 = 1"), allEqual);
            QCOMPARE(run(db::proc::SortingRows::Mismatch, "1 = 1"), allDiffer);
            QCOMPARE(run(db::proc::SortingRows::NonManifest, "1 = 1"), allNone);
            QCOMPARE(allNone.size(), 1);
            QVERIFY(allNone.first().startsWith("309/-/"));
        }
        QCOMPARE(numbers(readPincodeList(db, PincodeList::Equal, {{kDay, kDay, {}, {}, {}}, kMf, kMf}), 2),
                 (QStringList{"301", "303", "310"}));
    }

    // Each list's run finds exactly the rows of the whole run that the list reads, on
    // rows where a list's own statement could part from it: a pincode without a sorting
    // code, a pincode the master lacks, a destination spelled as a group's name that is
    // itself a code of another group, a destination that differs from the sorting code in
    // case only, and a booking manifested only before the manifest days.
    void sortingRunEdgeRows_data() { testsupport::addEngineColumn(); }
    void sortingRunEdgeRows()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("sorting run edges"));
        fixture(db);
        db::exec(db, "INSERT INTO TBL_CITY_GROUP_DETAILS (CityCode, Group_Id) VALUES ('G1', 'G2')");
        db::exec(db, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES (5, '560003', NULL, 'HYD')");
        booked(db, 311, 5, 0.3);
        manifested(db, 311, "TVM");               // no sorting code: in no group list
        booked(db, 312, 99, 0.3);
        manifested(db, 312, "TVM");               // a pincode not in the master: in no list
        booked(db, 313, 99, 0.3);                 // ... nor when not manifested
        booked(db, 314, 2, 0.3);
        manifested(db, 314, "G1");                // TVM's group name, the code of group G2
        booked(db, 315, 2, 0.3);
        manifested(db, 315, "tvm");               // the sorting code in small letters
        booked(db, 316, 1, 0.3);
        manifested(db, 316, "TVM", kDay.addDays(-1));  // before the manifest days only
        booked(db, 317, 3, 0.3, 0, kDay.addDays(-3));
        manifested(db, 317, "BLR", kDay.addDays(-3));  // its own sorting code, days before
        // Texts as a list's rows carry them whatever their marks.
        db::exec(db, "UPDATE Invoice SET Destination = ? WHERE ConsignmentNo = 302", {QStringLiteral("ST. \"A\", {B} \\ C'S NULL ")});
        db::exec(db, "UPDATE Invoice SET Destination = '' WHERE ConsignmentNo = 309");
        const auto listed = [&](const char *from, db::proc::SortingRows rows, const QString &condition) {
            return sortingRunRows(db, from, rows, condition);
        };
        const auto numbersOf = [](const QStringList &rows) {
            QStringList out;
            for (const QString &row : rows) out << row.section('/', 0, 0);
            return out;
        };
        // A day, and a week (whose lists of few rows are read in parts side by side; 317's
        // manifest row lies before the manifest days).
        for (const auto &[from, unmanifested] : {std::pair{"2026-12-10", "309,316"}, std::pair{"2026-12-04", "309,316,317"}}) {
            const QStringList differ = listed(from, db::proc::SortingRows::Mismatch, "1 = 1");
            QCOMPARE(differ, listed(from, db::proc::SortingRows::All, "SortGroup <> MFGroup"));
            QCOMPARE(numbersOf(differ), (QStringList{"302", "304", "305", "305", "306", "314"}));
            QVERIFY(differ.first().contains(QStringLiteral("/ST. \"A\", {B} \\ C'S NULL /")));
            const QStringList none = listed(from, db::proc::SortingRows::NonManifest, "1 = 1");
            QCOMPARE(none, listed(from, db::proc::SortingRows::All, "MFGroup IS NULL"));
            QCOMPARE(numbersOf(none).join(','), QString::fromLatin1(unmanifested));
            const QStringList equal = listed(from, db::proc::SortingRows::Equal, "1 = 1");
            QCOMPARE(equal, listed(from, db::proc::SortingRows::All, "SortGroup = MFGroup"));
            QCOMPARE(numbersOf(equal), (QStringList{"301", "303", "315"}));
        }
    }

    // The pincode report by keys: Enter in the booking From date copies it into the
    // manifest From date; Enter in the To date checks the order and fills the branch list
    // (none: told, the focus back); the manifest dates pass on to the branch list without
    // filling it again; the manifest To date never moves.
    // The sorting screens' road: Enter on the region goes to "&Manual" and takes it.
    void sortingRoadToManual_data() { testsupport::addEngineColumn(); }
    void sortingRoadToManual()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        ui::MessageCapture messages;
        for (const bool mismatch : {true, false}) {
            SortingCodeWindow w(mismatch);
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            QTest::keyClick(w.dtpToDate, Qt::Key_Return);
            QComboBox *branch = w.list(QStringLiteral("cboBCode"));
            QCOMPARE(w.focusWidget(), branch);
            QVERIFY(branch->count() > 0);
            QTest::keyClick(branch, Qt::Key_Return);
            QComboBox *region = w.list(QStringLiteral("cboRegion"));
            QCOMPARE(w.focusWidget(), region);
            QTest::keyClick(region, Qt::Key_Return);
            QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("OptManual"));
            QVERIFY(w.findChild<QRadioButton *>(QStringLiteral("OptManual"))->isChecked());
        }
    }

    // Over a fortnight the lists of few rows are read in parts side by side: each part
    // finds the manifests of its own bookings, whatever order their numbers run in over
    // the days (a later day's lower numbers, an earlier day's higher ones). Parts of days,
    // and on PostgreSQL once the bookings have their statistics, parts of numbers.
    void sortingRunPartsOfDays_data() { testsupport::addEngineColumn(); }
    void sortingRunPartsOfDays()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("sorting run parts"));
        fixture(db);
        const QList<std::pair<qint64, QDate>> more = {{990, QDate(2026, 12, 1)}, {120, QDate(2026, 12, 14)}, {500, QDate(2026, 12, 7)},
                                                      {121, QDate(2026, 12, 14)}, {991, QDate(2026, 12, 2)}};
        for (const auto &[n, day] : more) {
            booked(db, n, 1, 0.3, 0, day);
            if (n != 121) manifested(db, n, "BLR", day);  // not TVM's group: a mismatch
        }
        const auto listed = [&](db::proc::SortingRows rows, const QString &condition) {
            const qint64 id = db::proc::SP_SORTING_MF_CODE_MISMATCH(db, "2026-12-01", "2026-12-14", "2026-12-01", "2026-12-14", {}, rows);
            return db::texts(db, "SELECT CAST(ConsignmentNo AS VARCHAR(20)) || '/' || COALESCE(MFGroup, '-') FROM tbl_Sorting_MFCode_Mismatch "
                                 "WHERE RunId = ? AND " + condition + " ORDER BY ConsignmentNo, MFGroup",
                             {id});
        };
        for (const bool analysed : {false, true}) {
            if (analysed) {
                db::exec(db, "ANALYZE Invoice");
                if (!db::isSqlite(db))
                    QVERIFY(!db::scalar(db, "SELECT s.histogram_bounds::text FROM pg_stats s JOIN pg_class c ON c.relname = s.tablename "
                                            "JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = s.schemaname "
                                            "WHERE c.oid = to_regclass('invoice') AND s.attname = 'consignmentno'")
                                 .toString()
                                 .isEmpty());
            }
            const QStringList differ = listed(db::proc::SortingRows::Mismatch, "1 = 1");
            QCOMPARE(differ, listed(db::proc::SortingRows::All, "SortGroup <> MFGroup"));
            for (const char *row : {"120/BLR", "500/BLR", "990/BLR", "991/BLR"}) QVERIFY2(differ.contains(QLatin1String(row)), row);
            const QStringList none = listed(db::proc::SortingRows::NonManifest, "1 = 1");
            QCOMPARE(none, listed(db::proc::SortingRows::All, "MFGroup IS NULL"));
            QVERIFY(none.contains(QStringLiteral("121/-")));
            QVERIFY(!none.contains(QStringLiteral("120/-")));
        }
    }

    // A month of the entry list and of the sorting-code bookings and mismatch lists read
    // in parts of numbers (PostgreSQL) gives the rows of the statement read whole as
    // before, in its order: two series of numbers, one running down over the days and one
    // up, so each part holds many days and a day lies in several parts; times of one day
    // against their numbers; bookings with two manifest rows (rows of one day and
    // number), without one, or with one only outside the manifest days; a destination in
    // small letters; pincodes whose master texts are null, blank, empty or in small
    // letters, one far from the others, one without a master row and bookings without a
    // pincode (the entry list takes the master's texts in the program, on SQLite too,
    // where a pincode held as a real or a text names no master row, as in the join).
    void monthListsInNumberParts_data() { testsupport::addEngineColumn(); }
    void monthListsInNumberParts()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("number parts"));
        fixture(db);
        const QDate first(2026, 12, 1);
        db::exec(db, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES (?, ?, ?, ?)",
                 {4, QVariant(), QVariant(), QStringLiteral("XXX")});
        pincode(db, 5, " ", "", " ");
        pincode(db, 6, "695006", "tvm ", "Tvm");
        pincode(db, 9000000001, "999999", "FAR", "FAR");  // a key far from the others
        booked(db, 4100, 9000000001, 0.3, 0, first.addDays(2));
        manifested(db, 4100, "FAR", first.addDays(2));
        booked(db, 4101, 9000000001, 2.0, 0, first.addDays(17));
        if (db::isSqlite(db)) {
            // A real that a whole number's conversion would take for master row 6, and a text.
            for (const auto &[n, pin] : {std::pair{4102, QVariant(6.4)}, std::pair{4103, QVariant(QStringLiteral("6a"))}}) {
                booked(db, n, 6, 0.3, 0, first.addDays(3));
                db::exec(db, "UPDATE Invoice SET Pincode = ? WHERE ConsignmentNo = ?", {pin, n});
                manifested(db, n, "TVM", first.addDays(3));
            }
        }
        for (int i = 0; i < 25; ++i) {
            const qint64 n = 4000 + i;
            const QDate day = first.addDays(i * 3 % 20);
            booked(db, n, 4 + i % 5, i % 2 ? 2.0 : 0.3, 0, day);  // 4, 5, 6, 7 (no master row), 8 (none at all)
            if (i % 5 == 4) db::exec(db, "UPDATE Invoice SET Pincode = NULL WHERE ConsignmentNo = ?", {n});
            if (i % 3) manifested(db, n, i % 2 ? QStringLiteral("tvm") : QStringLiteral("XXX"), day);
        }
        for (int i = 0; i < 40; ++i) {
            for (const bool down : {true, false}) {
                const qint64 n = (down ? 1000 : 7000) + i;
                const QDate day = down ? first.addDays(19 - i % 20) : first.addDays(i % 20);
                const int pin = 1 + i % 3;
                const double weight = i % 7 == 6 ? 0.5 : i % 2 ? 2.0 : 0.3;
                FixtureBooking b;
                b.number = n;
                b.at = QDateTime(day, QTime(9 + (i * 5 + (down ? 3 : 0)) % 8, 0));
                b.weight = weight;
                insertBooking(db, b);
                db::exec(db, "UPDATE Invoice SET Pincode = ?, CityCode = 'COK', Region = 'SOUTH' WHERE ConsignmentNo = ?", {pin, n});
                const QString expected = weight < 0.5 ? (pin == 3 ? QStringLiteral("BLR") : QStringLiteral("TVM"))
                                         : pin == 1   ? QStringLiteral("MAA")
                                         : pin == 2   ? QStringLiteral("TVX")
                                                      : QStringLiteral("HYD");
                switch (i % 5) {
                case 0: manifested(db, n, expected, day); break;
                case 1:  // twice for its code
                    manifested(db, n, expected, day);
                    manifested(db, n, expected, day.addDays(1));
                    break;
                case 2: manifested(db, n, expected.toLower(), day); break;
                case 3: manifested(db, n, "XXX", day); break;
                default:  // manifested after the manifest days, or not at all
                    if (down) manifested(db, n, expected, QDate(2026, 12, 25));
                }
            }
        }
        const db::Dialect dialect = db::dialect(db);
        const auto wholeAsBefore = [&](ReportQuery q) {
            q.numberTable.clear();
            q.numberColumn.clear();
            q.joinedNumber.clear();
            q.lookUpTable.clear();  // the engine's join
            return q;
        };
        const SortingScope month{first, first.addDays(19), {}, {}, {}};
        const PincodeScope pins{month, first, first.addDays(14)};
        // The entry list's grid names no fields: its rows read by a definition of its own.
        ReportDefinition entryFields;
        for (const char *field : {"BookingDate", "ConsignmentNo", "Destination", "CityCode", "PINCODE", "SORT_CODE", "MF_Destination",
                                  "ManifestDate", "TransactionMode", "Weight", "BookingMode", "BranchCode"})
            entryFields.columns << Column{QString(), 0, Align::Left, Format::Text, QString::fromLatin1(field), {}, false};
        struct List {
            const char *name;
            ReportDefinition def, fields;
            ReportQuery query;
            std::function<ReportData()> read;
        };
        const QList<List> lists{
            {"entry", pincodeDefinition(PincodeList::Entry), entryFields, pincodeEntryQuery(pins),
             [&] { return readPincodeList(db, PincodeList::Entry, pins); }},
            {"bookings", sortingDefinition(), sortingDefinition(), sortingQuery(month, false, dialect),
             [&] { return readSorting(db, month, false); }},
            {"mismatch", sortingDefinition(), sortingDefinition(), sortingQuery(month, true, dialect),
             [&] { return readSorting(db, month, true); }}};
        for (const List &list : lists) {
            QStringList sent;
            QMutex lock;
            db::setStatementWatch([&](const QString &sql, const QVariantList &) {
                const QMutexLocker hold(&lock);
                sent << sql;
            });
            const ReportData read = list.read();
            db::setStatementWatch({});
            // The statement as it was read before: whole, or in runs of days, ordered by the
            // engine.
            ReportDefinition plain = list.fields;
            plain.byColumn = true;
            const ReportData before = run(db, plain, wholeAsBefore(list.query));
            const QStringList rows = rowTexts(read, list.def), expected = rowTexts(before, list.fields);
            QVERIFY2(expected.size() > (list.name == QLatin1String("mismatch") ? 10 : 40), list.name);
            QCOMPARE(rows.size(), expected.size());
            for (int r = 0; r < rows.size(); ++r)  // each row's day and number in the order before
                QVERIFY2(rows.at(r).section('/', 0, 1) == expected.at(r).section('/', 0, 1),
                         qPrintable(QStringLiteral("%1 row %2: %3, before %4").arg(list.name).arg(r).arg(rows.at(r), expected.at(r))));
            QCOMPARE(tiesSorted(rows), tiesSorted(expected));
            // On PostgreSQL the parts were ranges of numbers; SQLite reads runs of days.
            const QString bounded = QStringLiteral("i.ConsignmentNo >= ?");
            QCOMPARE(std::any_of(sent.cbegin(), sent.cend(), [&](const QString &sql) { return sql.contains(bounded); }), !db::isSqlite(db));
            // There the entry list's parts leave the pincode master out, read once beside them.
            const bool entryOnServer = list.name == QLatin1String("entry") && !db::isSqlite(db);
            if (!db::isSqlite(db))
                QCOMPARE(std::any_of(sent.cbegin(), sent.cend(),
                                     [&](const QString &sql) { return sql.contains(bounded) && sql.contains("TBL_PINCODE_MASTER"); }),
                         !entryOnServer);
            QCOMPARE(sent.count(QStringLiteral("SELECT POST_ID, PINCODE, SORT_CODE FROM TBL_PINCODE_MASTER")), list.name == QLatin1String("entry") ? 1 : 0);
            // On SQLite the bookings list joins in the program: the master and the month's
            // manifest are each read once, the runs of days read the bookings alone.
            const bool joinedHere = list.name == QLatin1String("bookings") && db::isSqlite(db);
            QCOMPARE(sent.count(QStringLiteral("SELECT POST_ID, PINCODE, SORT_CODE, DISP_CODE FROM TBL_PINCODE_MASTER")), joinedHere ? 1 : 0);
            QCOMPARE(std::count_if(sent.cbegin(), sent.cend(), [](const QString &sql) { return sql.contains("FROM Manifest ORDER BY"); }),
                     joinedHere ? 1 : 0);
            // The parts' statements join the master only where the program does not.
            QCOMPARE(std::any_of(sent.cbegin(), sent.cend(),
                                 [&](const QString &sql) { return sql.contains("Manifest m") && sql.contains("TBL_PINCODE_MASTER p"); }),
                     list.name != QLatin1String("entry") && !joinedHere);
            QVERIFY(!wholeAsBefore(list.query).sql(dialect).contains(bounded));
        }
        // The destinations in small letters are the bookings' codes: in the bookings list,
        // not in the mismatch.
        const QStringList shownBookings = numbers(readSorting(db, month, false), 2);
        QVERIFY(shownBookings.contains(QStringLiteral("1002")));
        QVERIFY(shownBookings.contains(QStringLiteral("7002")));
        QVERIFY(!shownBookings.contains(QStringLiteral("1003")));
        QCOMPARE(shownBookings.count(QStringLiteral("7001")), 2);
        const QStringList shownMismatch = numbers(readSorting(db, month, true), 2);
        QVERIFY(shownMismatch.contains(QStringLiteral("1003")));
        QVERIFY(!shownMismatch.contains(QStringLiteral("1002")));
        QVERIFY(!shownMismatch.contains(QStringLiteral("7002")));
    }

    // On SQLite a pincode master whose key is held as a text (the engine keeps what a
    // whole-number column cannot convert) matches a booking's pincode of the same text in
    // the join: a month's entry list then keeps the engine's join, and shows the booking.
    void entryListWithMasterKeyHeldAsText()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        if (!server.available()) QSKIP(qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("text key"));
        fixture(db);
        const QDate first(2026, 12, 1);
        db::exec(db, "INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES ('P7', '695007', 'KTM', 'KTM')");
        booked(db, 501, 1, 0.3, 0, first.addDays(2));
        booked(db, 502, 1, 2.0, 0, first.addDays(12));
        db::exec(db, "UPDATE Invoice SET Pincode = 'P7' WHERE ConsignmentNo = 502");
        const PincodeScope month{{first, first.addDays(19), {}, {}, {}}, first, first.addDays(19)};
        const ReportData entry = readPincodeList(db, PincodeList::Entry, month);
        QCOMPARE(numbers(entry, 1), (QStringList{"501", "301", "302", "303", "304", "305", "305", "306", "309", "502"}));
        QCOMPARE(shown(entry, pincodeDefinition(PincodeList::Entry), entry.rowCount() - 1, 5), QStringLiteral("KTM"));
    }

    // A month numbered as the counters number it, rising with the booking time, read in
    // parts (of numbers on PostgreSQL, of days on SQLite) and put in order in the program:
    // the rows, values and order of the statement read whole and ordered by the engine,
    // with no booking out of turn, a few (a later day's low numbers, an earlier day's high
    // one, the month's first number booked on its last day), or the numbers running down
    // over the days. Several bookings share a moment; one in five has no manifest row,
    // one in seven two.
    void monthListsInBookingOrder_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("turns");
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")})
            for (const QString turns : {QStringLiteral("in turn"), QStringLiteral("a few out of turn"), QStringLiteral("first number booked last"),
                                        QStringLiteral("numbers running down")})
                QTest::newRow(qPrintable(engine + u' ' + turns)) << engine << turns;
    }
    void monthListsInBookingOrder()
    {
        TEST_SERVER(server);
        QFETCH(QString, turns);
        QSqlDatabase db = openMonth(server, QStringLiteral("booking order"));
        fixture(db);
        const QDate first(2026, 12, 1);
        const int count = 800, days = 20;
        // The day and time of the k-th booking of the month in time order.
        const auto at = [&](int k) { return QDateTime(first.addDays(k * days / count), QTime(8, 0).addSecs(k % 40 / 2 * 60)); };
        db::Transaction written(db);
        for (int k = 0; k < count; ++k) {
            qint64 n = 10000 + k;
            if (turns == QLatin1String("numbers running down")) n = 10000 + count - k;
            QDateTime when = at(k);
            if (turns == QLatin1String("a few out of turn") && k % 97 == 5) n = 5000 + k;   // a late day's low number
            if (turns == QLatin1String("a few out of turn") && k == 40) n = 90000;         // an early day's high number
            if (turns == QLatin1String("first number booked last") && k == 0) when = at(count - 1);
            FixtureBooking b;
            b.number = n;
            b.at = when;
            b.weight = k % 3 ? 2.0 : 0.3;
            insertBooking(db, b);
            db::exec(db, "UPDATE Invoice SET Pincode = ?, CityCode = 'COK', Region = 'SOUTH' WHERE ConsignmentNo = ?", {1 + k % 3, n});
            const QString code = k % 3 ? (k % 3 == 1 ? QStringLiteral("TVX") : QStringLiteral("HYD")) : QStringLiteral("TVM");  // its pincode's
            if (k % 5 != 4) manifested(db, n, code, when.date());
            if (k % 7 == 3) manifested(db, n, k % 2 ? code : QStringLiteral("XXX"), when.date().addDays(1));
        }
        written.commit();
        db::exec(db, "ANALYZE Invoice");
        const SortingScope month{first, first.addDays(days - 1), {}, {}, {}};
        const PincodeScope pins{month, first, first.addDays(days)};
        ReportDefinition entryFields;
        for (const char *field : {"BookingDate", "ConsignmentNo", "Destination", "CityCode", "PINCODE", "SORT_CODE", "MF_Destination",
                                  "ManifestDate", "TransactionMode", "Weight", "BookingMode", "BranchCode"})
            entryFields.columns << Column{QString(), 0, Align::Left, Format::Text, QString::fromLatin1(field), {}, false};
        const auto whole = [&](ReportDefinition fields, ReportQuery q) {
            q.numberTable.clear();
            q.numberColumn.clear();
            q.joinedNumber.clear();
            q.whole = true;
            fields.byColumn = true;
            return rowTexts(run(db, fields, q), fields);
        };
        const QStringList entry = rowTexts(readPincodeList(db, PincodeList::Entry, pins), pincodeDefinition(PincodeList::Entry));
        const QStringList entryBefore = whole(entryFields, pincodeEntryQuery(pins));
        QVERIFY(entryBefore.size() > count);
        QCOMPARE(tiesSorted(entry), tiesSorted(entryBefore));
        for (int r = 0; r < entry.size(); ++r)
            QVERIFY2(entry.at(r).section('/', 0, 1) == entryBefore.at(r).section('/', 0, 1), qPrintable(QString::number(r)));
        const QStringList bookings = rowTexts(readSorting(db, month, false), sortingDefinition());
        const QStringList bookingsBefore = whole(sortingDefinition(), sortingQuery(month, false, db::dialect(db)));
        QVERIFY(bookingsBefore.size() > count / 2);
        QCOMPARE(tiesSorted(bookings), tiesSorted(bookingsBefore));
        for (int r = 0; r < bookings.size(); ++r)
            QVERIFY2(bookings.at(r).section('/', 0, 1) == bookingsBefore.at(r).section('/', 0, 1), qPrintable(QString::number(r)));
    }

    // On SQLite a month's bookings list is joined in the program (the month's manifest read
    // once by number, the master once): each case changes the month, and the list gives
    // the rows of the engine's statement read whole, in its order, ties too (a booking's
    // manifest rows in the order of the manifest's number index), with the booking listed
    // or not as the engine compares the values. A value the program's comparison cannot
    // take as the engine does (a number or a master key held as a text, a blob
    // destination) leaves the list to the engine's statement.
    void bookingsJoinedInProgram_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<int>("listed");  // the booking's rows in the list
        QTest::addColumn<bool>("joined");  // by the program
        const auto row = [](const char *name, QStringList changes, qint64 n, int listed, bool joined = true) {
            QTest::newRow(name) << changes << n << listed << joined;
        };
        row("for its code", {}, 2001, 1);
        row("no manifest row", {"DELETE FROM Manifest WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("no manifest at all", {"DELETE FROM Manifest"}, 2001, 0);
        row("one manifest row", {"DELETE FROM Manifest WHERE ConsignmentNo <> 2001"}, 2001, 1);
        row("three manifest rows, two for its code, a later row of an earlier day",
            {"UPDATE Manifest SET ManifestDate = '2026-12-09' WHERE ConsignmentNo = 2001",
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode) "
             "VALUES ('2026-12-05', 'tvm', 2001, 'RWK', 1, 1, 'Air'), ('2026-12-07', 'BLR', 2001, 'RWK', 1, 1, 'Air')"},
            2001, 2);
        row("destination in small letters", {"UPDATE Manifest SET Destination = 'tVm' WHERE ConsignmentNo = 2001"}, 2001, 1);
        row("destination with a space after", {"UPDATE Manifest SET Destination = 'TVM ' WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("letters beyond ASCII in another case",
            {"UPDATE TBL_PINCODE_MASTER SET SORT_CODE = 'ÉTV' WHERE POST_ID = 1", "UPDATE Manifest SET Destination = 'éTV' WHERE ConsignmentNo = 2001"},
            2001, 0);
        row("letters beyond ASCII alike",
            {"UPDATE TBL_PINCODE_MASTER SET SORT_CODE = 'ÉTV' WHERE POST_ID = 1", "UPDATE Manifest SET Destination = 'éTV' WHERE ConsignmentNo = 2001",
             "UPDATE Manifest SET Destination = 'ÉTV' WHERE ConsignmentNo = 2006"},
            2006, 1);
        row("weight half a kilo", {"UPDATE Invoice SET Weight = 0.5 WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("weight null", {"UPDATE Invoice SET Weight = NULL WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("weight a whole number, none", {"UPDATE Invoice SET Weight = 0 WHERE ConsignmentNo = 2001"}, 2001, 1);
        row("weight a whole number, one", {"UPDATE Invoice SET Weight = 1 WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("weight held as a text: the parcel code",
            {"UPDATE Invoice SET Weight = 'heavy' WHERE ConsignmentNo = 2001", "UPDATE Manifest SET Destination = 'MAA' WHERE ConsignmentNo = 2001"},
            2001, 1);
        row("the expected code null", {"UPDATE TBL_PINCODE_MASTER SET SORT_CODE = NULL WHERE POST_ID = 1"}, 2001, 0);
        row("pincode held as a real", {"UPDATE Invoice SET Pincode = 1.5 WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("pincode without a master row", {"UPDATE Invoice SET Pincode = 77 WHERE ConsignmentNo = 2001"}, 2001, 0);
        row("manifest rows of no booking",
            {"INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode) "
             "VALUES ('2026-12-05', 'TVM', 1, 'RWK', 1, 1, 'Air'), ('2026-12-05', 'TVM', 99999, 'RWK', 1, 1, 'Air')"},
            2001, 1);
        row("a manifest number held as a text",
            {"INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode) "
             "VALUES ('2026-12-05', 'TVM', 'n2001', 'RWK', 1, 1, 'Air')"},
            2001, 1, false);
        row("a master key held as a text",
            {"INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, SORT_CODE, DISP_CODE) VALUES ('P9', '695009', 'TVM', 'TVM')"}, 2001, 1, false);
        row("a blob destination", {"UPDATE Manifest SET Destination = CAST('TVM' AS BLOB) WHERE ConsignmentNo = 2006"}, 2001, 1, false);
    }
    void bookingsJoinedInProgram()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        if (!server.available()) QSKIP(qPrintable(server.reason()));
        QFETCH(QStringList, changes);
        QFETCH(qint64, number);
        QFETCH(int, listed);
        QFETCH(bool, joined);
        QSqlDatabase db = openMonth(server, QStringLiteral("joined"));
        fixture(db);
        const QDate first(2026, 12, 1);
        // Bookings over twenty days, light ones of pincode 1 (TVM), a heavy one in three
        // (MAA); thirty a day, each second one's number below the one before's (2001 the
        // month's first: light, manifested for TVM).
        db::Transaction written(db);
        for (int i = 0; i < 600; ++i) {
            const qint64 n = 2000 + (i % 2 ? i - 1 : i + 1);
            const QDate day = first.addDays(i / 30);
            booked(db, n, 1, i % 3 == 2 ? 2.0 : 0.3, 0, day);
            manifested(db, n, i % 3 == 2 ? QStringLiteral("MAA") : QStringLiteral("TVM"), day);
        }
        for (const QString &change : changes) db::exec(db, change);
        written.commit();
        const SortingScope month{first, first.addDays(19), {}, {}, {}};
        QStringList sent;
        QMutex lock;
        db::setStatementWatch([&](const QString &sql, const QVariantList &) {
            const QMutexLocker hold(&lock);
            sent << sql;
        });
        const ReportData read = readSorting(db, month, false);
        db::setStatementWatch({});
        ReportQuery whole = sortingQuery(month, false, db::dialect(db));
        whole.whole = true;
        const ReportDefinition def = sortingDefinition();
        const QStringList rows = rowTexts(read, def), before = rowTexts(run(db, def, whole), def);
        if (!changes.join(' ').contains("DELETE FROM Manifest")) QVERIFY(before.size() > 10);
        QCOMPARE(rows, before);
        QCOMPARE(numbers(read, 2).count(QString::number(number)), listed);
        for (int r = 0; r < read.rowCount(); ++r) QCOMPARE(read.value(r, 0).toInt(), r + 1);
        QCOMPARE(std::any_of(sent.cbegin(), sent.cend(), [](const QString &sql) { return sql.contains("JOIN Manifest m"); }), !joined);
        // Inside a transaction the parts are read in turn, the manifest first: each run
        // then joins its bookings as they are read (past the first few hundred, kept aside
        // until it looks).
        db::Transaction inTurn(db, db::Transaction::Kind::Snapshot);
        QCOMPARE(rowTexts(readSorting(db, month, false), def), before);
        inTurn.commit();
    }

    void pincodeScreen_data() { testsupport::addEngineColumn(); }
    void pincodeScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        ui::MessageCapture messages;
        PincodeReportWindow w;
        auto *mfFrom = static_cast<QDateEdit *>(w.filterControl(QStringLiteral("dtpMfFdate")));
        auto *mfTo = static_cast<QDateEdit *>(w.filterControl(QStringLiteral("dtpMFTdate")));
        QComboBox *branch = w.list(QStringLiteral("cboBCode"));
        const QDate mfToAtOpen = mfTo->date();
        w.dtpFromDate->setDate(kDay.addDays(5));
        QCOMPARE(mfFrom->date(), mfToAtOpen);  // only Enter copies
        QTest::keyClick(w.dtpFromDate, Qt::Key_Return);
        QCOMPARE(mfFrom->date(), kDay.addDays(5));
        QCOMPARE(w.focusWidget(), w.dtpToDate);
        w.dtpToDate->setDate(kDay.addDays(4));
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Select correct To Date"));
        QCOMPARE(w.focusWidget(), w.dtpToDate);
        w.dtpToDate->setDate(kDay.addDays(5));
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Branch"));
        QCOMPARE(w.focusWidget(), w.dtpToDate);
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(branch->count(), 1);
        QCOMPARE(w.focusWidget(), mfFrom);
        branch->setCurrentIndex(0);
        QTest::keyClick(mfFrom, Qt::Key_Return);
        QCOMPARE(w.focusWidget(), mfTo);
        QTest::keyClick(mfTo, Qt::Key_Return);
        QCOMPARE(w.focusWidget(), branch);
        QCOMPARE(branch->currentText(), QStringLiteral("MO"));  // not filled again
        QCOMPARE(mfTo->date(), mfToAtOpen);
        QCOMPARE(messages.messages.size(), 2);
    }
};

TAMSELL_TEST(TstSortingCode)
#include "tst_sortingcode.moc"
