#include "booking/save/correctiongrid.h"
#include "booking/save/manualedit.h"
#include "data/database.h"
#include "support/correction.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace booking;

// The billing corrections under several counters and killed ones: a row corrected by two
// counters at once takes one correction, a range cancel running beside the bill run never
// cancels a billed row, and a killed correction leaves its row, marks and tag together.
namespace {

QDate bookingDay()
{
    const QDate t = testsupport::today();
    return QDate(t.year(), t.month(), 7);
}

// An unbilled "Acct. Party" booking of MO001 at branch MO: KERALA, Normal, 1.000 kg, 350.00.
void insert(QSqlDatabase main, qint64 number)
{
    db::exec(main,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, PartyCode, Region, Weight, "
                            "Amount, BOOKING_TYPE, DocumentType, InvBillUpdate, CancelStatus, TOT_WEIGHT, VOL_METRIC_STATUS, "
                            "VOL_WEIGHT, CityCode, Destination, FromAddress1, BookingMode) VALUES "
                            "(?, ?, 'MO', 'Acct. Party', 'MO001', 'KERALA', 1, 350, 'Normal', 'Non', 0, 0, 0, 0, 0, 'COK', "
                            "'KOCHI', 'MALABAR SPICES EXPORTS', 'Manual')"),
             {number, QDateTime(bookingDay(), QTime(0, 0))});
}

correction::Context contextOf(QSqlDatabase main)
{
    return testsupport::correctionContext(main, db::monthDatabaseName(testsupport::today()));
}

int count(QSqlDatabase cn, const QString &sql)
{
    QSqlQuery q = db::exec(cn, sql);
    return q.next() ? q.value(0).toInt() : -1;
}

void waitFor(const QString &path)
{
    while (!QFile::exists(path)) QThread::msleep(2);
}

void touch(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// ---- Two counters on one row ---------------------------------------------------------------

// A counter that loaded row 9800001 and, once the start file is there, corrects its weight
// to 2 + its index kg: "W" when it was written, "T text" when it was told.
int oneRowCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const QString dir = args.value(2);
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const correction::Context x = contextOf(cn.main);
        correction::Row row = correction::readRow(x, bookingDay(), 9800001);
        if (row.consignNo == 0) return 4;
        touch(dir + QStringLiteral("/loaded") + QString::number(index));
        waitFor(dir + QStringLiteral("/go"));
        const correction::Outcome o = correction::correctCell(x, row, correction::ColWeight, QString::number(2 + index));
        QFile out(dir + QStringLiteral("/w") + QString::number(index) + QStringLiteral(".txt"));
        if (!out.open(QIODevice::WriteOnly)) return 3;
        out.write(o.written ? QByteArray("W") : "T " + o.notice.message.toUtf8());
        return 0;
    });
}
TAMSELL_WORKER("correct-one-row", oneRowCounter)

// ---- Range cancel beside the bill run ----------------------------------------------------

constexpr qint64 kFirst = 9810001;
constexpr int kRows = 300;

// Worker 0 is the bill run: it bills the rows one at a time in a random order, each a
// transaction of its own, a cancelled row left alone. The others cancel ranges of ten
// numbers, each worker its share of the ranges, with short pauses between them.
int billOrCancel(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const int cancellers = args.value(2).toInt();
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        QRandomGenerator random(20261219 + index);
        if (index == 0) {
            QList<qint64> numbers;
            for (int i = 0; i < kRows; ++i) numbers << kFirst + i;
            std::shuffle(numbers.begin(), numbers.end(), random);
            for (qint64 n : numbers)
                db::execCount(cn.main,
                              QStringLiteral("UPDATE Invoice SET InvBillUpdate = 1 WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                              {n});
            return 0;
        }
        const correction::Context x = contextOf(cn.main);
        for (int range = index - 1; range * 10 < kRows; range += cancellers) {
            QThread::usleep(random.bounded(3000));
            const qint64 from = kFirst + range * 10;
            const correction::Outcome o = correction::cancelRange(x, QString::number(from), QString::number(from + 9));
            // Every row of the range billed already is told, never a failure.
            if (!o.written && o.notice.message != u"Consign No. Not Found") {
                std::fprintf(stderr, "%s\n", qPrintable(o.notice.message));
                return 5;
            }
        }
        return 0;
    });
}
TAMSELL_WORKER("bill-or-cancel", billOrCancel)

