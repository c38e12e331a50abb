/*
 * Checks the daily paid statement on its whole way from the database to the grid and the printed
 * text. Bookings are written into the Invoice table, readDailyPaid gathers them into a statement
 * for one scope, and that statement then feeds both the grid rows and the print document. One test
 * compares the type lines with a grouping query written out separately, the other compares grid,
 * print and totals with figures worked out by hand.
 */
#include "reports/statements/core/dailypaid.h"
#include "reports/engine/reportgridmodel.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
// Books at 11:00, well inside kDay, so none of these rows depends on how the day's edges are
// treated. A packed booking gets a charge of 12.30 whatever its amount; an unpacked one gets NULL
// in both packing columns and stays out of the packing line.
void book(QSqlDatabase db, qint64 n, const QString &type, const QVariant &amount, bool packed = false,
          const QString &sub = QStringLiteral("MOCC1"))
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(kDay, QTime(11, 0));
    b.amount = amount;
    b.sub = sub;
    insertBooking(db, b);
    // The update finds the booking by its number, so it has to follow insertBooking; run earlier
    // it would change no row and raise no error.
    db::exec(db, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = ?, PACKING_TYPE = ?, PACKING_CHARGE = ? WHERE ConsignmentNo = ?"),
             {type, packed ? QVariant(QStringLiteral("NORMAL")) : QVariant(), packed ? QVariant(12.3) : QVariant(), n});
}
}  // namespace

