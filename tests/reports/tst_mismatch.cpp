#include "reports/mismatches/core/mismatch.h"
#include "data/database.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
void manifest(QSqlDatabase db, qint64 n, const QDate &day, const QString &origin = QStringLiteral("RWK"),
              const QString &destination = QStringLiteral("KOCHI"))
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, "
             "BranchCode, Weight) VALUES (?, ?, ?, ?, 1, 2, 'Air', 'MO', 1.25)",
             {day, destination, n, origin});
}

void booking(QSqlDatabase db, qint64 n, const QDate &day, int cancel = 0, const QString &destination = QStringLiteral("KOCHI"))
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(day, QTime(12, 0));
    b.cancel = cancel;
    b.destination = destination;
    insertBooking(db, b);
}

QStringList numbers(const ReportData &d, int column = 1)
{
    QStringList out;
    for (const QVariantList &r : d.rows) out << r.value(column).toString();
    return out;
}

const QDate kMf(2026, 12, 11);
}  // namespace

class TstMismatch : public QObject {
    Q_OBJECT
private slots:
    // Manifested numbers without a live booking of the period: a cancelled or earlier booking
    // is listed, a seasonal booking counts, other origins never show, "ORV" does; a number
    // manifested twice is listed twice and a number in two series once per series (the
    // series' edges too).
    void invoiceMismatch_data() { testsupport::addEngineColumn(); }
    void invoiceMismatch()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mismatch"));
        db::exec(db, "INSERT INTO RWKAdminConfig.InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, "
                     "ActiveStatus, IssueDate) VALUES ('MO', 100, 199, 'NORMAL', 0, ?), ('EKM', 150, 160, 'NORMAL', 1, ?)",
                 {QDateTime(kDay, QTime(9, 0)), QDateTime(kDay, QTime(9, 0))});
        booking(db, 101, kDay);                     // booked: not listed
        manifest(db, 101, kMf);
        booking(db, 102, kDay, 1);                  // only a cancelled booking
        manifest(db, 102, kMf);
        booking(db, 103, kDay.addDays(-3));         // booked before the period
        manifest(db, 103, kMf);
        db::exec(db, "INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, CancelStatus) VALUES (104, ?, 0)",
                 {QDateTime(kDay, QTime(8, 0))});
        manifest(db, 104, kMf);                     // a seasonal booking counts
        manifest(db, 105, kMf, "ORV");              // premium note, no booking
        manifest(db, 106, kMf, "XYZ");              // another region: never
        manifest(db, 107, kMf.addDays(5));          // outside the manifest days
        manifest(db, 155, kMf);                     // two series
        manifest(db, 160, kMf);                     // the shorter series' last number: two series
        manifest(db, 199, kMf);                     // the longest series' last number
        manifest(db, 120, kMf);
        manifest(db, 120, kMf.addDays(1));          // manifested twice
        manifest(db, 900, kMf);                     // no series
        MismatchScope s{kDay, kDay, kMf, kMf.addDays(1), 0, 0, "RWK"};
        const ReportData byDate = readMismatch(db, MismatchKind::InvoiceByDate, s);
        QCOMPARE(numbers(byDate), (QStringList{"102", "103", "105", "120", "120", "155", "155", "160", "160", "199", "900"}));
        QCOMPARE(numbers(byDate, 8), (QStringList{"MO", "MO", "MO", "MO", "MO", "EKM", "MO", "EKM", "MO", "MO", ""}));