// ---- Killed corrections ----------------------------------------------------------------------

constexpr qint64 kGrid = 9820001;    // corrected in the billing grid: weight 1 -> 2.5
constexpr qint64 kManual = 9830001;  // corrected in the manual entry's grid: number n -> n + 1000
constexpr int kEach = 40;

// What a killed run may leave: each row as it was or wholly corrected (its values, the
// tag and the marks). The number of rows in between (none before the first run).
int halfCorrected(QSqlDatabase main)
{
    const int manualRows = count(main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN %1 AND %2")
                                           .arg(kManual)
                                           .arg(kManual + 1000 + kEach - 1));
    return count(main,
                 QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN %1 AND %2 AND NOT ("
                                "(Weight = 1 AND Amount = 350 AND COALESCE(Remarks, '') = '' AND ModiUser IS NULL "
                                " AND COALESCE(BrCorr_Status, 0) = 0 AND COALESCE(ModiStatus, 0) = 0) OR "
                                "(Weight = 2.5 AND Remarks = 'WC-1' AND ModiUser = 'CLERK' AND BrCorr_Status = 1 "
                                " AND ModiStatus = 1 AND TOT_WEIGHT = 1))")
                     .arg(kGrid)
                     .arg(kGrid + kEach - 1))
        + count(main,
                QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE (ConsignmentNo BETWEEN %1 AND %2 AND NOT "
                               "(COALESCE(Remarks, '') = '' AND ModiUser IS NULL)) OR (ConsignmentNo BETWEEN %3 AND %4 AND NOT "
                               "(Remarks = 'CC-' || CAST(ConsignmentNo - 1000 AS VARCHAR(20)) AND ModiUser = 'CLERK'))")
                    .arg(kManual)
                    .arg(kManual + kEach - 1)
                    .arg(kManual + 1000)
                    .arg(kManual + 1000 + kEach - 1))
        // Each manual row stands once, under its old number or its new one.
        + (manualRows == 0 ? 0 : std::abs(manualRows - kEach));
}

// The rows the killed counter corrects, as they were booked.
void bookUncorrected(QSqlDatabase main)
{
    db::exec(main, QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo BETWEEN %1 AND %2").arg(kGrid).arg(kManual + 2000));
    for (int i = 0; i < kEach; ++i) {
        insert(main, kGrid + i);
        insert(main, kManual + i);
    }
}

// A counter correcting the rows, killed at random by the test. Each run first checks what
// the killed run before it left (11 when a row was half corrected) and puts the rows back
// as they were booked; once it has corrected them all, it asks the test to put them back
// again (testsupport::askForMore) and corrects them again.
int correctionCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [](const testsupport::Connections &cn) {
        const int half = halfCorrected(cn.main);
        if (half != 0) {
            std::fprintf(stderr, "a killed correction left %d rows half written\n", half);
            return 11;
        }
        bookUncorrected(cn.main);
        const correction::Context x = contextOf(cn.main);
        testsupport::sayReady();
        do {
            for (int i = 0; i < kEach; ++i) {
                correction::Row row = correction::readRow(x, bookingDay(), kGrid + i);
                if (!correction::correctCell(x, row, correction::ColWeight, QStringLiteral("2.5")).written) return 5;
                manualedit::Row manual = manualedit::rowsOfNumber(x, kManual + i).at(0);
                if (!manualedit::correctCell(x, manual, manualedit::ColConsignNo, QString::number(kManual + 1000 + i)).written)
                    return 6;
            }
        } while (testsupport::askForMore());
        return 0;
    });
}
TAMSELL_WORKER("correct-killed", correctionCounter)

}  // namespace

