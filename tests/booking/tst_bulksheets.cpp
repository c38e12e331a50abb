#include "booking/prints/bulklabels.h"
#include "booking/save/bulksheets.h"
#include "common/core/sheetread.h"
#include "data/database.h"
#include "data/procedures/bulkbooking.h"
#include "support/counter.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>
#include <tuple>

using namespace booking;
using testsupport::DemoCounter;

namespace {

QList<QStringList> sheet(const char *name)
{
    const common::Sheet s = common::readSheet(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/")
                                              + QLatin1String(name));
    return s.rows;
}

SheetSaveContext saveContext(const DemoCounter &c)
{
    return {c.main, db::serverNow(c.main).date(), QStringLiteral("MO"), QStringLiteral("CLERK"), QStringLiteral("COUNTER-7")};
}

// A corporate customer's sheet row: reference, destination, pincode, pieces.
QStringList newRow(const QString &ref, const QString &dest, const QString &pin, const QString &pieces = QStringLiteral("1"))
{
    return {ref, QStringLiteral("O'NEIL"), QStringLiteral(" HOUSE 1 "), QStringLiteral("MAIN ROAD"), QStringLiteral("NEAR 'TEMPLE'"),
            dest, QStringLiteral("KERALA"), pin, QStringLiteral("0484"), QStringLiteral("9847000000"), pieces,
            QStringLiteral("0.5"), QStringLiteral("BOX"), QStringLiteral("250"), QString(), QStringLiteral("108")};
}

}  // namespace

class TstBulkSheets : public QObject {
    Q_OBJECT
private slots:
    // ---- Credit-party sheet ---------------------------------------------------------------

