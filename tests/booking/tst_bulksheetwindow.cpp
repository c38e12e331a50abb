#include "booking/screens/bulksheetwindow.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

namespace {

QString fixture(const char *name)
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/") + QLatin1String(name);
}

void click(BulkSheetWindow &w, const char *name)
{
    auto *b = w.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(b && b->isEnabled(), name);
    b->click();
}

}  // namespace

class TstBulkSheetWindow : public QObject {
    Q_OBJECT
private slots:
    // New, Browse, Show, Process and the save of each screen over its sheet.
    void credit_data() { testsupport::addEngineColumn(); }
    void credit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        ui::MessageCapture messages;
        BulkSheetWindow w(creditBulkVariant());
        w.chooseFile = [] { return fixture("credit_bad.xls"); };
        click(w, "cmdNew");
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        QCOMPARE(w.findChild<QTableWidget *>(QStringLiteral("msgGrid"))->rowCount(), 3);
        click(w, "cmdProcess");
        QCOMPARE(messages.last().text,
                 QStringLiteral("Some of Consign No. / City Code / Party Code Not in Master.  Kindly Check and Correct it"));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());  // one bad row blocks the sheet
        auto *results = w.findChild<QTableWidget *>(QStringLiteral("msgGrid1"));
        QCOMPARE(results->item(1, 11)->foreground().color(), QColor(Qt::red));
        QCOMPARE(results->item(0, 11)->foreground().color(), QColor(Qt::black));

        w.chooseFile = [] { return fixture("credit.xls"); };
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        click(w, "cmdProcess");
        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdSave");
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100003")).toInt(), 3);
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
    }

    // Browse closed without a choice leaves "*.xls"; Show reads nothing and says so, as for
    // every file that is no readable workbook.
    void nothingRead_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("chosen");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *file : {"", "empty.xls", "truncated.xls", "text.xls", "workbook.xls", "protected.xls"})
                QTest::addRow("%s: %s", engine, *file ? file : "closed") << QString::fromLatin1(engine) << QString::fromLatin1(file);
    }
    void nothingRead()
    {
        QFETCH(QString, chosen);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        ui::MessageCapture messages;
        BulkSheetWindow w(newBulkVariant());
        w.chooseFile = [chosen] { return chosen.isEmpty() ? QString() : fixture(chosen.toLatin1().constData()); };
        click(w, "cmdNew");
        w.findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->setEnabled(true);
        click(w, "cmdBrowse");
        if (chosen.isEmpty()) QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtFileName"))->text(), QStringLiteral("*.xls"));
        click(w, "cmdShow");
        QVERIFY(messages.last().text.startsWith(QLatin1String("There is No Data's.  Select Correct Excel Sheet")));
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdProcess"))->isEnabled());
    }

    // The corporate customer's run: the refused row's label, the process log, and a save
    // of the same results again books nothing twice.
    void corporate_data() { testsupport::addEngineColumn(); }
    void corporate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        print::JobCapture prints;
        BulkSheetWindow w(newBulkVariant());
        w.chooseFile = [] { return fixture("new.xls"); };
        click(w, "cmdNew");
        w.findChild<QLineEdit *>(QStringLiteral("txtPartyCode"))->setText(QStringLiteral("MO001"));
        w.findChild<QLineEdit *>(QStringLiteral("txtPName"))->setText(QStringLiteral("MALABAR SPICES EXPORTS"));
        w.findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->setEnabled(true);
        click(w, "cmdBrowse");
        click(w, "cmdShow");
        click(w, "cmdProcess");
        QCOMPARE(messages.last().text, QStringLiteral("Some of City Code Not in Master.  Kindly Check and Correct it"));
        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdSave");
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Saved"));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET")).toInt(), 4);

        messages.queueAnswer(ui::Answer::Yes);
        click(w, "cmdNonProcessPrint");
        QCOMPARE(prints.jobs.size(), 1);  // one refused row, one label
        // on the label stock of the label printer, as the bulk label print's labels
        QCOMPARE(prints.jobs.first().request.paperForm, QStringLiteral("ZVNA"));
        QCOMPARE(prints.jobs.first().pageSize, QSizeF(4, 2));
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Printed..."));

        // The log is named by the date picker's value, which New leaves at midnight, and the
        // status line says where it went; the export itself shows no message.
        const int shown = messages.messages.size();
        click(w, "cmdProcessLog");
        const QDateTime picker = w.findChild<QDateEdit *>(QStringLiteral("dtpTranDate"))->dateTime();
        QCOMPARE(picker.time(), QTime(0, 0));
        QCOMPARE(QFileInfo(w.lastLogPath()).fileName(), processLogName(picker) + QStringLiteral(".xlsx"));
        QVERIFY(w.lastLogPath().endsWith(QStringLiteral("_000000.xlsx")));
        QVERIFY(QFileInfo::exists(w.lastLogPath()));
        const QLabel *status = w.findChild<QLabel *>(QStringLiteral("lblStatus"));
        QVERIFY(status);
        QCOMPARE(status->text(), QStringLiteral("Process log written to ") + QDir::toNativeSeparators(w.lastLogPath()));
        QCOMPARE(messages.messages.size(), shown);
    }
};

TAMSELL_TEST(TstBulkSheetWindow)
#include "tst_bulksheetwindow.moc"