class TstCorrectionWorkers : public QObject {
    Q_OBJECT
private slots:
    // Counters (4 on PostgreSQL, 2 on SQLite) loaded one row and correct its weight at
    // once: one correction is written, every other counter is told the row changed.
    void oneRowManyCounters_data() { testsupport::addEngineColumn(); }
    void oneRowManyCounters()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        insert(cn.main, 9800001);
        QTemporaryDir dir;
        const int workers = engine == QLatin1String("postgres") ? 4 : 2;
        QThread *go = QThread::create([&] {
            for (int w = 0; w < workers; ++w) waitFor(dir.filePath(QStringLiteral("loaded%1").arg(w)));
            touch(dir.filePath(QStringLiteral("go")));
        });
        go->start();
        const QList<int> codes =
            testsupport::runWorkers(QStringLiteral("correct-one-row"), {server.dbServer().toString(), dir.path()}, workers);
        go->wait();
        delete go;
        QCOMPARE(codes, QList<int>(workers, 0));
        int written = 0;
        double winner = 0;
        for (int w = 0; w < workers; ++w) {
            QFile f(dir.filePath(QStringLiteral("w%1.txt").arg(w)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray said = f.readAll();
            if (said == "W") {
                ++written;
                winner = 2 + w;
            } else {
                QVERIFY2(said.contains("since the list was loaded"), said.constData());
            }
        }
        QCOMPARE(written, 1);
        const auto row = db::firstRow(cn.main, QStringLiteral("SELECT Weight, Remarks FROM Invoice WHERE ConsignmentNo = 9800001"));
        QCOMPARE(row->value(0).toDouble(), winner);
        QCOMPARE(row->value(1).toString(), QStringLiteral("WC-1"));
    }

    // The bill run bills rows while counters cancel the same numbers by ranges: no row is
    // both billed and cancelled, and every row ends as one of the two.
    void rangeCancelDuringBillRun_data() { testsupport::addEngineColumn(); }
    void rangeCancelDuringBillRun()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        for (int i = 0; i < kRows; ++i) insert(cn.main, kFirst + i);
        const int cancellers = engine == QLatin1String("postgres") ? 3 : 1;
        QCOMPARE(testsupport::runWorkers(QStringLiteral("bill-or-cancel"),
                                         {server.dbServer().toString(), QString::number(cancellers)}, cancellers + 1),
                 QList<int>(cancellers + 1, 0));
        const QString range = QStringLiteral(" ConsignmentNo BETWEEN %1 AND %2").arg(kFirst).arg(kFirst + kRows - 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelStatus = 1 AND InvBillUpdate = 1 AND") + range), 0);
        const int billed = count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE InvBillUpdate = 1 AND") + range);
        const int cancelled = count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelStatus = 1 AND") + range);
        QCOMPARE(billed + cancelled, kRows);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelStatus = 1 AND Remarks <> 'CAN' AND") + range), 0);
    }

    // A counter killed at random moments of its corrections: no run leaves a row with its
    // new values but not its tag or marks, or the other way round.
    void killedCorrection_data() { testsupport::addEngineColumn(); }
    void killedCorrection()
    {
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QRandomGenerator random(20261219);
        const testsupport::KillTally kills = testsupport::killAtRandom(QStringLiteral("correct-killed"), {server.dbServer().toString()},
                                                                       random, {.kills = 8, .maxDelayUs = 20000, .more = [&] {
                                                                                    bookUncorrected(cn.main);
                                                                                    return true;
                                                                                }});
        QCOMPARE(kills.killed, 8);  // none left a row half corrected
        QCOMPARE(halfCorrected(cn.main), 0);
    }
};

TAMSELL_TEST(TstCorrectionWorkers)
#include "tst_correctionworkers.moc"
