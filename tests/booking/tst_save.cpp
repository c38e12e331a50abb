#include "booking/save/invoicefit.h"
#include "booking/save/invoicerow.h"
#include "booking/save/numbersource.h"
#include "booking/save/save.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/pipeline.h"
#include "data/transaction.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;
using testsupport::Connections;
using testsupport::DemoCounter;
using testsupport::openBoth;
using testsupport::paidEntry;
using testsupport::saveContext;

namespace {

const QString kMo = QStringLiteral("MO");

// Books from the test series until it is used up: proposes the series' next number and
// saves it; a number another counter took first is simply proposed again.
int bookingWorker(const QStringList &args)
{
    const QString index = args.value(0);
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    QFile out(args.value(2) + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 4;
    try {
        const Connections cn = openBoth(*dbServer);
        const SaveContext ctx = saveContext(cn.main, cn.config, QStringLiteral("W") + index);
        for (int attempts = 0; attempts < 2000; ++attempts) {
            const qint64 n = NextSeriesConsignNo(cn.main, kMo, ctx.hostName);
            if (n == 0) return 0;
            const SaveResult r = saveBooking(paidEntry(QString::number(n)), ctx);
            if (r.kind == SaveResult::Kind::Stored) {
                out.write(QByteArray::number(n) + (r.seriesClosed ? " C\n" : "\n"));
                out.flush();
            } else if (r.kind == SaveResult::Kind::Failed) {
                qWarning("%s", qPrintable(r.msg.message));
                return 5;
            }
            // Refused (already booked, or the series just closed) and Duplicate: propose again.
        }
        return 6;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("booking", bookingWorker)

// Another counter: stores 50101000 in a transaction it holds open, says "inserted", commits
// when told "commit" on its input, then says "committed".
int otherCounterWorker(const QStringList &args)
{
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    QFile in, out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)) return 4;
    try {
        QSqlDatabase c = db::open(QStringLiteral("other counter"), *dbServer, db::monthDatabaseName(testsupport::today()));
        db::Transaction tx(c);
        db::exec(c, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID) VALUES (50101000, 'OTHER')"));
        out.write("inserted\n");
        out.flush();
        if (in.readLine().trimmed() != "commit") return 5;
        tx.commit();
        out.write("committed\n");
        out.flush();
        return 0;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("other counter", otherCounterWorker)

}  // namespace

class TstSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The save's checks in their fixed order, each with its exact message and field.
    // A text as its column takes it: control characters dropped, cut to the width (a letter
    // outside the basic plane one character); an empty text, or one with nothing left, is
    // the empty text; only a text never given is the null text (the column's NULL).
    void fittedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fitted");
        const QString pair = QStringLiteral("\U0001F4E6");  // one letter, two UTF-16 units
        QTest::newRow("fits") << "KOCHI" << 10 << "KOCHI";
        QTest::newRow("the width itself") << "KOCHI" << 5 << "KOCHI";
        QTest::newRow("cut") << "KOCHI" << 3 << "KOC";
        QTest::newRow("a control character dropped") << "KO\tCHI" << 10 << "KOCHI";
        QTest::newRow("a C1 control dropped") << QStringLiteral("KO\u0085CHI") << 10 << "KOCHI";
        QTest::newRow("DEL dropped") << "KO\x7f" << 10 << "KO";
        QTest::newRow("not a control: NBSP") << QStringLiteral("A\u00a0B") << 3 << QStringLiteral("A\u00a0B");
        QTest::newRow("a pair is one letter") << pair + QStringLiteral("AB") << 2 << pair + QStringLiteral("A");
        QTest::newRow("empty") << QStringLiteral("") << 5 << QStringLiteral("");
        QTest::newRow("only controls") << "\r\n" << 5 << QStringLiteral("");
        QTest::newRow("nothing given") << QString() << 5 << QString();
    }
    void fittedTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, fitted);
        const QString got = fitText(text, width);
        QCOMPARE(got, fitted);
        QCOMPARE(got.isNull(), fitted.isNull());
    }
    // A screen's row stores a box left empty, and a text it never set, as the empty text;
    // a row copied from an app booking keeps the copied Null.
    void rowTextsLeftEmpty()
    {
        InvoiceRow row;
        row.PartyCode.clear();
        row.CUST_GST_ID = QStringLiteral("");
        const InvoiceRow stored = fittedToColumns(row);
        for (const QString &t : {stored.PartyCode, stored.CUST_GST_ID, stored.MOBILE_No, stored.FromAddress[4], stored.Contain[1]}) {
            QVERIFY(!t.isNull());
            QVERIFY(t.isEmpty());
        }
        row.copiesNulls = true;
        const InvoiceRow copied = fittedToColumns(row);
        QVERIFY(copied.PartyCode.isNull());
        QVERIFY(copied.MOBILE_No.isNull());
        QVERIFY(!copied.CUST_GST_ID.isNull());
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("breaks");  // what is wrong with the entry
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        struct Row { const char *name, *breaks, *message, *title, *focus; };
        const Row rows[] = {
            {"month", "month,city", "You are Logon on JAN-2001. You Can't make Counter Booking", "Month Mismatch", "cmdNew"},
            {"city", "city,destination,region,pieces,weight", "Enter City Code", "", "txtDestinationCode"},
            {"destination", "destination,region,pieces,weight", "Enter Destination", "", "txtDestination"},
            {"code of another city", "othercity,region,pieces,weight",
             "City Code and Destination Do Not Agree. Press Enter in the City Code.", "", "txtDestinationCode"},
            {"name of another city", "othername,region,pieces,weight",
             "City Code and Destination Do Not Agree. Press Enter in the City Code.", "", "txtDestinationCode"},
            {"region", "region,pieces,weight", "Select Region", "", "cboRegion"},
            {"pieces", "pieces,weight,series", "Enter No. Of Pieces", "", "txtPieces"},
            {"weight", "weight,series", "Enter Correct Weight", "", "txtWeight"},
            {"series", "series,booked", "Enter Correct Booking Consignment No. Series", "", "txtConsignNo"},
            {"booked", "booked,minrate,nopin", "Consignment No : 50101000  Already Exists.", "Reprinting", "txtConsignNo"},
            {"minimum rate", "minrate,nopin", "This Consignment Minimum Rate is :80", "", "txtAmount"},
            {"customer id", "customer,nopin", "Customer Id is Empty. Please Enter Customer Id in Party Master", "", "txtPartyCode"},
            {"no pincode", "nopin", "Enter Pincode", "", "txtPinCode"},
            {"other pincode", "otherpin", "Enter Postal Code", "", "txtPostalCode"},
            {"pincode not typed", "untyped", "Enter Postal Code", "", "txtPostalCode"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.breaks << r.message << r.title << r.focus;
    }
    void checksInOrder()
    {
        TEST_SERVER(server);
        QFETCH(QString, breaks);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        const DemoCounter cn(server);
        BookingEntry e = paidEntry();
        SaveContext ctx = cn.ctx;
        for (const QString &b : breaks.split(QLatin1Char(','))) {
            if (b == QLatin1String("month")) { ctx.headOffice = true; ctx.monthDb = QStringLiteral("RWKJAN01"); }
            if (b == QLatin1String("city")) e.cityCode = QStringLiteral("  ");
            if (b == QLatin1String("destination")) e.destination.clear();
            // The look-up took the entry's city; a box changed since without its Enter.
            if (b == QLatin1String("othercity") || b == QLatin1String("othername"))
                e.takenCity = BookingEntry::TakenCity{e.cityCode, e.destination};
            if (b == QLatin1String("othercity")) e.cityCode = QStringLiteral("MAA");
            if (b == QLatin1String("othername")) e.destination = QStringLiteral("CHENNAI");
            if (b == QLatin1String("region")) e.region = QStringLiteral(" ");
            if (b == QLatin1String("pieces")) e.pieces.clear();
            if (b == QLatin1String("weight")) e.weight = QStringLiteral("0.000");
            if (b == QLatin1String("series")) e.consignNo = QStringLiteral("50100500");
            if (b == QLatin1String("booked"))
                db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (50101000)"));
            if (b == QLatin1String("minrate")) { ctx.cashMinRateCheck = true; e.amountText = QStringLiteral("50.00"); }
            if (b == QLatin1String("customer")) { e.bookingMode = QStringLiteral("Acct. Party"); e.partyCode = QStringLiteral("MO003"); }
            if (b == QLatin1String("nopin")) e.pinCode.clear();
            if (b == QLatin1String("otherpin")) e.pinCode = QStringLiteral("682011");
            if (b == QLatin1String("untyped")) e.postalCode = 0;
        }
        const int before = db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt();
        const SaveResult r = saveBooking(e, ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.title, title);
        QCOMPARE(r.msg.icon, ui::Icon::Information);
        QCOMPARE(r.msg.focus, focus);
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt(), before);  // nothing written
        if (breaks.startsWith(QLatin1String("series")) || breaks.startsWith(QLatin1String("booked"))) QVERIFY(r.msg.clearConsignNo);
        if (breaks.startsWith(QLatin1String("booked"))) QVERIFY(r.msg.enableEntryFields);
        if (breaks.startsWith(QLatin1String("minrate"))) QCOMPARE(r.msg.amountText.value_or(QString()), QStringLiteral("80"));
        if (breaks.startsWith(QLatin1String("month"))) QVERIFY(r.msg.resetEntry);
        if (focus == QLatin1String("txtPostalCode")) QVERIFY(r.msg.showPostalCode);
    }

    // A batch: each row saved through the same checks and store; a refused row and a row
    // whose store fails leave the rows after them to be stored.
    void batchSave_data() { testsupport::addEngineColumn(); }
    void batchSave()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        SaveContext ctx = cn.ctx;
        int stores = 0;
        ctx.beforeStore = [&stores] {
            if (++stores == 2) throw db::DbError(db::ErrorKind::Other, QStringLiteral("connection lost"));
        };
        const std::vector<BookingEntry> rows{paidEntry(QStringLiteral("50101000")), paidEntry(QStringLiteral("50100500")),
                                             paidEntry(QStringLiteral("50101001")), paidEntry(QStringLiteral("50101002"))};
        const std::vector<SaveResult> r = saveBookings(rows, ctx, baseSaveChecks(), invoiceBaseColumnTable(), counterSeries());
        QCOMPARE(r.size(), size_t(4));
        QCOMPARE(r[0].kind, SaveResult::Kind::Stored);
        QCOMPARE(r[1].kind, SaveResult::Kind::Refused);
        QCOMPARE(r[1].msg.message, QStringLiteral("Enter Correct Booking Consignment No. Series"));
        QCOMPARE(r[2].kind, SaveResult::Kind::Failed);
        QVERIFY(r[2].msg.message.endsWith(QStringLiteral("connection lost")));
        QCOMPARE(r[3].kind, SaveResult::Kind::Stored);
        QCOMPARE(r[3].row.ConsignmentNo, qint64(50101002));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 50101000 AND 50101002"))
                     .toInt(),
                 2);
    }

    // A stored booking: the 37 columns, the table defaults, the series upkeep.
    void storesRow_data() { testsupport::addEngineColumn(); }
    void storesRow()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        BookingEntry e = paidEntry(QStringLiteral("0050101000"));
        e.amountText = QStringLiteral("10.00");
        const SaveResult r = saveBooking(e, ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.amount, 80.0);  // minimum-rate check off: the tariff replaces the typed amount
        QCOMPARE(r.region, QStringLiteral("KERALA"));
        QVERIFY(!r.seriesClosed);
        const InvoiceRow row = readInvoice(cn.main, 50101000);
        QCOMPARE(row.ConsignmentNo, qint64(50101000));
        QCOMPARE(row.Region, QStringLiteral("KERALA"));
        QCOMPARE(row.Amount, 80.0);
        QCOMPARE(row.Weight, 1.2);
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QCOMPARE(row.PartyCode, QString());  // emptied outside "Acct. Party"
        QCOMPARE(row.Pieces, QStringLiteral("1+2"));
        QCOMPARE(row.ContainValue, 450.0);
        QCOMPARE(row.BookingTime, QStringLiteral("14:05:09"));
        QCOMPARE(row.BookingDate.date(), QDate::currentDate());
        QCOMPARE(row.BookingDate.time(), QTime(0, 0));
        QVERIFY(row.EntryDate.isValid());
        QVERIFY(row.CreateDate.isValid());
        QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
        QCOMPARE(row.MachineID, QStringLiteral("COUNTER-7"));
        QCOMPARE(row.Booked_By, QStringLiteral("RAJESH"));
        QCOMPARE(row.Pincode, 10012.0);
        QCOMPARE(row.CancelStatus, 0);
        QCOMPARE(row.PrintStatus, 0);
        QCOMPARE(row.MainStatus, 1);
        QCOMPARE(row.DeliveryStatus, QStringLiteral("N"));
        const auto series = db::firstRow(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO, BOOKING_MACHINE, ActiveStatus"
                                                                   " FROM InvoiceNoMaster WHERE InvoiceStartNo = 50101000"));
        QCOMPARE(series->value(0).toLongLong(), qint64(50101000));
        QCOMPARE(series->value(1).toString(), QStringLiteral("COUNTER-7"));
        QCOMPARE(NextMachineConsignNo(cn.main, ctx.hostName), qint64(50101001));

        // An account-party booking keeps its party and takes the party's amount and POD mark.
        BookingEntry acct = paidEntry(QStringLiteral("50101001"));
        acct.bookingMode = QStringLiteral("Acct. Party");
        acct.destRegion = QStringLiteral("SOUTH");
        const SaveResult a = saveBooking(acct, ctx);
        QCOMPARE(a.kind, SaveResult::Kind::Stored);
        QCOMPARE(a.row.Amount, 95.0);  // 45 + 2 steps of 25
        QCOMPARE(a.podParty, 1);
        QCOMPARE(a.customerId, qint64(310001));
        QCOMPARE(readInvoice(cn.main, 50101001).PartyCode, QStringLiteral("MO001"));
        // A destination region that no entry matches leaves the last entry selected.
        BookingEntry other = paidEntry(QStringLiteral("50101002"));
        other.destRegion = QStringLiteral("NOWHERE");
        const SaveResult o = saveBooking(other, ctx);
        QCOMPARE(o.kind, SaveResult::Kind::Stored);
        QCOMPARE(readInvoice(cn.main, 50101002).Region, QStringLiteral("WEST"));
        QCOMPARE(o.row.Amount, 165.0);
    }

    // The weight and declared value as the save reads them: the whole text as a number
    // (blanks around it dropped), so a text with anything else in it (a comma, a unit,
    // a second point) is 0 and the weight is refused; the stored values are exactly the
    // full reading's, to the last bit.
    void weightAndValueTexts()
    {
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        const DemoCounter cn(server);
        const QStringList texts = {QStringLiteral("1.2"), QStringLiteral(" 0.250 "), QStringLiteral("\t3\n"), QStringLiteral("007.125"),
                                   QStringLiteral("0.1"), QStringLiteral("2.675"), QStringLiteral("1."), QStringLiteral(".5"),
                                   QStringLiteral("+2.5"), QStringLiteral("1e1"), QStringLiteral("-1.5"), QStringLiteral("12345678.1234567"),
                                   QStringLiteral("1234567.123456789"), QStringLiteral("1,5"), QStringLiteral("1.5kg"),
                                   QStringLiteral("1.2.3"), QStringLiteral("1 5"), QStringLiteral("- 1"), QStringLiteral("0"),
                                   QStringLiteral("\u00a01.5"), QStringLiteral("")};
        qint64 number = 50101000;
        for (const QString &t : texts) {
            const double full = t.trimmed().toDouble();
            BookingEntry e = paidEntry(QString::number(number));
            e.weight = t;
            const SaveResult w = saveBooking(e, cn.ctx);
            if (full == 0 || std::fabs(full) >= 1e9) {
                QCOMPARE(w.kind, SaveResult::Kind::Refused);
                QCOMPARE(w.msg.message, QStringLiteral("Enter Correct Weight"));
            } else {
                QVERIFY2(w.kind == SaveResult::Kind::Stored, qPrintable(t + QStringLiteral(": ") + w.msg.message));
                QVERIFY2(std::memcmp(&w.row.Weight, &full, sizeof full) == 0, qPrintable(t));
                ++number;
            }
            e = paidEntry(QString::number(number));
            e.containValue = t;
            const SaveResult v = saveBooking(e, cn.ctx);
            QVERIFY2(v.kind == SaveResult::Kind::Stored, qPrintable(t + QStringLiteral(": ") + v.msg.message));
            QVERIFY2(std::memcmp(&v.row.ContainValue, &full, sizeof full) == 0, qPrintable(t));
            ++number;
        }
        BookingEntry negativeZero = paidEntry(QString::number(number));
        negativeZero.containValue = QStringLiteral("-0.00");
        const SaveResult z = saveBooking(negativeZero, cn.ctx);
        QCOMPARE(z.kind, SaveResult::Kind::Stored);
        QVERIFY(std::signbit(z.row.ContainValue));
    }

    // The insert's text is its own columns' whatever was inserted before: lists of one size
    // apart by a name or by a column the server's clock fills, a list made anew equal to an
    // earlier one, more lists than are kept, each in turn twice.
    void insertTextOfItsColumns_data() { testsupport::addEngineColumn(); }
    void insertTextOfItsColumns()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const auto number = [](const InvoiceRow &r) { return QVariant(r.ConsignmentNo); };
        const QString now = db::dialect(cn.main).now();
        struct Case {
            InvoiceColumns columns;
            QString text;
            int values;
        };
        QList<Case> cases = {
            {{{QStringLiteral("ConsignmentNo"), number}, {QStringLiteral("Destination"), number}},
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, Destination) VALUES (?, ?)"), 2},
            {{{QStringLiteral("ConsignmentNo"), number}, {QStringLiteral("CityCode"), number}},
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, CityCode) VALUES (?, ?)"), 2},
            {{{QStringLiteral("ConsignmentNo"), number}, {QStringLiteral("Destination"), number, true}},
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, Destination) VALUES (?, ") + now + QLatin1Char(')'), 1},
            {{{QStringLiteral("Consignment") + QStringLiteral("No"), number}, {QStringLiteral("Destination"), number}},
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, Destination) VALUES (?, ?)"), 2},
            {{{QStringLiteral("ConsignmentNo"), number}}, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (?)"), 1},
        };
        for (int i = 1; i <= 8; ++i)
            cases.append({{{QStringLiteral("ConsignmentNo"), number}, {QStringLiteral("Contain%1").arg(i), number}},
                          QStringLiteral("INSERT INTO Invoice (ConsignmentNo, Contain%1) VALUES (?, ?)").arg(i), 2});
        for (int pass = 0; pass < 2; ++pass)
            for (const Case &c : cases) {
                const db::Statement insert = invoiceInsert(cn.main, InvoiceRow(), c.columns);
                QCOMPARE(insert.sql, c.text);
                QCOMPARE(insert.values.size(), c.values);
            }
    }

    // Another counter stores the same number between the check and the insert: the save
    // reports the duplicate and stores nothing of its own.
    void duplicateNumber_data() { testsupport::addEngineColumn(); }
    void duplicateNumber()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        // The other counter's row is there but not yet committed while this save checks
        // the number; it commits once the checks have passed, before this save stores.
        const auto other = testsupport::startWorker(QStringLiteral("other counter"), {server.dbServer().toString()});
        auto lineFrom = [&other] {
            while (!other->canReadLine())
                if (!other->waitForReadyRead(60000)) return QByteArray();
            return other->readLine().trimmed();
        };
        QCOMPARE(lineFrom(), QByteArray("inserted"));
        SaveContext ctx = cn.ctx;
        QByteArray committed;
        ctx.beforeStore = [&] {
            other->write("commit\n");
            other->waitForBytesWritten(60000);
            committed = lineFrom();
        };
        const SaveResult r = saveBooking(paidEntry(), ctx);
        QCOMPARE(committed, QByteArray("committed"));
        QVERIFY(other->waitForFinished(60000));
        QCOMPARE(other->exitCode(), 0);
        QCOMPARE(r.kind, SaveResult::Kind::Duplicate);
        QCOMPARE(r.msg.message, QStringLiteral("Duplicate Consignment Number Occurs. Please Contact Your Administrator"));
        QCOMPARE(r.msg.title, QStringLiteral("Duplication Error"));
        QCOMPARE(r.msg.icon, ui::Icon::Critical);
        QCOMPARE(readInvoice(cn.main, 50101000).MachineID, QStringLiteral("OTHER"));
        QVERIFY(db::scalar(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 50101000")).isNull());
        QCOMPARE(db::Transaction::depth(cn.main), 0);
    }

    // The machine's next note follows its last booking, also when two were booked within one
    // second by counters that store the time with and without its milliseconds.
    void nextNumberWithinOneSecond_data() { testsupport::addEngineColumn(); }
    void nextNumberWithinOneSecond()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        for (const auto &[number, time] : {std::pair{50101003, "10:00:00:500"}, std::pair{50101004, "10:00:00"}})
            db::exec(cn.main,
                     QStringLiteral("INSERT INTO Invoice (BookingDate, ConsignmentNo, BookingTime, BookingMode, MachineID, MainStatus, "
                                    "TransactionMode, CancelStatus) SELECT BookingDate, ?, ?, 'Computer', ?, 1, 'Paid', 0 "
                                    "FROM Invoice WHERE ConsignmentNo = 50160001"),
                     {qint64(number), QString::fromLatin1(time), cn.ctx.hostName});
        QCOMPARE(NextMachineConsignNo(cn.main, cn.ctx.hostName), qint64(50101005));
    }

    // Any other failure in the transaction rolls the insert back and keeps the entry.
    void failureRollsBack_data() { testsupport::addEngineColumn(); }
    void failureRollsBack()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        // The series upkeep fails after the insert.
        db::exec(cn.config, QStringLiteral("ALTER TABLE InvoiceNoMaster RENAME COLUMN BOOKING_MACHINE TO BOOKING_MACHINE_OLD"));
        const SaveResult r = saveBooking(paidEntry(), cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY(r.msg.message.startsWith(QLatin1String("The booking was not saved.")));
        QCOMPARE(r.msg.icon, ui::Icon::Critical);
        QVERIFY(!r.msg.closeScreen);
        QVERIFY(r.msg.enableSave);
        QVERIFY(r.msg.enableEntryFields);
        QCOMPARE(readInvoice(cn.main, 50101000).ConsignmentNo, qint64(0));
        QCOMPARE(db::Transaction::depth(cn.main), 0);
        // Mended, the same entry saves.
        db::exec(cn.config, QStringLiteral("ALTER TABLE InvoiceNoMaster RENAME COLUMN BOOKING_MACHINE_OLD TO BOOKING_MACHINE"));
        QCOMPARE(saveBooking(paidEntry(), cn.ctx).kind, SaveResult::Kind::Stored);
    }

    // The note's sorting code and sector come with the stored booking; a sector that
    // cannot be looked up is kept for the form to tell and never undoes the booking.
    void noteSector_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sorting");
        QTest::addColumn<bool>("lookUpFails");
        QTest::addColumn<QString>("sector");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString en = QString::fromLatin1(engine);
            QTest::addRow("%s: mapped code", engine) << en << QStringLiteral(" COK01 ") << false << QStringLiteral("KLC");
            QTest::addRow("%s: code without a sector", engine) << en << QStringLiteral("ZZZ99") << false << QString();
            QTest::addRow("%s: no code", engine) << en << QString() << true << QString();
            QTest::addRow("%s: look-up fails", engine) << en << QStringLiteral("COK01") << true << QString();
        }
    }
    void noteSector()
    {
        QFETCH(QString, sorting);
        QFETCH(bool, lookUpFails);
        QFETCH(QString, sector);
        TEST_SERVER(server);
        const DemoCounter cn(server);
        if (lookUpFails) db::exec(cn.main, QStringLiteral("ALTER TABLE SectorMaster RENAME TO SectorMasterGone"));
        BookingEntry e = paidEntry();
        e.sortingCode = sorting;
        const SaveResult r = saveBooking(e, cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(readInvoice(cn.main, 50101000).ConsignmentNo, qint64(50101000));
        QCOMPARE(r.sortingCode, sorting.trimmed());
        QCOMPARE(r.sector, sector);
        QCOMPARE(r.sectorFailure.isEmpty(), !lookUpFails || sorting.isEmpty());  // no code: nothing looked up
        QVERIFY(r.afterCommitFailures.isEmpty());
    }

    // Eight counters book from one series at once: every number once, none lost, the
    // series closed exactly once at its end.
    void eightCounters_data() { testsupport::addEngineColumn(); }
    void eightCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const qint64 start = 88000000000001LL, end = 88000000000200LL;  // beyond 32 bits
        {
            const Connections cn = openBoth(server.dbServer(), QStringLiteral("setup"));
            db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 1 WHERE BranchCode = 'MO'"));
            db::exec(cn.config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo,"
                                               " BookingType, BookingMode, ActiveStatus) VALUES ('MO', ?, ?, 'Computer', 'Paid', 0)"),
                     {start, end});
        }
        QTemporaryDir out;
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("booking"), {server.dbServer().toString(), out.path()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QSet<qint64> seen;
        int total = 0, closes = 0;
        qint64 closedAt = 0;
        for (int i = 0; i < 8; ++i) {
            QFile f(out.path() + QStringLiteral("/w%1.txt").arg(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.isEmpty()) continue;
                const QList<QByteArray> parts = line.split(' ');
                seen.insert(parts.at(0).toLongLong());
                ++total;
                if (parts.size() > 1) { ++closes; closedAt = parts.at(0).toLongLong(); }
            }
        }
        QCOMPARE(total, 200);
        QCOMPARE(seen.size(), 200);
        for (qint64 n = start; n <= end; ++n) QVERIFY(seen.contains(n));
        QCOMPARE(closes, 1);
        QCOMPARE(closedAt, end);
        const Connections cn = openBoth(server.dbServer(), QStringLiteral("check"));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"), {start, end}).toInt(), 200);
        const auto series = db::firstRow(cn.config, QStringLiteral("SELECT ActiveStatus, LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = ?"), {start});
        QCOMPARE(series->value(0).toInt(), 1);
        QCOMPARE(series->value(1).toLongLong(), end);
    }

    // Booking a series' end number closes that series, once.
    void endNumberClosesSeries_data() { testsupport::addEngineColumn(); }
    void endNumberClosesSeries()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const SaveContext ctx = cn.ctx;
        SaveResult r = saveBooking(paidEntry(QStringLiteral("50104998")), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QVERIFY(!r.seriesClosed);
        r = saveBooking(paidEntry(QStringLiteral("50104999")), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QVERIFY(r.seriesClosed);
        QCOMPARE(db::scalar(cn.config, QStringLiteral("SELECT ActiveStatus FROM InvoiceNoMaster WHERE InvoiceStartNo = 50101000")).toInt(), 1);
        QCOMPARE(db::scalar(cn.config, QStringLiteral("SELECT ActiveStatus FROM InvoiceNoMaster WHERE InvoiceStartNo = 50105000")).toInt(), 0);
        // The next number after the end lies in no open series.
        r = saveBooking(paidEntry(QStringLiteral("50105000")), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);  // the start of the other open book is accepted
    }
};

TAMSELL_TEST(TstSave)
#include "tst_save.moc"
