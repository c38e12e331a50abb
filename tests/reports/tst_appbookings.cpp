#include "common/message.h"
#include "reports/bookingtypes/frmappbookings.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
void appBooking(QSqlDatabase db, const char *ref, const QDate &day = kDay)
{
    db::exec(db, "INSERT INTO RWKMOB_APPS.tbl_apps_booking_details (REF_NO, BOOKING_DATE, BOOKING_TYPE, NO_OF_PICES, Weight, "
                 "CUSTOMER_ID) VALUES (?, ?, 'DOX', 1, 0.5, 77)",
             {QString::fromLatin1(ref), day});
}

void keyed(QSqlDatabase db, const char *ref, const QVariant &number, const QVariant &city)
{
    db::exec(db, "INSERT INTO Apps_Invoice (REF_NO, ConsignmentNo, CityCode, Destination, ToAddress1) VALUES (?, ?, ?, 'KOCHI', ?)",
             {QString::fromLatin1(ref), number, city, QStringLiteral("LINE\r\nTWO")});
}

void branchBooking(QSqlDatabase db, qint64 number)
{
    db::exec(db, "INSERT INTO RWKMOB_APPS.tbl_apps_branch_booking (CONSIGN_NO, Tran_Date, Branch_Code, entry_type) "
                 "VALUES (?, ?, 'MO', 'DOX')",
             {number, kDay});
}

void manifest(QSqlDatabase db, qint64 number, int slNo)
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, BranchCode) "
             "VALUES (?, 'KOCHI', ?, 'RWK', ?, 4, 'Air', 'MO')",
             {kDay, number, slNo});
}

// The listed keys (reference or branch consignment number) in order, and their serials.
QStringList keys(const NamedGrid &g)
{
    QStringList out;
    for (const QVariantList &r : g.data.rows) out << r.value(0).toString() + u':' + r.value(2).toString();
    return out;
}
}  // namespace

