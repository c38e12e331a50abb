/*
 * Tests the XML copies of master tables from three sides: the write and read pair on hand-made
 * rows, the full export from a demo database, and the choice of file for a booking type and
 * payment mode. The export test adds its own rows before it calls CacheMastersToXml, since the
 * expected row counts and origins depend on them. It then reads the files back with the same
 * readMasterCopy that the format test exercises, so a break in the format shows up in both.
 */
#include "booking/prints/mastercopies.h"
#include "common/partycopy.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace booking;

namespace {

// The value of a column in the row whose key column holds the key; "<none>" without such a row.
QVariant valueOf(const common::MasterCopy &copy, const QString &keyColumn, const QString &key, const QString &column)
{
    const qsizetype k = copy.columns.indexOf(keyColumn);
    const qsizetype c = copy.columns.indexOf(column);
    for (const QVariantList &row : copy.rows)
        if (row.value(k).toString() == key) return row.value(c);
    // A marker text rather than a null value, so that a missing row can be told from a row whose
    // cell is NULL or empty.
    return QStringLiteral("<none>");
}

}  // namespace

// Qt Test runs the private slots in order of declaration; a slot ending in _data only supplies
// rows to its namesake. The tests that write files make their own temporary folder, so none relies
// on files left by another.
class TstMasterCopies : public QObject {
    Q_OBJECT
private slots:
    // One format: NULL and empty apart, any column names, whole-file replacement, owner-only.
    void format()
    {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the first write has to create it.
        const QString path = dir.filePath(QStringLiteral("sub/COPY.XML"));
        // The first code holds &, < and a quote, which XML must escape. QString("") is empty but
        // not null, while QVariant() stands for NULL; the checks below need both kinds in the same
        // column.
        common::MasterCopy copy{{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("MF_Docs")},
                                {{QStringLiteral("A&<\"1"), QString(""), 3}, {QStringLiteral("B"), QVariant(), QVariant()}}};
        QVERIFY(common::writeMasterCopy(path, copy));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // st_mode also carries the file type, so the mask keeps just the permission bits; 0600 is
        // read and write for the owner alone.
        QCOMPARE(st.st_mode & 0777, 0600u);
        auto back = common::readMasterCopy(path);
        QVERIFY(back);
        QCOMPARE(back->columns, copy.columns);
        QCOMPARE(back->rows.at(0).at(0).toString(), QStringLiteral("A&<\"1"));
        QVERIFY(!back->rows.at(0).at(1).isNull());
        // QString equality treats null and empty as the same, so this line checks the text only;
        // the isNull() check above is what keeps the two apart.
        QCOMPARE(back->rows.at(0).at(1).toString(), QString());
        // The 3 went in as an int and is compared as text, so the test does not depend on the type
        // a value has after reading.
        QCOMPARE(back->rows.at(0).at(2).toString(), QStringLiteral("3"));
        QVERIFY(back->rows.at(1).at(1).isNull());
        // Replaced whole; no temporary file left beside it.
        copy.rows.removeLast();
        // The file held two rows and the new copy has one, so a size of 1 afterwards rules out
        // appending or merging.
        QVERIFY(common::writeMasterCopy(path, copy));
        QCOMPARE(common::readMasterCopy(path)->rows.size(), 1);
        // Hidden entries are listed too, so a leftover with a leading dot would also raise the
        // count above 1.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // Not a copy, or a column that cannot be a name.
        QVERIFY(!common::writeMasterCopy(path, {{QStringLiteral("1bad")}, {}}));
        QCOMPARE(common::readMasterCopy(path)->rows.size(), 1);  // the old copy stays
        QFile other(dir.filePath(QStringLiteral("other.xml")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // Well-formed XML with a foreign root element: being parseable is not enough to be
        // accepted as a copy.
        other.write("<Something/>");
        // Closing flushes the text to disk before readMasterCopy opens the file.
        other.close();
        QVERIFY(!common::readMasterCopy(other.fileName()));
        QVERIFY(!common::readMasterCopy(dir.filePath(QStringLiteral("missing.xml"))));
    }

    // The nine copies from the demo masters.
    void concessionCopies_data() { testsupport::addEngineColumn(); }
    void concessionCopies()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(),
                                     db::monthDatabaseName(QDate::currentDate()));
        // One pincode with three areas under two origins: COK twice, once active and once
        // inactive, and IDK once. The origins check further down expects exactly COK and IDK from
        // these rows.
        db::exec(main, QStringLiteral("INSERT INTO TBL_ZIPCODE_MASTER (PINCODE, ORIGIN_CODE, AREA_NAME, ACTIVE_STATUS)"
                                      " VALUES (685999, 'COK', 'MUNNAR', 1), (685999, 'COK', 'DEVIKULAM', 0),"
                                      " (685999, 'IDK', 'MUNNAR', 1)"));
        // One active and one inactive party, of which the COD copy is expected to hold a single
        // row.
        db::exec(main, QStringLiteral("INSERT INTO TBL_COD_Party_Master (PartyCode, Charge_Type, COD_Rate, Active_Status)"
                                      " VALUES ('MO002', 'Fixed', 0, 1), ('MO001', 'Fixed', 0, 0)"));
        // Gives the export a stored empty string, to set against the NULL in PHONE_NO.
        db::exec(main, QStringLiteral("UPDATE PartyMaster SET Address4 = '' WHERE PartyCode = 'MO002'"));
        QTemporaryDir dir;
        // An empty result means that the export succeeded; on failure it is the path of the file
        // that could not be written.
        QCOMPARE(CacheMastersToXml(main, dir.path(), QDate::currentDate()), QString());
        for (const MasterCopyDef &def : concessionMasterCopies())
            QVERIFY2(QFileInfo::exists(dir.filePath(def.fileName)), qPrintable(def.fileName));

        const auto parties = common::readMasterCopy(dir.filePath(QStringLiteral("PARTYMASTER.XML")));
        QCOMPARE(parties->columns.first(), QStringLiteral("BranchCode"));
        QCOMPARE(parties->columns.last(), QStringLiteral("BookingType"));
        QVERIFY(valueOf(*parties, "PartyCode", "MO003", "PHONE_NO").isNull());     // NULL
        QCOMPARE(valueOf(*parties, "PartyCode", "MO002", "Address4"), QVariant(QString("")));  // empty
        QCOMPARE(valueOf(*parties, "PartyCode", "MO004", "PartyName"), QVariant(QString("<none>")));  // inactive
        const auto cod = common::readMasterCopy(dir.filePath(QStringLiteral("COD_Master.XML")));
        QCOMPARE(cod->rows.size(), 1);
        const auto concession = common::readMasterCopy(dir.filePath(QStringLiteral("Paid_Concession.XML")));
        QCOMPARE(concession->rows.size(), 1);
        QCOMPARE(valueOf(*concession, "PartyCode", "PC001", "Customer_Id").toString(), QStringLiteral("410001"));
        const auto bulk = common::readMasterCopy(dir.filePath(QStringLiteral("Bulk_PartyMaster.XML")));
        QCOMPARE(bulk->columns.at(1), QStringLiteral("PartyCode"));
        QCOMPARE(bulk->rows.size(), 1);
        // Areas of a pincode collapse into one row per origin.
        const auto pins = common::readMasterCopy(dir.filePath(QStringLiteral("PincodeMaster.XML")));
        // Only the first three columns are pinned, in this order; the loop below reads the pincode
        // and origin by position 0 and 1 and relies on it.
        QCOMPARE(pins->columns.mid(0, 3), (QStringList{"PINCODE", "ORIGIN_CODE", "CityName"}));
        QStringList origins;
        for (const QVariantList &row : pins->rows)
            if (row.at(0).toString() == u"685999") origins << row.at(1).toString();
        QCOMPARE(origins, (QStringList{"COK", "IDK"}));

        // Outside a bulk party's booking period it is not offered.
        QCOMPARE(CacheMastersToXml(main, dir.path(), QDate(2031, 1, 1)), QString());
        // The second export reuses the folder, so the file that held one row must now be readable
        // with none, not left as it was.
        QCOMPARE(common::readMasterCopy(dir.filePath(QStringLiteral("Bulk_PartyMaster.XML")))->rows.size(), 0);
        // A folder that cannot be written: the first file's path comes back.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        // A plain file takes the place of the folder, so the write fails whatever rights the user
        // has, even as root.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(CacheMastersToXml(main, blocker.fileName(), QDate::currentDate()),
                 QDir(blocker.fileName()).filePath(QStringLiteral("PARTYMASTER.XML")));
    }

    void partyFiles()
    {
        // The type alone does not settle the file: "Orv Economic" gives a Paid_ or a Credit_ file
        // depending on the mode, while "Normal" leads to the general party copy.
        QCOMPARE(partyCopyFileFor(QStringLiteral("Concession"), QStringLiteral("Paid")), QStringLiteral("Paid_Concession.XML"));
        QCOMPARE(partyCopyFileFor(QStringLiteral("Bulk Party"), QStringLiteral("Paid")), QStringLiteral("Bulk_PartyMaster.XML"));
        QCOMPARE(partyCopyFileFor(QStringLiteral("Orv Economic"), QStringLiteral("Paid")), QStringLiteral("Paid_OrvEconomic.XML"));
        QCOMPARE(partyCopyFileFor(QStringLiteral("Orv Economic"), QStringLiteral("Acct. Party")),
                 QStringLiteral("Credit_OrvEconomic.XML"));
        QCOMPARE(partyCopyFileFor(QStringLiteral("COD"), QStringLiteral("Acct. Party")), QStringLiteral("COD_Master.XML"));
        QCOMPARE(partyCopyFileFor(QStringLiteral("Normal"), QStringLiteral("Acct. Party")), QStringLiteral("PARTYMASTER.XML"));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class; the
// included name follows the source file's name and must change with it.
TAMSELL_TEST(TstMasterCopies)
#include "tst_mastercopies.moc"
