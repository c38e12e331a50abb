#include "common/message.h"
#include "reports/books/frmstockreport.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/books/core/stockreport.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QtTest>

using namespace reports;

namespace {
void series(QSqlDatabase db, const QString &branch, qint64 start, qint64 end, const QVariant &issued, int active,
            const QVariant &last, const QString &mode = QStringLiteral("Paid"))
{
    db::exec(db,
             "INSERT INTO RWKAdminConfig.InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, "
             "ActiveStatus, IssueDate, LAST_BOOKING_NO, BOOKING_MACHINE) VALUES (?, ?, ?, 'NORMAL', ?, ?, ?, ?, 'PC1')",
             {branch, start, end, mode, active, issued, last});
}
}  // namespace

class TstStockReport : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // The open series since 1 September 2020 (that day at any time in), by branch, mode and
    // first number; the remaining count is what follows the last booked number; a branch
    // installation lists only its own branch.
    void stock_data() { testsupport::addEngineColumn(); }
    void stock()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        const QDateTime first(QDate(2020, 9, 1), QTime(23, 59, 0));
        series(db, "MO", 1001, 1100, first, 0, QVariant());
        series(db, "MO", 2001, 2100, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), 0, 2040, "Acct");
        series(db, "MO", 3001, 3001, QDateTime(QDate(2026, 12, 2), QTime(9, 0)), 0, QVariant());
        series(db, "MO", 4001, 4100, QDateTime(QDate(2020, 8, 31), QTime(23, 59)), 0, QVariant());  // before the bound
        series(db, "MO", 5001, 5100, QDateTime(QDate(2026, 12, 2), QTime(9, 0)), 1, 5010);        // closed
        series(db, "EKM", 6001, 6010, QDateTime(QDate(2026, 12, 2), QTime(9, 0)), 0, 6010);
        series(db, "OLD", 7001, 7010, QDateTime(QDate(2019, 1, 2), QTime(9, 0)), 0, QVariant());

        const ReportData all = readStock(db, {});
        QCOMPARE(gridText(stockDefinition(), all),
                 (QStringList{"S No|Issue Date|Branch|B Type|B Mode|Starting No|Ending No|Tot Cons|Remaining Cons|Bk Machine|Last BK ConNo",
                              "1|2026-12-02 09:00:00|EKM|NORMAL|Paid|6001|6010|10|0|PC1|6010",
                              "2|2026-12-01 09:00:00|MO|NORMAL|Acct|2001|2100|100|60|PC1|2040",
                              "3|2020-09-01 23:59:00|MO|NORMAL|Paid|1001|1100|100|100|PC1|",
                              "4|2026-12-02 09:00:00|MO|NORMAL|Paid|3001|3001|1|1|PC1|"}));

        ui::MessageCapture messages;
        StockReportWindow w;
        w.show();
        QCOMPARE(w.cboBranch->count(), 1);
        QCOMPARE(w.cboBranch->itemText(0), QStringLiteral("MO"));
        w.cboBranch->setCurrentIndex(-1);
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Select Any Branch"));
        w.cboBranch->setCurrentIndex(0);
        w.cmdShow_Click();
        QCOMPARE(w.grid()->rowCount(), 3);
        QCOMPARE(w.grid()->text(2, 5), QStringLiteral("3001"));

        // The head office: every branch; a branch of old series only is told there is nothing.
        session().gblnHeadOffice = true;
        StockReportWindow ho;
        ho.show();
        QCOMPARE(ho.cboBranch->count(), 3);
        ho.cboBranch->setCurrentIndex(ho.cboBranch->findText("OLD"));
        ho.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Records"));
    }

    // The issue date as the grid shows it, whatever form the stored stamp has: the
    // fraction dropped, a "T" for the blank, a day alone or without seconds read in full;
    // texts only SQLite can hold, on SQLite: no such day or month empty, an hour 24 or a
    // fraction with a letter read by the day or the whole seconds before it.
    void issueDateTexts_data() { testsupport::addEngineColumn(); }
    void issueDateTexts()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        const bool lite = db::isSqlite(db);
        QList<std::pair<QString, QString>> stamps = {
            {"2024-01-10 00:00:00", "2024-01-10 00:00:00"},        {"2024-01-10 09:05:07.123456", "2024-01-10 09:05:07"},
            {"2024-12-31 23:59:59.999", "2024-12-31 23:59:59"},    {"2024-02-29 10:00", "2024-02-29 10:00:00"},
            {"2024-03-01", "2024-03-01 00:00:00"},                  {QString(), QString()},
            {"2024-01-10 09:05:07", "2024-01-10 09:05:07"}};  // the same text as the row before
        if (lite)
            stamps += {{"2024-01-11T08:30:00.000", "2024-01-11 08:30:00"}, {"2024-01-12T08:30:00", "2024-01-12 08:30:00"},
                       {"2023-02-29 10:00:00", ""}, {"2024-01-10 24:00:00", "2024-01-10 00:00:00"}, {"2024-01-10 09:05:07.5", "2024-01-10 09:05:07"},
                       {"2024-13-01 00:00:00.000", ""}, {"2024-01-10 09:05:07.12x", "2024-01-10 09:05:07"}};
        for (int i = 0; i < stamps.size(); ++i)
            series(db, "MO", 1000 * (i + 1), 1000 * (i + 1) + 9, stamps[i].first.isNull() ? QVariant() : QVariant(stamps[i].first),
                   0, QVariant());
        // A null issue date is before the register's start: not listed.
        stamps.removeIf([](const auto &s) { return s.first.isNull(); });
        const ReportData all = readStock(db, QStringLiteral("MO"));
        QCOMPARE(all.rowCount(), int(stamps.size()));
        for (int i = 0; i < stamps.size(); ++i) {
            QCOMPARE(all.value(i, 0).toInt(), i + 1);
            QCOMPARE(cellText(stockDefinition().columns[1], all.value(i, 1), i + 1), stamps[i].second);
        }
    }
};

TAMSELL_TEST(TstStockReport)
#include "tst_stockreport.moc"
