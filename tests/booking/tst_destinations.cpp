/*
 * Checks the look-ups behind the destination and pincode boxes against a demo database, and the
 * small text helpers of the booking entry against plain values. The database slots load the demo
 * rows, open the month database for today and pass that one connection to each look-up, so the
 * expected counts rest on the demo rows plus whatever the slot itself inserts. The other slots
 * take their input from a _data table and need no database. Query objects are reused between
 * searches, so the order of the steps matters: a criterion left set goes on narrowing the next
 * search.
 */
#include "booking/save/chargeentry.h"
#include "booking/save/destinations.h"
#include "booking/save/pincodeareas.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

class TstDestinations : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a _data slot first and then calls its namesake once for each row it added.
    void lookups_data() { testsupport::addEngineColumn(); }
    // The one write of this slot, the missing-pincode entry, comes last, so the counts before it
    // are taken on the demo rows as loaded.
    void lookups()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        // Padded and in lower case, the code must still find COK: the look-up trims and ignores
        // case. An unknown code gives an empty result rather than a city with blank fields.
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
        // value_or turns a missing region into an empty string, so a failed look-up shows as a
        // plain mismatch instead of reading an empty result.
        QCOMPARE(cityRegion(main, QStringLiteral("BOM")).value_or(QString()), QStringLiteral("WEST"));
        QVERIFY(!cityRegion(main, QStringLiteral("XXX")));

        // F1 list: every place name for an empty box, narrowed by letters and by a code.
        QCOMPARE(searchPlaces(main, QString()).size(), 22);
        QCOMPARE(searchPlaces(main, QStringLiteral("ko")).size(), 4);  // KOCHI, KOZHIKODE, KOLKATA, KOTTAYAM
        QCOMPARE(searchPlaces(main, QStringLiteral("k%")).size(), 0);  // "%" and "_" typed match themselves
        QCOMPARE(searchPlaces(main, QStringLiteral("_ochi")).size(), 0);
        QCOMPARE(searchPlaces(main, QString(), QStringLiteral("COK")).size(), 3);
        // The list row has a fixed width so that its columns line up: the code fills the last 10
        // of the 36 characters, here COK and seven spaces.
        const QString row = cityListRow({QStringLiteral("FORT KOCHI"), QStringLiteral("COK")});
        QCOMPARE(row.size(), 36);
        QVERIFY(row.startsWith(QStringLiteral("FORT KOCHI ")) && row.endsWith(QStringLiteral("COK       ")));

        // Post-office search from the pincode box and the district box.
        PostOfficeQuery q;
        q.cityCode = QStringLiteral("cok");
        auto rows = searchPostOffices(main, q);
        QCOMPARE(rows.size(), 5);  // COK01 to COK04 and the city-rate screen's COK
        QCOMPARE(rows.first().pincode, QStringLiteral("682001"));  // ordered by pincode
        QCOMPARE(rows.first().first, QStringLiteral("FORT KOCHI S.O"));
        // The city code is still set, so the typed digits narrow the five offices of COK to one.
        q.pincode = QStringLiteral("2016");
        rows = searchPostOffices(main, q);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().postId, qint64(10012));
        // The city code stays in force here too: both remaining offices match cok, the digits 68
        // and the district.
        q.pincode = QStringLiteral("68");
        q.district = QStringLiteral("IDUKKI");
        QCOMPARE(searchPostOffices(main, q).size(), 2);
        PostOfficeQuery d;
        // From the district box the typed text may be just the start of the name, in lower case:
        // "thiru" gives THIRUVANANTHAPURAM as the first office.
        d.fromDistrictBox = true;
        d.district = QStringLiteral("thiru");
        rows = searchPostOffices(main, d);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().first, QStringLiteral("THIRUVANANTHAPURAM"));
        // The typed district is emptied first, otherwise "thiru" would go on narrowing the search
        // by city and destination district.
        d.district.clear();
        d.cityCode = QStringLiteral("CLT");
        d.destDistrict = QStringLiteral("WAYANAD");
        QCOMPARE(searchPostOffices(main, d).size(), 1);
        // The rows are still those of the "thiru" search, since the last result was not stored.
        // The line is 55 characters wide, and the text after its third bar is the post id, so a
        // picked line can be traced back to its office.
        const QString line = postOfficeRow(rows.first());
        QCOMPARE(line.size(), 55);
        QCOMPARE(line.section(QLatin1Char('|'), 3).trimmed().toLongLong(), rows.first().postId);

        // The city code is passed with spaces around it and must be stored without them; the entry
        // date is not passed at all, yet the stored row must hold a valid one.
        LogMissingPincode(main, 50101000, QStringLiteral(" COK "), 682099, QStringLiteral("MO"));
        const auto logged = db::firstRow(main, QStringLiteral("SELECT ConsignmentNo, CityCode, Pincode, BranchCode, EntryDate FROM tbl_Missing_pincode"));
        QVERIFY(logged);
        QCOMPARE(logged->value(0).toLongLong(), qint64(50101000));
        QCOMPARE(logged->value(1).toString(), QStringLiteral("COK"));
        QCOMPARE(logged->value(2).toLongLong(), qint64(682099));
        QVERIFY(db::toDateTime(logged->value(4)).isValid());
    }

    // The search button's pincodes: active rows beginning with the digits, each origin once
    // with its city name, by pincode; wildcards and letters find nothing.
    void pincodeSearch_data() { testsupport::addEngineColumn(); }
    void pincodeSearch()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        // Each row tests one rule: 683102 is inactive and must stay out, 683103 has an origin
        // without a city and must still be listed, and 683101 gives that pincode a second origin.
        db::exec(main, QStringLiteral("INSERT INTO TBL_ZIPCODE_MASTER (PINCODE, ORIGIN_CODE, AREA_NAME, ACTIVE_STATUS)"
                                      " VALUES (683102, 'ALV', 'CLOSED', 0), (683103, 'ZZZ', 'NO CITY', 1),"
                                      " (683101, 'COK', 'ALUVA WEST', 1)"));
        QStringList got;
        // The list shows the city's name and not AREA_NAME: 683101 for COK reads KOCHI although
        // the row says ALUVA WEST. An origin without a city leaves the name empty, hence the two
        // spaces in "683103  ZZZ".
        for (const PincodePick &p : pincodesStartingWith(main, QStringLiteral(" 683")))
            got << QStringLiteral("%1 %2 %3").arg(p.pincode).arg(p.area, p.origin);
        QCOMPARE(got, (QStringList{QStringLiteral("683101 ALUVA ALV"), QStringLiteral("683101 KOCHI COK"),
                                   QStringLiteral("683103  ZZZ")}));
        QCOMPARE(pincodesStartingWith(main, QStringLiteral("6")).size(), 8);
        // An empty text finds nothing here, unlike in pincodeCopyPicks, where it lists the whole
        // copy. The typed text doubles as the failure message.
        for (const char *none : {"9", "6%", "68_", "6a", ""}) QVERIFY2(pincodesStartingWith(main, QLatin1String(none)).isEmpty(), none);
    }

    // The F1 pincode list from the local copy: the copy's order, a prefix of the typed
    // digits, the city name cut to 25 characters, at most the limit.
    void pincodeCopyPicks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("rows");
        // The name is cut after 25 characters, which ends "THE VERY LONG CITY NAME OF ALUVA" at
        // the O of OF. 686001 stays first because the rows are not sorted by pincode.
        QTest::newRow("empty box: every row, in the copy's order") << "" << 21
            << QStringList{"686001 KOTTAYAM KTM", "683101 THE VERY LONG CITY NAME O ALV", "683101 KOCHI COK", "682011 KOCHI COK"};
        QTest::newRow("prefix") << "683" << 21 << QStringList{"683101 THE VERY LONG CITY NAME O ALV", "683101 KOCHI COK"};
        QTest::newRow("whole pincode") << "682011" << 21 << QStringList{"682011 KOCHI COK"};
        QTest::newRow("the limit") << "68" << 2 << QStringList{"686001 KOTTAYAM KTM", "683101 THE VERY LONG CITY NAME O ALV"};
        QTest::newRow("no match") << "7" << 21 << QStringList{};
    }
    void pincodeCopyPicks()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QStringList, rows);
        // The columns are found by name, so "pincode" in lower case must serve as well as the
        // upper-case spelling.
        const QStringList columns{"pincode", "ORIGIN_CODE", "CityName", "HubCode"};  // names in any case
        // "KTM " and " 682011" carry stray spaces that must be gone from the picks, and " 682011"
        // must still match the typed 682011. The null hub code in the last row must not keep it
        // out.
        const QList<QVariantList> copy{{"686001", "KTM ", "KOTTAYAM", "KTM"},
                                       {"683101", "ALV", "THE VERY LONG CITY NAME OF ALUVA", "COK"},
                                       {"683101", "COK", "KOCHI", "COK"},
                                       {" 682011", "COK", "KOCHI", QVariant()}};
        QStringList got;
        // The namespace is spelled out because this slot has the same name and would hide the free
        // function inside the class.
        for (const PincodePick &p : booking::pincodeCopyPicks(columns, copy, typed, limit))
            got << QStringLiteral("%1 %2 %3").arg(p.pincode).arg(p.area, p.origin);
        QCOMPARE(got, rows);
        QVERIFY(booking::pincodeCopyPicks({"PINCODE", "CityName"}, copy, QString(), 21).isEmpty());  // no origin column
    }

    // The no-service question names the web site setting; the page opened is an http(s)
    // address only.
    void noServiceSettings_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("opened");
        // The web site is put in before " Website", so an empty setting leaves two spaces in the
        // question.
        const QString ask = QStringLiteral("This Pincode is No Service Area. Do You Want to Book the Document? Please check ");
        QTest::newRow("both set") << " www.zvn.example " << " https://www.zvn.example/network?r=RWK "
                                  << ask + "www.zvn.example Website" << "https://www.zvn.example/network?r=RWK";
        QTest::newRow("none set") << "" << "" << ask + " Website" << "";
        QTest::newRow("plain http") << "" << "http://zvn.example" << ask + " Website" << "http://zvn.example";
        QTest::newRow("no scheme") << "" << "www.zvn.example" << ask + " Website" << "";
        QTest::newRow("a local file") << "" << "file:///usr/bin/xterm" << ask + " Website" << "";
        QTest::newRow("another scheme") << "" << "javascript:alert(1)" << ask + " Website" << "";
    }
    void noServiceSettings()
    {
        QFETCH(QString, website);
        QFETCH(QString, page);
        QFETCH(QString, question);
        QFETCH(QString, opened);
        // Both settings are trimmed. A page without http or https in front gives an empty string,
        // so neither a local file nor a script address is handed on to be opened.
        QCOMPARE(noServiceQuestion(website), question);
        QCOMPARE(serviceNetworkPage(page), opened);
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
        // KOTTAYAM is the place of KTM, refused just above: its rate row is enough for AnyCityRate
        // though it is not in force. CALICUT has no rate row and fails in both scopes.
        QVERIFY(findCityByPlaceName(main, QStringLiteral("KOTTAYAM"), CityScope::AnyCityRate));
        QVERIFY(!findCityByPlaceName(main, QStringLiteral("CALICUT"), CityScope::AnyCityRate));
        // The same letters find four places without a scope, two with any rate row and one with a
        // rate in force.
        QCOMPARE(searchPlaces(main, QStringLiteral("ko"), {}, CityScope::ActiveCityRate).size(), 1);  // KOCHI
        QCOMPARE(searchPlaces(main, QStringLiteral("ko"), {}, CityScope::AnyCityRate).size(), 2);     // and KOTTAYAM
        PostOfficeQuery q;
        q.cityCode = QStringLiteral("COK01");
        q.district = QStringLiteral("ERNAKULAM");
        q.pincode = QStringLiteral("68");
        // Counted before the flag is set, so that the single row below is shown to come from the
        // sorting code and not from the other criteria.
        const int all = static_cast<int>(searchPostOffices(main, q).size());
        q.sortCodeIsCity = true;
        const auto narrowed = searchPostOffices(main, q);
        QCOMPARE(narrowed.size(), 1);
        QCOMPARE(narrowed.first().sortCode, QStringLiteral("COK01"));
        QVERIFY(all > 1);
    }

    void entryTexts_data()
    {
        // Pieces are shown as one plus the rest, so 12 becomes 1+11; a single piece and a text
        // already split stay as they are.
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
        // Weights get three decimals and amounts two, with a zero put before a bare decimal point.
        QCOMPARE(formatWeight(QStringLiteral(".5")), QStringLiteral("0.500"));
        QCOMPARE(formatAmount(QStringLiteral("12")), QStringLiteral("12.00"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source and not in
// a header.
TAMSELL_TEST(TstDestinations)
#include "tst_destinations.moc"
