/*
 * Checks the rules behind the booking form's blocks without opening a window: box weights, the
 * sender's mobile number, the consignee's mobile line and the two customer address books. The
 * first three are plain functions fed from data tables, where a row gives the input and the
 * expected refusal or next step. The address books need a database, so customerBooks inserts its
 * own rows and runs the real queries on them.
 */
#include "booking/save/charges.h"
#include "booking/form/consigneeblock.h"
#include "booking/save/lookups.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

class TstBookingBlocks : public QObject {
    Q_OBJECT
private slots:
    // The volumetric step of the entry and the save: refusals in order, then the weights.
    void volumetricStep_data()
    {
        // An empty refusal means the step must succeed. The focus column names the field that goes
        // with a refusal.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<double>("actual");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<double>("volumetric");
        QTest::addColumn<double>("total");
        const QString f5 = QStringLiteral("FORMULA 5000"), f6 = QStringLiteral("FORMULA 6000");
        const QString non = QStringLiteral("Non");
        const QStringList box{QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("30")};
        const QStringList cube{QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7")};
        // The sizes are valid here, so the document type alone causes the refusal.
        QTest::newRow("document") << f5 << QStringLiteral("Doc") << box << "1" << 1.0
                                  << "Select Correct Document Type (Non Document)" << "cboType" << 0.0 << 0.0;
        // Text that isn't a number counts as a missing size.
        QTest::newRow("no width") << f5 << non << QStringList{"50", "abc", "30"} << "1" << 1.0
                                  << "Enter Content Box Width (In Centimeters)" << "txtWidth" << 0.0 << 0.0;
        // All three sizes are unusable, and the length must be the one reported.
        QTest::newRow("no length first") << f5 << non << QStringList{"", "0", ""} << "1" << 1.0
                                         << "Enter Content Box Length (In Centimeters)" << "txtVolume" << 0.0 << 0.0;
        // 50 x 40 x 30 is 60000; divided by 5000 that gives 12, which replaces the actual weight
        // of 10 as the total.
        QTest::newRow("5000") << f5 << non << box << "1" << 10.0 << "" << "" << 12.0 << 12.0;
        // 60000 / 6000 is 10, equal to the actual weight, so the total is 10 as well.
        QTest::newRow("6000 equal") << f6 << non << box << "1" << 10.0 << "" << "" << 10.0 << 10.0;
        // CUSTOM also divides by 5000 here, but when the volumetric weight is the larger one the
        // total is the mean: (10 + 12) / 2 = 11.
        QTest::newRow("custom mean") << "CUSTOM" << non << box << "1" << 10.0 << "" << "" << 12.0 << 11.0;
        // An actual weight of 13 exceeds the volumetric 12, so no mean is taken and the total
        // stays 13.
        QTest::newRow("custom heavier") << "CUSTOM" << non << box << "1" << 13.0 << "" << "" << 12.0 << 13.0;
        // Rounding comes before multiplying: 343 / 5000 is 0.0686, rounded to 0.069 for one piece,
        // and times 3 gives 0.207. Multiplying first would give 0.2058, or 0.206 when rounded.
        QTest::newRow("three pieces") << f5 << non << cube << "3" << 0.1 << "" << "" << 0.207 << 0.207;
        // The pieces text is added up, so "1+2" must give the same weights as "3".
        QTest::newRow("1+2 is three") << f5 << non << cube << "1+2" << 0.1 << "" << "" << 0.207 << 0.207;
    }
    void volumetricStep()
    {
        QFETCH(QString, setting);
        QFETCH(QString, type);
        QFETCH(QStringList, sizes);
        QFETCH(QString, pieces);
        QFETCH(double, actual);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        QFETCH(double, volumetric);
        QFETCH(double, total);
        const charges::VolumetricStep s = charges::volumetricStep(setting, type, sizes[0], sizes[1], sizes[2], pieces, actual);
        // No refusal is turned into an empty string, so one column can serve both outcomes.
        QCOMPARE(s.refusal.value_or(QString()), refusal);
        QCOMPARE(s.focus, focus);
        // The zeros in the refused rows are only fillers; weights are compared just for rows that
        // succeed.
        if (refusal.isEmpty()) {
            QCOMPARE(s.weights.volumetric, volumetric);
            QCOMPARE(s.weights.total, total);
        }
    }

    void mobileNo_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("upi");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty cash") << "" << false << "";
        // A single space counts as empty. An empty number is refused for UPI but accepted for
        // cash, as the row above shows.
        QTest::newRow("empty upi") << " " << true << "Enter 10 digit Mobile No.";
        // Ten characters pass the length test, so zeros and letters get the message about a wrong
        // number, not the one about its length.
        QTest::newRow("zeros") << "0000000000" << false << "Enter Correct Customer Mobile No.";
        QTest::newRow("letters") << "abcdefghij" << false << "Enter Correct Customer Mobile No.";
        // A number that was begun must be long enough even when UPI isn't used.
        QTest::newRow("nine") << "987654321" << false << "Enter 10 digit Mobile No.";
        QTest::newRow("ten") << "9876543210" << true << "";
        // Eleven digits pass here, whereas the consignee's line below refuses them in an SMS city.
        QTest::newRow("eleven") << "98765432101" << false << "";
    }
    void mobileNo()
    {
        QFETCH(QString, mobile);
        QFETCH(bool, upi);
        QFETCH(QString, refusal);
        QCOMPARE(mobileNoRefusal(mobile, upi).value_or(QString()), refusal);
    }

