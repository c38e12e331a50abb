/*
 * Checks the register of consignment number books, first the save's refusals by table, then
 * saving, listing, editing and deleting against a database. Rows are found again by the key that
 * dayBooks returns, and an edit makes the earlier key useless, so the test lists the day again
 * before it deletes. The last test covers the small text and number helpers and needs no server.
 */
#include "masters/core/bookregistercore.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

// Needed for BookEntry to travel through the test table as a QVariant; it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(masters::books::BookEntry)

using namespace masters;
using namespace masters::books;

namespace {

// The blanks around the machine name are deliberate: the stored MachineId is compared with the
// trimmed name below.
const Writer kWho{QStringLiteral("ADMIN"), QStringLiteral(" COUNTER-7 ")};
const QString kCompany = QStringLiteral("Zevana Couriers Pvt Ltd");

// Builds a new entry with fixed date, branch and person. The last member is the key of the row
// being edited and stays empty, as a new entry has none.
BookEntry book(const QString &type, const QString &start, const QString &end, const QString &paid = {},
               const QString &mode = QStringLiteral("Manual"))
{
    return {QStringLiteral("N"), QDate(2030, 3, 5), QStringLiteral("EKM"), QStringLiteral("RAJESH K"), mode, type,
            start, end, paid, std::nullopt};
}

}  // namespace

class TstBookRegister : public QObject {
    Q_OBJECT
private slots:
    // The save's checks in their order, each with its text, title and field.
    void checks_data()
    {
        QTest::addColumn<BookEntry>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        // Type, mode and numbers are missing or unusable in the first row, yet only the type is
        // reported. Each later row mends what was refused before it, which pins the order of the
        // checks.
        QTest::newRow("no type") << book({}, {}, {}) << QStringLiteral("Select Book Entry Type") << QString() << QStringLiteral("cboBType");
        QTest::newRow("no mode") << book("CASH", {}, {}, {}, {}) << QStringLiteral("Select Booking Mode") << QString() << QStringLiteral("cboBookingMode");
        // A start number of "0" counts as not entered.
        QTest::newRow("no start") << book("CASH", "0", "5") << QStringLiteral("Enter consignment From No.") << QString() << QStringLiteral("txtConsStartNo");
        QTest::newRow("no end") << book("CASH", "5", "") << QStringLiteral("Enter consignment To No.") << QString() << QStringLiteral("txtConsEndNo");
        QTest::newRow("reversed") << book("CASH", "9", "5") << QStringLiteral("End No Must Be Greater Than Start No") << kCompany
                                  << QStringLiteral("txtConsEndNo");
        QTest::newRow("cash unpaid") << book("CASH", "5", "9", "0") << QStringLiteral("Enter Paid Amount") << QString() << QStringLiteral("txtPaidAmount");
        // A cancelled entry has to name a single number, so 5 to 9 is refused.
        QTest::newRow("cancel range") << book("CANCEL", "5", "9") << kCancelUnequal << QString() << QStringLiteral("txtConsEndNo");
        // Equal start and end are a valid book of one, and Credit needs no paid amount.
        QTest::newRow("passes") << book("CREDIT", "5", "5") << QString() << QString() << QString();
    }
    void checks()
    {
        QFETCH(BookEntry, entry);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        // Only the first refusal is returned. When there is none, the three texts compare as
        // empty, which is what the "passes" row expects.
        const auto r = firstRefusal(saveChecks(kCompany), entry);
        QCOMPARE(r ? r->message : QString(), message);
        QCOMPARE(r ? r->title : QString(), title);
        QCOMPARE(r ? r->focus : QString(), focus);
    }

    // Insert, day list, edit by the listed key, stale edit, delete; totals from the numbers.
    void saveEditDelete_data() { testsupport::addEngineColumn(); }
    void saveEditDelete()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        const qint64 big = 88000000000001LL;  // beyond 32 bits

        QVERIFY(saveBook(cn, book("CASH", QString::number(big), QString::number(big + 99), "250"), kWho, kCompany).saved());
        QVERIFY(saveBook(cn, book("CANCEL", "700", "700"), kWho, kCompany).saved());
        BookEntry other = book("CREDIT", "100", "149", {}, QStringLiteral("Computer"));
        other.branchCode = QStringLiteral("MO");
        QVERIFY(saveBook(cn, other, kWho, kCompany).saved());
        QVERIFY(numberRegistered(cn, big + 99));
        QVERIFY(!numberRegistered(cn, big + 5));  // equality, not a range

