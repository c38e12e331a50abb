// Several counters weighing app booking pieces at once, and a counter killed mid-save.
#include "data/database.h"
#include "manifest/core/weightentry.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>

using namespace manifest::weight;

namespace {

int scalarCount(QSqlDatabase cn, const QString &sql) { return db::scalar(cn, sql).toInt(); }

// Two-piece app bookings, one number per piece, of the day: the prefix's bookings from
// `from` on.
void addBookings(QSqlDatabase cn, const QString &prefix, int n, int from = 0)
{
    const QDate today = db::serverNow(cn).date();
    for (int i = from; i < from + n; ++i)
        db::exec(cn, QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, PartyCode, Region, Pieces, BOOKING_TYPE,"
                                    " MF_CityCode, BookingStatus) VALUES (?, ?, 'MO002', 'KERALA', 2, 'Normal', 'BLR', 1)"),
                 {QStringLiteral("%1%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0')), today});
}

// Weighs both pieces of every booking of its prefix not complete yet; "ready" after the
// first piece. Arguments: the worker's index, server, prefix, count (none: every booking of
// the prefix there is, and then it asks the test for more, testsupport::askForMore).
int weighingCounter(const QStringList &args)
{
    const int count = args.value(3).toInt();
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const Station st{QStringLiteral("CLERK"), QStringLiteral("WEIGH-") + args.value(2), QStringLiteral("MO"),
                         QStringLiteral("RWK"), QDate::currentDate(), QTime::currentTime(), true};
        const QDate day = db::serverNow(cn.main).date();
        bool first = true;
        for (int i = 0; count == 0 || i < count; ++i) {
            const QString ref = QStringLiteral("%1%2").arg(args.value(2)).arg(i, 3, 10, QLatin1Char('0'));
            RefCheck c = CheckRefNo(cn.main, ref, day, {});
            if (count == 0 && c.verdict == RefVerdict::NotFound) {
                if (!testsupport::askForMore()) return 0;
                c = CheckRefNo(cn.main, ref, day, {});
            }
            while (c.verdict == RefVerdict::Accepted && c.booking.weighed < c.booking.pieces) {
                const PieceSave s = saveAppsPiece(cn.main, cn.config, c.booking, 1.25, false, st);
                if (!s.written) {
                    std::fprintf(stderr, "%s\n", qPrintable(s.refusal));
                    return 5;
                }
                if (first) {
                    testsupport::sayReady();
                    first = false;
                }
                c = CheckRefNo(cn.main, ref, day, {});
            }
        }
        return 0;
    });
}
TAMSELL_WORKER("weigh-pieces", weighingCounter)

// Every weighed piece has its one Invoice row and its booking its number; numbers unique.
void verifyAllOrNone(QSqlDatabase cn)
{
    const int pieces = scalarCount(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY"));
    QCOMPARE(scalarCount(cn, QStringLiteral("SELECT COUNT(DISTINCT Consign_No) FROM TBL_APPS_NO_PCS_ENTRY")), pieces);
    QCOMPARE(scalarCount(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY p JOIN Invoice i ON i.ConsignmentNo = p.Consign_No")),
             pieces);
    // The head office's app stock, above the demo's weighed booking.
    QCOMPARE(scalarCount(cn, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo > 90400015 AND ConsignmentNo < 90500000"
                                      " AND ConsignmentNo NOT IN (SELECT Consign_No FROM TBL_APPS_NO_PCS_ENTRY)")),
             0);
    QCOMPARE(scalarCount(cn, QStringLiteral("SELECT COUNT(DISTINCT p.Ref_No) FROM TBL_APPS_NO_PCS_ENTRY p JOIN Apps_Invoice a"
                                      " ON a.REF_NO = p.Ref_No WHERE a.ConsignmentNo IS NULL")),
             0);
    QCOMPARE(scalarCount(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice a WHERE (REF_NO LIKE 'W%' OR REF_NO LIKE 'K%') AND MF_Status = 1 AND 2 <>"
                                      " (SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY p WHERE p.Ref_No = a.REF_NO)")),
             0);
}

}  // namespace

class TstWeightEntryLoad : public QObject {
    Q_OBJECT
private slots:
    // Counters weighing pieces of different references at once: every piece its own
    // number, every number its Invoice row and packet row.
    void countersAtOnce_data() { testsupport::addEngineColumn(); }
    void countersAtOnce()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        db::exec(cn.main, QStringLiteral("DELETE FROM TBL_APPS_NO_PCS_ENTRY"));  // the demo's weighed booking
        const int workers = server.dbServer().engine == db::Engine::SQLite ? 2 : 8;
        QStringList prefixes;
        for (int w = 0; w < workers; ++w) {
            prefixes << QStringLiteral("W%1R").arg(w);
            addBookings(cn.main, prefixes.last(), 6);
        }
        std::vector<std::unique_ptr<QProcess>> running;
        for (const QString &p : prefixes)
            running.push_back(testsupport::startWorker(QStringLiteral("weigh-pieces"), {server.dbServer().toString(), p, QStringLiteral("6")}));
        for (auto &p : running) {
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(scalarCount(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY")), workers * 12);
        QCOMPARE(scalarCount(cn.main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestMode = 'HOTC' AND Destination = 'BLR'")),
                 workers * 12);
        verifyAllOrNone(cn.main);
    }

    // A counter killed at random moments while it weighs: the number, piece row, Invoice
    // row and the booking's marks of a piece all stand, or none does.
    void killedMidSave_data() { testsupport::addEngineColumn(); }
    void killedMidSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        db::exec(cn.main, QStringLiteral("DELETE FROM TBL_APPS_NO_PCS_ENTRY"));
        int booked = 0;
        const auto bookThirty = [&] {
            addBookings(cn.main, QStringLiteral("K"), 30, booked);
            booked += 30;
            return true;
        };
        bookThirty();
        QRandomGenerator random(20261218);
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("weigh-pieces"), {server.dbServer().toString(), QStringLiteral("K"), QStringLiteral("0")}, random,
            {.kills = 8, .maxDelayUs = 40000, .more = bookThirty});
        QCOMPARE(kills.killed, 8);
        verifyAllOrNone(cn.main);
    }
};

TAMSELL_TEST(TstWeightEntryLoad)
#include "tst_weightentryload.moc"
