/*
 * Lists the bookings of a number range, then prints a note for each through the print run service.
 * The list is only a snapshot: the print step reads each booking again, so one cancelled in
 * between is left out.
 */
#include "reprint/rangenotes.h"

#include "booking/prints/reprintnotes.h"
#include "data/database.h"
#include "data/dberror.h"

#include <QSqlQuery>

namespace reprint {

QList<qint64> rangeBookings(QSqlDatabase main, qint64 from, qint64 to)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo >= ? AND ConsignmentNo <= ? "
                                          "AND BookingMode <> 'Manual' AND CancelStatus = 0 ORDER BY ConsignmentNo"),
                           {from, to});
    QList<qint64> numbers;
    while (q.next()) numbers << q.value(0).toLongLong();
    return numbers;
}

print::RunResult printRangeNotes(QSqlDatabase main, const QList<qint64> &numbers, const print::RunProgress &progress)
{
    return print::runPrints(
        numbers,
        [&main](qint64 n) {
            print::RunStep step;
            try {
                const booking::InvoiceRow row = booking::readInvoice(main, n);
                // Returns before any stop or failure is set here, so a missing booking is not
                // treated as an error.
                if (row.ConsignmentNo == 0 || row.CancelStatus != 0) return step;  // gone since the list was read
                step.printed = booking::printRangeNote(row);
                // A note that did not print ends the run without a failure text; only a database
                // error gives one.
                step.stop = !step.printed;
            } catch (const db::DbError &e) {
                step.stop = true;
                step.failure = {e.message(), {}};
            }
            return step;
        },
        progress);
}

}  // namespace reprint