        // By numbers: any booking counts (a cancelled one too), every day.
        s.startNo = 100;
        s.endNo = 199;
        const auto workMem = [&] { return db::isSqlite(db) ? QString() : db::scalar(db, QStringLiteral("SHOW work_mem")).toString(); };
        const QString memory = workMem();
        const ReportData byRange = readMismatch(db, MismatchKind::InvoiceByRange, s);
        QCOMPARE(numbers(byRange), (QStringList{"104", "105", "120", "155", "155", "160", "160", "199", "120", "107"}));
        QCOMPARE(byRange.rows[0].value(2).toString(), QStringLiteral("11-Dec-2026"));
        QCOMPARE(workMem(), memory);  // the read's own memory ends with it
    }

    // A month's manifest rows by numbers, read in runs of manifest days side by side on
    // SQLite, give the rows, order and numbering of the one statement: every day of the
    // month (the runs' edges among them), a number manifested twice on one day and
    // destination, booked numbers, another region and a number past the range left out.
    void invoiceMismatchMonthInParts()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        if (!server.available()) QSKIP(qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("mismatchparts"));
        db::Transaction write(db);
        db::exec(db, "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 20999) "
                     "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, "
                     "BranchCode, Weight, Remarks) SELECT date('2026-12-01', '+' || (x % 31) || ' days'), 'D' || (x % 7), "
                     "5000 + x, CASE WHEN x % 101 = 0 THEN 'XYZ' WHEN x % 13 = 0 THEN 'ORV' ELSE 'RWK' END, x % 40 + 1, "
                     "x % 9, 'Air', 'MO', 0.25 * (x % 11), CASE WHEN x % 5 = 0 THEN 'R' || x END FROM n");
        for (int x = 0; x < 20; ++x) manifest(db, 5000 + 31 * x, QDate(2026, 12, 1), QStringLiteral("RWK"), QStringLiteral("D0"));
        manifest(db, 90000, QDate(2026, 12, 15));
        for (int x = 0; x < 300; ++x) booking(db, 5000 + 7 * x, kDay);
        write.commit();
        const MismatchScope s{{}, {}, {}, {}, 5000, 26000, "RWK"};
        ReportData whole = run(db, mismatchDefinition(MismatchKind::InvoiceByRange), mismatchQuery(db, MismatchKind::InvoiceByRange, s));
        for (QVariantList &r : whole.rows) r[2] = QLocale::c().toString(db::toDate(r[2]), QStringLiteral("dd-MMM-yyyy"));
        const ReportData parts = readMismatch(db, MismatchKind::InvoiceByRange, s);
        QVERIFY(whole.rows.size() > 20000);
        QCOMPARE(parts.rows.size(), whole.rows.size());
        for (qsizetype r = 0; r < whole.rows.size(); ++r)
            if (parts.rows[r] != whole.rows[r]) QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(r)));
        QCOMPARE(parts.rows.first().value(2).toString(), QStringLiteral("01-Dec-2026"));
        QCOMPARE(parts.rows.last().value(2).toString(), QStringLiteral("31-Dec-2026"));
        QCOMPARE(parts.rows.last().value(0).toInt(), int(parts.rows.size()));
    }

    // Live bookings of the day in no manifest and on no run sheet of the days: View and
    // Print differ on "ORV" (View: manifests of "ORV" count; Print: run sheets of "ORV"
    // count) and on their order; by numbers both "ORV" rows count, of any day.
    void manifestMismatch_data() { testsupport::addEngineColumn(); }
    void manifestMismatch()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mismatch"));
        booking(db, 201, kDay, 0, "TRIVANDRUM");    // nowhere: listed
        booking(db, 202, kDay);                     // manifested: not listed
        manifest(db, 202, kMf);
        booking(db, 203, kDay);                     // manifested after the days
        manifest(db, 203, kMf.addDays(9));
        booking(db, 204, kDay);                     // manifested as "ORV"
        manifest(db, 204, kMf, "ORV");
        booking(db, 205, kDay);                     // on a run sheet of "ORV"
        db::exec(db, "INSERT INTO RunSheetDetails (RunsheetDate, ConsignmentNo, Origin) VALUES (?, 205, 'ORV')",
                 {QDateTime(kMf, QTime(23, 0))});
        booking(db, 206, kDay);                     // on the region's run sheet
        db::exec(db, "INSERT INTO RunSheetDetails (RunsheetDate, ConsignmentNo, Origin) VALUES (?, 206, 'RWK')",
                 {QDateTime(kMf, QTime(10, 0))});
        booking(db, 207, kDay, 1);                  // cancelled: never
        booking(db, 208, kDay.addDays(1));          // another day
        const MismatchScope s{kDay, kDay, kMf, kMf, 201, 208, "RWK"};
        QCOMPARE(numbers(readMismatch(db, MismatchKind::ManifestByDate, s)), (QStringList{"201", "203", "205"}));
        QCOMPARE(numbers(readMismatch(db, MismatchKind::ManifestByDate, s, true)), (QStringList{"203", "204", "201"}));
        QCOMPARE(numbers(readMismatch(db, MismatchKind::ManifestByRange, s)), (QStringList{"208", "201"}));
    }

    // Each print keeps its layout's columns on every line: a weight wider than its 8
    // characters prints whole and pushes the rest of its own line on, one column; the line
    // above it keeps the layout's columns (dates by date and by numbers, both mismatches).
    void longNumberPushesItsOwnLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shortLine");
        QTest::addColumn<QString>("longLine");
        QTest::newRow("invoice by date")
            << int(MismatchKind::InvoiceByDate)
            << "  1 5000000001     KOCHI                   1.500  REMARK                 2    1    MO   EKM"
            << "  2 5000000002     KOCHI                12345.500  REMARK                 2    2    MO   EKM";
        QTest::newRow("invoice by numbers")
            << int(MismatchKind::InvoiceByRange)
            << "  1 5000000001     KOCHI                 1.500  REMARK                  2     1     MO   EKM"
            << "  2 5000000002     KOCHI              12345.500  REMARK                  2     2     MO   EKM";
        QTest::newRow("manifest by date")
            << int(MismatchKind::ManifestByDate)
            << "  1 5000000001     SENDER                         KOCHI                 1.500   120.00 MO"
            << "  2 5000000002     SENDER                         KOCHI              12345.500   120.00 MO";
        QTest::newRow("manifest by numbers")
            << int(MismatchKind::ManifestByRange)
            << "  1 5000000001     SENDER                         KOCHI                 1.500   120.00    MO"
            << "  2 5000000002     SENDER                         KOCHI              12345.500   120.00    MO";
    }
    void longNumberPushesItsOwnLine()
    {
        QFETCH(int, kind);
        QFETCH(QString, shortLine);
        QFETCH(QString, longLine);
        const auto k = MismatchKind(kind);
        MismatchPrint p{k, ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi",
                        "MAIN", {kDay, kDay, kMf, kMf, 101, 199, "RWK"}, "2026-12-10 18:30:05", {}};
        for (const double weight : {1.5, 12345.5}) {
            const qint64 n = 5000000001LL + p.rows.rows.size();
            const int serial = int(p.rows.rows.size()) + 1;
            if (k == MismatchKind::InvoiceByDate)
                p.rows.rows << QVariantList{serial, n, "KOCHI", weight, "REMARK", 2, serial, "MO", "EKM"};
            else if (k == MismatchKind::InvoiceByRange)
                p.rows.rows << QVariantList{serial, n, "10-Dec-2026", "KOCHI", weight, "REMARK", 2, serial, "MO", "EKM"};
            else
                p.rows.rows << QVariantList{serial, n, "SENDER", "KOCHI", weight, 120.0, "MO"};
        }
        QStringList lines;
        for (const QString &l : pageTexts(mismatchDocument(p)).join('\n').split('\n')) {
            QString t = l;
            while (t.endsWith(' ')) t.chop(1);
            lines << t;
        }
        QVERIFY2(lines.contains(shortLine), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(longLine), qPrintable(lines.join('\n')));
    }

    // Pages: 52 rows are one page closing with two dashed lines; 53 open a second page.
    void pages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::newRow("invoice by date 52") << int(MismatchKind::InvoiceByDate) << 52;
        QTest::newRow("manifest by range 53") << int(MismatchKind::ManifestByRange) << 53;
    }
    void pages()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        const auto k = MismatchKind(kind);
        MismatchPrint p{k, ReportStyle::forPrinter(k == MismatchKind::InvoiceByDate ? "DOT" : "LASER"), "Zavonex Couriers", "Kochi",
                        "MAIN", {kDay, kDay, kMf, kMf, 101, 199, "RWK"}, "2026-12-10 18:30:05", {}};
        for (int i = 0; i < rows; ++i) {
            if (k == MismatchKind::InvoiceByDate)
                p.rows.rows << QVariantList{i + 1, 5000000001LL + i, "KOCHI", 12345.5, "REMARK", 2, i + 1, "MO", "EKM"};
            else
                p.rows.rows << QVariantList{i + 1, 5000000001LL + i, "SENDER", "KOCHI", 1.5, 120.0, "MO"};
        }
        const QStringList pages = pageTexts(mismatchDocument(p));
        QCOMPARE(pages.size(), rows == 52 ? 1 : 2);
        compareGolden(QStringLiteral("mismatch_%1_%2").arg(kind).arg(rows), pages.join("\n\f\n"));
    }
};

TAMSELL_TEST(TstMismatch)
#include "tst_mismatch.moc"
