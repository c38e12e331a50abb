#include "data/database.h"
#include "data/procedures/invoicenumbers.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace db::proc;

namespace {

const QString kMo = QStringLiteral("MO");
const qint64 kStart = 50600000, kEnd = 50609999;  // the demo's AUTO range of MO

qint64 lastNo(QSqlDatabase config)
{
    return db::scalar(config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'AUTO'"
                                             " AND BranchCode = 'MO'"))
        .toLongLong();
}

void book(QSqlDatabase main, qint64 n)
{
    db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingMode, MachineID) VALUES (?, 'Computer', 'PC-1')"), {n});
}

NumberRangeError::Reason failure(const std::function<void()> &call)
{
    try {
        call();
    } catch (const NumberRangeError &e) {
        return e.reason();
    }
    qFatal("the call did not fail");
}

// Worker: takes and books five numbers, each in its own transaction; writes them to DIR/w<i>.txt.
int takeWorker(const QStringList &args)
{
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        const auto &[main, config] = cn;
        QFile out(args.value(2) + QStringLiteral("/w%1.txt").arg(args.value(0)));
        if (!out.open(QIODevice::WriteOnly)) return 4;
        for (int i = 0; i < 5; ++i) {
            db::Transaction tx(main);
            const InvoiceLimit r = sp_GetInvoiceLimit(config, kMo);
            const qint64 n = sp_AutoInvoiceNo(main, r.start, r.end, kMo);
            book(main, n);
            tx.commit();
            out.write(QByteArray::number(n) + ' ');
        }
        return 0;
    });
}
TAMSELL_WORKER("autoinvoiceno", takeWorker)

}  // namespace

class TstInvoiceNumbers : public QObject {
    Q_OBJECT
private slots:
    // The range and its numbers: first, next, booked numbers skipped, rollback, last, spent,
    // missing range; the counter's own series untouched.
    void numbers_data() { testsupport::addEngineColumn(); }
    void numbers()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        const InvoiceLimit r = sp_GetInvoiceLimit(config, QStringLiteral(" mo "));
        QCOMPARE(r.start, kStart);
        QCOMPARE(r.end, kEnd);
        QCOMPARE(failure([&, &config = config] { sp_GetInvoiceLimit(config, QStringLiteral("EKM")); }), NumberRangeError::Reason::NoRange);
        // First the start, then one by one.
        QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kStart);
        QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kStart + 1);
        // A number of the range the month holds (booked elsewhere): never at or below it.
        book(main, kStart + 5);
        QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kStart + 6);
        QCOMPARE(lastNo(config), kStart + 6);
        // Rolled back with the caller's transaction: the number comes again.
        {
            db::Transaction tx(main);
            QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kStart + 7);
        }
        QCOMPARE(lastNo(config), kStart + 6);
        QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kStart + 7);
        // A start and end that name no open range of the branch.
        QCOMPARE(failure([&, &main = main] { sp_AutoInvoiceNo(main, kStart, kEnd + 1, kMo); }), NumberRangeError::Reason::NoRange);
        QCOMPARE(failure([&, &main = main] { sp_AutoInvoiceNo(main, kStart, kEnd, QStringLiteral("EKM")); }), NumberRangeError::Reason::NoRange);
        // The last number, then spent: nothing moves.
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = ? WHERE BookingType = 'AUTO'"), {kEnd - 1});
        QCOMPARE(sp_AutoInvoiceNo(main, kStart, kEnd, kMo), kEnd);
        QCOMPARE(failure([&, &main = main] { sp_AutoInvoiceNo(main, kStart, kEnd, kMo); }), NumberRangeError::Reason::Spent);
        QCOMPARE(lastNo(config), kEnd);
        // The counter's "Computer" books kept their numbers.
        QCOMPARE(db::scalar(config, QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster WHERE BookingType = 'Computer'"
                                                   " AND ActiveStatus = 0 AND LAST_BOOKING_NO IS NOT NULL")).toInt(), 0);
    }

    // Eight processes take and book numbers at once: each number once, none skipped.
    void acrossProcesses_data() { testsupport::addEngineColumn(); }
    void acrossProcesses()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QTemporaryDir out;
        const QList<int> codes =
            testsupport::runWorkers(QStringLiteral("autoinvoiceno"), {server.dbServer().toString(), out.path()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QSet<qint64> numbers;
        for (int i = 0; i < 8; ++i) {
            QFile f(out.path() + QStringLiteral("/w%1.txt").arg(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray &n : f.readAll().split(' '))
                if (!n.isEmpty()) numbers.insert(n.toLongLong());
        }
        QSet<qint64> expected;
        for (qint64 n = kStart; n < kStart + 40; ++n) expected.insert(n);
        QCOMPARE(numbers, expected);
        auto [main, config] = testsupport::openBoth(server.dbServer());
        QCOMPARE(lastNo(config), kStart + 39);
    }
};

TAMSELL_TEST(TstInvoiceNumbers)
#include "tst_invoicenumbers.moc"