class TstAppBookings : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // App bookings: a reference no keyed row carries is "Not Booked"; one keyed (a city
    // code) but not weighed, or weighed and in no manifest, is "Not Manifest"; the key
    // matches whatever its case; two manifest rows list a booking twice. Branch bookings:
    // without a booking; without a destination row never "Not Manifest"; MF_Status 1 not either.
    void views_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("expected");
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, int kind, int view, QStringList expected) {
                QTest::newRow(qPrintable(engine + u' ' + QString::fromLatin1(name))) << engine << kind << view << expected;
            };
            row("app detailed", 0, 0, {"1:A1", "2:A2", "3:a3", "4:A4", "5:A4", "6:A5"});
            row("app not booked", 0, 1, {"1:A1"});
            row("app not manifested", 0, 2, {"1:A2", "2:a3"});
            row("branch detailed", 1, 0, {"1:9001", "2:9002", "3:9003", "4:9004"});
            row("branch not booked", 1, 1, {"1:9001"});
            row("branch not manifested", 1, 2, {"1:9003"});
        }
    }
    void views()
    {
        QFETCH(int, kind);
        QFETCH(int, view);
        QFETCH(QStringList, expected);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("apps"));
        for (const char *ref : {"A1", "A2", "a3", "A4", "A5"}) appBooking(db, ref);
        appBooking(db, "A6", kDay.addDays(1));  // after the range
        keyed(db, "A2", QVariant(), "COK");     // keyed, not weighed
        keyed(db, "A3", 8003, "COK");           // weighed, in no manifest (keyed as "A3")
        keyed(db, "A4", 8004, "COK");
        keyed(db, "A5", 8005, "COK");
        manifest(db, 8004, 1);
        manifest(db, 8004, 2);
        manifest(db, 8005, 1);
        for (qint64 n : {9001, 9002, 9003, 9004}) branchBooking(db, n);
        for (qint64 n : {9002, 9003, 9004}) {
            FixtureBooking b;
            b.number = n;
            b.at = QDateTime(kDay, QTime(9, 0));
            insertBooking(db, b);
        }
        db::exec(db, "INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Status) VALUES (9003, 'COK', 0), "
                     "(9004, 'COK', 1)");
        const NamedGrid g = readAppBookings(db, kind ? AppBookingKind::Branch : AppBookingKind::App, AppBookingView(view), kDay, kDay);
        QCOMPARE(keys(g), expected);
        QCOMPARE(g.definition.columns.size(), 17);
        if (kind == 0 && view == 0) {
            QCOMPARE(g.definition.columns[1].caption, QStringLiteral("BOOKING_DATE"));
            QCOMPARE(g.data.rows[0].value(1).toString(), QStringLiteral("2026-12-10"));
            QCOMPARE(g.data.rows[2].value(11).toString(), QStringLiteral("LINETWO"));
            QCOMPARE(g.data.rows[3].value(15).toString(), QStringLiteral("1"));
            QCOMPARE(g.data.rows[4].value(15).toString(), QStringLiteral("2"));
            QCOMPARE(g.definition.columns[9].twips, 2000);
            QCOMPARE(g.definition.columns[13].twips, 1600);
        }
    }

    // A month's list is read in runs of days side by side: the rows are those of each day's
    // list joined in day order (the first and the last day of the range included, the days
    // around it not), numbered through, in every view of both kinds.
    void monthInParts_data() { testsupport::addEngineColumn(); }
    void monthInParts()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("apps"));
        const QDate first(2026, 12, 1), last(2026, 12, 31);
        const QList<QDate> days = {first.addDays(-1), first, first.addDays(7), first.addDays(15), last, last.addDays(1)};
        qint64 number = 9100;
        for (int d = 0; d < days.size(); ++d)
            for (int k = 0; k < 4; ++k) {
                const QByteArray ref = (k % 2 ? "r" : "R") + QByteArray::number(d * 10 + 3 - k);
                appBooking(db, ref.constData(), days[d]);
                if (k > 0) keyed(db, ref.constData(), k > 1 ? QVariant(number) : QVariant(), "COK");
                if (k == 3) {
                    manifest(db, number, 2);
                    manifest(db, number, 1);
                }
                ++number;
                db::exec(db, "INSERT INTO RWKMOB_APPS.tbl_apps_branch_booking (CONSIGN_NO, Tran_Date, Branch_Code, entry_type) "
                             "VALUES (?, ?, 'MO', 'DOX')",
                         {number, days[d]});
                if (k > 0) {
                    FixtureBooking b;
                    b.number = number;
                    b.at = QDateTime(days[d], QTime(9, 0));
                    insertBooking(db, b);
                }
                if (k > 1) {
                    db::exec(db, "INSERT INTO tbl_Branch_Booking_Manifest (ConsignmentNo, MF_CityCode, MF_Status) VALUES (?, 'COK', ?)",
                             {number, k == 2 ? 0 : 1});
                    if (k == 3) manifest(db, number, 1);
                }
                ++number;
            }
        for (const AppBookingKind kind : {AppBookingKind::App, AppBookingKind::Branch})
            for (const AppBookingView view : {AppBookingView::Detailed, AppBookingView::NotBooked, AppBookingView::NotManifested}) {
                const QString what = QStringLiteral("kind %1 view %2").arg(int(kind)).arg(int(view));
                QList<QVariantList> byDay;
                for (QDate d = first; d <= last; d = d.addDays(1)) byDay << readAppBookings(db, kind, view, d, d).data.rows;
                const QList<QVariantList> month = readAppBookings(db, kind, view, first, last).data.rows;
                QVERIFY2(!month.isEmpty(), qPrintable(what));
                QCOMPARE(month.size(), byDay.size());
                for (int i = 0; i < month.size(); ++i) {
                    QCOMPARE(month[i].value(0).toString(), QString::number(i + 1));
                    QVERIFY2(month[i].mid(1) == byDay[i].mid(1), qPrintable(what + QStringLiteral(" row %1").arg(i)));
                }
            }
    }

    // The screen: grid hidden at open, no option chosen and no Print; a To date before the
    // From date told and moved into the open month; the options reached by Enter, where
    // "Not Manifest" takes no Enter or Esc; Preview
    // without rows changes nothing untold; Excel of the grid under the dates and option.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        appBooking(gcnMain(), "A1");
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        AppBookingsWindow w(AppBookingKind::App);
        auto *detail = w.findChild<QRadioButton *>(QStringLiteral("optDetail"));
        QVERIFY(detail && !detail->isChecked());
        QVERIFY(w.msgReportPreview->isHidden());
        QVERIFY(w.cmdPrint->isHidden());
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay.addDays(-1));
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Kindly Check To Date or From Date"));
        w.dtpToDate->setDate(kDay);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QVERIFY(detail->isChecked());
        // "Not Manifest" has no keys: Enter and Esc leave the focus on it.
        auto *notManifest = w.findChild<QRadioButton *>(QStringLiteral("optManifest"));
        notManifest->setChecked(true);
        notManifest->setFocus();
        QTest::keyClick(notManifest, Qt::Key_Return);
        QTest::keyClick(notManifest, Qt::Key_Escape);
        QCOMPARE(w.focusWidget(), notManifest);
        QVERIFY(w.msgReportPreview->isHidden());
        QTest::keyClick(detail, Qt::Key_Return);
        QCOMPARE(w.focusWidget(), w.cmdPreview);
        detail->setChecked(true);
        w.cmdPreview_Click();
        QVERIFY(!w.msgReportPreview->isHidden());
        QCOMPARE(w.grid()->dataRows(), 1);
        w.dtpFromDate->setDate(kDay.addDays(3));
        w.dtpToDate->setDate(kDay.addDays(3));
        w.cmdPreview_Click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(w.grid()->dataRows(), 1);  // the last result stays
        QVERIFY(w.cmdExcel_Click().endsWith(QStringLiteral("Apps_BookingDetails_Rpt13-Dec13-Dec.xlsx")));
    }
};

TAMSELL_TEST(TstAppBookings)
#include "tst_appbookings.moc"