        const QDate day(2030, 3, 5);
        QList<BookRow> rows = dayBooks(cn, config, day);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].branchCode, QStringLiteral("EKM"));
        QCOMPARE(rows[0].branchName, QStringLiteral("Ernakulam North"));
        // Two rows belong to EKM and the test does not count on their order, so the cash book is
        // picked by its type.
        const BookRow cash = rows[0].bookType == QLatin1String("CASH") ? rows[0] : rows[1];
        // Both ends count: big to big + 99 makes 100 documents. The amount "250" is held in paise
        // as 25000.
        QCOMPARE(cash.totalDocs, 100);
        QCOMPARE(cash.paidPaise, 25000);
        QCOMPARE(dayBranches(cn, day), (QStringList{QStringLiteral("EKM"), QStringLiteral("MO")}));
        QCOMPARE(dayBooks(cn, config, day, QStringLiteral("MO")).size(), 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT MachineId FROM ConNoBookMaster WHERE ConsStartNo = 700")).toString(),
                 QStringLiteral("COUNTER-7"));

        // Edit without a row taken writes nothing and says so.
        BookEntry edit = book("CASH", QString::number(big), QString::number(big + 49), "300");
        // Mode E without a key is an edit with no row chosen, so nothing may be written.
        edit.mode = QStringLiteral("E");
        QCOMPARE(saveBook(cn, edit, kWho, kCompany).kind, Outcome::Kind::NotWritten);
        // The total follows the numbers saved, whatever the screen showed.
        edit.key = cash.key();
        // The edit also moves the book to the next day, so it has to be looked for under the new
        // date.
        edit.entryDate = QDate(2030, 3, 6);
        QVERIFY(saveBook(cn, edit, kWho, kCompany).saved());
        // value(0) gives a default row for an empty list, so a lost book fails the comparisons
        // instead of stopping the program.
        const BookRow moved = dayBooks(cn, config, QDate(2030, 3, 6)).value(0);
        QCOMPARE(moved.totalDocs, 50);
        QCOMPARE(moved.paidPaise, 30000);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT ModiUser FROM ConNoBookMaster WHERE ConsStartNo = ?"), {big}).toString(),
                 QStringLiteral("ADMIN"));
        // A second counter editing from its older list is told, and writes nothing.
        Outcome stale = saveBook(cn, edit, kWho, kCompany);
        // The entry still carries the key from before the first edit, which no longer matches the
        // row.
        QCOMPARE(stale.kind, Outcome::Kind::NotWritten);
        QVERIFY(stale.notice.message.startsWith(QStringLiteral("Not Updated")));

        // The key comes from the fresh list, as the one in cash is outdated by now. The trailing
        // blanks in the message are part of its text.
        Outcome del = deleteBook(cn, moved.key(), kCompany);
        QCOMPARE(del.notice.message, QStringLiteral("Successfully deleted      "));
        QCOMPARE(deleteBook(cn, moved.key(), kCompany).kind, Outcome::Kind::NotWritten);
        QCOMPARE(dayBooks(cn, config, QDate(2030, 3, 6)).size(), 0);
    }

    void texts()
    {
        // The name is padded to 40 characters, then come a space and the code padded to 10.
        QCOMPARE(branchItemText(QStringLiteral("EKM"), QStringLiteral("Ernakulam North")),
                 QStringLiteral("Ernakulam North").leftJustified(40) + QStringLiteral(" EKM       "));
        // The count includes both ends, so 5 to 5 is 5 - 5 + 1 = 1, while a reversed range gives 0
        // and not a negative number.
        QCOMPARE(totalDocs(5, 5), 1);
        QCOMPARE(totalDocs(9, 5), 0);
        // The minus sign must survive although the whole rupees are 0.
        QCOMPARE(paiseText(-5), QStringLiteral("-0.05"));
        // Leading blanks are skipped and reading stops at the next one, so the 3 is left out.
        QCOMPARE(leadingWhole(QStringLiteral("  12 3")), 12);
    }
};

TAMSELL_TEST(TstBookRegister)
#include "tst_bookregister.moc"