    // The sender of a number (earliest active row, Null lines) and the consignee address
    // book's search (party, pincode prefix, newest first).
    // Enter on the consignee's mobile line: an SMS city asks a "Normal" cash or account
    // booking for ten digits (an empty line asks first); its other modes and types go to the
    // address book whatever the line holds; elsewhere an empty line goes to line 1 and any
    // ten characters (the apostrophe too) to the address book.
    void consigneeMobileLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("refusal");
        using N = MobileLineEnter::Next;
        const QString paid = QStringLiteral("Paid"), acct = QStringLiteral("Acct. Party"), ioc = QStringLiteral("I.O.C.");
        const QString normal = QStringLiteral("Normal");
        const QString ten = QStringLiteral("Enter 10 Digits Mobile No."), digits = QStringLiteral("Enter Mobile No. (10 digits)");
        auto row = [](const char *name, const QString &line, bool sms, const QString &mode, const QString &type, N next,
                      const QString &refusal = {}) {
            // The enum travels through the data table as an int and is compared as an int in the
            // test.
            QTest::newRow(name) << line << sms << mode << type << int(next) << refusal;
        };
        row("sms paid: empty asks", QStringLiteral("   "), true, paid, normal, N::Ask);
        row("sms account: empty asks", QString(), true, acct, normal, N::Ask);
        row("sms paid: nine digits", QStringLiteral("944701111"), true, paid, normal, N::Refused, ten);
        row("sms paid: eleven digits", QStringLiteral("94470111112"), true, paid, normal, N::Refused, ten);
        // Ten characters long but not all digits, so the length is accepted and the second message
        // appears.
        row("sms paid: apostrophe", QStringLiteral("944701111'"), true, paid, normal, N::Refused, digits);
        // The outer spaces are dropped before counting, which leaves exactly ten digits.
        row("sms paid: ten digits", QStringLiteral(" 9447011111 "), true, paid, normal, N::AddressHelp);
        row("sms I.O.C.: empty looks up", QString(), true, ioc, normal, N::AddressHelp);
        // The same nine digits are refused for "Paid" above and for I.O.C. outside an SMS city
        // below; only the pair of SMS city and I.O.C. lets them through.
        row("sms I.O.C.: nine digits looks up", QStringLiteral("944701111"), true, ioc, normal, N::AddressHelp);
        row("sms other type: looks up", QString(), true, paid, QStringLiteral("Concession"), N::AddressHelp);
        row("elsewhere: empty to line 1", QString(), false, paid, normal, N::LineOne);
        row("elsewhere: nine digits", QStringLiteral("944701111"), false, ioc, normal, N::Refused, ten);
        // Outside an SMS city only the length is checked, so the line that was refused above for
        // its apostrophe goes on to the address book.
        row("elsewhere: apostrophe looks up", QStringLiteral("944701111'"), false, paid, normal, N::AddressHelp);
    }
    void consigneeMobileLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, sms);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(int, next);
        QFETCH(QString, refusal);
        const MobileLineEnter verdict = consigneeMobileEnter(line, sms, mode, type);
        QCOMPARE(int(verdict.next), next);
        QCOMPARE(verdict.refusal, refusal);
    }

    void customerBooks_data() { testsupport::addEngineColumn(); }
    void customerBooks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        const QString mobile = QStringLiteral("9811122233");
        // LATER is inserted first and GONE is the oldest but inactive. Only a query that both
        // skips inactive rows and sorts by creation time arrives at FIRST.
        db::exec(config, QStringLiteral("INSERT INTO TBL_CUSTOMER_MASTER (MOBILENO, Customer_Name, Address1, ACTIVE_STATUS,"
                                        " CREATE_DATETIME) VALUES (?, 'LATER', 'X', 1, '2026-02-01 00:00:00'),"
                                        " (?, 'GONE', 'Y', 0, '2025-01-01 00:00:00'),"
                                        " (?, 'FIRST', 'MG ROAD', 1, '2026-01-01 00:00:00')"),
                 {mobile, mobile, mobile});
        // The spaces around the number must not prevent the match.
        const auto sender = SenderByMobile(config, QStringLiteral(" 9811122233 "));
        QVERIFY(sender);
        const auto lines = senderLines(sender, mobile);
        QCOMPARE(*lines[0], QStringLiteral("FIRST"));
        QCOMPARE(*lines[1], QStringLiteral("MG ROAD"));
        // The insert gave no value for the remaining address lines, and such Null lines come out
        // as "-". The last line is the mobile number itself.
        QCOMPARE(*lines[2], QStringLiteral("-"));
        QCOMPARE(*lines[3], QStringLiteral("-"));
        QCOMPARE(*lines[4], mobile);
        const auto unknown = senderLines(SenderByMobile(config, QStringLiteral("9000000000")), QStringLiteral("9000000000"));
        // With no sender found, the name and address lines stay unset instead of becoming "-",
        // while the number typed is still handed back.
        QVERIFY(!unknown[0] && !unknown[3]);
        QCOMPARE(*unknown[4], QStringLiteral("9000000000"));

        // The rows differ in city, pincode, party and date, so each search below can go wrong in a
        // visible way if one condition is dropped.
        db::exec(config, QStringLiteral("INSERT INTO TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, PINCODE, Party_Code, Address1,"
                                        " Address2, Address3, CREATE_DATETIME) VALUES"
                                        " (?, 'MAA', '600001', '', 'OLD', 'A', 'B', '2026-01-01 00:00:00'),"
                                        " (?, 'MAA', '600017', '', 'NEW', 'A', 'B', '2026-03-01 00:00:00'),"
                                        " (?, 'MAA', '600001', 'P1', 'PARTY', 'A', 'B', '2026-02-01 00:00:00'),"
                                        " (?, 'BOM', '400001', '', 'ELSEWHERE', 'A', 'B', '2026-02-01 00:00:00')"),
                 {mobile, mobile, mobile, mobile});
        // Runs the statement and values that ConsigneeBlock builds, so the SQL itself is tested on
        // the engine in use. Column 0 of the result is compared with the Address1 values inserted
        // above.
        auto firstLines = [&](const ConsigneeKeys &k) {
            const common::LookupQuery q = ConsigneeBlock::query(k);
            QSqlQuery rows = db::exec(config, q.statement(), q.values);
            QStringList out;
            while (rows.next()) out << rows.value(0).toString();
            return out;
        };
        // An empty party finds only rows without a party, so PARTY is left out. NEW from March
        // comes before OLD from January. The extra parentheses keep the macro from splitting the
        // list at its comma.
        QCOMPARE(firstLines({mobile, QStringLiteral("MAA"), QString(), QString()}), (QStringList{"NEW", "OLD"}));
        QCOMPARE(firstLines({mobile, QStringLiteral("MAA"), QStringLiteral("P1"), QString()}), QStringList{"PARTY"});
        // The prefix 60000 fits 600001 but not 600017, which drops NEW. PARTY has a fitting
        // pincode too but stays out because of its party code.
        QCOMPARE(firstLines({mobile, QStringLiteral("MAA"), QString(), QStringLiteral("60000")}), QStringList{"OLD"});
    }
};

TAMSELL_TEST(TstBookingBlocks)
#include "tst_bookingblocks.moc"