    // The remarks join the party, number and destination remarks with single spaces, and
    // the failed cells are red; one failed row keeps the whole sheet from the save.
    void creditRemarks_data() { testsupport::addEngineColumn(); }
    void creditRemarks()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        db::exec(counter.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID) VALUES (60100003, 'OTHER')"));
        QList<QStringList> rows = sheet("credit.xls");
        rows[1][10] = QStringLiteral("ZZZ");                                      // only the city
        rows[2][2] = QStringLiteral("NOBODY");                                    // all three
        rows[2][10] = QStringLiteral("ZZZ");
        rows << rows[0];
        rows[3][9] = QStringLiteral("   ");                                       // a blank mode
        const SheetCheck c = checkCreditSheet(counter.main, rows);
        QVERIFY(c.error.isEmpty());
        QVERIFY(c.anyRefused);
        QCOMPARE(c.rows.size(), 4);
        QCOMPARE(c.rows[0].cells[13], QString());
        QCOMPARE(c.rows[0].cells[7], QStringLiteral("CHENNAI"));
        QCOMPARE(c.rows[0].cells[12], QStringLiteral("SOUTH"));
        QCOMPARE(c.rows[0].cells[1], QStringLiteral("05-Dec-2026"));
        QCOMPARE(c.rows[1].cells[13], QStringLiteral("  Dest Code Not Found"));
        QCOMPARE(c.rows[1].red, (QSet<int>{11}));
        QCOMPARE(c.rows[2].cells[13], QStringLiteral("P Code Not Found Con No Already Booked Dest Code Not Found"));
        QCOMPARE(c.rows[2].red, (QSet<int>{2, 3, 11}));
        QCOMPARE(c.rows[3].cells[10], QStringLiteral("Computer"));
    }

    // Cells Process cannot read refuse their row (the save stays off); too few columns
    // refuse the sheet.
    void creditUnreadableCells_data() { testsupport::addEngineColumn(); }
    void creditUnreadableCells()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const SheetCheck c = checkCreditSheet(counter.main, sheet("credit_cells.xls"));
        QVERIFY(c.anyRefused);
        QVERIFY(c.rows[0].cells[13].endsWith(QLatin1String("Bk_Date Not a Date")));
        QVERIFY(c.rows[1].cells[13].contains(QLatin1String("CNo. Not a Number")));  // beyond 64 bits
        const SheetCheck few = checkCreditSheet(counter.main, sheet("credit_few_columns.xls"));
        QVERIFY(!few.error.isEmpty());
        QVERIFY(few.rows.isEmpty());
        // A sheet used to its last row: its empty rows are refused, the two bookings checked.
        const SheetCheck full = checkCreditSheet(counter.main, sheet("rows_65536.xls"));
        QVERIFY(full.error.isEmpty());
        QVERIFY(full.anyRefused);
        QCOMPARE(full.rows.size(), 65536);
        QCOMPARE(full.rows.first().cells[13], QString());
        QCOMPARE(full.rows.last().cells[13], QString());
        QCOMPARE(full.rows.at(1).red, (QSet<int>{1, 2, 3, 11}));
    }

    // The save is one transaction: a failure at row 40 of 100 books nothing, and the same
    // save books all 100 once the number is free again.
    void creditFailureBooksNothing_data() { testsupport::addEngineColumn(); }
    void creditFailureBooksNothing()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const SheetCheck c = checkCreditSheet(counter.main, sheet("credit_100.xls"));
        QVERIFY(!c.anyRefused);
        QCOMPARE(c.rows.size(), 100);
        // Another counter books row 40's number after Process.
        db::exec(counter.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID) VALUES (60100040, 'OTHER')"));
        const SheetSaveOutcome failed = saveCreditSheet(saveContext(counter), c.rows);
        QVERIFY(!failed.saved);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100100")), 1);
        db::exec(counter.main, QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo = 60100040"));
        const SheetSaveOutcome ok = saveCreditSheet(saveContext(counter), c.rows);
        QVERIFY2(ok.saved, qPrintable(ok.error));
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100001 AND 60100100 "
                                              "AND TransactionMode = 'Acct. Party' AND PartyCode = 'MO001' AND Pieces = '1'")),
                 100);
        QVERIFY(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 60100001 AND Amount > 0")) == 1);
    }

    // A weight written as text is read as the counter's box reads it, or remarked: no
    // leading part of "2,5", "1e2" or "1.5 kg" is taken, and the sheet saves nothing. A
    // number twice in the sheet remarks the later row. A line break or a tab in a text
    // cell, which no counter box holds, is stored as a space.
    void creditCellsAsTheCounter_data() { testsupport::addEngineColumn(); }
    void creditCellsAsTheCounter()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const QStringList first = sheet("credit.xls").first();
        QList<QStringList> rows;
        const auto add = [&](const QString &weight, qint64 number) {
            rows << first;
            rows.last()[7] = weight;
            rows.last()[1] = QString::number(number);
        };
        for (const char *w : {"2,5", "1e2", "1.5 kg", "1 000"}) add(QLatin1String(w), 60100101 + rows.size());
        add(QStringLiteral(" 2.5 "), 60100201);
        add(QStringLiteral(".75"), 60100202);
        add(QStringLiteral("1"), 60100201);  // the number of the row above but one
        const SheetCheck bad = checkCreditSheet(counter.main, rows);
        QCOMPARE(bad.rows.size(), 7);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bad.rows[i].cells[13], QStringLiteral("Weight Not a Number"));
            QCOMPARE(bad.rows[i].cells[8], rows[i][7]);
            QCOMPARE(bad.rows[i].red, (QSet<int>{8}));
            QVERIFY(bad.rows[i].badCells);
        }
        QCOMPARE(bad.rows[4].cells[8], QStringLiteral("2.5"));
        QCOMPARE(bad.rows[5].cells[8], QStringLiteral("0.75"));
        QCOMPARE(bad.rows[4].cells[13], QString());
        QCOMPARE(bad.rows[6].cells[13], QStringLiteral(" Con No Repeated in Sheet "));
        QCOMPARE(bad.rows[6].red, (QSet<int>{2}));
        QVERIFY(bad.badCells);
        QVERIFY(bad.anyRefused);
        QVERIFY(!saveCreditSheet(saveContext(counter), bad.rows).saved);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 60100101 AND 60100202")), 0);

        // Line breaks and tabs become spaces in the results and in the booking.
        QList<QStringList> texts = {first};
        texts[0][3] = QStringLiteral("MALABAR\tSPICES");
        texts[0][4] = QStringLiteral("FLAT 4\r\nMG ROAD");
        texts[0][5] = QStringLiteral("NEAR\nPARK\rGATE");
        const SheetCheck c = checkCreditSheet(counter.main, texts);
        QVERIFY(!c.anyRefused && !c.badCells);
        QCOMPARE(c.rows[0].cells.mid(4, 3), (QStringList{"MALABAR SPICES", "FLAT 4 MG ROAD", "NEAR PARK GATE"}));
        const SheetSaveOutcome o = saveCreditSheet(saveContext(counter), c.rows);
        QVERIFY2(o.saved, qPrintable(o.error));
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ? AND FromAddress1 = 'MALABAR SPICES' "
                                              "AND ToAddress1 = 'FLAT 4 MG ROAD' AND ToAddress2 = 'NEAR PARK GATE'"),
                               {first[1].toLongLong()}),
                 1);
    }

    // ---- One corporate customer's sheet --------------------------------------------------

    // The remark forms and the barred pincode on both roads; pieces round half to even.
    void newRemarks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("cityCode");
        QTest::addColumn<QString>("pieces");
        const QList<std::tuple<const char *, QStringList, const char *, const char *, const char *>> rows = {
            {"known destination", newRow("A1", "chennai", "600017"), "Process OK", "MAA", "1"},
            {"pieces 2.5 round to 2", newRow("A2", "CHENNAI", "600017", "2.5"), "Process OK", "MAA", "2"},
            {"pieces 3.5 round to 4", newRow("A3", "CHENNAI", "600017", "3.5"), "Process OK", "MAA", "4"},
            {"destination by the pincode's post office", newRow("A4", "KALOOR", "682 018"), "Process OK", "COK", "1"},
            // COK02 begins with the code COK but is no city's code.
            {"a sort code that no city has", newRow("A8", "ERNAKULAM SOUTH", "682016"), "Dest Code Not Found - ", "COK02", "1"},
            {"barred pincode, known destination", newRow("A5", "CHENNAI", "744101"), " - This Pincode Service Not Available.", "MAA", "1"},
            {"barred pincode by the post office road", newRow("A6", "ABERDEEN BAZAR", "744101"),
             "Dest Code Not Found - PinCode Not Found/Service Not Available", "", "1"},
            {"unknown destination and pincode", newRow("A7", "NOWHERE", "999999"),
             "Dest Code Not Found - PinCode Not Found/Service Not Available", "", "1"},
            {"a reference booked already", newRow("BOOKED", "CHENNAI", "600017"), "Cust Ref No. Already Exist. - ", "", "1"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, row, remark, city, pieces] : rows)
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << row << QString::fromLatin1(remark)
                                                      << QString::fromLatin1(city) << QString::fromLatin1(pieces);
    }
    void newRemarks()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, remark);
        QFETCH(QString, cityCode);
        QFETCH(QString, pieces);
        TEST_SERVER(server);
        DemoCounter counter(server);
        db::exec(counter.main, QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF, CONSIGNNO, PROCESSSTATUS) "
                                              "VALUES (CURRENT_TIMESTAMP, 'BOOKED', '90300003', 1)"));
        const SheetCheck c = checkNewSheet(counter.main, {row});
        QCOMPARE(c.rows.size(), 1);
        const SheetResult &r = c.rows.first();
        QCOMPARE(r.cells[15], remark);
        QCOMPARE(r.cells[17], cityCode);
        QCOMPARE(r.cells[11], pieces);
        QCOMPARE(r.cells[2], QStringLiteral("ONEIL"));  // the apostrophe dropped
        QCOMPARE(r.cells[5], QStringLiteral("NEAR TEMPLE"));
        const bool accepted = remark == QLatin1String("Process OK");
        QCOMPARE(r.cells[16], accepted ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(r.red, (accepted ? QSet<int>{} : QSet<int>{6, 8}));
        QCOMPARE(c.anyRefused, !accepted);
    }

    // Accepted rows are booked under stock numbers with their address kept; a refused
    // row's address is stored once however often the sheet is saved; saving again books
    // nothing twice (the booked references are refused, and nothing of that save stays).
    void newSave_data() { testsupport::addEngineColumn(); }
    void newSave()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const SheetCheck c = checkNewSheet(counter.main, sheet("new.xls"));
        QCOMPARE(c.rows.size(), 4);
        QVERIFY(c.anyRefused);
        QCOMPARE(c.rows[1].cells[16], QStringLiteral("0"));
        const SheetSaveOutcome o = saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"),
                                                c.rows);
        QVERIFY2(o.saved, qPrintable(o.error));
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1")), 3);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 0 AND "
                                              "CONSIGNNO = '0' AND CUSTREF = 'REF00002'")),
                 1);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice i JOIN TBL_BULK_BOOKING_ADDRESS_DET a ON "
                                              "a.CONSIGNNO = CAST(i.ConsignmentNo AS VARCHAR(20)) WHERE i.PartyCode = 'MO001'")),
                 3);
        // Numbers of the stock: position then one check digit, each once.
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(DISTINCT CONSIGNNO) FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE PROCESSSTATUS = 1")),
                 3);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 90300000")), 1);  // the stock's first

        const SheetSaveOutcome again = saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("X"), c.rows);
        QVERIFY(!again.saved);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET")), 4);
        // Process again: the booked references are refused, the refused one checked anew.
        const SheetCheck second = checkNewSheet(counter.main, sheet("new.xls"));
        QCOMPARE(second.rows[0].cells[15], QStringLiteral("Cust Ref No. Already Exist. - "));
        const SheetSaveOutcome third = saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("X"), second.rows);
        QVERIFY2(third.saved, qPrintable(third.error));
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM TBL_BULK_BOOKING_ADDRESS_DET")), 4);
    }

    // The address rows follow the sheet's order (their TRANIDs ascending), booked and refused
    // rows mixed; a refused row whose reference this save booked or kept writes none.
    void newSaveOrder_data() { testsupport::addEngineColumn(); }
    void newSaveOrder()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const SheetCheck c = checkNewSheet(counter.main, {newRow("S1", "CHENNAI", "600017"), newRow("S1", "CHENNAI", "744101"),
                                                          newRow("S2", "NOWHERE", "999999"), newRow("S3", "CHENNAI", "600017"),
                                                          newRow("S2", "NOWHERE", "999999"), newRow("S4", "CHENNAI", "600017")});
        QCOMPARE(c.rows.size(), 6);
        const SheetSaveOutcome o = saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"),
                                                c.rows);
        QVERIFY2(o.saved, qPrintable(o.error));
        QCOMPARE(o.written, 4);
        QStringList stored;
        QSqlQuery q = db::exec(counter.main, QStringLiteral("SELECT CUSTREF, PROCESSSTATUS FROM TBL_BULK_BOOKING_ADDRESS_DET ORDER BY TRANID"));
        while (q.next()) stored << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        QCOMPARE(stored, (QStringList{"S1:1", "S2:0", "S3:1", "S4:1"}));
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice i JOIN TBL_BULK_BOOKING_ADDRESS_DET a ON "
                                              "a.CONSIGNNO = CAST(i.ConsignmentNo AS VARCHAR(20)) WHERE i.PartyCode = 'MO001' "
                                              "AND i.ToAddress1 = 'ONEIL' AND i.Amount > 0")),
                 3);
    }

    // The corporate customer's sheet reads its weight as the counter does; a reference
    // booked by a row above is refused on the rows after it (the save books it once, and
    // no engine's refusal stops it); line breaks and tabs are stored as spaces.
    void newCellsAsTheCounter_data() { testsupport::addEngineColumn(); }
    void newCellsAsTheCounter()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        QList<QStringList> rows = {newRow("T1", "CHENNAI", "600017"), newRow("T2", "CHENNAI", "600017"),
                                   newRow("T1", "CHENNAI", "600017"), newRow("T3", "NOWHERE", "999999"),
                                   newRow("T3", "CHENNAI", "600017")};
        rows[0][2] = QStringLiteral("HOUSE 1\r\nMAIN ROAD");
        rows[0][12] = QStringLiteral("BOX\tSMALL");
        rows[1][11] = QStringLiteral("2,5");
        const SheetCheck bad = checkNewSheet(counter.main, rows);
        QCOMPARE(bad.rows[1].cells[15], QStringLiteral("Weight Not a Number"));
        QCOMPARE(bad.rows[1].cells[12], QStringLiteral("2,5"));
        QCOMPARE(bad.rows[1].cells[16], QStringLiteral("0"));
        QVERIFY(bad.badCells);
        const int invoices = counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice"));
        QVERIFY(!saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("M"), bad.rows).saved);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), invoices);

        rows[1][11] = QStringLiteral("2.5");
        const SheetCheck c = checkNewSheet(counter.main, rows);
        QVERIFY(!c.badCells);
        QStringList remarks;
        for (const SheetResult &r : c.rows) remarks << r.cells[15];
        QCOMPARE(remarks, (QStringList{"Process OK", "Process OK", "Cust Ref No. Repeated in Sheet. - ",
                                       "Dest Code Not Found - PinCode Not Found/Service Not Available", "Process OK"}));
        QCOMPARE(c.rows[0].cells[3], QStringLiteral("HOUSE 1 MAIN ROAD"));
        QCOMPARE(c.rows[0].cells[13], QStringLiteral("BOX SMALL"));
        const SheetSaveOutcome o = saveNewSheet(saveContext(counter), QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"),
                                                c.rows);
        QVERIFY2(o.saved, qPrintable(o.error));
        QStringList stored;
        QSqlQuery q = db::exec(counter.main, QStringLiteral("SELECT CUSTREF, PROCESSSTATUS, TOADDRESS2, PACKTYPE FROM "
                                                            "TBL_BULK_BOOKING_ADDRESS_DET ORDER BY TRANID"));
        while (q.next()) stored << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join(u'|');
        QCOMPARE(stored, (QStringList{"T1|1|HOUSE 1 MAIN ROAD|BOX SMALL", "T2|1|HOUSE 1|BOX", "T3|0|HOUSE 1|BOX", "T3|1|HOUSE 1|BOX"}));
    }

    void processLogName()
    {
        QCOMPARE(booking::processLogName(QDateTime(QDate(2026, 1, 5), QTime(0, 0))), QStringLiteral("Process_Log_05-Jan-2026_000000"));
    }

    // ---- Other couriers' numbers ---------------------------------------------------------

    // Not-found rows are marked (first and last), a Tran Id read up to its separator, and a
    // Tran Id twice is written twice in sheet order.
    void updates_data() { testsupport::addEngineColumn(); }
    void updates()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        db::exec(counter.main, QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF) VALUES (CURRENT_TIMESTAMP, 'R1')"));
        const int id = counter.count(QStringLiteral("SELECT MAX(TRANID) FROM TBL_BULK_BOOKING_ADDRESS_DET"));
        const QString tid = QString::number(id);
        const QList<QStringList> rows = {{"R0", "XP0", "999", "A"},
                                         {"R1", " XP1 ", tid, " EXPRESS "},
                                         {"R1", "XP2", tid + QStringLiteral(",345"), "SECOND"},
                                         {"R9", "XP9", "no id", "B"}};
        const SheetCheck c = checkUpdateSheet(counter.main, rows);
        QVERIFY(c.anyRefused);
        QCOMPARE(c.rows[0].cells[6], QStringLiteral("Tran Id Not Found"));
        QCOMPARE(c.rows[0].red, (QSet<int>{6}));
        QCOMPARE(c.rows[1].cells[6], QStringLiteral("CUST REF FOUND"));
        QCOMPARE(c.rows[2].cells[3], tid);
        QCOMPARE(c.rows[3].cells[3], QStringLiteral("0"));
        QCOMPARE(c.rows[3].cells[5], QStringLiteral("0"));
        const SheetSaveOutcome o = saveUpdateSheet(saveContext(counter), c.rows);
        QVERIFY2(o.saved, qPrintable(o.error));
        QCOMPARE(o.written, 2);
        QCOMPARE(db::scalar(counter.main, QStringLiteral("SELECT CONSIGNNO FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE TRANID = ?"), {id}).toString(),
                 QStringLiteral("XP2"));
        QCOMPARE(db::scalar(counter.main, QStringLiteral("SELECT CourierName FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE TRANID = ?"), {id}).toString(),
                 QStringLiteral("SECOND"));
    }

    // The other courier's number and name are written without a line break or a tab.
    void updateCellsAsTheCounter_data() { testsupport::addEngineColumn(); }
    void updateCellsAsTheCounter()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        db::exec(counter.main, QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CUSTREF) VALUES (CURRENT_TIMESTAMP, 'R1')"));
        const QString tid = QString::number(counter.count(QStringLiteral("SELECT MAX(TRANID) FROM TBL_BULK_BOOKING_ADDRESS_DET")));
        const SheetCheck c = checkUpdateSheet(counter.main, {{"R1", "XP\t12", tid, "EXPRESS\r\nPARCELS"}});
        QCOMPARE(c.rows[0].cells.mid(2, 3), (QStringList{"XP 12", tid, "EXPRESS PARCELS"}));
        QVERIFY2(saveUpdateSheet(saveContext(counter), c.rows).saved, "not saved");
        QCOMPARE(db::scalar(counter.main, QStringLiteral("SELECT CONSIGNNO || '|' || CourierName FROM TBL_BULK_BOOKING_ADDRESS_DET "
                                                         "WHERE TRANID = ?"), {tid.toLongLong()}).toString(),
                 QStringLiteral("XP 12|EXPRESS PARCELS"));
    }

    // ---- Procedures ------------------------------------------------------------------------

    // Two counters taking stock numbers never share one; a used-up range moves on to the
    // next active one; with none left nothing is taken.
    void stockNumbers_data() { testsupport::addEngineColumn(); }
    void stockNumbers()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const QString stock = db::qualified(counter.main, db::kConfigDb, QStringLiteral("APPS_INVOICENO_MASTER"));
        db::exec(counter.main, QStringLiteral("INSERT INTO %1 (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus) "
                                              "VALUES ('TS', 'BOOKING', 100, 101, 1)").arg(stock));
        db::exec(counter.main, QStringLiteral("INSERT INTO %1 (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus) "
                                              "VALUES ('TS', 'BOOKING', 500, 500, 1)").arg(stock));
        QList<qint64> got;
        for (int i = 0; i < 4; ++i) got << db::proc::sp_Auto_APPS_INVOICENO(counter.main, QStringLiteral("TS"), QStringLiteral("BOOKING"));
        QCOMPARE(got, (QList<qint64>{1002, 1013, 5003, 0}));
    }

    // A block of numbers is what as many single takes give: over the end of a range, past
    // numbers booked by hand; a block the stock cannot fill takes nothing.
    void stockNumberBlocks_data() { testsupport::addEngineColumn(); }
    void stockNumberBlocks()
    {
        TEST_SERVER(server);
        DemoCounter counter(server);
        const QString stock = db::qualified(counter.main, db::kConfigDb, QStringLiteral("APPS_INVOICENO_MASTER"));
        for (const auto &[from, to] : {std::pair{200, 204}, std::pair{300, 302}, std::pair{700, 700}})
            db::exec(counter.main, QStringLiteral("INSERT INTO %1 (BranchCode, BOOKING_TYPE, InvoiceStartNo, InvoiceEndNo, ActiveStatus) "
                                                  "VALUES ('TB', 'BOOKING', ?, ?, 1)").arg(stock),
                     {from, to});
        const auto take = [&](int n) {
            return db::proc::takeAppsConsignNos(counter.main, QStringLiteral("TB"), QStringLiteral("BOOKING"), n);
        };
        QCOMPARE(take(1), (QList<qint64>{2004}));
        // Position 202 booked by hand: the block goes on past it.
        db::exec(counter.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID) VALUES (2024, 'HAND')"));
        QCOMPARE(take(4), (QList<qint64>{2030, 2041, 3006, 3010}));
        QCOMPARE(take(3), QList<qint64>{});  // two left: none taken
        QCOMPARE(take(2), (QList<qint64>{3021, 7000}));
        QCOMPARE(take(1), QList<qint64>{});
    }

    // ---- Labels of the refused rows --------------------------------------------------------

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cells");
        QStringList full(21);
        full[1] = QStringLiteral("REF0000012");
        full[2] = QStringLiteral("ANDAMAN TRADERS");
        full[3] = QString(61, QLatin1Char('A'));
        full[4] = QString(130, QLatin1Char('B'));
        full[5] = QString(60, QLatin1Char('C'));
        full[6] = QStringLiteral("PORT BLAIR");
        full[7] = QStringLiteral("ANDAMAN");
        full[8] = QStringLiteral("744101");
        full[9] = QStringLiteral("03192");
        full[10] = QStringLiteral("9474200000");
        full[12] = QStringLiteral("12.5");
        QStringList bare = full;
        bare[1] = QStringLiteral("R5");
        bare[3] = bare[4] = bare[5] = bare[6] = bare[7] = QString();
        bare[12] = QStringLiteral("0");
        QTest::newRow("long lines, destination and state") << "bulk_label_long" << full;
        QTest::newRow("empty destination and state") << "bulk_label_bare" << bare;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, cells);
        testsupport::compareGolden(QStringLiteral("booking"), name, bulkLabelLayout(bulkLabelOf(cells)).toText());
    }
};

TAMSELL_TEST(TstBulkSheets)
#include "tst_bulksheets.moc"
