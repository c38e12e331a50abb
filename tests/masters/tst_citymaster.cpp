#include "masters/core/citymastercore.h"
#include "support/golden.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters;
using namespace masters::city;

namespace {

QStringList placeNames(QSqlDatabase cn, const QString &code)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT SCityName FROM ServiceCityMaster WHERE CityCode = ? ORDER BY SCityName"),
                           {code});
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace

class TstCityMaster : public QObject {
    Q_OBJECT
private slots:
    // New, edit with a new code (only the own place name follows), delete (other names stay).
    void saveEditDelete_data() { testsupport::addEngineColumn(); }
    void saveEditDelete()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        QVERIFY(cityExists(cn, QStringLiteral("cok")));
        QVERIFY(!states(cn).isEmpty());
        QVERIFY(hubCodes(cn).contains(QStringLiteral("COK")));

        CityEntry e{QStringLiteral("New"), QStringLiteral(" KTX "), QStringLiteral("KOTTAYAM"), QStringLiteral("COK"),
                    QStringLiteral("KERALA"), QStringLiteral("KERALA"), {}, {}};
        QVERIFY(saveCity(cn, e, QStringLiteral("ADMIN"), QStringLiteral("10:15:00")).saved());
        QCOMPARE(placeNames(cn, QStringLiteral("KTX")), QStringList{QStringLiteral("KOTTAYAM")});
        // The same code again (another counter between check and save): refused, nothing half-written.
        Outcome o = saveCity(cn, e, QStringLiteral("ADMIN"), QStringLiteral("10:16:00"));
        QCOMPARE(o.kind, Outcome::Kind::Refused);
        QCOMPARE(o.notice.message, QStringLiteral("City Code Already Exists!"));
        db::exec(cn, QStringLiteral("INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('PALA', 'KTX')"));

        CityEntry edit{QStringLiteral("Edit"), QStringLiteral("KTY"), QStringLiteral("KOTTAYAM TOWN"), QStringLiteral("COK"),
                       QStringLiteral("KERALA"), QStringLiteral("KERALA"), QStringLiteral("KTX"), QStringLiteral("KOTTAYAM")};
        QVERIFY(saveCity(cn, edit, QStringLiteral("CLERK"), QStringLiteral("11:00:00")).saved());
        QVERIFY(!cityExists(cn, QStringLiteral("KTX")));
        // Only the city's own place name takes the new name and code; PALA keeps the old code.
        QCOMPARE(placeNames(cn, QStringLiteral("KTY")), QStringList{QStringLiteral("KOTTAYAM TOWN")});
        QCOMPARE(placeNames(cn, QStringLiteral("KTX")), QStringList{QStringLiteral("PALA")});
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT ModiDate FROM CityMaster WHERE CityCode = 'KTY'")).toString(),
                 QStringLiteral("11:00:00"));
        // The same edit from an older list finds no city of the old code.
        QCOMPARE(saveCity(cn, edit, QStringLiteral("CLERK"), QStringLiteral("11:01:00")).kind, Outcome::Kind::NotWritten);

        // A delete removes the city's own place name and leaves its others.
        db::exec(cn, QStringLiteral("INSERT INTO ServiceCityMaster (SCityName, CityCode) VALUES ('ETTUMANOOR', 'KTY')"));
        QCOMPARE(deleteCity(cn, QStringLiteral("KTY"), QStringLiteral("KOTTAYAM TOWN")).notice.message,
                 QStringLiteral("City Successfully Deleted."));
        QVERIFY(!cityExists(cn, QStringLiteral("KTY")));
        QCOMPARE(placeNames(cn, QStringLiteral("KTY")), QStringList{QStringLiteral("ETTUMANOOR")});
        QCOMPARE(saveCity(cn, {QString(), QStringLiteral("X"), QStringLiteral("Y"), {}, {}, {}, {}, {}}, {}, {}).kind,
                 Outcome::Kind::NotWritten);
    }

    // 45 cities fill one page; the 46th starts page 2 with its own heading.
    void printedList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("45") << 45 << 1;
        QTest::newRow("46") << 46 << 2;
    }
    void printedList()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        QList<CityRow> rows;
        for (int i = 1; i <= count; ++i)
            rows.append({QStringLiteral("C%1").arg(i), QStringLiteral("A CITY NAME LONGER THAN TWENTYFIVE %1").arg(i),
                         QStringLiteral("COK"), QStringLiteral("KERALA"), QStringLiteral("KERALA")});
        ListStyle st;
        st.companyName = QStringLiteral("Zevana Couriers");
        st.companyCity = QStringLiteral("Kochi");
        const print::LineDocument doc = cityList(rows, st);
        QCOMPARE(doc.pages().size(), pages);
        const QString text = doc.toText();
        testsupport::compareGolden(QStringLiteral("masters"), QStringLiteral("citylist_%1").arg(count), text);
    }
};

TAMSELL_TEST(TstCityMaster)
#include "tst_citymaster.moc"
