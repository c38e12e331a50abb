/*
 * Runs the weight-entry procedures against a database loaded with demo data and checks both what
 * they return and the rows they leave behind. A test builds a Fixture, inserts bookings by SQL,
 * passes them through the reference or branch check and hands the checked booking to the save.
 * Prints are collected as text lines, and a step is made to fail by renaming a table it needs for
 * the length of a scope. The expected values lean on the demo's parties, cities and number stock,
 * such as MO001 being a single-POD party. Steps inside a test build on each other, since numbers,
 * packets and marks left by one call decide the result of the next.
 */
#include "data/database.h"
#include "data/procedures/bulkbooking.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/tariffs.h"
#include "manifest/core/weightentry.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace manifest::weight;

namespace {

// Ties a loaded demo database to its two open connections. The demo is loaded before the
// connections are opened, and the day is read last because it needs the main connection.
struct Fixture {
    testsupport::Connections cn;
    // The database's own day, used for booking dates and passed to the checks. The PC's day is a
    // separate value, carried by station().
    QDate serverDay;
    explicit Fixture(testsupport::TestServer &server)
    {
        server.loadDemo();
        cn = testsupport::openBoth(server.dbServer());
        serverDay = db::serverNow(cn.main).date();
    }
    // Reads a NULL as 0, because a null QVariant converts to 0. That suits counts and status
    // marks; where NULL must be told from 0, as for an app booking without a consignment number,
    // use cell() and isNull().
    int count(const QString &sql, const QVariantList &v = {}) const { return db::scalar(cn.main, sql, v).toInt(); }
    QVariant cell(const QString &sql, const QVariantList &v = {}) const { return db::scalar(cn.main, sql, v); }

    // An app booking with its manifest destination.
    void app(const QString &ref, const QString &party, int pieces, const QString &type = QStringLiteral("Normal"),
             const QString &mfCity = QStringLiteral("BLR"), int dayOffset = 0, int booked = 1, int manifested = 0,
             int cancelled = 0) const
    {
        // Only BookingDate moves with dayOffset; EntryDate stays at 08:00 of the server's day.
        // MF_CityCode decides the packet's destination and is separate from the fixed CityCode
        // 'COK'. The fixed region 'KERALA' must match the one used for the expected amount in
        // pieceSave().
        db::exec(cn.main,
                 QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, Destination, CityCode, Region, FromAddress1, PartyCode,"
                                " Pieces, TransactionMode, DocumentType, BOOKING_TYPE, MF_CityCode, MF_CityNAME, BookingStatus, MF_Status,"
                                " CancelStatus, CreateUser, EntryDate, BookingTime) VALUES (?, ?, 'KOCHI', 'COK', 'KERALA', 'SENDER', ?, ?,"
                                " 'Acct. Party', 'Non', ?, ?, 'CITY', ?, ?, ?, 'APP', ?, '08:00:00')"),
                 {ref, serverDay.addDays(dayOffset), party, pieces, type, mfCity, booked, manifested, cancelled,
                  QDateTime(serverDay, QTime(8, 0))});
    }
    // The host ends up as MachineID on the packet rows, so the 'WEIGH-1' in the queries below has
    // to stay equal to this default.
    Station station(const QString &host = QStringLiteral("WEIGH-1")) const
    {
        // The date is the PC's, and packets are opened and closed by it. Manifest rows inserted by
        // hand therefore use st.pcDate and not serverDay. The clock time is fixed so that a result
        // does not depend on when the test runs.
        return {QStringLiteral("CLERK"), host, QStringLiteral("MO"), QStringLiteral("RWK"), QDate::currentDate(), QTime(10, 0), true};
    }
    // Returns the booking without looking at the verdict, so the caller must have set up a
    // reference that passes. The answer goes to the manifested question and defaults to No; a
    // booking that is already manifested needs true here.
    AppBooking accepted(const QString &ref, bool *addPieces = nullptr, bool answer = false) const
    {
        const RefCheck c = CheckRefNo(cn.main, ref, serverDay, [answer](const QString &) { return answer; });
        if (addPieces) *addPieces = c.addPieces;
        return c.booking;
    }
};

// What a save printed, in order.
struct PrintLog {
    QStringList lines;
    // The callbacks hold a pointer to this log, so the log must outlive the save they are passed
    // to.
    AppPrints prints()
    {
        // The callbacks are matched by position: POD, single label, all labels. Each writes a
        // differently worded line, so one list comparison checks the kind, the number and the
        // order of the prints together.
        return {[this](qint64 n, const QString &) { lines << QStringLiteral("pod %1").arg(n); },
                [this](qint64 n, int serial) { lines << QStringLiteral("label %1/%2").arg(n).arg(serial); },
                [this](const QString &ref) { lines << QStringLiteral("all labels ") + ref; }};
    }
};

// Makes statements on one table fail for the length of a scope. The destructor renames the table
// back even when an exception leaves the scope, so checks that read the table belong after the
// closing brace.
struct RenamedTable {
    QSqlDatabase cn;
    QString table;
    RenamedTable(QSqlDatabase c, const QString &t) : cn(c), table(t)
    {
        // A table name cannot be a bound value, so it goes into the SQL text. QString::arg fills
        // both %1 places with the same name: Invoice becomes Invoice_away.
        db::exec(cn, QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(table));
    }
    ~RenamedTable() { db::exec(cn, QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(table)); }
};

}  // namespace

