/*
 * Checks a program start from the settings files up to the login: the ini reader, the print style,
 * the version policy, the settings rows, the single-instance lock, the program log and whole runs
 * of app::RunStart. The small cases call one app function and compare a result or fields of the
 * shared session(). The whole runs write settings files into a temporary folder, let RunStart work
 * against a test server, and then look at the session, the open connections, the captured messages
 * or the log file. Session and connections outlive a test function, so init() resets the one and
 * cleanup() closes the others around each data row. A ui::MessageCapture has to exist before the
 * start whose messages are to be examined.
 */
#include "app/login.h"
#include "app/programlog.h"
#include "app/shell.h"
#include "app/startup.h"
#include "common/message.h"
#include "data/database.h"
#include "data/schema.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Returns void because QVERIFY leaves the function with a bare return. The QFile closes when it
// goes out of scope, so the whole text is on disk before the caller hands the path to the code
// under test.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Settings files of a counter on that server, and a session started up to the login.
bool startOn(const db::ServerSetting &dbServer, QTemporaryDir &dir, bool headOffice = false)
{
    setup::writeDemoSettings(dir.path(), dbServer, dir.path() + QStringLiteral("/prints"),
                             dir.path() + QStringLiteral("/reports"), headOffice);
    return app::RunStart(session(), dir.path());
}
}  // namespace

