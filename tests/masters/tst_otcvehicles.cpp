#include "masters/core/otcvehiclescore.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters;
using namespace masters::otc;

namespace {

const Writer kWho{QStringLiteral("ADMIN")};

QList<SectorItem> choose(QList<SectorItem> items, const QStringList &codes)
{
    for (SectorItem &i : items) i.chosen = codes.contains(i.code);
    return items;
}

// Two counters make a group of one date with the same sector at once.
int groupWorker(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        QSqlDatabase cn = masterstest::openMain(*dbServer, QStringLiteral("w") + args.value(0));
        const QDate day(2030, 1, 15);
        // Lists filled before either save: both sectors offered and chosen.
        const QList<SectorItem> items{{0, QStringLiteral("ALV"), QStringLiteral("ALUVA"), true},
                                      {0, QStringLiteral("KKD"), QStringLiteral("KAKKANAD"), true}};
        const Outcome out = saveGroup(cn, {QStringLiteral("New"), day, QStringLiteral("KL07AB1234"), {}, 0, items}, kWho);
        if (out.kind == Outcome::Kind::Failed) qWarning("%s", qPrintable(out.notice.message));
        return out.saved() ? 0 : out.kind == Outcome::Kind::Refused ? 1 : 5;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("otcgroup", groupWorker)

}  // namespace

class TstOtcVehicles : public QObject {
    Q_OBJECT
private slots:
    // The master's save: checks in order, duplicate numbers, edits of a row changed elsewhere.
    void vehicleSave_data() { testsupport::addEngineColumn(); }
    void vehicleSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        auto save = [&](const VehicleEntry &e) { return saveVehicle(cn, e, kWho); };
        const QString New = QStringLiteral("New"), Edit = QStringLiteral("Edit");

        Outcome o = save({New, QStringLiteral("  "), QString(), true, {}, 0});
        QCOMPARE(o.notice.message, QStringLiteral("Enter Vehicle No."));
        QCOMPARE(o.notice.focus, QStringLiteral("txtVehicleName"));
        o = save({New, QStringLiteral("KL09X1"), QStringLiteral(" "), true, {}, 0});
        QCOMPARE(o.notice.message, QStringLiteral("Enter Owned By"));
        QCOMPARE(o.notice.focus, QStringLiteral("txtCityCode"));
        // A number that stands already, in any letter case, is refused.
        o = save({New, QStringLiteral(" kl07ab1234 "), QStringLiteral("COK"), true, {}, 0});
        QCOMPARE(o.kind, Outcome::Kind::Refused);
        QCOMPARE(o.notice.message, QStringLiteral("Vehicle No. Already Exists"));

        o = save({New, QStringLiteral(" KL07ZZ0001 "), QStringLiteral("TVM"), false, {}, 0});
        QCOMPARE(o.kind, Outcome::Kind::Saved);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Saved"));
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT ACTIVE_STATUS FROM TBL_OTC_VEHICLE_MASTER WHERE VEHICLE_NO = 'KL07ZZ0001'")).toInt(), 0);

