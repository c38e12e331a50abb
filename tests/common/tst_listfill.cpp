/*
 * Runs the list-filling and single-value lookups against a real table and checks both their
 * results and the messages they raise. Each test creates an empty month database, opens it with
 * the same four rows, and then calls the lookups while a message capture is alive. The capture is
 * checked for emptiness before the failing calls begin, so a stray message from an earlier
 * successful call fails the test too.
 */
#include "common/listfill.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {
// The same name goes to createEmpty and to db::open, so the connection reaches the database the
// test has just created.
const QString kMonth = QStringLiteral("RWKDEC26");

// Call it after server.createEmpty({kMonth}); the CREATE TABLE expects a database without t_fill.
QSqlDatabase openWithFixture(const testsupport::TestServer &server)
{
    QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
    db::exec(cn, QStringLiteral("CREATE TABLE t_fill (Code VARCHAR(10), Name VARCHAR(40), Amount INTEGER, "
                                "Day TIMESTAMP, Note VARCHAR(20))"));
    // The rows are out of code order so that sorting shows. Code A appears twice, with amounts 50
    // and 75, and the only NULL Note belongs to amount 50. The expected values in both tests
    // depend on these details.
    const QList<QVariantList> rows = {
        {"B", "Beta", 100, QDateTime(QDate(2026, 12, 2), QTime(0, 0)), "x"},
        {"A", "Alpha", 50, QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QVariant()},
        {"C", "Gamma", 150, QDateTime(QDate(2026, 12, 3), QTime(0, 0)), "100A"},
        {"A", "Alpha", 75, QDateTime(QDate(2026, 12, 3), QTime(0, 0)), "y"},
    };
    // Values bind by position, so each row must follow the column order of the CREATE TABLE.
    for (const QVariantList &r : rows)
        db::exec(cn, QStringLiteral("INSERT INTO t_fill VALUES (?, ?, ?, ?, ?)"), r);
    return cn;
}
}  // namespace