// Qt Test runs the private slots as test functions and takes the rows of a function from the slot
// of the same name with _data added. A new test with rows therefore needs both names to match
// exactly.
class TstStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, not just once per function. A test that starts the program
    // several times within one row has to call resetSession() itself between the starts.
    void init() { resetSession(); }
    // Runs after a failed row too, so a start that broke off halfway leaves no connection to the
    // next row, which may use another engine. Many rows open none of these three names, so closing
    // has to accept a name that is not open. Connections opened under other names are closed by
    // the test that opened them.
    void cleanup()
    {
        for (const char *c : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(c));
    }

    void getIniValue_data()
    {
        // A plain literal streamed into a row is stored as QString, so the file texts must be
        // built as QByteArray to match this column's type; the other three columns can take
        // literals.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("[SERVER]\nPRIMARY_SERVER=Srv1\n") << "SERVER" << "PRIMARY_SERVER" << "Srv1";
        // Section and key are found in any letter case, while the value comes back exactly as
        // written.
        QTest::newRow("small letters, value case kept")
            << QByteArray("[server]\nprimary_server=MixedCase Srv\n") << "SERVER" << "PRIMARY_SERVER" << "MixedCase Srv";
        QTest::newRow("value blanks kept") << QByteArray("[A]\nK= v \n") << "a" << "k" << " v ";
        // Blanks next to the key or the brackets are not trimmed: "K " is another key than "K",
        // and "[A] " or "[ A]" does not open section A. The three rows expect an empty result.
        QTest::newRow("blank before =") << QByteArray("[A]\nK =v\n") << "A" << "K" << "";
        QTest::newRow("blank after header") << QByteArray("[A] \nK=v\n") << "A" << "K" << "";
        QTest::newRow("blank inside header") << QByteArray("[ A]\nK=v\n") << "A" << "K" << "";
        // A line with "[" anywhere in it counts as the end of the section, before its key is
        // looked at. With X=a[b, asking for X finds nothing, and K on the line after it is out of
        // reach as well, as the next row shows.
        QTest::newRow("value with [ ends section")
            << QByteArray("[A]\nX=a[b\nK=v\n") << "A" << "X" << "";
        QTest::newRow("line with [ ends section")
            << QByteArray("[A]\nX=a[b\nK=v\n") << "A" << "K" << "";
        QTest::newRow("key above every header") << QByteArray("K=v\n[A]\n") << "A" << "K" << "";
        QTest::newRow("other section") << QByteArray("[A]\nK=a\n[B]\nK=b\n") << "B" << "K" << "b";
        QTest::newRow("first match wins") << QByteArray("[A]\nK=1\nK=2\n") << "A" << "K" << "1";
        // Leaving a section does not end the search. The first [A] has only X, the reader passes
        // [B], and the second [A] gives K=2.
        QTest::newRow("header twice") << QByteArray("[A]\nX=1\n[B]\nK=b\n[A]\nK=2\n") << "A" << "K" << "2";
        // The whole key up to "=" has to match: KEY2=x begins with KEY but is passed over, and
        // KEY=y is found on the next line.
        QTest::newRow("prefix of longer key") << QByteArray("[A]\nKEY2=x\nKEY=y\n") << "A" << "KEY" << "y";
        QTest::newRow("missing key") << QByteArray("[A]\nK=v\n") << "A" << "Q" << "";
    }
    void getIniValue()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.ini"));
        writeFile(path, file);
        QCOMPARE(app::GetIniValue(path, section, key), expected);
    }

    void getIniValueMissingFileIsNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.ini"));
        // QCOMPARE takes a null and an empty QString as equal, so this settles that nothing was
        // found but not which of the two comes back.
        QCOMPARE(app::GetIniValue(path, QStringLiteral("A"), QStringLiteral("K")), QString());
        QVERIFY(!QFile::exists(path));
    }

    // The laser style needs the exact text LASER. Small letters, an empty type and DMP all fall to
    // the same draft fonts with 40 characters a line, no margin and laser size 0.
    void printStyle_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<int>("laserSize");
        QTest::newRow("LASER") << "LASER" << "Courier New" << 90 << "  " << 10;
        QTest::newRow("laser small letters") << "laser" << "Draft 10Cpi" << 40 << "" << 0;
        QTest::newRow("empty") << "" << "Draft 10Cpi" << 40 << "" << 0;
        QTest::newRow("DMP") << "DMP" << "Draft 10Cpi" << 40 << "" << 0;
    }
    void printStyle()
    {
        QFETCH(QString, type);
        QFETCH(QString, normal);
        QFETCH(int, lineWidth);
        QFETCH(QString, margin);
        QFETCH(int, laserSize);
        Session &s = session();
        s.gstrReportPrinterType = type;
        app::ApplyPrintStyle(s);
        QCOMPARE(s.gstrFontNormal, normal);
        // The wide and condensed fonts follow from the type alone, so they are worked out here
        // instead of taking two more columns. The comparison is case-sensitive like the one it
        // checks: "laser" expects the draft fonts.
        QCOMPARE(s.gstrFontWide, type == QLatin1String("LASER") ? QStringLiteral("Courier New") : QStringLiteral("Sans Serif 5Cpi"));
        QCOMPARE(s.gstrFontCondensed, type == QLatin1String("LASER") ? QStringLiteral("Courier New") : QStringLiteral("Draft 12Cpi"));
        QCOMPARE(s.gintLineWidth, lineWidth);
        QCOMPARE(s.gstrLeftMargin, margin);
        QCOMPARE(s.gintLaserFontSize, laserSize);
        QCOMPARE(s.gstrNoteMargin, QString());
    }

    void invoiceSection()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")), "[SERVER]\nPRIMARY_SERVER=p\nALTER_SERVER=a\n");
        writeFile(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini")),
                  "[SERVER]\nBRANCH_CODE=MO\nSUB_BRANCH_CODE=MOCC1\nHEAD_OFFICE=1\n[INVOICE]\nOMF_COMPORT=x\n"
                  "ORV_WEIGHT=TRUE\nCASH_PRINT_PERCENTAGE=5\nGTA_STATUS=0\nBK_OTHER_RPT_PRINT=LASER\n"
                  "MF_BOOKING_STATUS=1\nSCALE_TYPE=2\nSERVICE_WEBSITE= www.example.in \n");
        Session &s = session();
        // An empty QString means success; a text would be the failure. This call goes first
        // because ReadInvoiceSettings takes the session but no folder, so it depends on what was
        // set up here.
        QCOMPARE(app::ReadServerSettings(s, dir.path()), QString());
        QCOMPARE(s.gstrPrimaryServer, QStringLiteral("p"));
        QCOMPARE(s.gstrAlternateServer, QStringLiteral("a"));
        QCOMPARE(s.gstrIniSubBranchCode, QStringLiteral("MOCC1"));
        QVERIFY(s.gblnHeadOffice);
        QCOMPARE(app::ReadInvoiceSettings(s), QString());
        QCOMPARE(s.gintScalePort, 1);  // not a number: the start value
        QVERIFY(s.gblnScaleWeight);
        // The file gives CASH_PRINT_PERCENTAGE=5 and GTA_STATUS=0, yet 0 and 1 are expected: the
        // written values of these two keys do not show up in the session fields.
        QCOMPARE(s.gintCashPrintPercentage, 0);
        QCOMPARE(s.gintGtaStatus, 1);
        QCOMPARE(s.gintMfBookingStatus, 1);
        QCOMPARE(s.gstrScaleType, QStringLiteral("2"));
        // The blanks around the address in the file are gone here, although GetIniValue itself
        // keeps them (" v " in its rows). The trimming belongs to the reading of the invoice
        // section.
        QCOMPARE(s.gstrServiceWebsite, QStringLiteral("www.example.in"));
        QCOMPARE(s.gstrServiceNetworkPage, QString());
        // The width comes from BK_OTHER_RPT_PRINT=LASER: reading the invoice section also applies
        // the print style, and 90 is the laser width of the printStyle rows.
        QCOMPARE(s.gintLineWidth, 90);
        QCOMPARE(s.gdblGtaWeight, 0.501);
    }

    // The sections the screens read come with the start-up, as named fields: sections and
    // keys in any letter case, a key written empty kept apart from one the file lacks (whose
    // reader has its own default), a section written twice read as one.
    void installationSettings()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")), "[SERVER]\nPRIMARY_SERVER=p\n");
        // The text packs several cases into one file: a section name in small letters, a
        // mixed-case key with blanks round its value, a key left empty, a commented key, a header
        // with blanks inside its brackets, and [INVOICE] a second time at the end.
        writeFile(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini")),
                  "[invoice]\nUpload_Path = /srv/up \nOFFICE_LINE=\n; TRACK_WEB=commented\n"
                  "[ Mass_Booking ]\nRATE_REGIONS=SOUTH,EAST\n[COMPORTS]\n1=/dev/ttyS9\n"
                  "[PRINTERS]\nDay Book Printer=pdf:/tmp/x\n[INVOICE]\nCOMPLAINT_MAIL=m@x.in\nHome_Region=TAMIL NADU\n");
        Session &s = session();
        QCOMPARE(app::ReadServerSettings(s, dir.path()), QString());
        QCOMPARE(app::ReadInvoiceSettings(s), QString());
        const InstallationSettings &i = s.installation;
        QCOMPARE(i.invoice.uploadPath, QStringLiteral("/srv/up"));
        // An optional holding an empty string is not equal to an empty optional. OFFICE_LINE= is
        // present but empty, while TRACK_WEB stands on a line that begins with ";" and so counts
        // as absent. Comparing plain strings would lose that difference.
        QCOMPARE(i.invoice.officeLine, std::optional<QString>(QString()));
        QCOMPARE(i.invoice.trackWeb, std::optional<QString>());
        QCOMPARE(i.invoice.complaintMail, std::optional<QString>(QStringLiteral("m@x.in")));
        // Home_Region stands under the second [INVOICE] and Upload_Path under the first [invoice],
        // so finding both shows that the two sections were merged regardless of letter case.
        QCOMPARE(i.invoice.homeRegion, QStringLiteral("TAMIL NADU"));
        // The header is written "[ Mass_Booking ]". This reader accepts the blanks inside the
        // brackets, whereas GetIniValue finds nothing under "[ A]".
        QCOMPARE(i.massBooking.rateRegions, QStringLiteral("SOUTH,EAST"));
        QCOMPARE(i.statement.regionalCity, std::optional<QString>());
        QCOMPARE(i.comPorts.value(QStringLiteral("1")), QStringLiteral("/dev/ttyS9"));
        // Printer names are kept under small letters, so a lookup has to use the lowered name:
        // "Day Book Printer" in the file is found as "day book printer".
        QCOMPARE(i.printers.value(QStringLiteral("day book printer")), QStringLiteral("pdf:/tmp/x"));
        // A file that does not exist gives empty settings instead of an error; telling the user
        // about it is left to the start itself.
        QCOMPARE(readInstallationSettings(dir.filePath(QStringLiteral("none.ini"))).comPorts.size(), 0);
    }

    // The server file is there and the branch file is not. The start must stop with exactly one
    // message carrying the full path, and must not leave an empty file behind that would hide the
    // problem the next time.
    void missingSettingsFileIsNamed()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")), "[SERVER]\nPRIMARY_SERVER=p\n");
        ui::MessageCapture cap;
        QVERIFY(!app::RunStart(session(), dir.path()));
        QCOMPARE(cap.messages.size(), 1);
        QVERIFY(cap.last().text.contains(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"))));
    }

    void singleInstance()
    {
        QTemporaryDir dir;
        // The program itself holds the lock, as the release takes no argument, and even a second
        // call from the same process is refused. Each acquire that succeeds needs its release,
        // here also before the temporary folder is removed.
        QVERIFY(app::acquireSingleInstance(dir.path()));
        QVERIFY(!app::acquireSingleInstance(dir.path()));  // a second copy is refused
        app::releaseSingleInstance();
        QVERIFY(app::acquireSingleInstance(dir.path()));
        app::releaseSingleInstance();
    }

    // The folder after --settings is taken when given, without it the one in ZVN_HOME, and
    // /etc/zvn when there is neither. The variable belongs to the whole process, so it is unset
    // again before the default is checked and before later tests run.
    void settingsFolder()
    {
        QCOMPARE(app::settingsFolder({QStringLiteral("x"), QStringLiteral("--settings"), QStringLiteral("/d")}),
                 QStringLiteral("/d"));
        qputenv("ZVN_HOME", "/home/zvn");
        QCOMPARE(app::settingsFolder({QStringLiteral("x")}), QStringLiteral("/home/zvn"));
        qunsetenv("ZVN_HOME");
        QCOMPARE(app::settingsFolder({QStringLiteral("x")}), QStringLiteral("/etc/zvn"));
    }

    void versionPolicy_data()
    {
        QTest::addColumn<QString>("published");  // "-" for no row
        QTest::addColumn<QVariant>("expiry");
        QTest::addColumn<int>("verdict");
        // Has to stay the same date as the one versionPolicy() passes as today, because the expiry
        // dates of the rows are counted from it.
        const QDate today(2026, 12, 16);
        // The verdicts travel as int, so the enum needs no registration as a type of a data
        // column; versionPolicy() casts its result in the same way.
        const auto noCheck = int(app::VersionVerdict::NoCheck), advise = int(app::VersionVerdict::Advise),
                   refuse = int(app::VersionVerdict::Refuse);
        // Equal versions end the check before the expiry date matters: the date here is long past
        // and still there is nothing to say.
        QTest::newRow("same version") << "1.0.38" << QVariant(QDate(2000, 1, 1)) << noCheck;
        QTest::newRow("no row") << "-" << QVariant() << noCheck;
        // The last day itself still counts as allowed. The expiry is midnight at the start of
        // today, which a comparison of date and time would treat as over from 00:00 on; comparing
        // days gives Advise.
        QTest::newRow("older, last day today") << "1.0.39" << QVariant(QDateTime(today, QTime(0, 0))) << advise;
        // Versions are compared for being different, not for their order: 1.0.37 is published, the
        // program is 1.0.38, and the user is still advised. After the last day such a difference
        // refuses the start.
        QTest::newRow("newer, before last day") << "1.0.37" << QVariant(today.addDays(5)) << advise;
        QTest::newRow("day after last day") << "1.0.39" << QVariant(today.addDays(-1)) << refuse;
        QTest::newRow("case differs") << "1.0.38A" << QVariant(today.addDays(-1)) << refuse;
        // The published text is not trimmed: "1.0.38 " with its blank at the end differs from
        // "1.0.38" and leads to Advise.
        QTest::newRow("trailing blank") << "1.0.38 " << QVariant(today) << advise;
    }
    void versionPolicy()
    {
        QFETCH(QString, published);
        QFETCH(QVariant, expiry);
        QFETCH(int, verdict);
        // A missing row has to reach versionVerdict as an empty optional, which is not the same as
        // a row with an empty version text. The "-" in the column stands for it.
        const std::optional<QString> pub = published == QLatin1String("-") ? std::nullopt : std::optional(published);
        QCOMPARE(int(app::versionVerdict(QStringLiteral("1.0.38"), pub, expiry, QDate(2026, 12, 16))), verdict);
    }

    void settingsRows_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QVariant>("remarks");
        QTest::addColumn<QString>("value");    // session value examined
        QTest::addColumn<QString>("expected");
        // Status 0 still gives 1 for this description, while the same status gives 0 for Bulk
        // Booking Print below. The rows do not share one rule for the status.
        QTest::newRow("conditions print, status 0") << "Cash Booking Conditions Print" << false << QVariant() << "cond" << "1";
        // This description is matched in its exact letter case, so small letters leave the flag at
        // 0. "counter booking with manifest" below is accepted in small letters, so the matching
        // differs from row to row.
        QTest::newRow("min rate check small letters") << "cash minimum rate check" << true << QVariant() << "minrate" << "0";
        QTest::newRow("min rate check") << "Cash Minimum Rate Check" << true << QVariant() << "minrate" << "1";
        QTest::newRow("bulk print status 0") << "Bulk Booking Print" << false << QVariant() << "bulkprint" << "0";
        QTest::newRow("with manifest small letters") << "counter booking with manifest" << true << QVariant() << "withmf" << "1";
        QTest::newRow("counter booking status") << "Counter Booking Status" << true << QVariant() << "cbstatus" << "1";
        // The port counts when the description ends in this PC's name, in any letter case, and the
        // status is 1. The number at the start of the remarks is rounded: "2.6 USB" gives 3, and
        // "USB" gives 0. With status 0 or another PC the port keeps its start value 1.
        QTest::newRow("com port, this PC") << "COM PORT-COUNTER1" << true << QVariant("3") << "port" << "3";
        QTest::newRow("com port, rounded") << "COM PORT-counter1" << true << QVariant("2.6 USB") << "port" << "3";
        QTest::newRow("com port, no number") << "COM PORT-counter1" << true << QVariant("USB") << "port" << "0";
        QTest::newRow("com port, status 0") << "COM PORT-counter1" << false << QVariant("3") << "port" << "1";
        QTest::newRow("com port, other PC") << "COM PORT-counter2" << true << QVariant("3") << "port" << "1";
        // The remarks name the branch the setting is for. The session's branch is MO, so "MO"
        // switches it on and "EKM" leaves it off.
        QTest::newRow("cash bulk, main branch") << "Cash Bulk Booking" << true << QVariant("MO") << "cashbulk" << "1";
        QTest::newRow("cash bulk, other branch") << "Cash Bulk Booking" << true << QVariant("EKM") << "cashbulk" << "0";
        QTest::newRow("orvane print this PC") << "orvane print-COUNTER1" << true << QVariant() << "orvprint" << "1";
        // This row can switch the scale off but is no use to another PC: it takes status 0
        // together with remarks naming this host in any letter case. Status 1 or "counter2" leaves
        // the flag at the true it starts with.
        QTest::newRow("weight scale off here") << "WEIGHT SCALE" << false << QVariant("Counter1") << "scale" << "0";
        QTest::newRow("weight scale status 1") << "Weight Scale" << true << QVariant("counter1") << "scale" << "1";
        QTest::newRow("weight scale other PC") << "Weight Scale" << false << QVariant("counter2") << "scale" << "1";
        // Null remarks become the word CUSTOM; other remarks are taken as they are, whatever the
        // status.
        QTest::newRow("volume null") << "VOLUME METRIC WEIGHT" << false << QVariant() << "volume" << "CUSTOM";
        QTest::newRow("volume text") << "volume metric weight" << true << QVariant("L*B*H/5000") << "volume" << "L*B*H/5000";
    }
    void settingsRows()
    {
        QFETCH(QString, description);
        QFETCH(bool, status);
        QFETCH(QVariant, remarks);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Session &s = session();
        s.gstrHostName = QStringLiteral("counter1");  // Linux host names are lower case
        s.gstrComPortKey = QStringLiteral("COM PORT-counter1");
        s.gstrOrvPrintKey = QStringLiteral("Orvane Print-counter1");
        s.gstrBranchCode = QStringLiteral("MO");
        // Port 1 and the scale switched on are the values the "left alone" rows expect back.
        // Changing them here changes what those rows prove.
        s.gintScalePort = 1;
        s.gblnScaleWeight = true;
        app::ApplySettingsRow(s, description, status, remarks);
        // All the fields are turned into text, with flags as "0" or "1", so that one column can
        // name the field to examine. A misspelt name would give an empty string and fail the
        // comparison.
        const QHash<QString, QString> got = {
            {"cond", QString::number(s.gblnCashConditionsPrint)}, {"minrate", QString::number(s.gblnCashMinRateCheck)},
            {"bulkprint", QString::number(s.gblnBulkBookingPrint)}, {"withmf", QString::number(s.gblnCounterBookingWithManifest)},
            {"cbstatus", QString::number(s.gblnCounterBookingStatus)}, {"port", QString::number(s.gintScalePort)},
            {"cashbulk", QString::number(s.gblnCashBulkBooking)}, {"orvprint", QString::number(s.gblnOrvPrint)},
            {"scale", QString::number(s.gblnScaleWeight)}, {"volume", s.gstrVolumetricWeight}};
        QCOMPARE(got.value(value), expected);
    }

    // The whole start on the demo: month from the server date, GST status, connections.
    void startOnDemo_data() { testsupport::addEngineColumn(); }
    void startOnDemo()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QTemporaryDir dir;
        ui::MessageCapture cap;
        QVERIFY(startOn(server.dbServer(), dir));
        QVERIFY2(cap.messages.isEmpty(), qPrintable(cap.texts().join(u'|')));
        Session &s = session();
        // The expected month name is built from the server's clock and not from this PC's, since
        // the two may disagree about the day.
        QCOMPARE(s.gstrMonthDb, db::monthDatabaseName(db::serverNow(gcnStartup()).date()));
        QCOMPARE(s.gstrGstStatus, QStringLiteral("GST"));
        QCOMPARE(s.gstrCompanyName, QStringLiteral("Zevana Couriers Pvt Ltd"));
        QCOMPARE(s.gstrBranchCode, QStringLiteral("MO"));
        QCOMPARE(s.gstrWorkBranchName, QStringLiteral("Main Office Kochi"));
        QVERIFY(s.gblnCounterBookingStatus);
        QVERIFY(s.gblnCashBulkBooking);
        QVERIFY(!s.gblnHeadOffice);
        QCOMPARE(s.gstrComPortKey, QStringLiteral("COM PORT-") + s.gstrHostName);
        QVERIFY(gcnMain().isOpen());
        QCOMPARE(db::databaseOf(gcnMain()), s.gstrMonthDb);
        // The form is yyyy-MM-dd hh:mm:ss: 10 characters for the date, 1 blank and 8 for the time
        // make 19. The pattern below checks the digits and separators.
        QCOMPARE(app::GetServerDateTimeText().size(), 19);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(app::GetServerDateTimeText()).hasMatch());
        // left(12) returns the whole text when it is shorter, so this holds for any time text of
        // at least 12 characters and says nothing about its form.
        QCOMPARE(app::GetServerTimeText().left(12).size(), 12);
    }

    // Databases older than the program (a new schema file since they were made): the
    // start applies what the configuration and the month lack, and uses them.
    void startUpgradesOlderDatabases_data() { testsupport::addEngineColumn(); }
    void startUpgradesOlderDatabases()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QString month = db::monthDatabaseName(QDate::currentDate());
        // Each entry names a database, one of its schema files and the statement that undoes
        // something that file creates. One entry is for the configuration and one for the month,
        // because the start has to upgrade both.
        const struct { QString database, file, drop; } older[] = {
            {db::kConfigDb, QStringLiteral("070_attendance.sql"), QStringLiteral("DROP TABLE tbl_Attendance_Entry")},
            {month, QStringLiteral("363_pincode_bookings_cover.sql"), QStringLiteral("DROP INDEX ix_Invoice_PincodeDay")},
        };
        for (const auto &o : older) {
            QSqlDatabase cn = db::open(QStringLiteral("older"), server.dbServer(), o.database);
            db::exec(cn, o.drop);
            // Dropping the object is not enough: as long as the file stands in schema_version it
            // counts as applied and would not run again. The database name is put in as text
            // because a placeholder can carry values but not names.
            db::exec(cn, QStringLiteral("DELETE FROM %1.schema_version WHERE file = ?").arg(o.database), {o.file});
            QVERIFY(!db::schema::appliedFiles(cn).contains(o.file));
            // The handle is let go before the connection is closed, as Qt expects no live
            // QSqlDatabase copy when a connection is removed. The next round then opens the same
            // name on the other database.
            cn = QSqlDatabase();
            db::close(QStringLiteral("older"));
        }
        QTemporaryDir dir;
        ui::MessageCapture cap;
        QVERIFY(startOn(server.dbServer(), dir));
        QVERIFY2(cap.messages.isEmpty(), qPrintable(cap.texts().join(u'|')));
        QVERIFY(db::schema::appliedFiles(gcnConfig()).contains(older[0].file));
        QVERIFY(db::schema::appliedFiles(gcnMain()).contains(older[1].file));
        // The query works only if the dropped table exists again, and the count of 0 shows it was
        // made anew and empty.
        QCOMPARE(db::scalar(gcnConfig(), QStringLiteral("SELECT COUNT(*) FROM tbl_Attendance_Entry")).toInt(), 0);
        // Up to date: nothing applied twice; a month not made yet is not created.
        QVERIFY(db::schema::upgradeExisting(server.dbServer(), month));
        QVERIFY(!db::schema::upgradeExisting(server.dbServer(), QStringLiteral("RWKJAN99")));
    }

    void updatePolicyAtStart_data()
    {
        testsupport::addEngineColumn();
    }
    void updatePolicyAtStart()
    {
        TEST_SERVER(server);
        server.loadDemo();
        // A connection under its own name, kept open across all the starts below to change the
        // published version between them. cleanup() does not know this name, so the test closes it
        // at its end.
        QSqlDatabase cfg = db::open(QStringLiteral("setupcfg"), server.dbServer(), db::kConfigDb);
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        struct Case { QString ver; QString exp; bool starts; QString message; };
        // The three cases are the verdicts of versionPolicy seen from outside: the same version
        // starts silently even with an old date, another version on its last day starts with an
        // advice, and a day later the start is refused with one message.
        const QList<Case> cases = {
            {QStringLiteral("1.0.38"), yesterday, true, {}},
            {QStringLiteral("1.0.39"), today, true,
             QStringLiteral("UPDATED COUNTER BOOKING Exe is Available. Please Contact Main Office Administrator")},
            {QStringLiteral("1.0.37"), yesterday, false,
             QStringLiteral("Update Your COUNTER BOOKING Exe. Please Contact Your Administrator")},
        };
        for (const Case &c : cases) {
            // The date is stored as midnight of that day, so "today" here also checks that the
            // last day is still allowed after a round trip through the database.
            db::exec(cfg, QStringLiteral("UPDATE VERSION_MASTER SET VER_NO = ?, Exp_Date = ? WHERE SOFT_NAME = 'INVOICE'"),
                     {c.ver, QDateTime(QDate::fromString(c.exp, Qt::ISODate), QTime(0, 0))});
            resetSession();
            QTemporaryDir dir;
            ui::MessageCapture cap;
            QCOMPARE(startOn(server.dbServer(), dir), c.starts);
            QCOMPARE(cap.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        }
        // Without any published version there is nothing to compare, so the start goes through
        // without a message, like the "no row" case of versionPolicy.
        db::exec(cfg, QStringLiteral("DELETE FROM VERSION_MASTER"));
        resetSession();
        QTemporaryDir dir;
        ui::MessageCapture cap;
        QVERIFY(startOn(server.dbServer(), dir));
        QVERIFY(cap.messages.isEmpty());
        cfg = QSqlDatabase();
        db::close(QStringLiteral("setupcfg"));
    }

    void startFailures_data() { testsupport::addEngineColumn(); }
    void startFailures()
    {
        TEST_SERVER(server);
        server.createEmpty({});  // no monthly database at all
        {
            QTemporaryDir dir;
            ui::MessageCapture cap;
            QVERIFY(!startOn(server.dbServer(), dir));
            // No main branch in an empty database: said, and the start goes on to the month.
            QCOMPARE(cap.texts(), (QStringList{QStringLiteral("There is No Main Center Information. Please Contact your Administrator"),
                                               QStringLiteral("Database Not Found. Please Contact Your Administrator.")}));
            QCOMPARE(cap.last().title, QStringLiteral("Database Not Found"));
        }
        // Neither server answers.
        resetSession();
        QTemporaryDir dir;
        // A SQLite setting whose folder does not exist fails at once and needs no network, which
        // makes it a quick way to have a server that does not answer.
        db::ServerSetting gone;
        gone.engine = db::Engine::SQLite;
        gone.folder = dir.filePath(QStringLiteral("no-such-folder"));
        ui::MessageCapture cap;
        QVERIFY(!startOn(gone, dir));
        QCOMPARE(cap.texts(), QStringList{QStringLiteral("SQL Server Stopped. Please Contact Your Administrator and Start the Server.")});
        QCOMPARE(cap.last().title, QStringLiteral("Server Error"));
    }

    // A step that fails on the database names itself and gives the database's text,
    // never the statement.
    void failedStepIsNamed_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("step");
        const QList<std::pair<QString, QString>> cases = {{"CompanyMaster", "Reading the company"},
                                                           {"BranchMaster", "Reading the main branch"},
                                                           {"VERSION_MASTER", "Checking the program version"},
                                                           {"tab_Settings", "Reading the settings rows"}};
        // Each table is combined with both engines, 2 x 4 = 8 rows, so the engine column is
        // written out here. The row name joins the two to tell a failing combination at a glance.
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[table, step] : cases)
                QTest::addRow("%s %s", engine, qPrintable(table)) << QString::fromLatin1(engine) << table << step;
    }
    void failedStepIsNamed()
    {
        QFETCH(QString, table);
        QFETCH(QString, step);
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase cfg = db::open(QStringLiteral("setupcfg"), server.dbServer(), db::kConfigDb);
            // arg() fills both places of %1, giving for example CompanyMaster RENAME TO
            // CompanyMaster_gone. The table is then missing at just the step that reads it, while
            // the steps before it still work.
            db::exec(cfg, QStringLiteral("ALTER TABLE %1 RENAME TO %1_gone").arg(table));
        }
        // Has to come after the block above, whose end destroys the handle that still refers to
        // this connection.
        db::close(QStringLiteral("setupcfg"));
        QTemporaryDir dir;
        ui::MessageCapture cap;
        QVERIFY(!startOn(server.dbServer(), dir));
        QCOMPARE(cap.messages.size(), 1);
        QVERIFY2(cap.last().text.startsWith(QStringLiteral("The program could not start: %1 failed.\n").arg(step)),
                 qPrintable(cap.last().text));
        // Letter case is ignored because PostgreSQL folds unquoted names to small letters, so its
        // error text speaks of companymaster.
        QVERIFY2(cap.last().text.contains(table, Qt::CaseInsensitive), qPrintable(cap.last().text));
        QVERIFY2(!cap.last().text.contains(QLatin1String("SELECT")), qPrintable(cap.last().text));
        QCOMPARE(cap.last().icon, ui::Icon::Critical);
    }

    // A server setting that cannot be read: the log and the message say which key of which
    // file is wrong and what is wrong with it, and never repeat the setting (a secret may
    // stand in it).
    void unreadableServerSettingIsNotRepeated()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")),
                  "[SERVER]\nPRIMARY_SERVER=host=db1 pwd=S3cretW0rd\nALTER_SERVER=pg:host=db2 pwd=S3cretW0rd\n");
        writeFile(dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini")), "[SERVER]\nBRANCH_CODE=MO\nSUB_BRANCH_CODE=MO\n");
        // The folder log does not exist yet in the new temporary folder, so opening the log also
        // has to create the folder.
        const QString logPath = dir.filePath(QStringLiteral("log/tamsell.log"));
        QVERIFY(app::openProgramLog(logPath));
        ui::MessageCapture cap;
        QVERIFY(!app::RunStart(session(), dir.path()));
        app::closeProgramLog();
        // On the screen this looks like any server that does not answer. Which key of which file
        // is at fault is looked for in the log below.
        QCOMPARE(cap.texts(), QStringList{QStringLiteral("SQL Server Stopped. Please Contact Your Administrator and Start the Server.")});
        QFile f(logPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        // Looks for the name pwd as well as the value, so a log line that repeats the setting with
        // just the secret masked would fail too.
        QVERIFY2(!log.contains(QLatin1String("S3cretW0rd")) && !log.contains(QLatin1String("pwd")), qPrintable(log));
        const QString server = dir.filePath(QStringLiteral("QMSERVER.ini"));
        for (const char *key : {"PRIMARY_SERVER", "ALTER_SERVER"})
            QVERIFY2(log.contains(QStringLiteral("The server setting %1 of %2 is not valid: ").arg(QLatin1String(key), server)),
                     qPrintable(log));
    }

    // The program's log: every warning with its day and time, in a file capped at its size
    // (the full file becomes the one before, the older one dropped); the default file is in
    // the user's data folder.
    void programLogFile()
    {
        QTemporaryDir dir;
        // Set just for the question about the default path and unset again, since the variable
        // would otherwise stay in force for the tests that follow.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        QCOMPARE(app::defaultProgramLogPath(), dir.filePath(QStringLiteral("data/tamsell/tamsell.log")));
        qunsetenv("XDG_DATA_HOME");
        const QString path = dir.filePath(QStringLiteral("logs/tamsell.log"));
        QVERIFY(app::openProgramLog(path, 4096));
        QCOMPARE(app::programLogPath(), path);
        // A line takes about 113 bytes with its time and the word warning, so 200 lines make some
        // 22 kB and pass the cap of 4096 several times. That is needed to see an older file
        // dropped and not merely one file set aside.
        for (int i = 0; i < 200; ++i) qWarning("line %03d of the log %s", i, qPrintable(QString(60, u'x')));
        // The second line of a warning is expected indented by four blanks, so that a line
        // starting with a date is always the start of a new entry.
        qWarning("two lines\nin one");
        app::closeProgramLog();
        QVERIFY(app::programLogPath().isEmpty());
        qWarning("not written");
        QFile now(path), before(path + QStringLiteral(".1"));
        QVERIFY(now.open(QIODevice::ReadOnly));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QVERIFY(now.size() < 4096 + 200);
        // The file is set aside once it has reached the cap, so it may exceed it by part of one
        // entry: 36 lines of 113 bytes are 4068, still below, and the 37th brings it to 4181. The
        // 200 bytes leave room for that.
        QVERIFY(before.size() >= 4096 && before.size() < 4096 + 200);
        const QString last = QString::fromUtf8(now.readAll());
        QVERIFY2(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} warning two lines\n    in one\n$"))
                     .match(last).hasMatch(),
                 qPrintable(last.right(200)));
        QVERIFY(QString::fromUtf8(before.readAll()).contains(QLatin1String("warning line ")));
        QVERIFY(!last.contains(QLatin1String("not written")));
        // Just one older file is kept: the next full file replaces the .1 and nothing moves on to
        // a .2.
        QVERIFY(!QFile::exists(path + QStringLiteral(".2")));
    }

    // A start whose server does not answer: the message is the system's own, and the log file
    // holds the step and the reason.
    void serverStoppedReasonInTheLog()
    {
        QTemporaryDir dir;
        db::ServerSetting gone;
        gone.engine = db::Engine::SQLite;
        gone.folder = dir.filePath(QStringLiteral("no-such-folder"));
        // The log has to be open before the start, since the reason is written while the start
        // fails, and closed before the file is read.
        QVERIFY(app::openProgramLog(dir.filePath(QStringLiteral("tamsell.log"))));
        ui::MessageCapture cap;
        QVERIFY(!startOn(gone, dir));
        app::closeProgramLog();
        QCOMPARE(cap.texts(), QStringList{QStringLiteral("SQL Server Stopped. Please Contact Your Administrator and Start the Server.")});
        QFile f(dir.filePath(QStringLiteral("tamsell.log")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        QVERIFY2(log.contains(QStringLiteral("Opening the configuration database failed: Data folder %1 not found.").arg(gone.folder)),
                 qPrintable(log));
    }

    // A branch settings file that names no branch and centre for this PC (empty, garbage,
    // without its [SERVER] section or its keys): the start goes on, and says which file lacks
    // what before any login is refused for it; the login's refusal keeps its words and its
    // log line names the file. A head-office PC needs neither key.
    void branchFileWithoutBranch_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("what");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s empty", engine) << engine << QByteArray() << "the file is empty";
            QByteArray garbage;
            // The same bytes on each run, so a failure can be repeated. As 7919 is odd, 256 steps
            // go through all 256 byte values, and 4096 bytes do so 16 times. Each byte is the one
            // before plus 239 modulo 256, so "[" (91) is followed by 74 and the text [SERVER]
            // cannot come up.
            for (int i = 0; i < 4096; ++i) garbage += char((i * 7919 + 13) % 256);
            QTest::addRow("%s garbage", engine) << engine << garbage << "it has no [SERVER] section";
            QTest::addRow("%s invoice only", engine) << engine << QByteArray("[INVOICE]\nBK_PRINTER_TYPE=LASER\n")
                                                     << "it has no [SERVER] section";
            QTest::addRow("%s no keys", engine) << engine << QByteArray("[SERVER]\nHEAD_OFFICE=0\n")
                                                << "its [SERVER] section gives no BRANCH_CODE and no SUB_BRANCH_CODE";
            QTest::addRow("%s no centre", engine) << engine << QByteArray("[SERVER]\nBRANCH_CODE=MO\n")
                                                  << "its [SERVER] section gives no SUB_BRANCH_CODE";
            // An empty expectation means that no message may appear; the test body ends early for
            // it.
            QTest::addRow("%s head office", engine) << engine << QByteArray("[SERVER]\nHEAD_OFFICE=1\n") << "";
        }
    }
    void branchFileWithoutBranch()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, what);
        TEST_SERVER(server);
        server.loadDemo();
        QTemporaryDir dir;
        setup::writeDemoSettings(dir.path(), server.dbServer(), dir.path() + QStringLiteral("/prints"),
                                 dir.path() + QStringLiteral("/reports"), false);
        const QString file = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        // Replaces just the branch file. The server file of the demo stays, so the start still
        // reaches the database and the missing branch is the one thing wrong.
        writeFile(file, text);
        QVERIFY(app::openProgramLog(dir.filePath(QStringLiteral("tamsell.log"))));
        ui::MessageCapture cap;
        const bool started = app::RunStart(session(), dir.path());
        // Copied before the capture is cleared, so that the messages of the start are kept apart
        // from what the login may add.
        const QList<ui::CapturedMessage> atStart = cap.messages;
        cap.clear();
        // The login needs the configuration connection that a good start leaves open, so it is
        // tried only then. The user and password are to be accepted as such, so that the refusal
        // comes from the missing branch.
        const app::OkStepResult login =
            started ? app::okStep(session(), gcnConfig(), QStringLiteral("CLERK"), QStringLiteral("clerk123"), false, {}) : app::OkStepResult{};
        // Closed before the checks below, because a failing QVERIFY leaves the function at once
        // and would otherwise keep the log open into the next row.
        app::closeProgramLog();
        QVERIFY2(started, qPrintable(cap.texts().join(u'|')));
        const QString said = QStringLiteral("The settings file %1 does not name the branch and centre of this PC: %2.\n").arg(file, what);
        if (what.isEmpty()) {
            QVERIFY(atStart.isEmpty());
            return;
        }
        QCOMPARE(atStart.size(), 1);
        QVERIFY2(atStart.first().text.startsWith(said), qPrintable(atStart.first().text));
        QCOMPARE(atStart.first().title, QStringLiteral("Settings File Error"));
        QCOMPARE(atStart.first().icon, ui::Icon::Warning);
        QVERIFY(!login.ok);
        QCOMPARE(login.message, QStringLiteral("Check Your Login Branch Or Select Correct Collection Centre."));
        QFile f(dir.filePath(QStringLiteral("tamsell.log")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        // The full sentence has to be in the log too, not just on the screen, with the same file
        // path and the same reason.
        QVERIFY2(log.contains(said), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Login refused at OK: user \"CLERK\"")) && log.contains(QStringLiteral("%1 names BRANCH_CODE").arg(file)),
                 qPrintable(log));
    }

    // The primary server down, the alternate answering: no message, and the run stays there.
    void alternateServer_data() { testsupport::addEngineColumn(); }
    void alternateServer()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QTemporaryDir dir;
        setup::writeDemoSettings(dir.path(), server.dbServer(), dir.path() + QStringLiteral("/prints"),
                                 dir.path() + QStringLiteral("/reports"), false);
        // Replaces the demo's server file: the primary points to a SQLite folder that does not
        // exist, and the alternate is the real test server, written in the text form the settings
        // reader understands.
        writeFile(dir.filePath(QStringLiteral("QMSERVER.ini")),
                  "[SERVER]\nPRIMARY_SERVER=sqlite:" + dir.filePath(QStringLiteral("gone")).toUtf8() + "\nALTER_SERVER="
                      + server.dbServer().toString().toUtf8() + "\n");
        ui::MessageCapture cap;
        QVERIFY(app::RunStart(session(), dir.path()));
        QVERIFY(cap.messages.isEmpty());
        // Compared as text, this shows that the main connection opened later in the start also
        // went to the alternate server and did not fall back to the primary.
        QCOMPARE(db::serverOf(gcnMain()).toString(), server.dbServer().toString());
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the output of moc is included right
// after it; it needs the complete class above it.
TAMSELL_TEST(TstStartup)
#include "tst_startup.moc"