        // Edit without a vehicle picked writes nothing and says so.
        o = save({Edit, QStringLiteral("KL07ZZ0001"), QStringLiteral("TVM"), true, {}, 0});
        QCOMPARE(o.kind, Outcome::Kind::NotWritten);
        QCOMPARE(o.notice.message, QStringLiteral("Select Vehicle No"));
        // Renaming onto another vehicle's number is refused.
        const int v = vehicleVersion(cn, QStringLiteral("KL07ZZ0001"));
        o = save({Edit, QStringLiteral("KL07CD5678"), QStringLiteral("TVM"), true, QStringLiteral("KL07ZZ0001"), v});
        QCOMPARE(o.notice.message, QStringLiteral("Vehicle No. Already Exists"));
        // Two counters edit one row: the first wins, the second is told.
        o = save({Edit, QStringLiteral("KL07ZZ0002"), QStringLiteral("COK"), true, QStringLiteral("KL07ZZ0001"), v});
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Updated"));
        o = save({Edit, QStringLiteral("KL07ZZ0001"), QStringLiteral("CLT"), true, QStringLiteral("KL07ZZ0001"), v});
        QCOMPARE(o.kind, Outcome::Kind::NotWritten);
        QVERIFY(o.notice.message.startsWith(QStringLiteral("Not Updated")));
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT OWNED_BY FROM TBL_OTC_VEHICLE_MASTER WHERE VEHICLE_NO = 'KL07ZZ0002'")).toString(),
                 QStringLiteral("COK"));
        // No mode: nothing.
        QCOMPARE(save({QString(), QStringLiteral("X"), QStringLiteral("Y"), true, {}, 0}).kind, Outcome::Kind::NotWritten);
    }

    // Groups of a date: numbering, free sectors, the edit that moves and drops rows.
    void groups_data() { testsupport::addEngineColumn(); }
    void groups()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        const QDate day(2030, 2, 10), other(2030, 2, 11);
        const QString New = QStringLiteral("New"), Edit = QStringLiteral("Edit");
        QCOMPARE(freeSectors(cn, day).size(), 5);

        QCOMPARE(saveGroup(cn, {New, day, QStringLiteral(" "), {}, 0, freeSectors(cn, day)}, kWho).notice.message,
                 QStringLiteral("Enter Vehicle Name"));
        // Nothing chosen: nothing written, and it is not called a save.
        Outcome o = saveGroup(cn, {New, day, QStringLiteral("KL07AB1234"), {}, 0, freeSectors(cn, day)}, kWho);
        QCOMPARE(o.kind, Outcome::Kind::NotWritten);

        o = saveGroup(cn, {New, day, QStringLiteral("KL07AB1234"), {}, 0,
                           choose(freeSectors(cn, day), {QStringLiteral("ALV"), QStringLiteral("EKM-N")})}, kWho);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Saved"));
        QCOMPARE(o.rows, 2);
        const QList<SectorItem> left = freeSectors(cn, day);
        QCOMPARE(left.size(), 3);
        QCOMPARE(sectorItemText(left.first(), false), QStringLiteral("EKM-S     |ERNAKULAM SOUTH               "));
        o = saveGroup(cn, {New, day, QStringLiteral("KL07CD5678"), {}, 0, choose(left, {QStringLiteral("KKD")})}, kWho);
        QVERIFY(o.saved());
        // A sector taken meanwhile (a list filled before the other save) refuses the whole group.
        QList<SectorItem> stale = choose(left, {QStringLiteral("KKD"), QStringLiteral("TPR")});
        o = saveGroup(cn, {New, day, QStringLiteral("KL01EF9012"), {}, 0, stale}, kWho);
        QCOMPARE(o.kind, Outcome::Kind::Refused);
        QVERIFY(o.notice.message.startsWith(QStringLiteral("Sector KKD Already Has Vehicle KL07CD5678")));
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_OTC_VEHICLE_DETAILS WHERE SECTOR_CODE = 'TPR'")).toInt(), 0);

        // Group numbers run per date; the group is its date and number together.
        QCOMPARE(saveGroup(cn, {New, other, QStringLiteral("KL07CD5678"), {}, 0,
                                choose(freeSectors(cn, other), {QStringLiteral("ALV")})}, kWho).kind,
                 Outcome::Kind::Saved);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT MAX(GROUP_ID) FROM TBL_OTC_VEHICLE_DETAILS WHERE TRAN_DATE = ?"), {day}).toInt(), 2);
        QList<SectorItem> g1 = groupRows(cn, day, 1);
        QCOMPARE(g1.size(), 2);
        QCOMPARE(groupRows(cn, other, 1).size(), 1);
        QVERIFY(sectorItemText(g1.first(), true).startsWith(QString::number(g1.first().tranId).leftJustified(5) + QLatin1Char('|')));

        // Edit: group 1 moves to the other date with one sector; the other row is deleted.
        g1[1].chosen = false;
        o = saveGroup(cn, {Edit, other, QStringLiteral("KL07AB1234"), day, 1, g1}, kWho);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Updated"));
        QCOMPARE(groupRows(cn, day, 1).size(), 0);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_OTC_VEHICLE_DETAILS WHERE TRAN_DATE = ?"), {other}).toInt(), 2);
        QCOMPARE(saveGroup(cn, {Edit, other, QStringLiteral("KL07AB1234"), {}, 0, {}}, kWho).kind, Outcome::Kind::NotWritten);
    }

    // Two processes save a new group of one date with the same sectors: one group stands.
    void concurrentGroups_data() { testsupport::addEngineColumn(); }
    void concurrentGroups()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QList<int> codes = testsupport::runWorkers(QStringLiteral("otcgroup"), {server.dbServer().toString()}, 4);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 1, 1, 1}));
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_OTC_VEHICLE_DETAILS WHERE TRAN_DATE = ?"),
                            {QDate(2030, 1, 15)}).toInt(), 2);
    }
};

TAMSELL_TEST(TstOtcVehicles)
#include "tst_otcvehicles.moc"
