#include "booking/chargeentry.h"
#include "booking/destinations.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

class TstDestinations : public QObject {
    Q_OBJECT
private slots:
    void lookups_data() { testsupport::addEngineColumn(); }
    void lookups()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        const auto cok = findCityByCode(main, QStringLiteral(" cok "));
        QVERIFY(cok);
        QCOMPARE(cok->name, QStringLiteral("KOCHI"));
        QCOMPARE(cok->hubCode, QStringLiteral("COK"));
        QCOMPARE(cok->region, QStringLiteral("KERALA"));
        QCOMPARE(cok->district, QStringLiteral("ERNAKULAM"));
        QVERIFY(!findCityByCode(main, QStringLiteral("XXX")));
        const auto byName = findCityByPlaceName(main, QStringLiteral("CALICUT"));
        QVERIFY(byName);
        QCOMPARE(byName->code, QStringLiteral("CLT"));
        QCOMPARE(byName->name, QStringLiteral("CALICUT"));
        QVERIFY(!findCityByPlaceName(main, QStringLiteral("ATLANTIS")));
        QCOMPARE(cityRegion(main, QStringLiteral("BOM")).value_or(QString()), QStringLiteral("WEST"));
        QVERIFY(!cityRegion(main, QStringLiteral("XXX")));

        // F1 list: every place name for an empty box, narrowed by letters and by a code.
        QCOMPARE(searchPlaces(main, QString()).size(), 22);
        QCOMPARE(searchPlaces(main, QStringLiteral("ko")).size(), 4);  // KOCHI, KOZHIKODE, KOLKATA, KOTTAYAM
        QCOMPARE(searchPlaces(main, QStringLiteral("k%")).size(), 0);  // "%" and "_" typed match themselves
        QCOMPARE(searchPlaces(main, QStringLiteral("_ochi")).size(), 0);
        QCOMPARE(searchPlaces(main, QString(), QStringLiteral("COK")).size(), 3);
        const QString row = cityListRow({QStringLiteral("FORT KOCHI"), QStringLiteral("COK")});
        QCOMPARE(row.size(), 36);
        QCOMPARE(parseCityListRow(row).code, QStringLiteral("COK"));
        QCOMPARE(parseCityListRow(row).name, QStringLiteral("FORT KOCHI"));

        // Post-office search from the pincode box and the district box.
        PostOfficeQuery q;
        q.cityCode = QStringLiteral("cok");
        auto rows = searchPostOffices(main, q);
        QCOMPARE(rows.size(), 5);  // COK01 to COK04 and the city-rate screen's COK
        QCOMPARE(rows.first().pincode, QStringLiteral("682001"));  // ordered by pincode
        QCOMPARE(rows.first().first, QStringLiteral("FORT KOCHI S.O"));
        q.pincode = QStringLiteral("2016");
        rows = searchPostOffices(main, q);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().postId, qint64(10012));
        q.pincode = QStringLiteral("68");
        q.district = QStringLiteral("IDUKKI");
        QCOMPARE(searchPostOffices(main, q).size(), 2);
        PostOfficeQuery d;
        d.fromDistrictBox = true;
        d.district = QStringLiteral("thiru");
        rows = searchPostOffices(main, d);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().first, QStringLiteral("THIRUVANANTHAPURAM"));
        d.district.clear();
        d.cityCode = QStringLiteral("CLT");
        d.destDistrict = QStringLiteral("WAYANAD");
        QCOMPARE(searchPostOffices(main, d).size(), 1);
        const QString line = postOfficeRow(rows.first());
        QCOMPARE(line.size(), 55);
        QCOMPARE(parsePostOfficeRow(line).postId, rows.first().postId);
        QCOMPARE(parsePostOfficeRow(line).sortCode, rows.first().sortCode);
        QCOMPARE(parsePostOfficeRow(line).pincode, rows.first().pincode);

        LogMissingPincode(main, 50101000, QStringLiteral(" COK "), 682099, QStringLiteral("MO"));
        const auto logged = db::firstRow(main, QStringLiteral("SELECT ConsignmentNo, CityCode, Pincode, BranchCode, EntryDate FROM tbl_Missing_pincode"));
        QVERIFY(logged);
        QCOMPARE(logged->value(0).toLongLong(), qint64(50101000));
        QCOMPARE(logged->value(1).toString(), QStringLiteral("COK"));
        QCOMPARE(logged->value(2).toLongLong(), qint64(682099));
        QVERIFY(db::toDateTime(logged->value(4)).isValid());
    }

    // The city-rate screen's look-ups: a code needs a rate in force, a place name any rate row;
    // with a district, the pincode search keeps the sorting code equal to the city code.
    void cityRateScope_data() { testsupport::addEngineColumn(); }
    void cityRateScope()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        QVERIFY(findCityByCode(main, QStringLiteral("COK"), CityScope::ActiveCityRate));
        QVERIFY(!findCityByCode(main, QStringLiteral("KTM"), CityScope::ActiveCityRate));  // its rate is not in force
        QVERIFY(!findCityByCode(main, QStringLiteral("CLT"), CityScope::ActiveCityRate));  // no rate at all
        QVERIFY(findCityByPlaceName(main, QStringLiteral("KOTTAYAM"), CityScope::AnyCityRate));
        QVERIFY(!findCityByPlaceName(main, QStringLiteral("CALICUT"), CityScope::AnyCityRate));
        QCOMPARE(searchPlaces(main, QStringLiteral("ko"), {}, CityScope::ActiveCityRate).size(), 1);  // KOCHI
        QCOMPARE(searchPlaces(main, QStringLiteral("ko"), {}, CityScope::AnyCityRate).size(), 2);     // and KOTTAYAM
        PostOfficeQuery q;
        q.cityCode = QStringLiteral("COK01");
        q.district = QStringLiteral("ERNAKULAM");
        q.pincode = QStringLiteral("68");
        const int all = static_cast<int>(searchPostOffices(main, q).size());
        q.sortCodeIsCity = true;
        const auto narrowed = searchPostOffices(main, q);
        QCOMPARE(narrowed.size(), 1);
        QCOMPARE(narrowed.first().sortCode, QStringLiteral("COK01"));
        QVERIFY(all > 1);
    }

    void entryTexts_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << "1" << "1";
        QTest::newRow("three") << "3" << "1+2";
        QTest::newRow("twelve") << " 12 " << "1+11";
        QTest::newRow("already split") << "1+4" << "1+4";
    }
    void entryTexts()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, shown);
        QCOMPARE(formatPieces(pieces), shown);
        QCOMPARE(formatWeight(QStringLiteral(".5")), QStringLiteral("0.500"));
        QCOMPARE(formatAmount(QStringLiteral("12")), QStringLiteral("12.00"));
    }
};

TAMSELL_TEST(TstDestinations)
#include "tst_destinations.moc"
