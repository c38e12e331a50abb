/*
 * Takes a pickup sheet from its first party entry through corrections to the final save, and
 * checks that the covers entered must add up to the stated total before the sheet is saved.
 * Another test starts worker processes that enter the same party at once, and a small table covers
 * how typed numbers are read. The sheet test stays mostly on one sheet, so each step builds on the
 * rows and the running total left by the earlier ones.
 */
#include "masters/core/pickupcore.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters;
using namespace masters::pickup;

namespace {

const Writer kWho{QStringLiteral("CLERK"), QStringLiteral("COUNTER-7")};

// Two counters enter one party of one sheet at once.
int partyWorker(const QStringList &args)
{
    // The first argument tells the workers apart and names the connection; the second is the
    // server text handed to runWorkers.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    QSqlDatabase cn = masterstest::openMain(*dbServer, QStringLiteral("w") + args.value(0));
    const Outcome o = savePartyResult(cn, 1002, QStringLiteral("P004"), QStringLiteral("3"), {}, kWho);
    // The exit code carries the outcome to the parent test: 0 saved, 1 refused, 5 neither, with 3
    // above for a server text that does not parse.
    return o.saved() ? 0 : o.kind == Outcome::Kind::Refused ? 1 : 5;
}
TAMSELL_WORKER("pickupparty", partyWorker)

}  // namespace

class TstPickup : public QObject {
    Q_OBJECT
private slots:
    // A sheet from first party to Save, with a mismatch mended by a correction.
    void sheetRun_data() { testsupport::addEngineColumn(); }
    void sheetRun()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        const QDate today = QDate::currentDate();
        // With false the list holds just the branch given, or nothing if there is no match; with
        // true it goes beyond that branch, here to EKM and MO.
        QCOMPARE(pickupBranches(cn, false, QStringLiteral("MO")), QStringList{QStringLiteral("MO")});
        QCOMPARE(pickupBranches(cn, false, QStringLiteral("XX")), QStringList());
        QCOMPARE(pickupBranches(cn, true, QStringLiteral("MO")), (QStringList{QStringLiteral("EKM"), QStringLiteral("MO")}));
        const SheetRef mg{today, QStringLiteral("MO"), QStringLiteral("MG"), 1001};
        QCOMPARE(nextParty(cn, mg).value_or(QString()), QStringLiteral("P001"));
        QCOMPARE(sheetHeader(cn, 1001)->totalCovers, QString());

        auto result = [&](const QString &party, const QString &covers, const QString &reason) {
            return savePartyResult(cn, 1001, party, covers, reason, kWho);
        };
        // Zero covers need a reason, and not every number is a valid one: 4 is refused here while
        // 3 passes below. Neither refusal stores a row, so P001 can still be entered next.
        QCOMPARE(result(QStringLiteral("P001"), QStringLiteral("0"), {}).notice.message, QStringLiteral("Enter Reason"));
        QCOMPARE(result(QStringLiteral("P001"), QString(), QStringLiteral("4")).notice.message, QStringLiteral("Enter Valid Reason"));
        QVERIFY(result(QStringLiteral("P001"), QStringLiteral("5"), {}).saved());
        // The party code is matched without regard to letter case, while the message repeats it as
        // typed.
        QCOMPARE(result(QStringLiteral("p001"), QStringLiteral("5"), {}).notice.message,
                 QStringLiteral("Party p001 is already entered on this sheet."));
        QVERIFY(result(QStringLiteral("P002"), QStringLiteral("7"), {}).saved());
        QVERIFY(result(QStringLiteral("P003"), QString(), QStringLiteral("3")).saved());
        QVERIFY(!nextParty(cn, mg));
        // 5 + 7 = 12; the party entered without covers adds nothing.
        QCOMPARE(enteredCovers(cn, 1001), 12);

        Outcome o = saveSheet(cn, 1001, QStringLiteral("20"), QStringLiteral("SURESH"), QStringLiteral("9847000000"),
                              QStringLiteral("KL07AB1234"));
        QCOMPARE(o.notice.message, QStringLiteral("Kindly Check Your Pickup Entry. Total Covers does not matched"));
        // A lone sign reads as 0, which does not count as a correction.
        QCOMPARE(saveCorrection(cn, QStringLiteral("1001"), QStringLiteral("P002"), QStringLiteral("-"), kWho).notice.message,
                 QStringLiteral("Enter Correct No. Of Covers"));
        QCOMPARE(saveCorrection(cn, {}, QStringLiteral("P002"), QStringLiteral("8"), kWho).notice.message,
                 QStringLiteral("Select Pickup Id"));
        QVERIFY(saveCorrection(cn, QStringLiteral("1001"), QStringLiteral("P002"), QStringLiteral("+10"), kWho).saved());
        // Corrections are added to the entry: 7 + 10 - 2 = 15 for P002, and with the 5 of P001
        // that makes the 20 given to saveSheet below.
        QVERIFY(saveCorrection(cn, QStringLiteral("1001"), QStringLiteral("P002"), QStringLiteral("-2"), kWho).saved());
        const QList<GridLine> lines = sheetLines(cn, mg);
        QCOMPARE(lines.size(), 5);  // P002 entry and its two corrections on lines of their own
        QCOMPARE(lines[1].partyCode, QStringLiteral("P002"));
        QCOMPARE(lines[2].partyCode, QStringLiteral("P002"));
        QCOMPARE(lines[4].reason, QStringLiteral("3"));
        o = saveSheet(cn, 1001, QStringLiteral("20"), QStringLiteral(" SURESH "), QStringLiteral("9847000000"),
                      QStringLiteral("KL07AB1234"));
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Saved"));
        QCOMPARE(sheetHeader(cn, 1001)->staffName, QStringLiteral("SURESH"));
        // Saved already: a second save (another counter) is told, not repeated.
        QCOMPARE(saveSheet(cn, 1001, QStringLiteral("20"), {}, {}, {}).kind, Outcome::Kind::NotWritten);
        // An empty sheet balances at 0.
        QVERIFY(saveSheet(cn, 1002, QStringLiteral("0"), {}, {}, {}).saved());
    }

    // Two processes enter one party on one sheet: one entry row.
    void concurrentParty_data() { testsupport::addEngineColumn(); }
    void concurrentParty()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QList<int> codes = testsupport::runWorkers(QStringLiteral("pickupparty"), {server.dbServer().toString()}, 4);
        std::sort(codes.begin(), codes.end());
        // Which worker wins is open, so the codes are sorted: one may save, and the others must be
        // refused, not fail in another way.
        QCOMPARE(codes, (QList<int>{0, 1, 1, 1}));
        // A second stored row would make this 6.
        QCOMPARE(enteredCovers(masterstest::openMain(server.dbServer()), 1002), 3);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << QStringLiteral("12") << qint64(12);
        // The leading space is skipped and reading stops at the x, so the sign and the digit
        // before it still count.
        QTest::newRow("signed") << QStringLiteral(" -2x") << qint64(-2);
        QTest::newRow("sign alone") << QStringLiteral("-") << qint64(0);
        QTest::newRow("text") << QStringLiteral("abc") << qint64(0);
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(fieldNumber(text), value);
    }
};

TAMSELL_TEST(TstPickup)
#include "tst_pickup.moc"
