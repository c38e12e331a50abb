/*
 * Checks the reprint of already printed manifests, first through the two query functions that fill
 * the choices, then through the window that uses them. The window is worked in a fixed order:
 * date, mode, destinations, print, where Return on one field fills or enables the next. The rows
 * are laid out so that row counts fall on both sides of the change of paper form, and the print
 * marks are counted afterwards to show that a reprint leaves them alone.
 */
#include "manifest/prints/outdestinationwindow.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace manifest;

namespace {
// Bound to other literals below: the month database is RWKDEC26, and the last message names the
// following day, 11-Dec-2026.
const QDate kDay(2026, 12, 10);

// `count` rows of a manifest (printed unless told), packet `packet`.
void manifestRows(QSqlDatabase db, const QString &dest, const QString &mode, qint64 number, int packet, int count, int printed = 1)
{
    // Static, so numbering runs on over all calls and no two rows share a consignment number,
    // while SlNo starts again at 1 for each packet.
    static qint64 consignment = 70000;
    for (int i = 1; i <= count; ++i)
        db::exec(db,
                 "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, "
                 "Weight, PrintStatus) VALUES (?, ?, ?, 'RWK', ?, ?, ?, ?, 0.5, ?)",
                 {kDay, dest, ++consignment, i, packet, number, mode, printed});
}
}  // namespace

class TstOutDestination : public QObject {
    Q_OBJECT
private slots:
    // The modes offered leave "Manual", open and unprinted packets out; two marked
    // destinations of three printed manifests each give six documents in list order,
    // 50 consignments on ZVN2 and 51 on ZVN3, none marked again or changed.
    void reprint_data() { testsupport::addEngineColumn(); }
    void reprint()
    {
        TEST_SERVER(server);
        // The window is built without arguments, so the session fields and the named connection
        // are set up before it.
        resetSession();
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase db = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        session().gblnHeadOffice = true;
        session().gstrMonthDb = QStringLiteral("RWKDEC26");
        // COK gets manifests 100 to 102 with 50, 2 and 2 rows, TVM gets 200 to 202 with 51, 1 and
        // 1. Only the first of each is large.
        for (int k = 0; k < 3; ++k) {
            manifestRows(db, "COK", "Computer", 100 + k, k + 1, k == 0 ? 50 : 2);
            manifestRows(db, "TVM", "Computer", 200 + k, k + 1, k == 0 ? 51 : 1);
        }
        manifestRows(db, "CLT", "Computer", 300, 1, 2, 0);  // not printed
        manifestRows(db, "CLT", "Computer", 0, 2, 2, 0);    // open
        manifestRows(db, "MAA", "Manual", 400, 1, 2);
        QCOMPARE(reprintModes(db, kDay), QStringList{"Computer"});
        // CLT has the right mode but no row that is both printed and numbered, so it is not
        // offered.
        QCOMPARE(reprintDestinations(db, kDay, "Computer"), (QStringList{"COK", "TVM"}));

        ui::MessageCapture messages;
        print::JobCapture jobs;
        OutDestinationWindow w;
        w.show();
        w.dtpManifestDate->setDate(kDay);
        QTest::keyClick(w.dtpManifestDate, Qt::Key_Return);
        QCOMPARE(w.cboMFType->count(), 1);
        QTest::keyClick(w.cboMFType, Qt::Key_Return);
        QCOMPARE(w.lstDestination->count(), 2);
        QCOMPARE(w.cmdPrint_Click(), 0);  // nothing marked
        w.cmdSelectAll_Click();
        QTest::keyClick(w.lstDestination, Qt::Key_Return);
        QVERIFY(w.cmdPrint->isEnabled());
        // The return value is the number of manifests printed: two destinations with three each.
        QCOMPARE(w.cmdPrint_Click(), 6);
        QCOMPARE(jobs.jobs.size(), 6);
        // Jobs 0 to 2 belong to COK and 3 to 5 to TVM. Job 0 has 50 rows and job 3 has 51, so the
        // form changes between these counts.
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(jobs.jobs[1].request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(jobs.jobs[3].request.paperForm, QStringLiteral("ZVN3"));
        // COK 54, TVM 53 and MAA 2 make 109, the number of rows inserted as printed; the CLT rows
        // must stay unmarked.
        QCOMPARE(db::scalar(db, "SELECT COUNT(*) FROM Manifest WHERE PrintStatus = 1").toInt(), 50 + 4 + 51 + 2 + 2);
        // Each manifest is announced by two boxes (its manifest number, then its packet number).
        QCOMPARE(messages.messages.size(), 2 * 6);
        QCOMPARE(messages.messages[1].title, ui::kProgramTitle);

        // A day without entries must also take back the print button that the earlier day had
        // enabled.
        w.dtpManifestDate->setDate(kDay.addDays(1));
        QTest::keyClick(w.dtpManifestDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Entry in 11-Dec-2026"));
        QVERIFY(!w.cmdPrint->isEnabled());
    }
};

TAMSELL_TEST(TstOutDestination)
#include "tst_outdestination.moc"
