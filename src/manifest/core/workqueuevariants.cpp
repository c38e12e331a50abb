/*
 * Picks one of three fixed tables of functions by queue and runs that queue's job taking, loads,
 * holds, releases, pick lists and counts through it. The state of the work lives in flags on the
 * job rows: taking a job matches open, unheld rows, a hold sets a flag, and a release acts on rows
 * still flagged. Loads copy database rows into a map from control name to text, and a name missing
 * from the map leaves that control alone. Pick lists are returned as statement and values and are
 * not run here. Destination saves are passed on with the write function that suits the queue.
 */
#include "manifest/core/workqueue.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/procedures/jobqueue.h"
#include "data/statementcache.h"
#include "data/procedures/tariffs.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlRecord>

#include "manifest/core/workqueueparts.h"

// The queues' own loads, finds and counts, and the table of the queue variants that
// carries them.

namespace manifest::queue {

using namespace parts;
using editor::leadingNumber;
using editor::leadingWhole;

namespace {

// The app booking's party (by customer id, with its branch) and employee.
void fillPartyAndEmployee(QSqlDatabase cn, LoadedBooking &b, const QVariant &customerId, const QString &createdBy)
{
    // A null customer id skips the party part. branchJobBooking relies on this: it passes an empty
    // value because its party fields were already copied from the Invoice row and must not be
    // replaced.
    if (!customerId.isNull()) {
        // The join is an inner one, so a party whose BranchCode has no BranchMaster row counts as
        // not found and none of the party fields are set. When several parties share the customer
        // id, the lowest PartyCode wins, which keeps the choice the same on each load.
        if (const auto p = db::firstRow(cn, QStringLiteral(
                "SELECT p.PartyCode, p.PartyName, p.Address1, p.Address2, p.Address3, p.Address4, p.BranchCode,"
                " br.BranchName FROM PartyMaster p JOIN RWKAdminConfig.BranchMaster br ON br.BranchCode = p.BranchCode"
                " WHERE p.Customer_Id = ? ORDER BY p.PartyCode LIMIT 1"), {customerId})) {
            b.fields[QStringLiteral("txtPCode")] = text(*p, QStringLiteral("PartyCode"));
            b.fields[QStringLiteral("txtPName")] = text(*p, QStringLiteral("PartyName"));
            for (int i = 1; i <= 4; ++i)
                b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(*p, QStringLiteral("Address%1").arg(i));
            b.fields[QStringLiteral("txtBCode")] = text(*p, QStringLiteral("BranchCode"));
            b.fields[QStringLiteral("txtBName")] = text(*p, QStringLiteral("BranchName"));
        }
    }
    // An empty creator, or a code the employees' table does not have, leaves both employee names
    // out of the map, so the screen keeps what it shows there instead of being blanked.
    if (!createdBy.isEmpty()) {
        if (const auto e = db::firstRow(cn, QStringLiteral("SELECT EMP_CODE, Emp_Name FROM %1 WHERE EMP_CODE = ?").arg(kEmployees),
                                        {createdBy})) {
            b.fields[QStringLiteral("txtECode")] = text(*e, QStringLiteral("EMP_CODE"));
            b.fields[QStringLiteral("txtEName")] = text(*e, QStringLiteral("Emp_Name"));
        }
    }
}

// Shared by appJobBooking and loadDirectPick, which read the row by column name. A column read
// there but not listed here would come back as an invalid value and load as if it were NULL, so
// extend this list together with the loads.
const QString kAppColumns = QStringLiteral(
    "TRAN_ID, REF_NO, BOOKING_TYPE, BOOKING_DATE, CUSTOMER_ID, CREATED_BY, Img_Down_Path, NO_OF_PICES, Address1, Amount, Weight");

LoadedBooking appJobBooking(QSqlDatabase cn, const Job &job)
{
    LoadedBooking b;
    // Set before the lookup, so the caller gets the reference even when the booking row is gone
    // and found stays false.
    b.fields[QStringLiteral("txtRefNo")] = job.refNo;
    // Both the reference and the job's BK_TRANID must match. A reference sent more than once
    // therefore loads the very booking the job was made for, not another one with the same number.
    const auto r = db::firstRow(cn, QStringLiteral("SELECT %1 FROM %2 WHERE REF_NO = ? AND TRAN_ID = ?").arg(kAppColumns, kApps),
                                {job.refNo, job.bkTranId});
    if (!r) return b;
    b.found = true;
    const QString type = text(*r, QStringLiteral("BOOKING_TYPE"));
    b.fields[QStringLiteral("txtBKType")] = type;
    b.bookingDate = db::toDate(r->value(QStringLiteral("BOOKING_DATE")));
    b.appTranId = text(*r, QStringLiteral("TRAN_ID"));
    b.imagePath = text(*r, QStringLiteral("Img_Down_Path"));
    b.fields[QStringLiteral("txtNoOfPieces")] = whole(r->value(QStringLiteral("NO_OF_PICES")));
    b.fields[QStringLiteral("txtToAddress1")] = text(*r, QStringLiteral("Address1"));
    // The one Amount column feeds one of two controls by booking type. An amount of 250 becomes
    // "250.00" in txtCODAmt for a COD booking and in txtAmount for others; the control not chosen
    // gets no entry and keeps its text.
    b.fields[isCod(type) ? QStringLiteral("txtCODAmt") : QStringLiteral("txtAmount")] = fixed(r->value(QStringLiteral("Amount")), 2);
    b.fields[QStringLiteral("txtWeight")] = fixed(r->value(QStringLiteral("Weight")), 3);
    fillPartyAndEmployee(cn, b, r->value(QStringLiteral("CUSTOMER_ID")), text(*r, QStringLiteral("CREATED_BY")));
    // From here on come the entry defaults rather than stored values. They are set after the early
    // return above, so a missing booking does not get them.
    b.docTypeFirst = true;
    b.fields[QStringLiteral("txtContain1")] = QStringLiteral("Parcel");
    b.fields[QStringLiteral("txtContValue")] = QStringLiteral("100.00");
    return b;
}

// The booking columns of a live or any Invoice row of a branch booking.
void fillFromInvoice(LoadedBooking &b, const QSqlRecord &r, bool edit)
{
    // The flag edit separates the two callers: false for a job just taken, true for a row picked
    // for correction. The fields down to the document type are common to both, apart from the
    // number of destination address lines; after that each caller has its own part.
    const QString type = text(r, QStringLiteral("BOOKING_TYPE"));
    b.fields[QStringLiteral("txtBKType")] = type;
    b.fields[QStringLiteral("txtNoOfPieces")] = text(r, QStringLiteral("Pieces"));
    for (int i = 1; i <= (edit ? 4 : 2); ++i)
        b.fields[QStringLiteral("txtToAddress%1").arg(i)] = text(r, QStringLiteral("ToAddress%1").arg(i));
    b.fields[QStringLiteral("txtAmount")] = fixed(r.value(QStringLiteral("Amount")), 2);
    b.fields[QStringLiteral("txtPCode")] = text(r, QStringLiteral("PartyCode"));
    b.fields[QStringLiteral("txtPName")] = text(r, QStringLiteral("FromAddress1"));
    // The sender's lines are shifted by one, because FromAddress1 holds the party name. So
    // txtFAddress1 comes from FromAddress2, and txtFAddress4 from FromAddress5.
    for (int i = 1; i <= 4; ++i)
        b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(r, QStringLiteral("FromAddress%1").arg(i + 1));
    b.fields[QStringLiteral("txtBCode")] = text(r, QStringLiteral("BranchCode"));
    b.fields[QStringLiteral("txtContain1")] = text(r, QStringLiteral("Contain1"));
    b.fields[QStringLiteral("txtContValue")] = fixed(r.value(QStringLiteral("ContainValue")), 2);
    b.fields[QStringLiteral("txtDocType")] = text(r, QStringLiteral("DocumentType"));
    // A new job reads packing from PACKING_TYPE, where a NULL counts as empty and gives "No". It
    // returns before the booking date is touched, so the Tran_Date that branchJobBooking has
    // already set stands.
    if (!edit) {
        if (isCod(type)) b.fields[QStringLiteral("txtCODAmt")] = fixed(r.value(QStringLiteral("COD_INV_AMOUNT")), 2);
        b.fields[QStringLiteral("txtWeight")] = fixed(r.value(QStringLiteral("Weight")), 3);
        b.packing = text(r, QStringLiteral("PACKING_TYPE")).compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("Yes") : QStringLiteral("No");
        return;
    }
    // This replaces the MF_Date that branchEditRow put here earlier. That function then looks up
    // the scanned image by this new date, so the assignment matters beyond the date picker.
    b.bookingDate = db::toDate(r.value(QStringLiteral("BookingDate")));
    b.fields[QStringLiteral("txtCityCode")] = text(r, QStringLiteral("CityCode"));
    b.fields[QStringLiteral("txtDestination")] = text(r, QStringLiteral("Destination"));
    // The mobile number is kept in the fifth destination address column, and below the employee's
    // name is kept in Pickup.
    b.fields[QStringLiteral("txtMobileNo")] = text(r, QStringLiteral("ToAddress5"));
    b.fields[QStringLiteral("txtECode")] = text(r, QStringLiteral("Emp_Code"));
    b.fields[QStringLiteral("txtEName")] = text(r, QStringLiteral("Pickup"));
    b.fields[QStringLiteral("txtContain2")] = text(r, QStringLiteral("Contain2"));
    // A correction judges packing by the charge, not by PACKING_TYPE. A charge of 45.5 gives "Yes"
    // and "45.50"; zero or NULL gives "No" and a plain "0" without decimals.
    const double packing = r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
    b.packing = packing != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    b.fields[QStringLiteral("txtPackingAmount")] = packing != 0 ? QString::number(packing, 'f', 2) : QStringLiteral("0");
    b.fields[QStringLiteral("txtCODAmt")] = isCod(type) ? fixed(r.value(QStringLiteral("COD_INV_AMOUNT")), 2) : QStringLiteral("0");
}

// Serves both the job load and the correction load of the branch queue. fillFromInvoice reads by
// name, so each column it uses must appear here, even those that one of the two callers skips.
const QString kInvoiceColumns = QStringLiteral(
    "BOOKING_TYPE, BookingDate, CityCode, Destination, Pieces, ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5,"
    " COD_INV_AMOUNT, Amount, Weight, PartyCode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, FromAddress5,"
    " BranchCode, Contain1, Contain2, ContainValue, DocumentType, PACKING_TYPE, PACKING_CHARGE, Emp_Code, Pickup");

LoadedBooking branchJobBooking(QSqlDatabase cn, const Job &job)
{
    LoadedBooking b;
    b.fields[QStringLiteral("txtRefNo")] = job.refNo;
    // The consignment number is bound as a number. Text that is not a number is bound as NULL,
    // which equals nothing in SQL, so the load ends with found false instead of matching a wrong
    // row.
    const auto r = db::firstRow(cn, QStringLiteral("SELECT TRAN_ID, Tran_Date, Created_By, Img_Down_Path FROM %1"
                                                   " WHERE CONSIGN_NO = ? AND TRAN_ID = ?").arg(kBranch),
                                {numberOrNull(job.refNo), job.bkTranId});
    if (!r) return b;
    b.found = true;
    b.bookingDate = db::toDate(r->value(QStringLiteral("Tran_Date")));
    b.appTranId = text(*r, QStringLiteral("TRAN_ID"));
    b.imagePath = text(*r, QStringLiteral("Img_Down_Path"));
    // The Invoice row is optional. Without a live one the booking still counts as found and
    // carries its reference, day, image and employee, while the party, address and amount fields
    // stay as they are.
    if (const auto inv = db::firstRow(cn, QStringLiteral("SELECT %1 FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0")
                                              .arg(kInvoiceColumns), {numberOrNull(job.refNo)}))
        fillFromInvoice(b, *inv, false);
    // Runs after the Invoice fill and touches the employee fields alone, since no customer id is
    // given.
    fillPartyAndEmployee(cn, b, {}, text(*r, QStringLiteral("Created_By")));
    return b;
}

// A template for a column name that cuts a date or timestamp to its first ten characters as text.
// A value written as 2024-03-05 14:20:00 is listed as 2024-03-05, so date and timestamp columns
// look alike in the pick lists.
const QString kDayFmt = QStringLiteral("SUBSTR(CAST(%1 AS VARCHAR(30)), 1, 10)");

QString countText(const QVariant &v)
{
    // A SUM over no rows is NULL, which shows as "0". Going through a double and rounding also
    // takes sums the driver hands over with decimals, so 12.0 is shown as "12".
    return v.isNull() ? QStringLiteral("0") : QString::number(qRound64(v.toDouble()));
}
QString timeText(const QVariant &v)
{
    // The latest time is written in the user's short locale format. With no time yet, the text is
    // "0", like the counts beside it.
    const QDateTime t = db::toDateTime(v);
    return t.isValid() ? QLocale().toString(t, QLocale::ShortFormat) : QStringLiteral("0");
}

// Five counts: total, first sum, second sum, total less the second sum, latest time.
QStringList countRow(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    // The statement must give its four columns in this order: total, first sum, second sum, latest
    // time. With 40, 35 and 28 the texts are "40", "35", "28" and "12", followed by the time. On a
    // day without rows the total is 0 and the sums are NULL, so all five texts are "0".
    const auto r = db::firstRow(cn, sql, values);
    if (!r) return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const qint64 total = r->value(0).toLongLong(), second = r->value(2).toLongLong();
    return {countText(r->value(0)), countText(r->value(1)), countText(r->value(2)), QString::number(total - second),
            timeText(r->value(3))};
}

QStringList appCounts(QSqlDatabase cn, const QDate &today)
{
    // The sums work as counts as long as the flags hold 0 or 1. A NULL flag is taken as 0, and a
    // row without a reference is left out of the total.
    return countRow(cn, QStringLiteral("SELECT COUNT(REF_NO), SUM(COALESCE(IMG_DOWN_STATUS, 0)), SUM(COALESCE(DOWNLOAD_STATUS, 0)),"
                                       " MAX(IMG_DOWN_DATE) FROM %1 WHERE BOOKING_DATE = ?").arg(kApps), {today});
}
QStringList jobCounts(QSqlDatabase cn, const db::proc::DayBounds &day)
{
    // Job rows carry a time of day, so the day is a range that includes its start and excludes its
    // end: a job at midnight belongs to the day that begins then. The booking tables are compared
    // with a plain date instead.
    return countRow(cn, QStringLiteral("SELECT COUNT(REF_NO), SUM(JOB_STATUS), SUM(MF_STATUS), MAX(JOB_COMP_TIME)"
                                       " FROM TBL_JOB_ALLOCATE WHERE TRAN_DATE >= ? AND TRAN_DATE < ?"),
                    {day.from, day.to});
}
QStringList branchCounts(QSqlDatabase cn, const QDate &today)
{
    // Same column order as appCounts, so countRow and the panel labels can treat both kinds of
    // booking alike.
    return countRow(cn, QStringLiteral("SELECT COUNT(CONSIGN_NO), SUM(COALESCE(IMG_DOWN_STATUS, 0)),"
                                       " SUM(COALESCE(DOWNLOAD_STATUS, 0)), MAX(IMG_DOWN_DATE) FROM %1 WHERE Tran_Date = ?")
                        .arg(kBranch), {today});
}

// The machine's first open job of the server's day: the open jobs of the queue's table
// (`open`: the table and its condition, the machine bound first), else after the allotment.
std::optional<Job> takeOpenJob(QSqlDatabase cn, const Who &who, const QString &refColumn, const QString &open,
                               const std::function<std::optional<Job>(const db::proc::DayBounds &)> &allot)
{
    // The machine's open jobs are few: they are read whole through the machine's index and
    // the first by TRAN_ID taken, so no plan walks the job table in TRAN_ID order.
    const QString sql = QStringLiteral("WITH mine AS MATERIALIZED (SELECT TRAN_ID, %1, BK_TRANID FROM %2"
                                       " AND TRAN_DATE >= ? AND TRAN_DATE < ?)"
                                       " SELECT * FROM mine ORDER BY TRAN_ID LIMIT 1")
                            .arg(refColumn, open);
    // The day is read from the server once and used for the first look, the allotment and the
    // second look. If midnight passes in between, all three still speak of the same day.
    const db::proc::DayBounds day = db::proc::serverDay(cn);
    const auto first = [&]() -> std::optional<Job> {
        // The values are bound by position. The machine comes first because the condition in open
        // stands before the two day bounds, so open must hold exactly one placeholder. It must
        // also contain its own WHERE, as the statement goes on with AND.
        const auto r = db::proc::cachedFirstRow(cn, sql, {who.machine, day.from, day.to});
        if (!r) return std::nullopt;
        return Job{r->value(0).toLongLong(), r->value(1).toString().trimmed(), r->value(2).toLongLong()};
    };
    // An allotment gives nothing to a machine with an open job, so New looks first and
    // runs the allotment (and waits for its lock) only when the machine has none.
    if (auto job = first()) return job;
    // An allotment may hand back the job itself, which is then used directly, or just write job
    // rows and return nothing, in which case the second look finds them. If that look is empty
    // too, there is no work for this machine.
    if (auto given = allot(day)) return given;
    return first();
}

// A held job released by its statement: the message stands either way (a job no longer
// held is released already).
Outcome releaseHeld(QSqlDatabase cn, const QString &sql, qint64 tranId)
{
    // The statement must take the TRAN_ID as its single value and carry the "still held" test in
    // its own WHERE, because nothing is read beforehand. When two screens release the same job,
    // the second one changes 0 rows and reports that count with the same message.
    return editor::inTransaction(cn, [&] {
        const int rows = db::execCount(cn, sql, {tranId});
        return Outcome::done({QStringLiteral("Successfully Job Released"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
    });
}

// A branch booking's destination row picked for correction, with its booking.
LoadedBooking branchEditRow(QSqlDatabase cn, qint64 key)
{
    LoadedBooking b;
    const auto m = db::firstRow(cn, QStringLiteral("SELECT ConsignmentNo, MF_Date FROM tbl_Branch_Booking_Manifest WHERE TranId = ?"),
                                {key});
    if (!m) return b;
    // Kept as the database gave it, so the three lookups below bind the stored value and not a
    // number parsed back from the text on the screen.
    const QVariant consign = m->value(0);
    b.fields[QStringLiteral("txtRefNo")] = whole(consign);
    b.bookingDate = db::toDate(m->value(1));
    // A consignment saved more than once: its first row holds the destination.
    if (const auto first = db::firstRow(cn, QStringLiteral("SELECT MF_CityCode, MF_Destination, MF_Remarks FROM tbl_Branch_Booking_Manifest"
                                                           " WHERE ConsignmentNo = ? ORDER BY TranId LIMIT 1"), {consign})) {
        // For a consignment saved as TranId 12 and again as 15, picking 15 therefore shows the
        // city, name and remarks of 12, while the date before this came from the picked row 15.
        b.fields[QStringLiteral("txtMFCityCode")] = text(*first, QStringLiteral("MF_CityCode"));
        b.fields[QStringLiteral("txtMFDestination")] = text(*first, QStringLiteral("MF_Destination"));
        b.fields[QStringLiteral("txtMFRemarks")] = text(*first, QStringLiteral("MF_Remarks"));
    }
    // Unlike the job load, this takes the Invoice row whatever its CancelStatus. If there is none,
    // found stays false although the reference, date and destination are already filled, so
    // callers must test found and not the map.
    const auto inv = db::firstRow(cn, QStringLiteral("SELECT %1 FROM Invoice WHERE ConsignmentNo = ?").arg(kInvoiceColumns), {consign});
    if (!inv) return b;
    b.found = true;
    // Must come before the image lookup: it sets bookingDate to the Invoice's BookingDate, and the
    // branch booking is searched by that day.
    fillFromInvoice(b, *inv, true);
    // The branch booking of that consignment and day (the latest, when it was sent twice).
    if (const auto img = db::firstRow(cn, QStringLiteral("SELECT TRAN_ID, Img_Down_Path FROM %1 WHERE CONSIGN_NO = ? AND Tran_Date = ?"
                                                         " ORDER BY TRAN_ID DESC LIMIT 1").arg(kBranch),
                                      {consign, b.bookingDate})) {
        b.appTranId = text(*img, QStringLiteral("TRAN_ID"));
        b.imagePath = text(*img, QStringLiteral("Img_Down_Path"));
    }
    return b;
}

// A keyed app booking picked for correction; the keying screen shows its weight too.
LoadedBooking appEditRow(QSqlDatabase cn, qint64 key, bool withWeight)
{
    LoadedBooking b;
    const auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE EntryId = ?"), {key});
    if (!r) return b;
    b.found = true;
    const QString type = text(*r, QStringLiteral("BOOKING_TYPE"));
    // MOB_TRAN_ID is the link back to the app booking. It is used again below to find the scanned
    // image.
    b.appTranId = whole(r->value(QStringLiteral("MOB_TRAN_ID")));
    b.bookingDate = db::toDate(r->value(QStringLiteral("BookingDate")));
    const QString ref = text(*r, QStringLiteral("REF_NO"));
    b.fields[QStringLiteral("txtRefNo")] = ref;
    b.fields[QStringLiteral("txtBKType")] = type;
    b.fields[QStringLiteral("txtCityCode")] = text(*r, QStringLiteral("CityCode"));
    b.fields[QStringLiteral("txtDestination")] = text(*r, QStringLiteral("Destination"));
    b.fields[QStringLiteral("txtPCode")] = text(*r, QStringLiteral("PartyCode"));
    b.fields[QStringLiteral("txtPName")] = text(*r, QStringLiteral("FromAddress1"));
    // One loop fills both address blocks, but with different offsets: the sender's line i comes
    // from FromAddress i + 1, since the first one holds the party name, while the destination's
    // line i comes from ToAddress i.
    for (int i = 1; i <= 4; ++i) {
        b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(*r, QStringLiteral("FromAddress%1").arg(i + 1));
        b.fields[QStringLiteral("txtToAddress%1").arg(i)] = text(*r, QStringLiteral("ToAddress%1").arg(i));
    }
    b.fields[QStringLiteral("txtBCode")] = text(*r, QStringLiteral("BranchCode"));
    b.fields[QStringLiteral("txtMobileNo")] = text(*r, QStringLiteral("ToAddress5"));
    b.fields[QStringLiteral("txtAmount")] = fixed(r->value(QStringLiteral("Amount")), 2);
    // When the manifest screen loads the row, txtWeight is left out of the map altogether, so the
    // control is not touched rather than emptied.
    if (withWeight) b.fields[QStringLiteral("txtWeight")] = fixed(r->value(QStringLiteral("Weight")), 3);
    b.fields[QStringLiteral("txtNoOfPieces")] = whole(r->value(QStringLiteral("Pieces")));
    b.fields[QStringLiteral("txtECode")] = text(*r, QStringLiteral("EMP_CODE"));
    b.fields[QStringLiteral("txtEName")] = text(*r, QStringLiteral("Pickup"));
    b.fields[QStringLiteral("txtContain1")] = text(*r, QStringLiteral("Contain1"));
    b.fields[QStringLiteral("txtContain2")] = text(*r, QStringLiteral("Contain2"));
    b.fields[QStringLiteral("txtContValue")] = fixed(r->value(QStringLiteral("ContainValue")), 2);
    const double packing = r->value(QStringLiteral("PACKING_CHARGE")).toDouble();
    b.packing = packing != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    b.fields[QStringLiteral("txtPackingAmount")] = packing != 0 ? QString::number(packing, 'f', 2) : QStringLiteral("0");
    // A COD booking is stored as "Normal": its amount shows whenever it has one.
    const double cod = r->value(QStringLiteral("COD_INV_AMOUNT")).toDouble();
    b.fields[QStringLiteral("txtCODAmt")] = cod != 0 ? QString::number(cod, 'f', 2) : QStringLiteral("0");
    b.fields[QStringLiteral("txtMFCityCode")] = text(*r, QStringLiteral("MF_CityCode"));
    b.fields[QStringLiteral("txtMFDestination")] = text(*r, QStringLiteral("MF_CityNAME"));
    b.fields[QStringLiteral("txtMFRemarks")] = text(*r, QStringLiteral("MF_REMARKS"));
    b.docTypeFirst = true;
    // Reference, TRAN_ID and day must all agree. A row without a MOB_TRAN_ID binds NULL here,
    // matches nothing and leaves the image path empty; the booking itself still counts as found.
    if (const auto img = db::firstRow(cn, QStringLiteral("SELECT Img_Down_Path FROM %1 WHERE REF_NO = ? AND TRAN_ID = ? AND BOOKING_DATE = ?")
                                              .arg(kApps), {ref, numberOrNull(b.appTranId), b.bookingDate}))
        b.imagePath = text(*img, QStringLiteral("Img_Down_Path"));
    return b;
}

// The held jobs of the app jobs' table in the given state, for Release.
FindList appReleaseList(const QString &status, const QDate &appsDate)
{
    // The condition in status is pasted into the SQL text, so it must be fixed text from the code;
    // the dates are bound. For 5 March the range runs from the start of 5 March up to, but not
    // including, the start of 6 March. TRAN_DATE in the WHERE is the stored column, not the
    // shortened text of the same name in the result.
    return FindList{QStringLiteral("SELECT TRAN_ID, REF_NO, %1 AS TRAN_DATE FROM TBL_JOB_ALLOCATE"
                                   " WHERE TRAN_DATE >= ? AND TRAN_DATE < ? AND %2 ORDER BY TRAN_ID")
                        .arg(kDayFmt.arg(QStringLiteral("TRAN_DATE")), status),
                    {appsDate.startOfDay(), appsDate.addDays(1).startOfDay()},
                    {QStringLiteral("TRAN_ID"), QStringLiteral("REF_NO"), QStringLiteral("TRAN_DATE")},
                    QStringLiteral("APPS BOOKING"),
                    {QStringLiteral("TRAN Id"), QStringLiteral("REF NO"), QStringLiteral("TRAN DATE")}, {1500, 1700, 1800},
                    QStringLiteral("TBL_JOB_ALLOCATE")};
}

// The keyed app bookings of the day in the given state, for Edit.
FindList appEditList(const QString &status, const QDate &appsDate)
{
    // Both app queues list from Apps_Invoice and differ by status alone. EntryId comes first
    // because it is the key loadEditRow expects. Cancelled rows are left out.
    return FindList{QStringLiteral("SELECT EntryId, REF_NO, %1 AS BOOKINGDATE FROM Apps_Invoice"
                                   " WHERE BookingDate = ? AND %2 AND CancelStatus = 0 ORDER BY REF_NO")
                        .arg(kDayFmt.arg(QStringLiteral("BookingDate")), status),
                    {appsDate}, {QStringLiteral("EntryId"), QStringLiteral("REF_NO"), QStringLiteral("BOOKINGDATE")},
                    QStringLiteral("APPS BOOKING"),
                    {QStringLiteral("Entry Id"), QStringLiteral("REF NO"), QStringLiteral("BOOKING DATE")}, {1500, 1700, 1800},
                    QStringLiteral("Apps_Invoice")};
}

std::optional<FindList> appBookingFind(const QString &mode, const QDate &appsDate)
{
    // Hold does not change JOB_STATUS, so a held job is one that is still open with its hold flag
    // set. These are the same two conditions the release statement of this queue tests.
    if (mode == QLatin1String("Release")) return appReleaseList(QStringLiteral("JOB_STATUS = 0 AND HOLD_STATUS = 1"), appsDate);
    if (mode == QLatin1String("Edit")) return appEditList(QStringLiteral("BookingStatus = 0"), appsDate);
    // This list is not limited to appsDate: it offers bookings of any day whose image is there and
    // which are not keyed yet. DISTINCT folds a booking sent twice with the same reference, day
    // and type into one line; loadDirectPick then takes the one with the lowest TRAN_ID.
    if (mode == QLatin1String("New"))
        return FindList{QStringLiteral("SELECT DISTINCT REF_NO, %1 AS BOOKING_DATE, BOOKING_TYPE FROM %2"
                                       " WHERE COALESCE(DOWNLOAD_STATUS, 0) = 0 AND IMG_DOWN_STATUS = 1 ORDER BY REF_NO")
                            .arg(kDayFmt.arg(QStringLiteral("BOOKING_DATE")), kApps),
                        {}, {QStringLiteral("REF_NO"), QStringLiteral("BOOKING_DATE"), QStringLiteral("BOOKING_TYPE")},
                        QStringLiteral("APPS BOOKING"),
                        {QStringLiteral("REF NO"), QStringLiteral("BOOKING DATE"), QStringLiteral("BOOKING Type")},
                        {1500, 1500, 1500}, kApps};
    return std::nullopt;
}

std::optional<FindList> appManifestFind(const QString &mode, const QDate &appsDate)
{
    // The manifest stage has its own status and hold columns on the same job row, so a hold here
    // is independent of a hold in the keying queue. JOB_STATUS = 1 limits the list to jobs whose
    // keying is closed.
    if (mode == QLatin1String("Release"))
        return appReleaseList(QStringLiteral("JOB_STATUS = 1 AND MF_STATUS = 0 AND MF_HOLD_STATUS = 1"), appsDate);
    // The two Edit lists do not overlap: BookingStatus 0 is offered by the keying queue and 1 by
    // this one. A row changes lists when its manifest destination is saved.
    if (mode == QLatin1String("Edit")) return appEditList(QStringLiteral("BookingStatus = 1 AND MF_Status = 0"), appsDate);
    return std::nullopt;
}

std::optional<FindList> branchManifestFind(const QString &mode, const QDate &appsDate)
{
    if (mode == QLatin1String("Release"))
        return FindList{QStringLiteral("SELECT TRAN_ID, CONSIGN_NO, %1 AS TRAN_DATE FROM TBL_BRANCH_JOB_ALLOCATE"
                                       " WHERE TRAN_DATE >= ? AND TRAN_DATE < ? AND JOB_STATUS = 0 AND HOLD_STATUS = 1"
                                       " ORDER BY TRAN_ID").arg(kDayFmt.arg(QStringLiteral("TRAN_DATE"))),
                        {appsDate.startOfDay(), appsDate.addDays(1).startOfDay()},
                        {QStringLiteral("TRAN_ID"), QStringLiteral("CONSIGN_NO"), QStringLiteral("TRAN_DATE")},
                        QStringLiteral("APPS BOOKING"),
                        {QStringLiteral("TRAN Id"), QStringLiteral("CONSIGN NO"), QStringLiteral("TRAN DATE")},
                        {1500, 1700, 1800}, QStringLiteral("TBL_BRANCH_JOB_ALLOCATE")};
    // Lists the destination rows by the day they were made, not by booking day. A consignment
    // saved more than once appears once for each row, told apart by TranId.
    if (mode == QLatin1String("Edit"))
        return FindList{QStringLiteral("SELECT TranId, ConsignmentNo, %1 AS MF_Date FROM tbl_Branch_Booking_Manifest"
                                       " WHERE MF_Date = ? ORDER BY TranId").arg(kDayFmt.arg(QStringLiteral("MF_Date"))),
                        {appsDate},
                        {QStringLiteral("TranId"), QStringLiteral("ConsignmentNo"), QStringLiteral("MF_Date")},
                        QStringLiteral("Branch BOOKING"),
                        {QStringLiteral("Entry Id"), QStringLiteral("ConsignmentNo"), QStringLiteral("BOOKING DATE")},
                        {1500, 1700, 1800}, QStringLiteral("tbl_Branch_Booking_Manifest")};
    return std::nullopt;
}

}  // namespace

std::optional<Job> takeNextJob(QSqlDatabase cn, Queue queue, const Who &who, const QDate &appsDate)
{
    // The free functions call the table's entries without testing them, and calling an empty
    // std::function throws. All three tables fill these entries; a new queue must do the same.
    return queueVariant(queue).takeNext(cn, who, appsDate);
}

LoadedBooking loadJobBooking(QSqlDatabase cn, Queue queue, const Job &job) { return queueVariant(queue).loadJob(cn, job); }

LoadedBooking loadEditRow(QSqlDatabase cn, Queue queue, qint64 key) { return queueVariant(queue).loadEdit(cn, key); }

LoadedBooking loadDirectPick(QSqlDatabase cn, const QString &refNo, const QDate &bookingDate)
{
    LoadedBooking b;
    b.fields[QStringLiteral("txtRefNo")] = refNo.trimmed();
    // With no job there is no TRAN_ID to go by, so the first booking of that reference and day is
    // taken. This load sets fewer fields than appJobBooking: weight, destination address and the
    // contents defaults get no entry.
    const auto r = db::firstRow(cn, QStringLiteral("SELECT %1 FROM %2 WHERE REF_NO = ? AND BOOKING_DATE = ? ORDER BY TRAN_ID LIMIT 1")
                                        .arg(kAppColumns, kApps), {refNo.trimmed(), bookingDate});
    if (!r) return b;
    b.found = true;
    b.fields[QStringLiteral("txtBKType")] = text(*r, QStringLiteral("BOOKING_TYPE"));
    b.bookingDate = db::toDate(r->value(QStringLiteral("BOOKING_DATE")));
    b.appTranId = text(*r, QStringLiteral("TRAN_ID"));
    b.imagePath = text(*r, QStringLiteral("Img_Down_Path"));
    b.fields[QStringLiteral("txtNoOfPieces")] = whole(r->value(QStringLiteral("NO_OF_PICES")));
    b.fields[QStringLiteral("txtAmount")] = fixed(r->value(QStringLiteral("Amount")), 2);
    fillPartyAndEmployee(cn, b, r->value(QStringLiteral("CUSTOMER_ID")), text(*r, QStringLiteral("CREATED_BY")));
    return b;
}

int holdJob(QSqlDatabase cn, Queue queue, const Who &who, const QString &refNo)
{
    return queueVariant(queue).hold(cn, who, refNo);
}

Outcome releaseJob(QSqlDatabase cn, Queue queue, qint64 tranId) { return queueVariant(queue).release(cn, tranId); }

std::optional<FindList> findList(Queue queue, const QString &mode, const QDate &appsDate)
{
    return queueVariant(queue).find(mode, appsDate);
}

Counts counts(QSqlDatabase cn, Queue queue) { return queueVariant(queue).counts(cn); }

const QueueVariant &queueVariant(Queue queue)
{
    // Shared by the two manifest tables. The tables are built once, on the first call, and live
    // until the program ends, so the returned reference can be kept.
    static const QStringList mfLabels{QStringLiteral("Tot. Apps Booking"), QStringLiteral("Booked Docs"),
                                      QStringLiteral("Tot. MF Docs"), QStringLiteral("Remaining Docs"),
                                      QStringLiteral("Last Booked Time")};
    // The designated initialisers must follow the order in which QueueVariant declares its
    // members. Members left out keep their defaults; here that means no switch label and no
    // caption for a second set of counts.
    static const QueueVariant app{
        .queue = Queue::AppBooking,
        .screen = QStringLiteral("frmMobBooking"),
        .caption = QStringLiteral("Apps Documents Booking"),
        .heading = QStringLiteral("Apps Documents Booking"),
        .noJobMessage = QStringLiteral("There is No Consignments for Booking"),
        .entryFocus = QStringLiteral("txtCityCode"),
        .keysBooking = true,
        .panelLabels = {QStringLiteral("Tot. Apps Booking"), QStringLiteral("Downloaded Docs"), QStringLiteral("Tot. Booked Docs"),
                        QStringLiteral("Remaining Docs"), QStringLiteral("Last Downloaded Time")},
        .takeNext =
            [](QSqlDatabase cn, const Who &who, const QDate &appsDate) {
                return takeOpenJob(cn, who, QStringLiteral("REF_NO"),
                                   QStringLiteral("TBL_JOB_ALLOCATE WHERE LOGIN_SYSTEM = ? AND JOB_STATUS = 0 AND HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &day) -> std::optional<Job> {
                                       // This allotment returns the job it gave, so no second look
                                       // is needed. When it gives none, the empty result sends
                                       // takeOpenJob to look once more.
                                       if (const auto given = db::proc::allotAppJob(cn, who.user, who.machine, appsDate, day))
                                           return Job{given->tranId, given->refNo, given->bkTranId};
                                       return std::nullopt;
                                   });
            },
        .loadJob = appJobBooking,
        .loadEdit = [](QSqlDatabase cn, qint64 key) { return appEditRow(cn, key, true); },
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                // Matches by reference and machine, not by TRAN_ID, so several job rows of one
                // reference are set aside together and the returned count can be more than 1. A
                // job on another machine is not touched.
                return db::execCount(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET HOLD_STATUS = 1 WHERE REF_NO = ? AND LOGIN_SYSTEM = ?"),
                                     {refNo.trimmed(), who.machine});
            },
        // The keying queue deletes a released job.
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                return releaseHeld(cn, QStringLiteral("DELETE FROM TBL_JOB_ALLOCATE WHERE TRAN_ID = ? AND HOLD_STATUS = 1 AND JOB_STATUS = 0"),
                                   tranId);
            },
        .find = appBookingFind,
        .counts = [](QSqlDatabase cn) { return Counts{appCounts(cn, db::proc::serverDay(cn).from.date()), {}}; },
        .saveDestination = [](QSqlDatabase cn, const MfEntry &e, const Who &who) {
            return saveDestination(cn, e, who, writeAppDestination);
        },
    };
    static const QueueVariant appMf{
        .queue = Queue::AppManifest,
        .screen = QStringLiteral("frmAppsMF"),
        .caption = QStringLiteral("Apps Booked Docs - Manifest"),
        .heading = QStringLiteral("Apps Documents Manifest"),
        .noJobMessage = QStringLiteral("There is No Consignments for Manifest"),
        .entryFocus = QStringLiteral("txtMFCityCode"),
        .switchCaption = QStringLiteral("Branch Booking MF"),
        .switchTo = QStringLiteral("frmBranchBookingManifest"),
        .panelCaption = QStringLiteral("Branch Booking Counts"),
        .panelLabels = mfLabels,
        .takeNext =
            [](QSqlDatabase cn, const Who &who, const QDate &appsDate) {
                return takeOpenJob(cn, who, QStringLiteral("REF_NO"),
                                   QStringLiteral("TBL_JOB_ALLOCATE WHERE MF_SYSTEM = ? AND JOB_STATUS = 1 AND MF_STATUS = 0"
                                                  " AND MF_HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &) -> std::optional<Job> {
                                       // The procedure's work is picked up through the job table:
                                       // returning nothing makes takeOpenJob read it again and
                                       // find what was allotted to this machine.
                                       db::proc::SP_MF_JOB_ALLOCATE(cn, who.user, who.machine, appsDate);
                                       return std::nullopt;
                                   });
            },
        .loadJob = appJobBooking,
        .loadEdit = [](QSqlDatabase cn, qint64 key) { return appEditRow(cn, key, false); },
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                return db::execCount(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_HOLD_STATUS = 1 WHERE REF_NO = ? AND MF_SYSTEM = ?"),
                                     {refNo.trimmed(), who.machine});
            },
        // The manifest queues give a released job back to no machine.
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                // Clearing MF_SYSTEM is what frees the job. With the hold flag alone reset, it
                // would match its old machine again at the next New; with no machine it matches
                // none until it is allotted anew.
                return releaseHeld(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_HOLD_STATUS = 0, MF_USER = NULL, MF_SYSTEM = NULL,"
                                                      " MF_STATUS = 0 WHERE TRAN_ID = ? AND MF_HOLD_STATUS = 1 AND MF_STATUS = 0"),
                                   tranId);
            },
        .find = appManifestFind,
        .counts =
            [](QSqlDatabase cn) {
                const db::proc::DayBounds day = db::proc::serverDay(cn);
                // The panel shows this queue's own five counts and the frame the other queue's
                // first four; mid(0, 4) drops the latest time, for which the frame has no place.
                // The branch table does the same the other way round, and one server day serves
                // both sets.
                return Counts{jobCounts(cn, day), branchCounts(cn, day.from.date()).mid(0, 4)};
            },
        .saveDestination = [](QSqlDatabase cn, const MfEntry &e, const Who &who) {
            return saveDestination(cn, e, who, writeAppDestination);
        },
    };
    static const QueueVariant branch{
        .queue = Queue::BranchManifest,
        .screen = QStringLiteral("frmBranchBookingManifest"),
        .caption = QStringLiteral("Branch Booking Manifest."),
        .heading = QStringLiteral("Branch Booking Manifest"),
        .noJobMessage = QStringLiteral("There is No Consignments for Manifest"),
        .entryFocus = QStringLiteral("txtMFCityCode"),
        .switchCaption = QStringLiteral("Apps Booking MF"),
        .switchTo = QStringLiteral("frmAppsMF"),
        .docTypeTyped = true,
        .panelCaption = QStringLiteral("Apps Booking Counts"),
        .panelLabels = mfLabels,
        .takeNext =
            [](QSqlDatabase cn, const Who &who, const QDate &appsDate) {
                return takeOpenJob(cn, who, QStringLiteral("CONSIGN_NO"),
                                   QStringLiteral("TBL_BRANCH_JOB_ALLOCATE WHERE LOGIN_SYSTEM = ? AND JOB_STATUS = 0 AND HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &) -> std::optional<Job> {
                                       db::proc::SP_BOOKING_JOB_ALLOCATE(cn, who.user, who.machine, appsDate);
                                       return std::nullopt;
                                   });
            },
        .loadJob = branchJobBooking,
        .loadEdit = branchEditRow,
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                // The consignment number is bound as a number, so text that is not one changes no
                // rows and returns 0.
                return db::execCount(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET HOLD_STATUS = 1 WHERE CONSIGN_NO = ?"
                                                        " AND LOGIN_SYSTEM = ?"),
                                     {numberOrNull(refNo), who.machine});
            },
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                // Branch jobs have a single hold flag and are open while JOB_STATUS is 0, so those
                // two are tested here instead of the MF columns of the app queues. A job already
                // closed is left alone.
                return releaseHeld(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET HOLD_STATUS = 0, LOGIN_USER = NULL,"
                                                      " LOGIN_SYSTEM = NULL, MF_STATUS = 0"
                                                      " WHERE TRAN_ID = ? AND HOLD_STATUS = 1 AND JOB_STATUS = 0"),
                                   tranId);
            },
        .find = branchManifestFind,
        .counts =
            [](QSqlDatabase cn) {
                const db::proc::DayBounds day = db::proc::serverDay(cn);
                return Counts{branchCounts(cn, day.from.date()), jobCounts(cn, day).mid(0, 4)};
            },
        .saveDestination = [](QSqlDatabase cn, const MfEntry &e, const Who &who) {
            return saveDestination(cn, e, who, writeBranchDestination);
        },
    };
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // here when a queue is added. BranchManifest leaves the switch for the return below it, which
    // gives each path a result.
    switch (queue) {
    case Queue::AppBooking: return app;
    case Queue::AppManifest: return appMf;
    case Queue::BranchManifest: break;
    }
    return branch;
}

}  // namespace manifest::queue