class TstListFill : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for each of its data rows.
    void init() { resetSession(); }

    void listFill_data() { testsupport::addEngineColumn(); }
    void listFill()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        QSqlDatabase cn = openWithFixture(server);
        ui::MessageCapture capture;

        QComboBox combo;
        // Four rows give three entries because the repeated A is listed once.
        QVERIFY(common::Control_Load(&combo, "t_fill", "Code", cn, "Code"));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QStringLiteral("A"));
        QCOMPARE(combo.itemText(2), QStringLiteral("C"));
        // Loading again replaces the earlier entries: Gamma comes first, not the A left from the
        // first load.
        QVERIFY(common::Control_Load(&combo, "t_fill", "Name", cn, "Name DESC"));
        QCOMPARE(combo.itemText(0), QStringLiteral("Gamma"));

        // Conditions: a numeric text compares as a number, a date as a date.
        QListWidget list;
        // At least 100 matches Beta (100) and Gamma (150). Compared as text, "50" and "75" would
        // also sort after "100", and Alpha would make it three.
        QVERIFY(common::Control_Load_StrCondition(&list, "Name", "t_fill", cn, "Amount", QStringLiteral("100"), "GE",
                                                  {}, {}, {}, "Name"));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0)->text(), QStringLiteral("Beta"));
        // 3 December matches both C and the second A row; the condition on Code leaves only A.
        QVERIFY(common::Control_Load_StrCondition(&list, "Code", "t_fill", cn, "Day",
                                                  QDateTime(QDate(2026, 12, 3), QTime(0, 0)), "E", "Code",
                                                  QStringLiteral("A"), "", "Code"));
        QCOMPARE(list.count(), 1);  // an empty second code compares for equality
        QCOMPARE(list.item(0)->text(), QStringLiteral("A"));
        // No row: the list is emptied and the result is false.
        QVERIFY(!common::Control_Load_StrCondition(&list, "Code", "t_fill", cn, "Name", QStringLiteral("Delta"), "E"));
        QCOMPARE(list.count(), 0);
        QVERIFY(capture.messages.isEmpty());

        // A failing statement keeps the list as it was and names the procedure.
        QVERIFY(common::Control_Load(&combo, "t_fill", "Code", cn));
        QVERIFY(!common::Control_Load(&combo, "t_missing", "Code", cn));
        QCOMPARE(combo.count(), 3);
        QVERIFY(capture.last().text.startsWith(QLatin1String("Error ")));
        QVERIFY(capture.last().text.contains(
            QLatin1String(" in procedure Control_Load of the Class Module clsCheck (filename clsCheck): ")));
        QCOMPARE(capture.last().title, ui::kProgramTitle);
        QCOMPARE(capture.last().icon, ui::Icon::Warning);
        // Names only from the program: anything else is refused before it reaches SQL.
        capture.clear();
        // Each of the three refused calls raises one message, which gives the count of 3 below,
        // and messages[1] belongs to the second call.
        QVERIFY(!common::Control_Load(&combo, "t_fill; DROP TABLE t_fill", "Code", cn));
        QVERIFY(!common::Control_Load_StrCondition(&list, "Code", "t_fill", cn, "Code", "A", "E", {}, {}, {},
                                                   "Code; DELETE FROM t_fill"));
        QVERIFY(!common::Control_Load_StrCondition(&list, "Code", "t_fill", cn, "Code", "A", "XX"));
        QCOMPARE(capture.messages.size(), 3);
        QVERIFY(capture.messages[1].text.contains(QLatin1String("procedure Control_Load_StrCondition")));
        // All four rows are still there, so the DELETE passed as an order never ran.
        QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM t_fill").toInt(), 4);
    }

    void fetchValue_data()
    {
        testsupport::addEngineColumn();
    }
    // Fetch_Value has three outcomes here: the value as text, "0" when no row matches, and an
    // empty text with a message on failure.
    void fetchValue()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        QSqlDatabase cn = openWithFixture(server);
        ui::MessageCapture capture;
        struct Case {
            const char *code;
            int value;
            QString first;  // first Code by Code of Amount <code> value
        };
        // For example, G 100 leaves only amount 150, so C. As text, "50" and "75" would also
        // exceed "100" and give A. G 150 matches nothing and gives "0".
        const QList<Case> cases = {{"E", 100, "B"}, {"NE", 100, "A"}, {"L", 75, "A"}, {"LE", 75, "A"},
                                   {"G", 100, "C"}, {"GE", 150, "C"}, {"G", 150, "0"}};
        for (const Case &c : cases)
            QCOMPARE(common::Fetch_Value("Code", "t_fill", cn, "Amount", QString::number(c.value), c.code, {}, {}, {},
                                         "Code"),
                     c.first);
        // The caller supplies the wildcard; LK matches "Gam%" against Gamma.
        QCOMPARE(common::Fetch_Value("Name", "t_fill", cn, "Name", QStringLiteral("Gam%"), "LK"), QStringLiteral("Gamma"));
        // Only the second condition; both conditions.
        QCOMPARE(common::Fetch_Value("Name", "t_fill", cn, {}, {}, {}, "Code", QStringLiteral("C")), QStringLiteral("Gamma"));
        // Code A has amounts 50 and 75; above 60 leaves 75.
        QCOMPARE(common::Fetch_Value("Amount", "t_fill", cn, "Code", QStringLiteral("A"), "E", "Amount",
                                     QStringLiteral("60"), "G"),
                 QStringLiteral("75"));
        // A text that is not a number compares as text.
        QCOMPARE(common::Fetch_Value("Code", "t_fill", cn, "Note", QStringLiteral("100A"), "E"), QStringLiteral("C"));
        // No row gives "0", not an empty text.
        QCOMPARE(common::Fetch_Value("Name", "t_fill", cn, "Code", QStringLiteral("Z"), "E"), QStringLiteral("0"));
        QVERIFY(capture.messages.isEmpty());
        // NULL is a failure: message and empty result.
        QCOMPARE(common::Fetch_Value("Note", "t_fill", cn, "Amount", QStringLiteral("50"), "E"), QString());
        QVERIFY(capture.last().text.contains(QLatin1String("in procedure Fetch_Value of the Class Module clsCheck")));
        // An unknown code leaves the condition without a comparison: failure.
        capture.clear();
        // Comparison codes are case-sensitive: "E" is accepted above, "e" is not.
        QCOMPARE(common::Fetch_Value("Name", "t_fill", cn, "Code", QStringLiteral("A"), "e"), QString());
        QCOMPARE(capture.messages.size(), 1);
    }
};

TAMSELL_TEST(TstListFill)
#include "tst_listfill.moc"
