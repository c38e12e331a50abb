#include "data/procedures/pickup.h"
#include "common/message.h"
#include "masters/pickupprintscreen.h"
#include "masters/pickupsheetprint.h"
#include "print/printjob.h"
#include "masters/core/pickupsheetscore.h"
#include "print/clsmultipgpreview.h"
#include "print/core/printtarget.h"
#include "support/golden.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters::pickup;

namespace {
const Writer kWho{QStringLiteral("CLERK"), QStringLiteral("COUNTER-7")};

// The sheets' number range, fresh.
void range(QSqlDatabase cn, qint64 start, qint64 end)
{
    db::exec(cn, "UPDATE " + db::qualified(cn, db::kConfigDb, "TBL_NUMBER_COUNTER") + " SET LAST_NO = 0, START_NO = ?, END_NO = ? "
                 "WHERE COUNTER_NAME = 'HO|Pickup'",
             {start, end});
}

// Areas A11, A12 and B3 of branch TST with 11, 12 and 3 parties; the sheet range set.
void areas(QSqlDatabase cn, qint64 start, qint64 end)
{
    for (const auto &[code, parties] : {std::pair{"A11", 11}, {"A12", 12}, {"B3", 3}})
        for (int i = 1; i <= parties; ++i)
            db::exec(cn, "INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) "
                         "VALUES ('TST', ?, ?, ?, 'PARTY')",
                     {QString::fromLatin1(code), QStringLiteral("AREA ") + QLatin1String(code), QStringLiteral("%1P%2").arg(code).arg(i)});
    range(cn, start, end);
}
}  // namespace

class TstPickupSheets : public QObject {
    Q_OBJECT
private slots:
    // The numbering gives out of range 0 and stops the save after the sheets stored;
    // one area saved twice is two sheets; the sheet list filters by paper and by printed.
    void save_data() { testsupport::addEngineColumn(); }
    void save()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        const QDate day = QDate::currentDate();
        areas(cn, 500, 500);
        // The branch list comes from the areas, before the branch has any sheet.
        QCOMPARE(mappingBranches(cn, false, QStringLiteral("TST")), QStringList{"TST"});
        QVERIFY(mappingBranches(cn, true, {}).contains(QStringLiteral("TST")));
        QVERIFY(mappingBranches(cn, false, QStringLiteral("NONE")).isEmpty());
        const QStringList rows = pickupAreas(cn, QStringLiteral("TST"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QStringLiteral("AREA A11                      |A11       "));
        QList<Area> chosen;
        for (const QString &r : rows) chosen << areaOf(r);
        QCOMPARE(chosen[0].code, QStringLiteral("A11"));

        SavedSheets s = savePickupSheets(cn, day, QStringLiteral("TST"), chosen, kWho);
        QCOMPARE(s.numbers, QList<qint64>{500});
        QVERIFY(s.noNumber);
        QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM PARTY_PICKUP_MASTER WHERE Branch = 'TST'").toInt(), 1);

        range(cn, 700, 799);
        s = savePickupSheets(cn, day, QStringLiteral("TST"), {chosen[2], chosen[2], chosen[1]}, kWho);
        QCOMPARE(s.numbers, (QList<qint64>{700, 701, 702}));
        QVERIFY(!s.noNumber);
        QCOMPARE(pickupSheets(cn, day, QStringLiteral("TST"), false, Paper::Cutsheet),
                 (QStringList{"700       |3    ", "701       |3    ", "500       |11   "}));
        QCOMPARE(pickupSheets(cn, day, QStringLiteral("TST"), false, Paper::A4), QStringList{"702       |12   "});
        QCOMPARE(pickupSheets(cn, day, QStringLiteral("TST"), false, Paper::All).size(), 4);
        db::exec(cn, "UPDATE PARTY_PICKUP_MASTER SET Print_Status = 1 WHERE PickupId = 701");
        QCOMPARE(pickupSheets(cn, day, QStringLiteral("TST"), true, Paper::All), QStringList{"701       |3    "});
        QCOMPARE(sheetNumberOf(QStringLiteral("701       |3    ")), 701);
    }