// Qt Test runs a test slot once for each row its _data slot adds. The Fixture is built inside the
// test slot, so the demo is loaded again for each row and the expected counts do not add up across
// rows.
class TstWeightEntry : public QObject {
    Q_OBJECT
private slots:
    // The reference check's refusals in their order, the date window and the manifested
    // question; an accepted booking shows its POD type and the pieces weighed.
    void reference_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("booked");
        QTest::addColumn<int>("manifested");
        QTest::addColumn<int>("cancelled");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("message");
        // Just the start of the message, because the booking date follows it. reference() compares
        // by prefix for this reason and checks the full text separately for the row two days back.
        const QString old = QStringLiteral("This Ref No. Booking Date is ");
        const QString notBooked = QStringLiteral("This Ref. No is Not Booked. Kindly check the Ref. No.");
        const QString cancelled = QStringLiteral("This Ref. No is Cancelled. Kindly contact Operation Manager.");
        for (const char *e : {"sqlite", "postgres"}) {
            const QString engine = QString::fromLatin1(e);
            QTest::addRow("%s: today", e) << engine << 0 << 1 << 0 << 0 << false << int(RefVerdict::Accepted) << QString();
            QTest::addRow("%s: yesterday", e) << engine << -1 << 1 << 0 << 0 << false << int(RefVerdict::Accepted) << QString();
            QTest::addRow("%s: tomorrow", e) << engine << 1 << 1 << 0 << 0 << false << int(RefVerdict::Accepted) << QString();
            // Every reason to refuse holds here at once: too old, not booked, manifested and
            // cancelled. TooOld must win, which fixes the date window as the first check.
            QTest::addRow("%s: two days, also cancelled", e) << engine << -2 << 0 << 1 << 1 << true << int(RefVerdict::TooOld) << old;
            // Inside the date window, but not booked, manifested and cancelled. NotBooked must
            // come before both the manifested question and the cancel check.
            QTest::addRow("%s: not booked, also cancelled", e) << engine << 0 << 0 << 1 << 1 << true << int(RefVerdict::NotBooked) << notBooked;
            // The booking is cancelled too, yet answering No ends the check as Declined. With the
            // next row, where Yes leads on to Cancelled, this fixes the question ahead of the
            // cancel check.
            QTest::addRow("%s: manifested, No", e) << engine << 0 << 1 << 1 << 1 << false << int(RefVerdict::Declined) << QString();
            QTest::addRow("%s: manifested, Yes, cancelled", e) << engine << 0 << 1 << 1 << 1 << true << int(RefVerdict::Cancelled) << cancelled;
            QTest::addRow("%s: manifested, Yes", e) << engine << 0 << 1 << 1 << 0 << true << int(RefVerdict::Accepted) << QString();
            QTest::addRow("%s: cancelled", e) << engine << 0 << 1 << 0 << 1 << false << int(RefVerdict::Cancelled) << cancelled;
        }
    }
    void reference()
    {
        QFETCH(int, dayOffset);
        QFETCH(int, booked);
        QFETCH(int, manifested);
        QFETCH(int, cancelled);
        QFETCH(bool, answer);
        QFETCH(int, verdict);
        QFETCH(QString, message);
        TEST_SERVER(server);
        Fixture f(server);
        f.app(QStringLiteral("REF1"), QStringLiteral("MO003"), 2, QStringLiteral("COD"), QStringLiteral("BLR"), dayOffset, booked,
              manifested, cancelled);
        QStringList asked;
        // The reference was stored as REF1 and is scanned here in lower case with spaces around
        // it, so the check has to trim it and ignore its case.
        const RefCheck c = CheckRefNo(f.cn.main, QStringLiteral("  ref1 "), f.serverDay, [&](const QString &m) {
            asked << m;
            return answer;
        });
        QCOMPARE(int(c.verdict), verdict);
        QVERIFY2(c.message.startsWith(message), qPrintable(c.message));
        // The question is put once, and just for a manifested booking that has passed the date and
        // booked checks. For the row two days back, manifested is 1 but dayOffset is -2, so
        // nothing may be asked.
        QCOMPARE(asked.size(), manifested == 1 && dayOffset >= -1 && booked == 1 ? 1 : 0);
        // Follows the answer and not the verdict: for "manifested, Yes, cancelled" the flag is
        // true although the booking is refused. A caller has to look at the verdict before it uses
        // addPieces.
        QCOMPARE(c.addPieces, asked.size() == 1 && answer);
        if (c.verdict == RefVerdict::Accepted) {
            QCOMPARE(c.booking.podType, kMultiplePod);  // MO003 has no set-party row
            // Weighed pieces are counted from piece rows and not taken from the manifested mark.
            // The "manifested, Yes" row has the mark set but no piece rows, so it gives 0 as well.
            QCOMPARE(c.booking.weighed, 0);
            QCOMPARE(c.booking.pieces, 2);
            QCOMPARE(c.booking.mfCityCode, QStringLiteral("BLR"));
        }
        // The date in the message uses English month names whatever the machine's locale, so the
        // expected text is built with an explicit English locale.
        if (dayOffset == -2)
            QCOMPARE(c.message, QStringLiteral("This Ref No. Booking Date is %1. Kindly Check Booking Date")
                                    .arg(QLocale(QLocale::English).toString(f.serverDay.addDays(-2), QStringLiteral("dd-MMM-yyyy"))));
        // A reference with no row at all gets a different text from a row whose BookingStatus is
        // 0. The question callback can be left empty because a missing booking ends the check
        // before anything is asked.
        QCOMPARE(CheckRefNo(f.cn.main, QStringLiteral("NOSUCH"), f.serverDay, {}).message,
                 QStringLiteral("This Ref. No. is not Booked. Kindly Contact Booking Staff"));
    }

    // "Single POD-SI": one number, the Invoice row with the first piece, a label per piece,
    // the POD and the packet (total weight) after the last. Other POD types: a number,
    // Invoice row, packet row, POD and label per piece. "Orvane": never in a packet.
    void pieceSave_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("type");
        for (const char *e : {"sqlite", "postgres"}) {
            const QString engine = QString::fromLatin1(e);
            QTest::addRow("%s: Single POD-SI", e) << engine << "MO001" << "Normal";
            QTest::addRow("%s: Multiple POD-MI", e) << engine << "MO002" << "Normal";
            // Although its name ends in SI like the single type, this POD type differs from
            // kSinglePod and takes the path with one number for each piece.
            QTest::addRow("%s: Mulitple POD-SI", e) << engine << "MO004" << "Normal";
            QTest::addRow("%s: Single POD-SI, Orvane", e) << engine << "MO001" << "Orvane";
            QTest::addRow("%s: no party row, Orvane", e) << engine << "MO003" << "Orvane";
        }
    }
    void pieceSave()
    {
        QFETCH(QString, party);
        QFETCH(QString, type);
        TEST_SERVER(server);
        Fixture f(server);
        f.app(QStringLiteral("REF2"), party, 3, type);
        // The one checked booking is reused for all three saves. Its own weighed count stays at 0
        // while the results report 1, 2 and 3, so the save must count the pieces in the database
        // and not trust the booking it is given.
        const AppBooking b = f.accepted(QStringLiteral("REF2"));
        const bool single = party == QLatin1String("MO001");
        const bool orvane = type == QLatin1String("Orvane");
        QCOMPARE(b.podType == kSinglePod, single);
        PrintLog log;
        QList<qint64> numbers;
        QStringList expected;
        // Different weights keep the first piece apart from the total: the Invoice row must show
        // 2.0 and the packet row 2 + 3 + 4 = 9. Equal weights could hide a mix-up between the
        // pieces.
        const double weights[] = {2.0, 3.0, 4.0};
        for (int i = 0; i < 3; ++i) {
            const PieceSave s = saveAppsPiece(f.cn.main, f.cn.config, b, weights[i], false, f.station(), log.prints());
            QVERIFY(s.refusal.isEmpty());
            QVERIFY(s.written);
            QCOMPARE(s.weighed, i + 1);
            QCOMPARE(s.complete, i == 2);
            QVERIFY2(s.notices.isEmpty(), qPrintable(s.notices.join(u'|')));
            numbers << s.consignNo;
            // The two paths print in opposite order. A single-POD booking gets a label for each
            // piece and its POD after the last one; the others get the POD before the label. The
            // label's serial runs over the whole reference, so the third piece is serial 3 even
            // when it has its own number.
            if (single) {
                expected << QStringLiteral("label %1/%2").arg(s.consignNo).arg(i + 1);
                if (i == 2) expected << QStringLiteral("pod %1").arg(s.consignNo);
            } else {
                expected << QStringLiteral("pod %1").arg(s.consignNo) << QStringLiteral("label %1/%2").arg(s.consignNo).arg(i + 1);
            }
            // Tells whether this very save filed a packet row. A single-POD booking waits for its
            // last piece, the others file each piece at once, and Orvane files none.
            QCOMPARE(s.manifested, !orvane && (!single || i == 2));
            // The mark on the app booking means that all its pieces are weighed. It is set with
            // the third piece for Orvane too, although Orvane gets no packet row, so it does not
            // prove that a packet holds the booking.
            QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM Apps_Invoice WHERE REF_NO = 'REF2'")), i == 2 ? 1 : 0);
        }
        QCOMPARE(log.lines, expected);
        // When each piece has its own number, the app booking keeps the first one and later pieces
        // must not overwrite it.
        QCOMPARE(f.cell(QStringLiteral("SELECT ConsignmentNo FROM Apps_Invoice WHERE REF_NO = 'REF2'")).toLongLong(), numbers[0]);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(DISTINCT Consign_No) FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = 'REF2'")),
                 single ? 1 : 3);
        // Works out the expected amount with the tariff function itself, so a change to the demo's
        // rates does not break the test. What is checked is that the save passes the right party,
        // region, weight and date, and rounds the result.
        const auto amount = [&](double kg) {
            return tariff::roundMoney(db::proc::UDF_Get_Party_Amount(f.cn.main, party, QStringLiteral("KERALA"), kg,
                                                                     QDateTime(f.serverDay, QTime(0, 0)), {}, {})
                                          .toDouble());
        };
        if (single) {
            QCOMPARE(numbers[1], numbers[0]);
            const auto row = db::firstRow(f.cn.main, QStringLiteral("SELECT Weight, Pieces, Amount, Booked_Branch, Pincode, Weight_Type"
                                                                    " FROM Invoice WHERE ConsignmentNo = ?"),
                                          {numbers[0]});
            QVERIFY(row);
            // The Invoice row is written with the first piece and keeps that piece's weight of
            // 2.0, with the amount worked out on it. The Pieces column already holds the full
            // booked count of 3. The total weight is found on the packet row.
            QCOMPARE(row->value(0).toDouble(), 2.0);
            QCOMPARE(row->value(1).toString(), QStringLiteral("3"));
            QCOMPARE(row->value(2).toDouble(), amount(2.0));
            QCOMPARE(row->value(3).toString(), QStringLiteral("HO"));
            QCOMPARE(row->value(4).toInt(), 0);
            QCOMPARE(row->value(5).toString(), QStringLiteral("Automatic"));
        } else {
            for (int i = 0; i < 3; ++i) {
                // Compares neighbours only; that the first and third numbers differ as well
                // follows from the count of three distinct numbers above.
                QVERIFY(i == 0 || numbers[i] != numbers[i - 1]);
                QCOMPARE(f.cell(QStringLiteral("SELECT Pieces FROM Invoice WHERE ConsignmentNo = ?"), {numbers[i]}).toString(),
                         QStringLiteral("1"));
                QCOMPARE(f.cell(QStringLiteral("SELECT Amount FROM Invoice WHERE ConsignmentNo = ?"), {numbers[i]}).toDouble(),
                         amount(weights[i]));
            }
        }
        // The packet rows: "HOTC" rows of this machine's packet of the manifest destination.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE MachineID = 'WEIGH-1'")), orvane ? 0 : single ? 1 : 3);
        if (!orvane && single) {
            const auto m = db::firstRow(f.cn.main, QStringLiteral("SELECT Weight, Remarks, ManifestMode, ManifestType, Destination FROM Manifest"
                                                                  " WHERE ConsignmentNo = ?"),
                                        {numbers[0]});
            QCOMPARE(m->value(0).toDouble(), 9.0);
            // The number after the dash is the booking's piece count. It has to change when pieces
            // are added later, which addedPieces() checks.
            QCOMPARE(m->value(1).toString(), QStringLiteral("HOTC-3"));
            QCOMPARE(m->value(2).toString(), QStringLiteral("HOTC"));
            QCOMPARE(m->value(3).toString(), QStringLiteral("HOTC"));
            QCOMPARE(m->value(4).toString(), QStringLiteral("BLR"));
            QCOMPARE(f.cell(QStringLiteral("SELECT WeightType FROM TBL_MANIFEST_WEIGHT_DET WHERE ConsignmentNo = ?"), {numbers[0]}).toString(),
                     QStringLiteral("Automatic"));
        }
    }

    // A piece's number, piece row, Invoice row and app-booking marks stand together: no
    // number, no app booking or a failing write leaves nothing; a failing packet (its savepoint rolled
    // back, its row with it) keeps the booking and says which step failed. Blank reference and zero weight are refused.
    void pieceSaveAllOrNothing_data() { testsupport::addEngineColumn(); }
    void pieceSaveAllOrNothing()
    {
        TEST_SERVER(server);
        Fixture f(server);
        f.app(QStringLiteral("REF3"), QStringLiteral("MO002"), 2);
        const AppBooking b = f.accepted(QStringLiteral("REF3"));
        // Looks at the piece rows and at the number on the app booking. Invoice rows are compared
        // separately against a count taken beforehand, since a lost save has no number to look
        // them up by.
        const auto nothingWritten = [&] {
            return f.count(QStringLiteral("SELECT COUNT(*) FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = 'REF3'")) == 0
                && f.cell(QStringLiteral("SELECT ConsignmentNo FROM Apps_Invoice WHERE REF_NO = 'REF3'")).isNull();
        };
        QCOMPARE(saveAppsPiece(f.cn.main, f.cn.config, b, 0, false, f.station()).refusal, QStringLiteral("Enter Parcels Weight"));
        AppBooking blank = b;
        blank.refNo = QStringLiteral("  ");
        // A reference of spaces counts as blank. The weight is 1 here so that the weight refusal
        // cannot be the one that answers.
        QCOMPARE(saveAppsPiece(f.cn.main, f.cn.config, blank, 1, false, f.station()).refusal, QStringLiteral("Enter Ref. No"));

        const int invoices = f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice"));
        {
            RenamedTable away(f.cn.main, QStringLiteral("Invoice"));
            // A failing write comes out as a DbError, while a rule that says no comes back in the
            // refusal text with written left false. Callers have to handle both ways.
            QVERIFY_THROWS_EXCEPTION(db::DbError, saveAppsPiece(f.cn.main, f.cn.config, b, 1.5, false, f.station()));
        }
        QVERIFY(nothingWritten());

        // The app booking gone since its check: refused as not booked, nothing written.
        AppBooking gone = b;
        // Copying a checked booking under an unknown reference stands for a row deleted between
        // the check and the save. The save has to look the booking up again and cannot rely on the
        // earlier check.
        gone.refNo = QStringLiteral("REF404");
        const PieceSave notBooked = saveAppsPiece(f.cn.main, f.cn.config, gone, 1.5, false, f.station());
        QVERIFY(!notBooked.written);
        QCOMPARE(notBooked.refusal, QStringLiteral("This Ref. No. is not Booked. Kindly Contact Booking Staff"));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), invoices);

        // The stock used up: a message, nothing written.
        db::exec(f.cn.config, QStringLiteral("UPDATE APPS_INVOICENO_MASTER SET ActiveStatus = 0 WHERE BOOKING_TYPE = 'APPS-BOOKING'"));
        // A used-up stock reaches the caller as a refusal text and not as an exception, although
        // nextAppsConsignNo() itself throws, as appNumbers() shows.
        const PieceSave none = saveAppsPiece(f.cn.main, f.cn.config, b, 1.5, false, f.station());
        QVERIFY(!none.written);
        QVERIFY(none.refusal.contains(QStringLiteral("No consignment number")));
        QVERIFY(nothingWritten());
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), invoices);
        // Puts the stock back in use; without this, the saves below would be refused for want of a
        // number before they reach the failures they are meant to meet.
        db::exec(f.cn.config, QStringLiteral("UPDATE APPS_INVOICENO_MASTER SET ActiveStatus = 1 WHERE BOOKING_TYPE = 'APPS-BOOKING'"));

        // The piece's Invoice row refused after its packet row was written: nothing stands,
        // the packet row neither.
        const int packets = f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest"));
        const bool lite = db::isSqlite(f.cn.main);
        // Each engine gets its own way to refuse a weight above 9. On PostgreSQL, NOT VALID skips
        // the check of rows already in the table, which could otherwise stop the constraint from
        // being added, yet it still applies to new rows. The 9.5 saved next trips either rule,
        // while the 1.5 used elsewhere would pass.
        db::exec(f.cn.main, lite ? QStringLiteral("CREATE TEMP TRIGGER refuse_heavy BEFORE INSERT ON Invoice WHEN NEW.Weight > 9"
                                                  " BEGIN SELECT RAISE(ABORT, 'too heavy'); END")
                                 : QStringLiteral("ALTER TABLE Invoice ADD CONSTRAINT refuse_heavy CHECK (Weight <= 9) NOT VALID"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveAppsPiece(f.cn.main, f.cn.config, b, 9.5, false, f.station()));
        // Taken away again straight after use, so that the rule does not reach into the steps that
        // follow.
        db::exec(f.cn.main, lite ? QStringLiteral("DROP TRIGGER refuse_heavy") : QStringLiteral("ALTER TABLE Invoice DROP CONSTRAINT refuse_heavy"));
        QVERIFY(nothingWritten());
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest")), packets);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), invoices);

        // The packet fails after its row was written: the booking stands without it, the
        // step is named.
        PieceSave s;
        {
            // Without this table the packet step fails, but the Invoice and piece rows do not
            // depend on it. The result is declared outside the scope so that it can be checked
            // once the table is back.
            RenamedTable away(f.cn.main, QStringLiteral("TBL_MANIFEST_WEIGHT_DET"));
            s = saveAppsPiece(f.cn.main, f.cn.config, b, 1.5, false, f.station());
        }
        QVERIFY(s.written);
        QCOMPARE(s.notices.size(), 1);
        QVERIFY2(s.notices[0].startsWith(QStringLiteral("Booking %1 saved; the manifest failed").arg(s.consignNo)), qPrintable(s.notices[0]));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {s.consignNo}), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = ?"), {s.consignNo}), 0);

        // The piece completes its packet and the packet's numbering fails: the packet row
        // goes with it, the booking stands.
        db::exec(f.cn.main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('ONE', 'ONE A PACKET', 1)"));
        // City ONE closes its packet at one consignment, so this single piece both opens and fills
        // the packet and the save goes straight on to numbering it.
        f.app(QStringLiteral("REF9"), QStringLiteral("MO002"), 1, QStringLiteral("Normal"), QStringLiteral("ONE"));
        const AppBooking one = f.accepted(QStringLiteral("REF9"));
        PieceSave closing;
        {
            // The number range is in the config database while the packet row is in the main one.
            // A failure on one connection must therefore still undo the row written on the other.
            RenamedTable away(f.cn.config, QStringLiteral("TBL_MANIFEST_NO_RANGE"));
            closing = saveAppsPiece(f.cn.main, f.cn.config, one, 1.5, false, f.station());
        }
        QVERIFY(closing.written);
        // value(0) gives an empty string when there is no notice, where an index would be out of
        // range. The test then fails with the joined notices as its message.
        QVERIFY2(closing.notices.value(0).startsWith(QStringLiteral("Booking %1 saved; the manifest failed").arg(closing.consignNo)),
                 qPrintable(closing.notices.join(u'|')));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {closing.consignNo}), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = ?"), {closing.consignNo}), 0);
        // Its one piece: the app booking has its number and is complete.
        QCOMPARE(f.cell(QStringLiteral("SELECT ConsignmentNo FROM Apps_Invoice WHERE REF_NO = 'REF9'")).toLongLong(), closing.consignNo);
        // The booking counts as complete although its packet failed and no Manifest row exists for
        // it.
        QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM Apps_Invoice WHERE REF_NO = 'REF9'")), 1);
    }

    // Pieces added to a manifested "Single POD-SI" booking after its count was raised:
    // Invoice pieces, the packet row's remark and its new total weight, every label and
    // the POD again; the set-pieces log counts the correction.
    void addedPieces_data() { testsupport::addEngineColumn(); }
    void addedPieces()
    {
        TEST_SERVER(server);
        Fixture f(server);
        f.app(QStringLiteral("REF4"), QStringLiteral("MO001"), 2, QStringLiteral("Normal"), QStringLiteral("KTM"));
        AppBooking b = f.accepted(QStringLiteral("REF4"));
        qint64 n = 0;
        // Both saves return the same number for a single-POD party, so keeping the last one is
        // enough. The second of two pieces also sets the manifested mark, which the question
        // further down depends on.
        for (double kg : {1.0, 2.0}) n = saveAppsPiece(f.cn.main, f.cn.config, b, kg, false, f.station()).consignNo;
        QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM Apps_Invoice WHERE REF_NO = 'REF4'")), 1);

        const auto ref = setPiecesReference(f.cn.main, QStringLiteral(" REF4 "));
        QVERIFY(ref);
        QCOMPARE(ref->weighed, 2);
        QCOMPARE(ref->consignNo, n);
        const CorrectionCount before = ShowCorrectionCount(f.cn.main, f.serverDay);  // the demo's own corrections
        // Raises 2 pieces to 3 with 2 already weighed. The Invoice row shows 3 at once, before the
        // third piece is on the scale, and the labels already printed are due again.
        const SetPiecesResult up = updateSetPieces(f.cn.main, *ref, 3, f.station());
        QVERIFY(up.refusal.isEmpty());
        QVERIFY(up.reprintLabels);
        QCOMPARE(f.cell(QStringLiteral("SELECT Pieces FROM Invoice WHERE ConsignmentNo = ?"), {n}).toString(), QStringLiteral("3"));

        bool add = false;
        // Raising the count leaves the manifested mark in place, so the check asks its question
        // again. Yes is needed both to get the booking and to set addPieces, while weighed stays
        // at 2 of now 3.
        b = f.accepted(QStringLiteral("REF4"), &add, true);
        QVERIFY(add);
        QCOMPARE(b.pieces, 3);
        QCOMPARE(b.weighed, 2);
        PrintLog log;
        // The true says that this piece is added to a booking already manifested, so the existing
        // number and packet row must be reused.
        const PieceSave s = saveAppsPiece(f.cn.main, f.cn.config, b, 4.0, true, f.station(), log.prints());
        QCOMPARE(s.consignNo, n);
        QVERIFY(s.complete);
        // The POD is printed twice, before and after the full set of labels, and no single label
        // is printed for the new piece.
        QCOMPARE(log.lines, (QStringList{QStringLiteral("pod %1").arg(n), QStringLiteral("all labels REF4"),
                                         QStringLiteral("pod %1").arg(n)}));
        // The count of 1 proves that the packet row was updated and not added a second time. Its
        // weight is the new total, 1 + 2 + 4 = 7, and not the added piece's 4.
        const auto m = db::firstRow(f.cn.main, QStringLiteral("SELECT COUNT(*), MAX(Weight), MAX(Remarks) FROM Manifest WHERE ConsignmentNo = ?"), {n});
        QCOMPARE(m->value(0).toInt(), 1);
        QCOMPARE(m->value(1).toDouble(), 7.0);
        QCOMPARE(m->value(2).toString(), QStringLiteral("HOTC-3"));
        QCOMPARE(f.cell(QStringLiteral("SELECT Pieces FROM Invoice WHERE ConsignmentNo = ?"), {n}).toString(), QStringLiteral("3"));
        const CorrectionCount cc = ShowCorrectionCount(f.cn.main, f.serverDay);
        // Compared with the earlier count, since the demo brings corrections of its own. Going
        // from 2 to 3 raises the add side by one and leaves the subtract side as it was.
        QCOMPARE(cc.add, before.add + 1);
        QCOMPARE(cc.subtract, before.subtract);
    }

    // Set-piece corrections: up, down, equal; below the reference's own weighed pieces;
    // a booking without a number; another reference's weighed pieces do not count.
    void setPieces_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("booked");
        QTest::addColumn<int>("weighed");
        QTest::addColumn<int>("newPieces");
        QTest::addColumn<bool>("refused");
        for (const char *e : {"sqlite", "postgres"}) {
            const QString engine = QString::fromLatin1(e);
            QTest::addRow("%s: 3 to 5", e) << engine << 3 << 1 << 5 << false;
            QTest::addRow("%s: 5 to 3", e) << engine << 5 << 2 << 3 << false;
            // Setting the same count again is not refused: it writes a log row like any other
            // correction.
            QTest::addRow("%s: 3 to 3", e) << engine << 3 << 3 << 3 << false;
            QTest::addRow("%s: below weighed", e) << engine << 4 << 3 << 2 << true;
            // Nothing is weighed yet, so there is no Invoice row to update and no label to print
            // again. The app booking and the log are still written.
            QTest::addRow("%s: no number", e) << engine << 3 << 0 << 4 << false;
            // Zero is refused even though no piece is weighed, so the rule is more than "not below
            // the weighed pieces".
            QTest::addRow("%s: zero", e) << engine << 3 << 0 << 0 << true;
        }
    }
    void setPieces()
    {
        QFETCH(int, booked);
        QFETCH(int, weighed);
        QFETCH(int, newPieces);
        QFETCH(bool, refused);
        TEST_SERVER(server);
        Fixture f(server);
        f.app(QStringLiteral("REF5"), QStringLiteral("MO001"), booked);
        f.app(QStringLiteral("REF6"), QStringLiteral("MO001"), 9);
        const AppBooking other = f.accepted(QStringLiteral("REF6"));
        // Gives another reference of the same party six weighed pieces. If they were counted for
        // REF5, the "3 to 5" row would see 1 + 6 = 7 weighed pieces and refuse the 5.
        for (int i = 0; i < 6; ++i) saveAppsPiece(f.cn.main, f.cn.config, other, 1.0, false, f.station());
        const AppBooking b = f.accepted(QStringLiteral("REF5"));
        for (int i = 0; i < weighed; ++i) saveAppsPiece(f.cn.main, f.cn.config, b, 1.0, false, f.station());
        const auto ref = setPiecesReference(f.cn.main, QStringLiteral("REF5"));
        QVERIFY(ref);
        QCOMPARE(ref->weighed, weighed);
        const int logs = f.count(QStringLiteral("SELECT COUNT(*) FROM TBL_SET_PIECES_UPDATE_LOG"));
        const SetPiecesResult r = updateSetPieces(f.cn.main, *ref, newPieces, f.station());
        QCOMPARE(!r.refusal.isEmpty(), refused);
        // The refusal must be the exact text of newPiecesRefusal(), which has to be empty for the
        // accepted rows. The weighed count passed here is this reference's own.
        QCOMPARE(r.refusal, newPiecesRefusal(newPieces, weighed));
        QCOMPARE(f.count(QStringLiteral("SELECT Pieces FROM Apps_Invoice WHERE REF_NO = 'REF5'")), refused ? booked : newPieces);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM TBL_SET_PIECES_UPDATE_LOG")), logs + (refused ? 0 : 1));
        // Labels are due again whenever an accepted correction finds weighed pieces, even if the
        // count did not change, as in "3 to 3".
        QCOMPARE(r.reprintLabels, !refused && weighed > 0);
        if (!refused && weighed > 0)
            QCOMPARE(f.cell(QStringLiteral("SELECT Pieces FROM Invoice WHERE ConsignmentNo = ?"), {ref->consignNo}).toString(),
                     QString::number(newPieces));
        if (!refused)
            QCOMPARE(f.cell(QStringLiteral("SELECT CONSIGNMENTNO FROM TBL_SET_PIECES_UPDATE_LOG WHERE REF_NO = 'REF5'")).toLongLong(),
                     ref->consignNo);
        // Booked yesterday while REF5 and REF6 are of today. The reference check would still take
        // it, as its "yesterday" row shows, but the set-pieces lookup must not.
        f.app(QStringLiteral("REF7"), QStringLiteral("MO001"), 3, QStringLiteral("Normal"), QStringLiteral("BLR"), -1);
        QVERIFY(!setPiecesReference(f.cn.main, QStringLiteral("REF7")));  // not of the latest booking date
    }

    // Packets: the destination's MF_Docs closes a packet at its count (0 never); a
    // refused consignment shows no packet; close-all numbers this machine's open packets
    // of the day in order, and says so when there is none.
    void packets_data() { testsupport::addEngineColumn(); }
    void packets()
    {
        TEST_SERVER(server);
        Fixture f(server);
        db::exec(f.cn.main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('ZRO', 'NO COUNT', 0)"));
        const Station st = f.station();
        // Shows that the demo holds no open packet for this machine today. The list of closed
        // packets further down can then be compared exactly.
        QVERIFY(CloseAllManifest(f.cn.main, f.cn.config, st).isEmpty());
        // Books one consignment at the branch and sends it through the real check and save. It
        // needs an Invoice row and a queue row, scans the number with the region code in front,
        // and stores the pieces as the text '1+2', which is not a plain number.
        const auto branch = [&](qint64 n, const QString &city, const QString &type = QStringLiteral("Normal")) {
            db::exec(f.cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, BOOKING_TYPE) VALUES (?, ?, 1.25, '1+2', ?)"),
                     {n, f.serverDay, type});
            db::exec(f.cn.main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Destination) VALUES (?, ?, 'X')"),
                     {n, city});
            const BranchCheck c = CheckBranchBooking(f.cn.main, QStringLiteral("RWK%1").arg(n), QStringLiteral("RWK"));
            return saveBranchBooking(f.cn.main, f.cn.config, c.booking, st);
        };
        BranchSave s;
        // The serials run 1, 2, 3 in one packet, and the third reaches KTM's count and closes it.
        // The variable keeps the last save only, so the single notice checked below belongs to the
        // closing one.
        for (qint64 n : {81000001, 81000002, 81000003}) s = branch(n, QStringLiteral("KTM"));
        QCOMPARE(s.serialNo, 3);
        QCOMPARE(s.notices.size(), 1);
        QVERIFY(s.notices[0].startsWith(QStringLiteral("Manifest Completed. ManifestNo : ")));
        // Closing a packet numbers and marks all its rows, not just the row that filled it.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE Destination = 'KTM' AND MachineID = 'WEIGH-1' AND PrintStatus = 1 AND ManifestNo > 0")), 3);
        // Four consignments, one more than KTM takes, and the packet is still open. It is left so
        // on purpose for the close-all below, which must find it as "ZRO 1".
        for (qint64 n : {81000004, 81000005, 81000006, 81000007}) s = branch(n, QStringLiteral("ZRO"));
        QCOMPARE(s.serialNo, 4);
        QVERIFY(s.notices.isEmpty());
        QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM tbl_Branch_Booking_Manifest WHERE ConsignmentNo = 81000007")), 1);
        // packetTried tells apart a booking that has no business in a packet from one the packet
        // turned down; in both cases no packet row is added.
        const BranchSave orv = branch(81000008, QStringLiteral("BLR"), QStringLiteral("Orvane"));
        QVERIFY(!orv.packetTried);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 81000008")), 0);

        // A consignment the packet refuses (already filed today): no packet shown, said so.
        db::exec(f.cn.main, QStringLiteral("UPDATE tbl_Branch_Booking_Manifest SET MF_Status = 0 WHERE ConsignmentNo = 81000004"));
        // Another consignment still goes into ZRO, so the refusal that follows is due to the
        // consignment itself and not to the packet.
        const BranchSave again = branch(81000009, QStringLiteral("ZRO"));
        QVERIFY(again.manifested);
        // Its queue mark was set back to 0, so the check lets it through and the row still
        // standing in Manifest is what makes the packet refuse it. The scan also works without the
        // region code.
        BranchBooking dup = CheckBranchBooking(f.cn.main, QStringLiteral("81000004"), QStringLiteral("RWK")).booking;
        const BranchSave refused = saveBranchBooking(f.cn.main, f.cn.config, dup, st);
        QVERIFY(refused.packetTried && !refused.manifested);
        QCOMPARE(refused.packetNo, 0);
        QCOMPARE(refused.serialNo, 0);
        QVERIFY(refused.notices.value(0).contains(QStringLiteral("not manifested")));

        // The packet fails: the queue row stays unmarked, no packet row stands.
        db::exec(f.cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces) VALUES (81000010, ?, 1.25, '1')"),
                 {f.serverDay});
        db::exec(f.cn.main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Destination) VALUES (81000010, 'ZRO', 'X')"));
        // Checked while all tables are in place, so that the exception below can come from the
        // save alone.
        const BranchBooking failing = CheckBranchBooking(f.cn.main, QStringLiteral("81000010"), QStringLiteral("RWK")).booking;
        {
            RenamedTable away(f.cn.main, QStringLiteral("TBL_MANIFEST_WEIGHT_DET"));
            // Unlike an app piece, a branch save lets the packet's failure out as an exception.
            // The booking was in Invoice before the save began, so there is no new booking to
            // report.
            QVERIFY_THROWS_EXCEPTION(db::DbError, saveBranchBooking(f.cn.main, f.cn.config, failing, st));
        }
        QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM tbl_Branch_Booking_Manifest WHERE ConsignmentNo = 81000010")), 0);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 81000010")), 0);
        // The same booking saves once the table is back. A row left over from the failed try would
        // have made the packet refuse it as already filed.
        QVERIFY(saveBranchBooking(f.cn.main, f.cn.config, failing, st).manifested);
        QCOMPARE(f.count(QStringLiteral("SELECT MF_Status FROM tbl_Branch_Booking_Manifest WHERE ConsignmentNo = 81000010")), 1);

        // Close-all: destinations then packets in ascending order; another machine's and
        // another day's packets stay open.
        // BLR 2 the concession counter's ("Normal" rows).
        db::exec(f.cn.main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType, MachineID)"
                                           " VALUES (?, 'BLR', 82000001, 'RWK', 1, 2, 0, 'HOTC', 'Normal', 'WEIGH-1'), (?, 'BLR', 82000002, 'RWK', 1, 1, 0, 'HOTC', 'HOTC', 'WEIGH-1'),"
                                           " (?, 'MAA', 82000003, 'RWK', 1, 1, 0, 'HOTC', 'HOTC', 'WEIGH-1'), (?, 'AMD', 82000004, 'RWK', 1, 1, 0, 'HOTC', 'HOTC', 'WEIGH-2'),"
                                           " (?, 'AMD', 82000005, 'RWK', 1, 1, 0, 'HOTC', 'HOTC', 'WEIGH-1')"),
                 {st.pcDate, st.pcDate, st.pcDate, st.pcDate, st.pcDate.addDays(-1)});
        // The BLR rows were inserted with packet 2 before packet 1, so the expected order cannot
        // come from insertion order. AMD is missing because its rows belong to WEIGH-2 or to the
        // day before, and KTM because its packet was closed when it filled up.
        QStringList order;
        for (const ClosedPacket &p : CloseAllManifest(f.cn.main, f.cn.config, st))
            order << QStringLiteral("%1 %2").arg(p.packet.destination).arg(p.packet.packetNo);
        QCOMPARE(order, (QStringList{QStringLiteral("BLR 1"), QStringLiteral("BLR 2"), QStringLiteral("MAA 1"), QStringLiteral("ZRO 1")}));
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo IN (82000004, 82000005) AND ManifestNo = 0")), 2);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo BETWEEN 82000001 AND 82000003 AND ManifestNo > 0 AND PrintStatus = 1 AND ModiDate IS NOT NULL")), 3);
        // A packet that has its number is not closed a second time.
        QVERIFY(CloseAllManifest(f.cn.main, f.cn.config, st).isEmpty());

        // The screens' copy of the destination close: a blank code, a code with nothing open,
        // then the destination's packets in order, marked printed without ModiDate, each
        // with its message; other destinations stay open.
        QCOMPARE(CloseDestinationManifest(f.cn.main, f.cn.config, st, QStringLiteral("  "), st.pcDate, {}).refusal,
                 kNoDestinationCode);
        // Relies on the close-all above having closed both BLR packets; an open BLR row at this
        // point would turn the refusal into a close.
        QCOMPARE(CloseDestinationManifest(f.cn.main, f.cn.config, st, QStringLiteral("BLR"), st.pcDate, {}).refusal,
                 kNoBookingToManifest);
        db::exec(f.cn.main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, ManifestType, MachineID)"
                                           " VALUES (?, 'BLR', 82000011, 'RWK', 1, 4, 0, 'HOTC', 'HOTC', 'WEIGH-1'), (?, 'BLR', 82000012, 'RWK', 1, 3, 0, 'HOTC', 'HOTC', 'WEIGH-1'),"
                                           " (?, 'MAA', 82000013, 'RWK', 1, 2, 0, 'HOTC', 'HOTC', 'WEIGH-1')"),
                 {st.pcDate, st.pcDate, st.pcDate});
        // The code is trimmed before use. Packet 4 was inserted before packet 3, so the order
        // checked below is by packet number.
        const DestinationClose byCode =
            CloseDestinationManifest(f.cn.main, f.cn.config, st, QStringLiteral(" BLR "), st.pcDate, QStringLiteral("2026-12-19"));
        QVERIFY(byCode.refusal.isEmpty());
        QCOMPARE(byCode.closed.size(), 2);
        QCOMPARE(byCode.closed.at(0).packet.packetNo, 3);
        QCOMPARE(byCode.closed.at(1).packet.packetNo, 4);
        // The lines are parted by a bare carriage return, and the date is the text passed in by
        // the caller, printed as it stands and not taken from the packet's own date.
        QCOMPARE(byCode.closed.at(0).message,
                 QStringLiteral("Preprint Booking Manifest Completed.\rManifest Date  : 2026-12-19\rManifestNo      : %1"
                                "\rDestination      : BLR\rPacket No       : 3")
                     .arg(byCode.closed.at(0).manifestNo));
        // ModiDate must stay NULL here, whereas the close-all above fills it in; this is the
        // difference to keep between the two ways of closing.
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo IN (82000011, 82000012) AND ManifestNo > 0"
                                        " AND PrintStatus = 1 AND ModiDate IS NULL")),
                 2);
        QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 82000013 AND ManifestNo = 0")), 1);
    }

    // The branch check's refusals in their order; the region code is taken off the scan.
    void branchCheck_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("refusal");
        // The setup letters build the case: i adds the Invoice row, q the queue row, c cancels the
        // Invoice row, m marks the queue row manifested and - leaves its city blank. Cancelling
        // alongside another fault shows which is reported first: "icq-" must give 3 and "icqm" 4,
        // while "icq" alone gives 5.
        for (const char *e : {"sqlite", "postgres"}) {
            const QString engine = QString::fromLatin1(e);
            QTest::addRow("%s: no booking", e) << engine << "" << 1;
            QTest::addRow("%s: no queue row", e) << engine << "i" << 2;
            QTest::addRow("%s: no manifest city, cancelled", e) << engine << "icq-" << 3;
            QTest::addRow("%s: manifested, cancelled", e) << engine << "icqm" << 4;
            QTest::addRow("%s: cancelled", e) << engine << "icq" << 5;
            QTest::addRow("%s: passes", e) << engine << "iq" << 0;
        }
    }
    void branchCheck()
    {
        QFETCH(QString, setup);
        QFETCH(int, refusal);
        TEST_SERVER(server);
        Fixture f(server);
        if (setup.contains(u'i'))
            db::exec(f.cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Weight, Pieces, CancelStatus, Booked_By) VALUES (83000001, ?, 2.5, '1+1', ?, 'THOMAS')"),
                     {f.serverDay, setup.contains(u'c') ? 1 : 0});
        if (setup.contains(u'q'))
            db::exec(f.cn.main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Destination, MF_Status) VALUES (83000001, ?, 'KOTTAYAM', ?)"),
                     {setup.contains(u'-') ? QString() : QStringLiteral("KTM"), setup.contains(u'm') ? 1 : 0});
        const BranchCheck c = CheckBranchBooking(f.cn.main, QStringLiteral(" RWK83000001 "), QStringLiteral("RWK"));
        QCOMPARE(c.refusal, refusal);
        // The cleaned number comes back on refusals too, even when no booking was found for it.
        QCOMPARE(c.numberText, QStringLiteral("83000001"));
        // The queue data is shown for a booking that passes and also for a cancelled one, because
        // the cancel check is the last. An earlier refusal shows none.
        QCOMPARE(c.queueShown, refusal == 0 || refusal == 5);
        if (refusal == 0) {
            QCOMPARE(c.booking.consignNo, 83000001);
            QCOMPARE(c.booking.weight, 2.5);
            QCOMPARE(c.booking.pieces, QStringLiteral("1+1"));
            QCOMPARE(c.booking.empName, QStringLiteral("THOMAS"));
        }
    }

    // The app stock's numbers: the check digit on the stock position, never at or below
    // the month's highest booked number of the range, a typed error past the end.
    void appNumbers_data() { testsupport::addEngineColumn(); }
    void appNumbers()
    {
        TEST_SERVER(server);
        Fixture f(server);
        // A stock of its own under branch TT, with the ten positions 700 to 709, so that the
        // demo's stock does not affect the numbers and the end is reached quickly.
        db::exec(f.cn.config, QStringLiteral("INSERT INTO APPS_INVOICENO_MASTER (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus)"
                                             " VALUES ('TT', 'APPS-BOOKING', 700, 709, 1)"));
        const auto next = [&] { return db::proc::nextAppsConsignNo(f.cn.main, QStringLiteral("TT"), QStringLiteral("APPS-BOOKING")); };
        QCOMPARE(next(), 7000);  // 700, check digit 700 mod 7
        // The booked number is compared by its position, 7053 / 10 = 705, and its last digit is
        // left out. Comparing whole numbers would let 7055 through, since 705 mod 7 is 5 and 7055
        // is above 7053.
        db::exec(f.cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate) VALUES (7053, ?)"), {f.serverDay});
        QCOMPARE(next(), 7066);  // past 705: 706, digit 6
        // Uses up positions 707, 708 and 709, which give 7070, 7081 and 7092. The next call finds
        // nothing left in the range and must throw instead of running past 709.
        for (int i = 0; i < 3; ++i) next();
        QVERIFY_THROWS_EXCEPTION(db::proc::NumberStockExhausted, next());
    }
};

TAMSELL_TEST(TstWeightEntry)
#include "tst_weightentry.moc"
