#include "reports/manifests/frmomfdrs.h"
#include "reports/manifests/core/omfdrs.h"
#include "reports/engine/reportgridmodel.h"
#include "common/message.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QDateEdit>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
void booking(QSqlDatabase db, qint64 n, const QString &region = QStringLiteral("KERALA"), const QDate &day = kDay)
{
    db::exec(db,
             "INSERT INTO Invoice (ConsignmentNo, BookingDate, TransactionMode, BranchCode, BookingMode, CityCode, Destination, "
             "Weight, Amount, CancelStatus, Region) VALUES (?, ?, 'Paid', 'MO', 'Computer', 'COK', 'KOCHI', 1.5, 100, 0, ?)",
             {n, QDateTime(day, QTime(11, 0)), region});
}

void manifest(QSqlDatabase db, qint64 n, const QDate &day, const QString &dest, double weight)
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, BranchCode, "
             "Weight) VALUES (?, ?, ?, 'RWK', 1, 1, 'Computer', 'MO', ?)",
             {day, dest, n, weight});
}

void runSheet(QSqlDatabase db, qint64 n, const QDate &day, const char *reason, double weight, const QDateTime &updated,
              const QString &origin = QStringLiteral("RWK"))
{
    db::exec(db,
             "INSERT INTO RWKAdminConfig.RO_DrFile (TDATE, ORIGIN, CNO, DRSNO, RCODE, DTIME, WEIGHT, UDATE) "
             "VALUES (?, ?, ?, 'D1', ?, '10:00', ?, ?)",
             {day, origin, n, QString::fromLatin1(reason), weight, updated});
}

void arrived(QSqlDatabase db, qint64 n, const QDate &day, double weight)
{
    db::exec(db, "INSERT INTO RWKAdminConfig.RO_CnFile (ORIGIN, CNO, TDATE, WEIGHT) VALUES ('RWK', ?, ?, ?)", {n, day, weight});
}
}  // namespace

class TstOmfDrs : public QObject {
    Q_OBJECT
private slots:
    // A booking of the day in the home region beside its manifests, its arrival and its
    // run sheets of the range: the latest run sheet gives date, reason and update, the
    // heaviest its weight, on one line per manifest row and arrival; bookings without a
    // run sheet in the range, of another region or matched only under another origin are
    // left off.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("omfdrs"));
        const QDate d1 = kDay.addDays(1), d2 = kDay.addDays(2), d3 = kDay.addDays(3);
        // 101: three run sheets in the range (the latest is not the heaviest), one
        // outside it (heavier and later, ignored), one manifest, one arrival.
        booking(db, 101);
        manifest(db, 101, kDay, "COK", 1.5);
        arrived(db, 101, d1, 1.4);
        runSheet(db, 101, d1, "R1", 2.0, QDateTime(d1, QTime(9, 0)));
        runSheet(db, 101, d2, "R2", 3.5, QDateTime(d2, QTime(9, 0)));
        runSheet(db, 101, d2, "R3", 1.0, QDateTime(d2, QTime(18, 0)));
        runSheet(db, 101, kDay.addDays(9), "R9", 9.0, QDateTime(kDay.addDays(9), QTime(9, 0)));
        // 102: in two manifests, no arrival: two lines differing in the manifest columns.
        booking(db, 102);
        manifest(db, 102, kDay, "COK", 1.5);
        manifest(db, 102, d1, "TVM", 1.75);
        runSheet(db, 102, d3, "OK", 1.5, QDateTime(d3, QTime(8, 0)));
        // 103: on no manifest, on a run sheet.
        booking(db, 103);
        runSheet(db, 103, d1, "OK", 0.5, QDateTime(d1, QTime(8, 0)));
        booking(db, 104);                                                        // no run sheet: left off
        booking(db, 105, QStringLiteral("TAMIL NADU"));                          // another region
        runSheet(db, 105, d1, "OK", 1, QDateTime(d1, QTime(8, 0)));
        booking(db, 106);                                                        // another origin's number
        runSheet(db, 106, d1, "OK", 1, QDateTime(d1, QTime(8, 0)), QStringLiteral("XYZ"));
        booking(db, 107, QStringLiteral("KERALA"), kDay.addDays(-1));            // another day
        runSheet(db, 107, d1, "OK", 1, QDateTime(d1, QTime(8, 0)));
        const OmfDrsScope scope{kDay, d1, d3, QStringLiteral("KERALA"), QStringLiteral("RWK")};
        QCOMPARE(gridText(omfDrsDefinition(), readOmfDrs(db, scope)).mid(1),
                 (QStringList{"10-Dec-2026|101|COK|KOCHI|1.500|10-Dec-2026|COK|1.500|11-Dec-2026|1.400|12-Dec-2026|R3|3.500|12-Dec-2026",
                              "10-Dec-2026|102|COK|KOCHI|1.500|10-Dec-2026|COK|1.500|||13-Dec-2026|OK|1.500|13-Dec-2026",
                              "10-Dec-2026|102|COK|KOCHI|1.500|11-Dec-2026|TVM|1.750|||13-Dec-2026|OK|1.500|13-Dec-2026",
                              "10-Dec-2026|103|COK|KOCHI|1.500||||||11-Dec-2026|OK|0.500|11-Dec-2026"}));
        // A To date before the From date finds nothing.
        QVERIFY(readOmfDrs(db, {kDay, d3, d1, QStringLiteral("KERALA"), QStringLiteral("RWK")}).rows.isEmpty());
    }

    // Show that finds nothing tells so and leaves the grid with its headings and no row,
    // not the rows of the Show before.
    void emptyShow_data() { testsupport::addEngineColumn(); }
    void emptyShow()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        booking(db, 101);
        runSheet(db, 101, kDay.addDays(1), "OK", 1.0, QDateTime(kDay.addDays(1), QTime(8, 0)));
        ui::MessageCapture messages;
        OmfDrsWindow w;
        w.show();
        w.dtpFromDate->setDate(kDay);
        qobject_cast<QDateEdit *>(w.filterControl(QStringLiteral("dtpDRSDate")))->setDate(kDay.addDays(1));
        qobject_cast<QDateEdit *>(w.filterControl(QStringLiteral("dtpToDate")))->setDate(kDay.addDays(3));
        w.cmdPreview_Click();
        QCOMPARE(w.grid()->dataRows(), 1);
        w.dtpFromDate->setDate(kDay.addDays(-5));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Data"));
        QCOMPARE(w.grid()->rowCount(), 0);
        QCOMPARE(w.grid()->columnCount(), omfDrsDefinition().columns.size());
        QVERIFY(w.findChild<QTableView *>(QStringLiteral("LynxGrid1"))->isVisible());
        closeReportScreens();
    }
};

TAMSELL_TEST(TstOmfDrs)
#include "tst_omfdrs.moc"