    // A sheet of 22 parties is one page, of 23 two, each page under its heading with its own
    // rules; a printed sheet is marked, one left after an unconfirmed printer set-up is not.
    void print_data() { testsupport::addEngineColumn(); }
    void print()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        const QDate day(2026, 12, 10);
        range(cn, 40, 49);
        for (const auto &[parties, pages] : {std::pair{22, 1}, std::pair{23, 2}}) {
            const QString area = QStringLiteral("C%1").arg(parties);
            for (int i = 1; i <= parties; ++i)
                db::exec(cn, "INSERT INTO Party_Pickup_Mapping (BranchCode, PickupArea_Code, PickupArea, PartyCode, PartyName) "
                             "VALUES ('TST', ?, 'CHERANALLOOR NORTH INDUSTRIAL ESTATE', ?, ?)",
                         {area, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                          QStringLiteral("PARTY NUMBER %1 OF THE CHERANALLOOR ESTATE").arg(i)});
            const QList<qint64> saved =
                savePickupSheets(cn, day, QStringLiteral("TST"), {{area, QStringLiteral("CHERANALLOOR NORTH INDUSTRIAL ESTATE")}}, kWho).numbers;
            QCOMPARE(saved.size(), 1);
            std::optional<SheetPrint> sheet = readSheetPrint(cn, day, QStringLiteral("TST"), saved[0]);
            QVERIFY(sheet);
            sheet->printedAt = QStringLiteral("2026-12-10 17:42:09");
            auto owned = std::make_unique<print::RecordingTarget>();
            print::RecordingTarget *rec = owned.get();
            clsMultiPgPreview p;
            p.setTarget(std::move(owned));
            p.pStartDoc();
            layOutSheet(p, *sheet);
            QCOMPARE(rec->pages().size(), pages);  // the job ends with the target
            testsupport::compareGolden("masters", QStringLiteral("pickup_sheet_%1").arg(parties), rec->toText());
            QVERIFY(p.pEndDoc());
        }

        QVERIFY(!PrintPickupSheets(cn, day, QStringLiteral("TST"), 40, std::make_unique<print::RecordingTarget>(), false));
        QCOMPARE(db::scalar(cn, "SELECT Print_Status FROM PARTY_PICKUP_MASTER WHERE PickupId = 40").toInt(), 0);
        QVERIFY(PrintPickupSheets(cn, day, QStringLiteral("TST"), 40, std::make_unique<print::RecordingTarget>()));
        QCOMPARE(pickupSheets(cn, day, QStringLiteral("TST"), true, Paper::All), QStringList{"40        |22   "});
    }

    // The screen: New, the areas of the branch, Save of the selected ones, Paper Select's
    // cut-sheet list, Print (a job a sheet), the printed sheets then under Reprint.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        server.loadDemo();
        masterstest::setUpSession(server);
        session().gblnHeadOffice = true;
        ui::MessageCapture messages;
        print::JobCapture jobs;
        masters::PickupPrintWindow w;
        w.show();
        w.cmdNew_Click();
        w.cboBranch->setCurrentIndex(w.cboBranch->findText(QStringLiteral("MO")));
        QTest::keyClick(w.cboBranch, Qt::Key_Return);
        QCOMPARE(w.lstPickup->count(), 2);
        w.chkSelect_Click();
        QCOMPARE(w.chkSelect->text(), QStringLiteral("Select &All"));
        QTest::keyClick(w.lstPickup, Qt::Key_Return);
        QVERIFY(w.cmdSave->isEnabled());
        w.cmdSave_Click();  // both questions answered Yes
        QVERIFY(!w.cmdSave->isEnabled());
        QCOMPARE(db::scalar(masterstest::openMain(server.dbServer()), "SELECT COUNT(*) FROM PARTY_PICKUP_MASTER WHERE PickupId >= 2001").toInt(), 2);
        w.cmdPrintSelect_Click();
        QVERIFY(w.optCut->isChecked());
        QCOMPARE(w.lstPrint->count(), 2);
        QCOMPARE(w.cmdPrint_Click(), 2);
        QCOMPARE(jobs.jobs.size(), 2);
        w.chkReprint->setChecked(true);
        w.FillPickupList();
        QCOMPARE(w.lstPrint->count(), 4);  // the demo's two printed sheets of the day and the two new ones
    }

    // The numbering: 0 without the row or without a range; each number once.
    void numbers_data() { testsupport::addEngineColumn(); }
    void numbers()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        QCOMPARE(db::proc::sp_Auto_LASER_INVOICENO(cn, QStringLiteral("HO"), QStringLiteral("Other")), 0);
        QCOMPARE(db::proc::sp_Auto_LASER_INVOICENO(cn, QStringLiteral("HO"), QStringLiteral("Pickup")), 2001);
        QCOMPARE(db::proc::sp_Auto_LASER_INVOICENO(cn, QStringLiteral("HO"), QStringLiteral("Pickup")), 2002);
        db::exec(cn, "UPDATE " + db::qualified(cn, db::kConfigDb, "TBL_NUMBER_COUNTER") + " SET END_NO = NULL");
        QCOMPARE(db::proc::sp_Auto_LASER_INVOICENO(cn, QStringLiteral("HO"), QStringLiteral("Pickup")), 0);
    }
};

TAMSELL_TEST(TstPickupSheets)
#include "tst_pickupsheets.moc"