class TstDailyPaid : public QObject {
    Q_OBJECT
private slots:
    // The day's paid bookings by type as grouped through the type index: types apart by
    // case alone, a type of none, amounts on a half paisa and none, cancelled and other-mode
    // bookings, the day's first and last instants and the instants either side, another
    // branch and another centre; the same lines, totals and order.
    void typesAsGroupedByIndex_data() { testsupport::addEngineColumn(); }
    void typesAsGroupedByIndex()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("paidtypes"));
        const QList<std::tuple<QVariant, QVariant, QDateTime, QString>> rows{
            {"Normal", 100.005, QDateTime(kDay, QTime(0, 0)), "MO"},     {"NORMAL", 2.675, QDateTime(kDay, QTime(23, 59, 59, 999)), "MO"},
            {"normal", QVariant(), QDateTime(kDay, QTime(12, 0)), "mo"}, {QVariant(), 5.5, QDateTime(kDay, QTime(9, 0)), "MO"},
            {"Orvane", 0.0, QDateTime(kDay, QTime(10, 0)), "MO"},        {"Concession", 12.345, QDateTime(kDay, QTime(11, 0)), "MO"},
            {"Normal", 7.0, QDateTime(kDay.addDays(1), QTime(0, 0)), "MO"}, {"Normal", 9.0, QDateTime(kDay.addDays(-1), QTime(23, 59, 59, 999)), "MO"},
            {"Normal", 1.0, QDateTime(kDay, QTime(13, 0)), "EKM"},       {"Concession", 0.015, QDateTime(kDay, QTime(14, 0)), "MO"},
            {"Orvane", 3.0, QDateTime(kDay, QTime(15, 0)), "MO"},        {"Normal", 4.0, QDateTime(kDay, QTime(16, 0)), "MO"}};
        // The row's number decides what the list does not show: odd rows go to MOCC1 and even ones
        // to MOCC2, row 11 is cancelled and row 12 is To Pay. A row put in the middle shifts all
        // of this, so add new ones at the end and work out the group counts below again.
        qint64 n = 0;
        for (const auto &[type, amount, at, branch] : rows) {
            ++n;
            db::exec(db, "INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, SUB_BRANCHCODE, "
                         "Amount, CancelStatus, Booked_Branch, BOOKING_TYPE) VALUES (?,?,?,?,?,?,?,?,'MO',?)",
                     {n, at, at.time().toString("HH:mm:ss"), n == 12 ? "To Pay" : "Paid", branch, n % 2 ? "MOCC1" : "MOCC2", amount,
                      int(n == 11), type});
        }
        for (const auto &[headOffice, centre] : {std::pair{true, ""}, std::pair{false, "MOCC1"}}) {
            // With INDEXED BY, SQLite fails the query if the index is missing or cannot serve it,
            // instead of quietly choosing another plan. Other engines run the same text without
            // the hint.
            QString sql = "SELECT BOOKING_TYPE, COUNT(ConsignmentNo), " + kPaise.arg("Amount") + " FROM Invoice" +
                          QString(db::isSqlite(db) ? " INDEXED BY ix_Stmt_TypeGroups" : "") +
                          " WHERE BookingDate >= ? AND BookingDate < ? AND CancelStatus = 0 AND TransactionMode = 'Paid' AND BranchCode = ?";
            QVariantList values = dayRange(kDay) + QVariantList{"MO"};
            if (!headOffice) {
                // This placeholder is the last in the text, so its value must also be appended
                // last.
                sql += " AND SUB_BRANCHCODE = ?";
                values << centre;
            }
            QStringList expected;
            QSqlQuery q = db::exec(db, sql + " GROUP BY BOOKING_TYPE ORDER BY BOOKING_TYPE", values);
            while (q.next())
                expected << q.value(0).toString() + "|" + QString::number(q.value(1).toLongLong()) + "|" + QString::number(q.value(2).toLongLong());
            const DailyPaidStatement st =
                readDailyPaid(db, {kDay, headOffice, "MO", "MO", headOffice ? "BRANCH" : "COLLECTION CENTRE", centre});
            QStringList lines;
            for (const DailyPaidLine &l : st.typeLines) lines << l.remark + "|" + QString::number(l.docs) + "|" + QString::number(l.paise);
            // Compares order as well as content, with amounts in whole paise so that a different
            // rounding of 100.005 or 2.675 shows.
            QCOMPARE(lines, expected);
            // Keeps the two reads from agreeing on too few rows. Head office has three spellings
            // of Normal, Concession, Orvane and the type of none, 6 groups; MOCC1 keeps rows 1, 3
            // and 5 only, 3 groups.
            QCOMPARE(lines.size(), headOffice ? 6 : 3);
        }
    }

    // Three booking types, packing, no manual books: lines 1, 2, 3, an empty line 4, 5 the packing,
    // the total and the words; the document total leaves the packing out.
    void statement_data() { testsupport::addEngineColumn(); }
    void statement()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("paid"));
        book(db, 1, "Normal", 100.0, true);
        // A booking without an amount still counts as a document, so the Normal line reads 2 docs
        // and 100.00.
        book(db, 2, "Normal", QVariant(), true);
        book(db, 3, "Concession", 200.0);
        book(db, 4, "Aaa", 249.2, true, "MOPBO");
        book(db, 5, "Normal", 900.0);
        // Once cancelled, its 900.00 may appear in neither the Normal line nor the total.
        db::exec(db, "UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = 5");

        DailyPaidScope scope{kDay, true, "MO", "MO", "BRANCH", ""};
        DailyPaidStatement st = readDailyPaid(db, scope);
        ReportGridModel m;
        ReportData data;
        data.rows = dailyPaidGridRows(st);
        m.setReport(dailyPaidDefinition(), data);
        QCOMPARE(m.gridRows(), 3 + 5);
        QCOMPARE(m.text(0, 3), QStringLiteral("Aaa"));
        QCOMPARE(m.text(2, 1), QStringLiteral("2"));
        QCOMPARE(m.text(2, 2), QStringLiteral("100.00"));
        QCOMPARE(m.text(3, 0), QString());
        QCOMPARE(m.text(4, 0), QStringLiteral("5"));
        // Bookings 1, 2 and 4 are packed: 3 x 12.30 = 36.90.
        QCOMPARE(m.text(4, 2), QStringLiteral("36.90"));
        QCOMPARE(m.text(5, 0), QStringLiteral("Total"));
        QCOMPARE(m.text(5, 1), QStringLiteral("4"));
        // 249.20 + 200.00 + 100.00 + 36.90 = 586.10: the packing belongs in the amount, though its
        // 3 docs are left out of the 4 above.
        QCOMPARE(m.text(5, 2), QStringLiteral("586.10"));
        QCOMPARE(m.text(6, 2),
                 QStringLiteral("Amount in Words (Rupees Five Hundred Eighty Six  and Ten  Paise Only.)"));

        DailyPaidPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", "Marine Drive", kDay, st};
        const QString text = dailyPaidDocument(p).toText();
        QVERIFY(text.contains(QRegularExpression("   5 +3 +36\\.90 Cash - Packing Charges")));
        QVERIFY(!text.contains(QRegularExpression("»     4 ")));

        // A PBO login in branch mode: its centre's bookings, the branch's packing.
        scope = {kDay, false, "MO", "MO", "PBO", "MOPBO"};
        st = readDailyPaid(db, scope);
        QCOMPARE(st.typeLines.size(), 1);
        // Only booking 4 belongs to MOPBO, yet all three packed bookings of the branch count here.
        QCOMPARE(st.packing->docs, 3);
        // Manual books count in both totals.
        db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, ConsStartNo, ConsEndNo, BookType, BookingMode, "
                     "TotalDocs, PaidAmount) VALUES (?, 'MO', 1, 25, 'CASH', 'Manual', 25, 500.5)",
                 {kDay});
        st = readDailyPaid(db, scope);
        QCOMPARE(st.manual->docs, 25);
        // One booking of the centre and 25 manual documents; the packing again adds none.
        QCOMPARE(st.docTotal, 26);
        // 249.20 + 36.90 + 500.50 = 786.60.
        QCOMPARE(moneyText(st.amountTotal), QStringLiteral("786.60"));
    }
};

// The moc include has to stay below the class: with Q_OBJECT in a .cpp file, the generated code
// needs the full class declaration before it.
TAMSELL_TEST(TstDailyPaid)
#include "tst_dailypaid.moc"
