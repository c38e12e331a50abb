/*
 * Checks the list of not issued consignments against four rows placed on the edges of the date
 * range. The range applies to TRAN_DATE, while MF_DATE, MF_No and MF_SLNO set the order, so the
 * rows are inserted out of order.
 */
#include "reports/manifests/core/notissued.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

class TstNotIssued : public QObject {
    Q_OBJECT
private slots:
    // The range's rows (the To day's later hours in), for every destination or one, by
    // manifest date, number and serial across months; empty cells for nulls.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("notissued"));
        const auto row = [&](qint64 n, const QDate &mf, qint64 mfNo, int sl, const QString &dest, const QDateTime &tran,
                             const QVariant &pkt = 1) {
            db::exec(db,
                     "INSERT INTO RWKAdminConfig.TBL_NOT_ISSUED_CONSIGNMENT_DET (Origin, ConsignmentNo, MF_DATE, MF_Destination, "
                     "MF_No, MF_PKTNO, MF_SLNO, ENTRY_TIME, TRAN_DATE) VALUES ('RWK', ?, ?, ?, ?, ?, ?, '10:00:00', ?)",
                     {n, mf, dest, mfNo, pkt, sl, tran});
        };
        row(1, QDate(2026, 12, 1), 7, 2, "KOCHI", QDateTime(kDay, QTime(9, 0)));
        // Comes first in the list although its manifest number 9 is above 7, because November
        // precedes December; the null packet number becomes an empty cell.
        row(2, QDate(2026, 11, 30), 9, 1, "CHENNAI", QDateTime(kDay, QTime(23, 30)), QVariant());
        row(3, QDate(2026, 12, 1), 7, 1, "KOCHI", QDateTime(kDay.addDays(-1), QTime(9, 0)));
        row(4, QDate(2026, 12, 1), 7, 3, "KOCHI", QDateTime(kDay.addDays(1), QTime(0, 0)));  // after the range
        QCOMPARE(listValues(db, notIssuedDestinationQuery(db, kDay, kDay)), (QStringList{"CHENNAI", "KOCHI"}));
        // mid(1) drops the heading line, and the empty last argument stands for every destination.
        QCOMPARE(gridText(notIssuedDefinition(), readNotIssued(db, kDay.addDays(-1), kDay, {})).mid(1),
                 (QStringList{"1|RWK|2|30-11-2026|CHENNAI|9||1|10:00:00", "2|RWK|3|01-12-2026|KOCHI|7|1|1|10:00:00",
                              "3|RWK|1|01-12-2026|KOCHI|7|1|2|10:00:00"}));
        // Row 1 alone remains: row 2 goes to CHENNAI, row 3 is a day early and row 4 starts at the
        // next midnight.
        QCOMPARE(readNotIssued(db, kDay, kDay, "KOCHI").rowCount(), 1);
    }
};

TAMSELL_TEST(TstNotIssued)
#include "tst_notissued.moc"
