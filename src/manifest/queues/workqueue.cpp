/*
 * Serves three work queues that hand jobs to machines: keying app bookings, giving those a
 * manifest destination, and giving branch bookings one. The queue functions look up the queue's
 * QueueVariant and call the function it holds, so what differs between queues is set in the table
 * at the end. A job is taken, its booking loaded as a map from screen field names to texts, then
 * saved, held or released through the status columns of its job row. A save writes the booking and
 * closes the job in one transaction, so the two change together.
 */
#include "manifest/queues/workqueue.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/procedures/jobqueue.h"
#include "data/procedures/statementcache.h"
#include "data/procedures/tariffs.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlRecord>

namespace manifest::queue {

namespace {

using masters::leadingNumber;
using masters::leadingWhole;

const QString kApps = QStringLiteral("RWKMOB_APPS.tbl_apps_booking_details");
const QString kBranch = QStringLiteral("RWKMOB_APPS.tbl_apps_branch_booking");
const QString kEmployees = QStringLiteral("RWKMOB_APPS.TBL_EMPLOYEE_MASTER");

// A database null gives an empty text, and other values are trimmed, so padding does not reach a
// screen field. A column the record does not have also reads as empty, since QSqlRecord::value
// then returns an invalid variant: a misspelt name shows up as a blank field, not as an error.
QString text(const QSqlRecord &r, const QString &column)
{
    const QVariant v = r.value(column);
    return v.isNull() ? QString() : v.toString().trimmed();
}
// Null counts as zero here, unlike in whole(): with 2 decimals a null shows as 0.00, and 1.5 with
// 3 decimals shows as 1.500.
QString fixed(const QVariant &v, int decimals)
{
    return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', decimals);
}
// Goes through double and rounds to the nearest whole number, so 3.0 from a numeric column shows
// as 3; a null stays blank. Ids pass through here too, and a double holds whole numbers exactly up
// to 2 to the power of 53.
QString whole(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(qRound64(v.toDouble()));
}
// The whole trimmed text must be a number: " 123 " gives 123, while "12A" or a blank gives a null
// of integer type. Bound to an = condition, that null matches no row, and the callers that must
// not write without a number test isNull first.
QVariant numberOrNull(const QString &t)
{
    const QString s = t.trimmed();
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::LongLong));
}
bool blank(const QString &t) { return t.trimmed().isEmpty(); }

// The app booking's party (by customer id, with its branch) and employee.
void fillPartyAndEmployee(QSqlDatabase cn, LoadedBooking &b, const QVariant &customerId, const QString &createdBy)
{
    // A null customer id skips the party. branchJobBooking passes one on purpose, because the
    // invoice has already filled the party fields and only the employee is wanted.
    if (!customerId.isNull()) {
        // The inner join drops a party whose BranchCode has no row in BranchMaster. Of several
        // parties with the same Customer_Id the lowest PartyCode is taken. Without a match the
        // party fields are not put into the map at all.
        if (const auto p = db::firstRow(cn, QStringLiteral(
                "SELECT p.PartyCode, p.PartyName, p.Address1, p.Address2, p.Address3, p.Address4, p.BranchCode,"
                " br.BranchName FROM PartyMaster p JOIN RWKAdminConfig.BranchMaster br ON br.BranchCode = p.BranchCode"
                " WHERE p.Customer_Id = ? ORDER BY p.PartyCode LIMIT 1"), {customerId})) {
            b.fields[QStringLiteral("txtPCode")] = text(*p, QStringLiteral("PartyCode"));
            b.fields[QStringLiteral("txtPName")] = text(*p, QStringLiteral("PartyName"));
            // Here the numbers agree on both sides: Address1 goes to txtFAddress1. In
            // fillFromInvoice and appEditRow the source column is one higher.
            for (int i = 1; i <= 4; ++i)
                b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(*p, QStringLiteral("Address%1").arg(i));
            b.fields[QStringLiteral("txtBCode")] = text(*p, QStringLiteral("BranchCode"));
            b.fields[QStringLiteral("txtBName")] = text(*p, QStringLiteral("BranchName"));
        }
    }
    if (!createdBy.isEmpty()) {
        if (const auto e = db::firstRow(cn, QStringLiteral("SELECT EMP_CODE, Emp_Name FROM %1 WHERE EMP_CODE = ?").arg(kEmployees),
                                        {createdBy})) {
            b.fields[QStringLiteral("txtECode")] = text(*e, QStringLiteral("EMP_CODE"));
            b.fields[QStringLiteral("txtEName")] = text(*e, QStringLiteral("Emp_Name"));
        }
    }
}

// Shared by appJobBooking and loadDirectPick, which read the columns by name. NO_OF_PICES is spelt
// the same way in the reads, so the list and the reads must change together.
const QString kAppColumns = QStringLiteral(
    "TRAN_ID, REF_NO, BOOKING_TYPE, BOOKING_DATE, CUSTOMER_ID, CREATED_BY, Img_Down_Path, NO_OF_PICES, Address1, Amount, Weight");

// Loads the app booking behind a job. Reference and booking TRAN_ID must both match, so a
// reference sent twice still gives the job's own booking. When there is no such row, the result
// carries the reference alone and returns before found is set.
LoadedBooking appJobBooking(QSqlDatabase cn, const Job &job)
{
    LoadedBooking b;
    b.fields[QStringLiteral("txtRefNo")] = job.refNo;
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
    // One Amount column feeds one of two fields. An amount of 250 shows as 250.00 in txtCODAmt for
    // a COD booking, with txtAmount not set, and the other way round for the remaining types.
    b.fields[isCod(type) ? QStringLiteral("txtCODAmt") : QStringLiteral("txtAmount")] = fixed(r->value(QStringLiteral("Amount")), 2);
    b.fields[QStringLiteral("txtWeight")] = fixed(r->value(QStringLiteral("Weight")), 3);
    fillPartyAndEmployee(cn, b, r->value(QStringLiteral("CUSTOMER_ID")), text(*r, QStringLiteral("CREATED_BY")));
    b.docTypeFirst = true;
    // The contents and their value do not come from the columns read; they start from these fixed
    // texts, which already pass the contain1 and contValue checks of appSaveChecks.
    b.fields[QStringLiteral("txtContain1")] = QStringLiteral("Parcel");
    b.fields[QStringLiteral("txtContValue")] = QStringLiteral("100.00");
    return b;
}

// The booking columns of a live or any Invoice row of a branch booking.
void fillFromInvoice(LoadedBooking &b, const QSqlRecord &r, bool edit)
{
    // Fills what both uses share, then splits. A new job (edit false) adds COD amount, weight and
    // packing and returns; a correction goes on to the date, city, mobile, employee and packing
    // charge. bookingDate is left alone for a new job because branchJobBooking has already set it
    // from the branch booking.
    const QString type = text(r, QStringLiteral("BOOKING_TYPE"));
    b.fields[QStringLiteral("txtBKType")] = type;
    b.fields[QStringLiteral("txtNoOfPieces")] = text(r, QStringLiteral("Pieces"));
    for (int i = 1; i <= (edit ? 4 : 2); ++i)
        b.fields[QStringLiteral("txtToAddress%1").arg(i)] = text(r, QStringLiteral("ToAddress%1").arg(i));
    b.fields[QStringLiteral("txtAmount")] = fixed(r.value(QStringLiteral("Amount")), 2);
    b.fields[QStringLiteral("txtPCode")] = text(r, QStringLiteral("PartyCode"));
    b.fields[QStringLiteral("txtPName")] = text(r, QStringLiteral("FromAddress1"));
    // FromAddress1 holds the party's name, so sender line i comes from column i + 1: txtFAddress1
    // from FromAddress2, up to txtFAddress4 from FromAddress5.
    for (int i = 1; i <= 4; ++i)
        b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(r, QStringLiteral("FromAddress%1").arg(i + 1));
    b.fields[QStringLiteral("txtBCode")] = text(r, QStringLiteral("BranchCode"));
    b.fields[QStringLiteral("txtContain1")] = text(r, QStringLiteral("Contain1"));
    b.fields[QStringLiteral("txtContValue")] = fixed(r.value(QStringLiteral("ContainValue")), 2);
    b.fields[QStringLiteral("txtDocType")] = text(r, QStringLiteral("DocumentType"));
    if (!edit) {
        if (isCod(type)) b.fields[QStringLiteral("txtCODAmt")] = fixed(r.value(QStringLiteral("COD_INV_AMOUNT")), 2);
        b.fields[QStringLiteral("txtWeight")] = fixed(r.value(QStringLiteral("Weight")), 3);
        // For a new job the packing type decides: NORMAL in upper or lower case gives Yes, and
        // another value or a null gives No.
        b.packing = text(r, QStringLiteral("PACKING_TYPE")).compare(QLatin1String("NORMAL"), Qt::CaseInsensitive) == 0
                        ? QStringLiteral("Yes") : QStringLiteral("No");
        return;
    }
    b.bookingDate = db::toDate(r.value(QStringLiteral("BookingDate")));
    b.fields[QStringLiteral("txtCityCode")] = text(r, QStringLiteral("CityCode"));
    b.fields[QStringLiteral("txtDestination")] = text(r, QStringLiteral("Destination"));
    // The fifth receiver column carries the mobile number, not an address line; writeAppBooking
    // stores it in the same place in Apps_Invoice.
    b.fields[QStringLiteral("txtMobileNo")] = text(r, QStringLiteral("ToAddress5"));
    b.fields[QStringLiteral("txtECode")] = text(r, QStringLiteral("Emp_Code"));
    b.fields[QStringLiteral("txtEName")] = text(r, QStringLiteral("Pickup"));
    b.fields[QStringLiteral("txtContain2")] = text(r, QStringLiteral("Contain2"));
    // For a correction the charge decides, not the packing type: 25 gives Yes and 25.00, while 0
    // or null gives No and 0.
    const double packing = r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
    b.packing = packing != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    b.fields[QStringLiteral("txtPackingAmount")] = packing != 0 ? QString::number(packing, 'f', 2) : QStringLiteral("0");
    b.fields[QStringLiteral("txtCODAmt")] = isCod(type) ? fixed(r.value(QStringLiteral("COD_INV_AMOUNT")), 2) : QStringLiteral("0");
}

// fillFromInvoice reads these by name, so their order is free. A column it uses must be in this
// list, though, or it reads as blank.
const QString kInvoiceColumns = QStringLiteral(
    "BOOKING_TYPE, BookingDate, CityCode, Destination, Pieces, ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5,"
    " COD_INV_AMOUNT, Amount, Weight, PartyCode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, FromAddress5,"
    " BranchCode, Contain1, Contain2, ContainValue, DocumentType, PACKING_TYPE, PACKING_CHARGE, Emp_Code, Pickup");

// Loads a branch job from its branch booking and, when there is one, its invoice. The consignment
// is compared as a number: a reference that is not a whole number binds a null, matches nothing
// and comes back without found set.
LoadedBooking branchJobBooking(QSqlDatabase cn, const Job &job)
{
    LoadedBooking b;
    b.fields[QStringLiteral("txtRefNo")] = job.refNo;
    const auto r = db::firstRow(cn, QStringLiteral("SELECT TRAN_ID, Tran_Date, Created_By, Img_Down_Path FROM %1"
                                                   " WHERE CONSIGN_NO = ? AND TRAN_ID = ?").arg(kBranch),
                                {numberOrNull(job.refNo), job.bkTranId});
    if (!r) return b;
    b.found = true;
    b.bookingDate = db::toDate(r->value(QStringLiteral("Tran_Date")));
    b.appTranId = text(*r, QStringLiteral("TRAN_ID"));
    b.imagePath = text(*r, QStringLiteral("Img_Down_Path"));
    // The invoice is optional. The job already counts as found through its branch booking; without
    // an invoice whose CancelStatus is 0, the fields filled are the reference and the employee,
    // next to the date, id and image path.
    if (const auto inv = db::firstRow(cn, QStringLiteral("SELECT %1 FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0")
                                              .arg(kInvoiceColumns), {numberOrNull(job.refNo)}))
        fillFromInvoice(b, *inv, false);
    fillPartyAndEmployee(cn, b, {}, text(*r, QStringLiteral("Created_By")));
    return b;
}

// %1 is the column. The first ten characters are as long as a yyyy-MM-dd day, so a time of day
// that follows it is cut off in the lists.
const QString kDayFmt = QStringLiteral("SUBSTR(CAST(%1 AS VARCHAR(30)), 1, 10)");

// SUM over no rows is null in SQL, while COUNT gives 0. Both have to read 0 in the panel, so null
// is turned into 0 here.
QString countText(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("0") : QString::number(qRound64(v.toDouble()));
}
// MAX over no rows is null, which gives an invalid time; it shows as 0, like the counts beside it.
QString timeText(const QVariant &v)
{
    const QDateTime t = db::toDateTime(v);
    return t.isValid() ? QLocale().toString(t, QLocale::ShortFormat) : QStringLiteral("0");
}

// Five counts: total, first sum, second sum, total less the second sum, latest time.
QStringList countRow(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    const auto r = db::firstRow(cn, sql, values);
    if (!r) return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // The fourth text is worked out here and not in SQL. A total of 12, a first sum of 9 and a
    // second of 7 give 12, 9, 7 and 5, then the time. A null second sum converts to 0, so the
    // remainder is then the whole total.
    const qint64 total = r->value(0).toLongLong(), second = r->value(2).toLongLong();
    return {countText(r->value(0)), countText(r->value(1)), countText(r->value(2)), QString::number(total - second),
            timeText(r->value(3))};
}

QStringList appCounts(QSqlDatabase cn, const QDate &today)
{
    return countRow(cn, QStringLiteral("SELECT COUNT(REF_NO), SUM(COALESCE(IMG_DOWN_STATUS, 0)), SUM(COALESCE(DOWNLOAD_STATUS, 0)),"
                                       " MAX(IMG_DOWN_DATE) FROM %1 WHERE BOOKING_DATE = ?").arg(kApps), {today});
}
QStringList jobCounts(QSqlDatabase cn, const db::proc::DayBounds &day)
{
    // The day is a half-open range, from day.from up to but not including day.to, so rows with a
    // time of day are counted too. This code sets JOB_STATUS and MF_STATUS to 0 or 1, so their
    // sums count keyed jobs and jobs with a destination.
    return countRow(cn, QStringLiteral("SELECT COUNT(REF_NO), SUM(JOB_STATUS), SUM(MF_STATUS), MAX(JOB_COMP_TIME)"
                                       " FROM TBL_JOB_ALLOCATE WHERE TRAN_DATE >= ? AND TRAN_DATE < ?"),
                    {day.from, day.to});
}
QStringList branchCounts(QSqlDatabase cn, const QDate &today)
{
    return countRow(cn, QStringLiteral("SELECT COUNT(CONSIGN_NO), SUM(COALESCE(IMG_DOWN_STATUS, 0)),"
                                       " SUM(COALESCE(DOWNLOAD_STATUS, 0)), MAX(IMG_DOWN_DATE) FROM %1 WHERE Tran_Date = ?")
                        .arg(kBranch), {today});
}

// Builds one entry of appSaveChecks. The predicate returns true when the entry is to be refused,
// not when it is good, and focus names the screen field the notice belongs to.
Check<AppEntry> need(const QString &name, std::function<bool(const AppEntry &)> refuses, const QString &message,
                     const QString &focus)
{
    return {name, std::move(refuses), {message, {}, ui::Icon::Information, focus}};
}

const Notice kAlreadyBooked{QStringLiteral("THIS REF NO IS ALREADY BOOKED. ENTER OR SELECT CORRECT REF_NO"), {},
                            ui::Icon::Information, QStringLiteral("cmdFind")};

QString bookingTimeExpr(QSqlDatabase cn)
{
    return QStringLiteral("REPLACE(SUBSTR(%1, 12, 12), '.', ':')").arg(db::dialect(cn).nowText());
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
    // Read once, so both looks and the allotment work on the same day even if midnight passes
    // between them.
    const db::proc::DayBounds day = db::proc::serverDay(cn);
    // The same look is needed twice, before and after the allotment.
    const auto first = [&]() -> std::optional<Job> {
        // The values follow the placeholders in the text: the machine for the one inside open,
        // then the two ends of the day. A condition passed as open must therefore hold exactly one
        // placeholder.
        const auto r = db::proc::cachedFirstRow(cn, sql, {who.machine, day.from, day.to});
        if (!r) return std::nullopt;
        return Job{r->value(0).toLongLong(), r->value(1).toString().trimmed(), r->value(2).toLongLong()};
    };
    // An allotment gives nothing to a machine with an open job, so New looks first and
    // runs the allotment (and waits for its lock) only when the machine has none.
    if (auto job = first()) return job;
    // An allotment can hand back the job itself, as the app booking queue does, or assign rows in
    // the table and return nullopt, as both manifest queues do. The second look then finds what
    // was assigned, or gives nullopt when there is nothing for this machine.
    if (auto given = allot(day)) return given;
    return first();
}

// A held job released by its statement: the message stands either way (a job no longer
// held is released already).
Outcome releaseHeld(QSqlDatabase cn, const QString &sql, qint64 tranId)
{
    // The statement takes one value, the TRAN_ID, and must carry its own condition that the job is
    // still held. The number of rows changed goes back with the outcome and is 0 when the job had
    // already been released.
    return masters::inTransaction(cn, [&] {
        const int rows = db::execCount(cn, sql, {tranId});
        return Outcome::done({QStringLiteral("Successfully Job Released"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
    });
}

// A branch booking's destination row picked for correction, with its booking.
LoadedBooking branchEditRow(QSqlDatabase cn, qint64 key)
{
    // Reads step by step: the picked row gives the consignment, the invoice gives the booking, the
    // branch booking gives the image. found is set only after the invoice is read, so a
    // destination row without an invoice comes back with its destination fields but not as found.
    LoadedBooking b;
    const auto m = db::firstRow(cn, QStringLiteral("SELECT ConsignmentNo, MF_Date FROM tbl_Branch_Booking_Manifest WHERE TranId = ?"),
                                {key});
    if (!m) return b;
    const QVariant consign = m->value(0);
    b.fields[QStringLiteral("txtRefNo")] = whole(consign);
    b.bookingDate = db::toDate(m->value(1));
    // A consignment saved more than once: its first row holds the destination.
    if (const auto first = db::firstRow(cn, QStringLiteral("SELECT MF_CityCode, MF_Destination, MF_Remarks FROM tbl_Branch_Booking_Manifest"
                                                           " WHERE ConsignmentNo = ? ORDER BY TranId LIMIT 1"), {consign})) {
        b.fields[QStringLiteral("txtMFCityCode")] = text(*first, QStringLiteral("MF_CityCode"));
        b.fields[QStringLiteral("txtMFDestination")] = text(*first, QStringLiteral("MF_Destination"));
        b.fields[QStringLiteral("txtMFRemarks")] = text(*first, QStringLiteral("MF_Remarks"));
    }
    // There is no CancelStatus condition here, unlike in branchJobBooking, so a cancelled invoice
    // is loaded for correction too.
    const auto inv = db::firstRow(cn, QStringLiteral("SELECT %1 FROM Invoice WHERE ConsignmentNo = ?").arg(kInvoiceColumns), {consign});
    if (!inv) return b;
    b.found = true;
    // This replaces bookingDate, set above from MF_Date, with the invoice's BookingDate. The image
    // look-up below matches on the date as it stands after this call, so the two steps must keep
    // their order.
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
    // Loads everything from the keyed Apps_Invoice row itself; the party and employee are not
    // looked up again, so the screen shows them as they were saved.
    LoadedBooking b;
    const auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE EntryId = ?"), {key});
    if (!r) return b;
    b.found = true;
    const QString type = text(*r, QStringLiteral("BOOKING_TYPE"));
    // Kept as plain digits so that numberOrNull can turn it back into a number, both for the image
    // look-up below and in the save. A null id stays blank.
    b.appTranId = whole(r->value(QStringLiteral("MOB_TRAN_ID")));
    b.bookingDate = db::toDate(r->value(QStringLiteral("BookingDate")));
    const QString ref = text(*r, QStringLiteral("REF_NO"));
    b.fields[QStringLiteral("txtRefNo")] = ref;
    b.fields[QStringLiteral("txtBKType")] = type;
    b.fields[QStringLiteral("txtCityCode")] = text(*r, QStringLiteral("CityCode"));
    b.fields[QStringLiteral("txtDestination")] = text(*r, QStringLiteral("Destination"));
    b.fields[QStringLiteral("txtPCode")] = text(*r, QStringLiteral("PartyCode"));
    b.fields[QStringLiteral("txtPName")] = text(*r, QStringLiteral("FromAddress1"));
    // The sender side is shifted by one because FromAddress1 is the party's name; the receiver
    // side is not. For i = 1 that is FromAddress2 and ToAddress1.
    for (int i = 1; i <= 4; ++i) {
        b.fields[QStringLiteral("txtFAddress%1").arg(i)] = text(*r, QStringLiteral("FromAddress%1").arg(i + 1));
        b.fields[QStringLiteral("txtToAddress%1").arg(i)] = text(*r, QStringLiteral("ToAddress%1").arg(i));
    }
    b.fields[QStringLiteral("txtBCode")] = text(*r, QStringLiteral("BranchCode"));
    b.fields[QStringLiteral("txtMobileNo")] = text(*r, QStringLiteral("ToAddress5"));
    b.fields[QStringLiteral("txtAmount")] = fixed(r->value(QStringLiteral("Amount")), 2);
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
    // Reference, id and day must all match the app booking. A blank id binds a null and finds
    // nothing, and imagePath is then not set.
    if (const auto img = db::firstRow(cn, QStringLiteral("SELECT Img_Down_Path FROM %1 WHERE REF_NO = ? AND TRAN_ID = ? AND BOOKING_DATE = ?")
                                              .arg(kApps), {ref, numberOrNull(b.appTranId), b.bookingDate}))
        b.imagePath = text(*img, QStringLiteral("Img_Down_Path"));
    return b;
}

// The held jobs of the app jobs' table in the given state, for Release.
FindList appReleaseList(const QString &status, const QDate &appsDate)
{
    // The status condition becomes part of the SQL text, so it must be a condition written in this
    // code, while the day is bound as values. The range runs from midnight up to but not including
    // the next midnight. Columns, headings and the numbers after them go by position, so a column
    // added to one list must be added to the others.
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
    // The first column, EntryId, is the key appEditRow and the update statements find the row by;
    // the release list gives the job's TRAN_ID in that place instead.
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
    // Release offers held jobs that are not yet keyed, Edit bookings whose BookingStatus is still
    // 0, and New app bookings not yet marked as downloaded whose image has arrived. The New list
    // is not narrowed by appsDate. Another mode gives nullopt.
    if (mode == QLatin1String("Release")) return appReleaseList(QStringLiteral("JOB_STATUS = 0 AND HOLD_STATUS = 1"), appsDate);
    if (mode == QLatin1String("Edit")) return appEditList(QStringLiteral("BookingStatus = 0"), appsDate);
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
    // The same two builders, one stage later: held manifest jobs of keyed bookings for Release,
    // and bookings that have a destination for Edit. New has no list in this queue and gives
    // nullopt.
    if (mode == QLatin1String("Release"))
        return appReleaseList(QStringLiteral("JOB_STATUS = 1 AND MF_STATUS = 0 AND MF_HOLD_STATUS = 1"), appsDate);
    if (mode == QLatin1String("Edit")) return appEditList(QStringLiteral("BookingStatus = 1 AND MF_Status = 0"), appsDate);
    return std::nullopt;
}

std::optional<FindList> branchManifestFind(const QString &mode, const QDate &appsDate)
{
    // Release lists job rows and Edit lists destination rows, so the first column is a key of a
    // different table in each: TRAN_ID for the release statement, TranId for branchEditRow and
    // writeBranchDestination.
    if (mode == QLatin1String("Release"))
        return FindList{QStringLiteral("SELECT TRAN_ID, CONSIGN_NO, %1 AS TRAN_DATE FROM TBL_BRANCH_JOB_ALLOCATE"
                                       " WHERE TRAN_DATE >= ? AND TRAN_DATE < ? AND JOB_STATUS = 0 AND HOLD_STATUS = 1"
                                       " ORDER BY TRAN_ID").arg(kDayFmt.arg(QStringLiteral("TRAN_DATE"))),
                        {appsDate.startOfDay(), appsDate.addDays(1).startOfDay()},
                        {QStringLiteral("TRAN_ID"), QStringLiteral("CONSIGN_NO"), QStringLiteral("TRAN_DATE")},
                        QStringLiteral("APPS BOOKING"),
                        {QStringLiteral("TRAN Id"), QStringLiteral("CONSIGN NO"), QStringLiteral("TRAN DATE")},
                        {1500, 1700, 1800}, QStringLiteral("TBL_BRANCH_JOB_ALLOCATE")};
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

// appsDate goes to the allotment alone. Open jobs are looked for on the database server's day, so
// the two dates can differ.
std::optional<Job> takeNextJob(QSqlDatabase cn, Queue queue, const Who &who, const QDate &appsDate)
{
    return queueVariant(queue).takeNext(cn, who, appsDate);
}

LoadedBooking loadJobBooking(QSqlDatabase cn, Queue queue, const Job &job) { return queueVariant(queue).loadJob(cn, job); }

LoadedBooking loadEditRow(QSqlDatabase cn, Queue queue, qint64 key) { return queueVariant(queue).loadEdit(cn, key); }

// Loads an app booking picked without a job, so it is found by reference and day; when that pair
// occurs more than once, the lowest TRAN_ID is taken. The id matters later: for a picked booking
// writeAppBooking closes the job by this TRAN_ID.
LoadedBooking loadDirectPick(QSqlDatabase cn, const QString &refNo, const QDate &bookingDate)
{
    LoadedBooking b;
    b.fields[QStringLiteral("txtRefNo")] = refNo.trimmed();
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

// Gives the number of job rows marked, 0 when this machine has no job with the reference. A held
// job no longer meets the condition takeOpenJob searches by, so the next New goes on to another
// job.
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

// ---- Entry rules ------------------------------------------------------------------

bool isCod(const QString &bookingType) { return bookingType.trimmed() == QLatin1String("COD"); }

bool isCodOrOrvane(const QString &bookingType)
{
    const QString t = bookingType.trimmed();
    return t == QLatin1String("COD") || t == QLatin1String("Orvane");
}

// With no number, COD and Orvane give Refuse and the other types give Ask. With one, ten
// characters give Accept and another length, such as nine or eleven, gives Wrong.
MobileStep mobileStep(const QString &mobile, const QString &bookingType)
{
    if (blank(mobile)) return isCodOrOrvane(bookingType) ? MobileStep::Refuse : MobileStep::Ask;
    return mobile.size() == 10 ? MobileStep::Accept : MobileStep::Wrong;
}

// Formatting with two decimals first ensures there is a point, so only zeros after it are cut:
// 25.00 becomes 25, 12.50 becomes 12.5, 12.05 stays, and the zeros of 100.00 before the point are
// kept.
QString plainNumber(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// A blank or zero amount is refused without a replacement; one below the minimum is refused
// together with the minimum as text. With a minimum of 25, an amount of 10 is refused with 25 as
// the replacement, and 25 itself passes.
std::optional<PackingRefusal> packingAmountRefusal(const QString &amountText, double minimum)
{
    const double amount = leadingNumber(amountText);
    if (blank(amountText) || amount == 0) return PackingRefusal{QStringLiteral("Enter Packing Charges"), {}};
    if (amount < minimum)
        return PackingRefusal{QStringLiteral("Minimum Packing Charges is Rs.:") + plainNumber(minimum) +
                                  QStringLiteral(" Kindly Check the Packing Amount"),
                              plainNumber(minimum)};
    return std::nullopt;
}

// The layout is fixed by position: the name in 25 characters, one space, the code in 10.
// searchLineValues takes the line apart by the same positions, so a width changed here must be
// changed there.
QString searchLine(const QString &placeName, const QString &cityCode)
{
    return masters::fixedLeft(placeName, 25) + QLatin1Char(' ') + masters::fixedLeft(cityCode, 10);
}

std::pair<QString, QString> searchLineValues(const QString &line)
{
    // The name stands at positions 0 to 24, the space at 25 and the code at 26 to 35. The pair
    // comes back with the code first, the reverse of the order in the line.
    return {line.mid(26, 10).trimmed(), line.left(25).trimmed()};
}

// Both sides are put in upper case, so the case typed makes no difference. At most 20 lines come
// back in name order; a place further down is reached by typing more of its name.
QStringList searchCities(QSqlDatabase cn, const QString &typed)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT SCityName, CityCode FROM ServiceCityMaster WHERE UPPER(SCityName) LIKE ?%1"
                                              " ORDER BY SCityName LIMIT 20").arg(db::kLikeEscape),
                           {db::likePrefix(typed.trimmed().toUpper())});
    QStringList lines;
    while (q.next()) lines << searchLine(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    return lines;
}

// What is selected has no meaning of its own: a valid value says that the city has a row. The 0 or
// 1 is stored as it is in SMS_STATUS.
int smsCity(QSqlDatabase cn, const QString &code)
{
    return db::scalar(cn, QStringLiteral("SELECT 1 FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"), {code.trimmed()}).isValid() ? 1 : 0;
}

// Has three endings. An unknown code gives a refusal and asks for the field to be cleared. A COD
// booking to a city without an active rate gives a refusal too, but with the city's data filled
// and clearField not set. Otherwise the SMS flag completes the result. Callers must test refusal
// before using the rest.
CityLookup lookupCity(QSqlDatabase cn, const QString &code, bool cod)
{
    CityLookup out;
    const auto r = db::firstRow(cn, QStringLiteral("SELECT CityCode, CityName, HubCode, Region, District FROM CityMaster WHERE CityCode = ?"),
                                {code.trimmed()});
    if (!r) {
        out.refusal = Notice{QStringLiteral("There is No such City Code."), QStringLiteral("Apps Booking"), ui::Icon::Information,
                             QStringLiteral("txtCityCode")};
        out.clearField = true;
        return out;
    }
    out.code = text(*r, QStringLiteral("CityCode"));
    out.name = text(*r, QStringLiteral("CityName"));
    out.hubCode = text(*r, QStringLiteral("HubCode"));
    out.region = text(*r, QStringLiteral("Region"));
    out.district = text(*r, QStringLiteral("District"));
    if (cod) {
        const QVariant rate = db::scalar(cn, QStringLiteral("SELECT COD_Rate FROM TBL_COD_City_Master WHERE CityCode = ? AND Active_Status = 1"),
                                         {out.code});
        if (!rate.isValid()) {
            out.refusal = Notice{QStringLiteral("COD Booking is not Avilable in this City. Kindly Check the Booking Type"), {},
                                 ui::Icon::Information, QStringLiteral("txtCityCode")};
            return out;
        }
        out.codRate = rate.toDouble();
    }
    out.smsCity = smsCity(cn, out.code);
    return out;
}

// nullopt means the code is unknown, which keeps it apart from a city that has a blank name.
std::optional<QString> manifestCityName(QSqlDatabase cn, const QString &code)
{
    const QVariant name = db::scalar(cn, QStringLiteral("SELECT CityName FROM CityMaster WHERE CityCode = ?"), {code.trimmed()});
    if (!name.isValid()) return std::nullopt;
    return name.toString().trimmed();
}

// Uses the database server's day, not the machine's, so the screens of different machines work
// with the same minimum.
double packingMinimum(QSqlDatabase cn)
{
    return db::proc::UDF_GET_PACKING_RATE(cn, db::serverNow(cn).date(), QStringLiteral("NORMAL")).toDouble();
}

// ---- Saves ------------------------------------------------------------------------

const Checks<AppEntry> &appSaveChecks()
{
    static const Checks<AppEntry> checks{
        need(QStringLiteral("refNo"), [](const AppEntry &e) { return blank(e.refNo); }, QStringLiteral("Select Ref No"), QStringLiteral("txtRefNo")),
        need(QStringLiteral("bookingType"), [](const AppEntry &e) { return blank(e.bookingType); },
             QStringLiteral("Enter or Select Booking Type"), QStringLiteral("txtBKType")),
        need(QStringLiteral("partyCode"), [](const AppEntry &e) { return blank(e.partyCode); },
             QStringLiteral("Enter or Select Party Code"), QStringLiteral("txtPCode")),
        need(QStringLiteral("partyName"), [](const AppEntry &e) { return blank(e.partyName); },
             QStringLiteral("Enter or Select Party Name"), QStringLiteral("txtPName")),
        need(QStringLiteral("cityCode"), [](const AppEntry &e) { return blank(e.cityCode); },
             QStringLiteral("Enter or Select CityCode"), QStringLiteral("txtCityCode")),
        need(QStringLiteral("destination"), [](const AppEntry &e) { return blank(e.destination); },
             QStringLiteral("Enter or Select Destination"), QStringLiteral("txtDestination")),
        need(QStringLiteral("toAddress1"), [](const AppEntry &e) { return blank(e.toAddress[0]); },
             QStringLiteral("Enter To Address1"), QStringLiteral("txtToAddress1")),
        need(QStringLiteral("toAddress2"), [](const AppEntry &e) { return blank(e.toAddress[1]); },
             QStringLiteral("Enter To Address2"), QStringLiteral("txtToAddress2")),
        need(QStringLiteral("toAddress3"), [](const AppEntry &e) { return isCodOrOrvane(e.bookingType) && blank(e.toAddress[2]); },
             QStringLiteral("Enter To Address 3"), QStringLiteral("txtToAddress3")),
        need(QStringLiteral("toAddress4"), [](const AppEntry &e) { return isCodOrOrvane(e.bookingType) && blank(e.toAddress[3]); },
             QStringLiteral("Enter To Address 4"), QStringLiteral("txtToAddress4")),
        need(QStringLiteral("contain1"), [](const AppEntry &e) { return blank(e.contain1); },
             QStringLiteral("Enter Contain Description"), QStringLiteral("txtContain1")),
        need(QStringLiteral("contValue"), [](const AppEntry &e) { return blank(e.contValue) || leadingNumber(e.contValue) == 0; },
             QStringLiteral("Enter Contain Value"), QStringLiteral("txtContValue")),
        need(QStringLiteral("pieces"), [](const AppEntry &e) { return blank(e.pieces) || leadingNumber(e.pieces) == 0; },
             QStringLiteral("Enter No Of Pieces"), QStringLiteral("txtNoOfPieces")),
        need(QStringLiteral("packingAmount"),
             [](const AppEntry &e) { return e.packing.trimmed() == QLatin1String("Yes") && leadingNumber(e.packingAmount) == 0; },
             QStringLiteral("Enter Packing Amount"), QStringLiteral("txtPackingAmount")),
        need(QStringLiteral("codAmount"), [](const AppEntry &e) { return isCod(e.bookingType) && leadingNumber(e.codAmount) == 0; },
             QStringLiteral("Enter COD Invoice Amount"), QStringLiteral("txtCODAmt")),
        need(QStringLiteral("mfCityCode"), [](const AppEntry &e) { return blank(e.mfCityCode); },
             QStringLiteral("Enter or Select Manifest CityCode"), QStringLiteral("txtMFCityCode")),
        need(QStringLiteral("mfDestination"), [](const AppEntry &e) { return blank(e.mfDestination); },
             QStringLiteral("Enter or Select Manifest Destination"), QStringLiteral("txtMFDestination")),
    };
    return checks;
}

std::optional<Refusal> refuseAppSave(QSqlDatabase cn, const AppEntry &e)
{
    if (const auto n = masters::firstRefusal(appSaveChecks(), e)) {
        Refusal r{*n, {}};
        // Missing pieces are also reset to 1 on the screen. The check is recognised by its focus
        // name, so renaming that in appSaveChecks means renaming it here.
        if (n->focus == QLatin1String("txtNoOfPieces")) r.set[QStringLiteral("txtNoOfPieces")] = QStringLiteral("1");
        return r;
    }
    // An early answer before the save starts, which also empties the reference field. It cannot
    // stand alone, because another machine may save the same reference before this one writes;
    // writeAppBooking asks again inside its transaction.
    if (e.mode == QLatin1String("New") &&
        db::scalar(cn, QStringLiteral("SELECT 1 FROM Apps_Invoice WHERE REF_NO = ?"), {e.refNo.trimmed()}).isValid())
        return Refusal{kAlreadyBooked, {{QStringLiteral("txtRefNo"), QString()}}};
    return std::nullopt;
}

Outcome writeAppBooking(QSqlDatabase cn, const AppEntry &e, const Who &who)
{
    const bool isNew = e.mode == QLatin1String("New");
    // New inserts and Edit updates; another mode writes nothing and opens no transaction.
    if (!isNew && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    return masters::inTransaction(cn, [&]() -> Outcome {
        if (isNew && db::scalar(cn, QStringLiteral("SELECT 1 FROM Apps_Invoice WHERE REF_NO = ?"), {e.refNo.trimmed()}).isValid())
            return Outcome::refused(kAlreadyBooked);
        // Region, hub, SMS flag and COD charge are those of the city code saved.
        const CityLookup city = lookupCity(cn, e.cityCode, isNew && isCod(e.bookingType));
        // Nothing has been written at this point. The COD rate is asked for by a new COD booking
        // alone: an edit leaves the COD columns as stored, so a city without a rate does not stop
        // it.
        if (city.refusal) return Outcome::refused(*city.refusal);
        const QString type = e.bookingType.trimmed();
        // Credit and COD are both stored as Normal, so the stored type no longer tells a COD
        // booking. The COD charge below is therefore decided from the type keyed, not from this
        // one.
        const QString storedType = type == QLatin1String("Credit") || type == QLatin1String("COD") ? QStringLiteral("Normal")
                                   : type == QLatin1String("Orvane")                              ? QStringLiteral("Orvane")
                                                                                                   : QString(QLatin1String(""));
        const db::Dialect d = db::dialect(cn);
        const QString now = d.now();
        // The values go by position: the 41 put in here must line up with the 41 names in columns
        // below. The party's name goes to FromAddress1, the sender lines to FromAddress2 to 5, the
        // receiver lines to ToAddress1 to 4 and the mobile number to ToAddress5. A column added
        // below needs its value at the same place here.
        QVariantList v{e.bookingDate, e.refNo.trimmed(), e.destination.trimmed(), city.code, city.region, e.partyName.trimmed()};
        for (const QString &a : e.fromAddress) v << a.trimmed();
        for (const QString &a : e.toAddress) v << a.trimmed();
        // The amount keyed is written by an edit; a new booking starts with 0.
        v << e.mobile.trimmed() << leadingNumber(e.weight) << (isNew ? 0.0 : leadingNumber(e.amount)) << city.hubCode
          << QStringLiteral("Acct. Party") << e.partyCode.trimmed() << e.empName.trimmed() << leadingWhole(e.pieces)
          << e.docType.trimmed() << e.contain1.trimmed() << e.contain2.trimmed() << leadingNumber(e.contValue)
          << e.branchCode.trimmed() << QStringLiteral("Computer") << who.user << who.machine << QStringLiteral("HO")
          << city.smsCity << e.empCode.trimmed() << who.operatorName << QStringLiteral("Fixed") << QStringLiteral("-") << 0.0
          << e.mfCityCode.trimmed() << e.mfDestination.trimmed() << e.mfRemarks.trimmed() << numberOrNull(e.appTranId);
        // %1 is the user column, ModiUser for an edit and CreateUser for a new booking. The value
        // in that place is the same user, so one value list serves both statements.
        const QString columns = QStringLiteral(
            "BookingDate, REF_NO, Destination, CityCode, Region, FromAddress1, FromAddress2, FromAddress3, FromAddress4,"
            " FromAddress5, ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Weight, Amount, HubCode,"
            " TransactionMode, PartyCode, Pickup, Pieces, DocumentType, Contain1, Contain2, ContainValue, BranchCode,"
            " BookingMode, %1, MachineID, Booked_Branch, SMS_STATUS, EMP_CODE, BOOKED_BY, COD_CHARGE_TYPE,"
            " PACKING_TYPE, PACKING_CHARGE, MF_CityCode, MF_CityNAME, MF_REMARKS, MOB_TRAN_ID");
        if (!isNew) {
            // The stored booking type and COD amounts stay as they are.
            QStringList sets = columns.arg(QStringLiteral("ModiUser")).split(QLatin1Char(','));
            // Turns the column list into assignments: " REF_NO" becomes "REF_NO = ?". The names
            // are split at the commas, and trimming removes the space that follows each comma.
            for (QString &s : sets) s = s.trimmed() + QStringLiteral(" = ?");
            // The key goes last because the placeholder of the WHERE clause comes after the 41
            // assignments; the time expressions in between are SQL text and bind nothing.
            v << e.findKey;
            const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET %1, BookingTime = %2, EntryDate = %3, ModiDate = %3"
                                                              " WHERE EntryId = ?")
                                                   .arg(sets.join(QStringLiteral(", ")), bookingTimeExpr(cn), now), v);
            // The row was deleted after it was picked, so the operator is told that nothing was
            // saved instead of seeing a success message.
            if (rows == 0)
                return Outcome::notWritten({QStringLiteral("The booking %1 is no longer there. Nothing was saved.").arg(e.refNo.trimmed()),
                                            {}, ui::Icon::Information, QStringLiteral("cmdNew")});
            return Outcome::done({QStringLiteral("Successfully Updated"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
        }
        // The rate was looked up above for a COD booking, and other types are stored with a charge
        // of 0.
        const double codCharge = isCod(type) ? city.codRate : 0.0;
        // These three stand for BOOKING_TYPE, COD_INV_AMOUNT and COD_CHARGES_AMOUNT, which follow
        // the shared columns in the INSERT, so they must be added last and in this order.
        v << storedType << leadingNumber(e.codAmount) << codCharge;
        // One placeholder per value, with the last comma and space cut off: three values give "?,
        // ?, ?". Counting the list itself keeps placeholders and values equal when a column is
        // added.
        QString marks = QString(QStringLiteral("?, ")).repeated(int(v.size()));
        marks.chop(2);
        db::exec(cn, QStringLiteral("INSERT INTO Apps_Invoice (%1, BOOKING_TYPE, COD_INV_AMOUNT, COD_CHARGES_AMOUNT, BookingTime,"
                                    " EntryDate, CreateDate) VALUES (%2, %3, %4, %4)")
                         .arg(columns.arg(QStringLiteral("CreateUser")), marks, bookingTimeExpr(cn), now), v);
        const QVariant appTran = numberOrNull(e.appTranId);
        // Without an app id there is no app booking to mark. DOWNLOAD_STATUS 1 takes the booking
        // off the New list of appBookingFind and counts it as booked in the panel.
        if (!appTran.isNull())
            db::exec(cn, QStringLiteral("UPDATE %1 SET DOWNLOAD_STATUS = 1, DOWNLOAD_TIME = %2 WHERE TRAN_ID = ?").arg(kApps, now), {appTran});
        // The job of the booking saved: the one taken by New, or for a booking picked
        // directly, the booking's own.
        const QVariant jobKey = e.picked ? appTran : QVariant(e.jobBkTranId);
        // JOB_STATUS 1 ends the keying stage and at the same time makes the job eligible for the
        // app manifest queue, whose open jobs have JOB_STATUS 1 and MF_STATUS 0. The number of
        // rows is not looked at, so a picked booking that has no job is saved all the same.
        db::exec(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET JOB_STATUS = 1, JOB_COMP_TIME = %1 WHERE REF_NO = ? AND BK_TRANID = ?")
                         .arg(now), {e.refNo.trimmed(), jobKey});
        return Outcome::done({QStringLiteral("Successfully Saved"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, 1);
    }, {}, kAlreadyBooked);
}

const Checks<MfEntry> &mfSaveChecks()
{
    // Used for app and branch bookings alike; what a branch booking needs beyond this, a numeric
    // reference, is tested in writeBranchDestination.
    static const Checks<MfEntry> checks{
        {QStringLiteral("refNo"), [](const MfEntry &e) { return blank(e.refNo); },
         {QStringLiteral("Select Ref No"), {}, ui::Icon::Information, QStringLiteral("txtRefNo")}},
        {QStringLiteral("mfCityCode"), [](const MfEntry &e) { return blank(e.mfCityCode); },
         {QStringLiteral("Enter or Select Manifest CityCode"), {}, ui::Icon::Information, QStringLiteral("txtMFCityCode")}},
        {QStringLiteral("mfDestination"), [](const MfEntry &e) { return blank(e.mfDestination); },
         {QStringLiteral("Enter or Select Manifest Destination"), {}, ui::Icon::Information, QStringLiteral("txtMFDestination")}},
    };
    return checks;
}

namespace {

// A manifest destination's save once its checks passed: the values, trimmed, and the
// notices of an edit.
struct DestinationWrite {
    bool isNew = false;
    // now is not a time but the SQL expression for it, put into the statement text; the other four
    // are values to bind.
    QString ref, code, name, remarks, now;
    // The two endings of an edit: the row was rewritten, or it no longer exists.
    Notice updated, gone;
};

// The checks and the mode, then the queue's own write in one transaction.
Outcome saveDestination(QSqlDatabase cn, const MfEntry &e, const Who &who,
                        Outcome (*write)(QSqlDatabase, const MfEntry &, const Who &, const DestinationWrite &))
{
    // Holds what both kinds of destination share. The write function it calls gets a checked
    // entry, trimmed values and an open transaction, and has only its own tables to deal with. The
    // checks and the mode test come first, so a refused entry never opens a transaction.
    if (const auto n = masters::firstRefusal(mfSaveChecks(), e)) return Outcome::refused(*n);
    DestinationWrite w;
    w.isNew = e.mode == QLatin1String("New");
    if (!w.isNew && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    w.ref = e.refNo.trimmed();
    w.code = e.mfCityCode.trimmed();
    w.name = e.mfDestination.trimmed();
    w.remarks = e.mfRemarks.trimmed();
    w.updated = {QStringLiteral("Successfully Updated"), {}, ui::Icon::Information, QStringLiteral("cmdNew")};
    w.gone = {QStringLiteral("The row picked is no longer there. Nothing was saved."), {}, ui::Icon::Information,
              QStringLiteral("cmdNew")};
    return masters::inTransaction(cn, [&]() -> Outcome {
        w.now = db::dialect(cn).now();
        return write(cn, e, who, w);
    });
}

// The branch booking: a new destination row, the branch booking marked and its job
// closed; an edit rewrites the picked row.
Outcome writeBranchDestination(QSqlDatabase cn, const MfEntry &e, const Who &who, const DestinationWrite &w)
{
    const bool isNew = w.isNew;
    const QString &ref = w.ref, &code = w.code, &name = w.name, &remarks = w.remarks, &now = w.now;
    const Notice &updated = w.updated, &gone = w.gone;
    if (!isNew) {
        // Only the destination columns are rewritten; the consignment, the date and the job stay
        // as the first save left them.
        const int rows = db::execCount(cn, QStringLiteral("UPDATE tbl_Branch_Booking_Manifest SET MF_CityCode = ?, MF_Destination = ?,"
                                                          " MF_Remarks = ? WHERE TranId = ?"),
                                       {code, name, remarks, e.findKey});
        return rows ? Outcome::done(updated, rows) : Outcome::notWritten(gone);
    }
    // The consignment is bound as a number. A reference such as 12A passes the blank check but
    // gives a null here, and it is refused before the first write with the notice of an empty
    // reference.
    const QVariant consign = numberOrNull(ref);
    if (consign.isNull())
        return Outcome::refused({QStringLiteral("Select Ref No"), {}, ui::Icon::Information, QStringLiteral("txtRefNo")});
    // MF_Date is the working date of the entry, while Create_Date is the database's time.
    // MF_STATUS is the fixed 0 and Create_Date the expression, so seven values are bound for nine
    // columns.
    db::exec(cn, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (MF_Date, ConsignmentNo, MF_CityCode, MF_Destination,"
                                " MF_Remarks, MF_Status, Create_User, Create_Date, Create_Machine)"
                                " VALUES (?, ?, ?, ?, ?, 0, ?, %1, ?)").arg(now),
             {e.workDate, consign, code, name, remarks, who.user, who.machine});
    // The id of the branch booking loaded with the job; when it is blank, the mark is left out and
    // the destination and job are still written.
    const QVariant branchTran = numberOrNull(e.appTranId);
    if (!branchTran.isNull())
        db::exec(cn, QStringLiteral("UPDATE %1 SET DOWNLOAD_STATUS = 1, DOWNLOAD_ON = %2 WHERE TRAN_ID = ?").arg(kBranch, now),
                 {branchTran});
    // Consignment and booking id together pick the job, so another job for the same consignment
    // stays open. JOB_STATUS 1 takes it out of the branch queue's open jobs.
    db::exec(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET JOB_STATUS = 1, JOB_COMP_TIME = %1"
                                " WHERE CONSIGN_NO = ? AND BK_TRANID = ?").arg(now),
             {consign, e.jobBkTranId});
    // The notice has no text and just names New as the focus, so a run of destinations goes on
    // without a message between them.
    return Outcome::done({{}, {}, ui::Icon::Information, QStringLiteral("cmdNew")}, 1);
}

// The app booking's keyed row gets its destination and BookingStatus 1 and its job is
// closed; an edit rewrites the picked row's destination.
Outcome writeAppDestination(QSqlDatabase cn, const MfEntry &e, const Who &, const DestinationWrite &w)
{
    const bool isNew = w.isNew;
    const QString &ref = w.ref, &code = w.code, &name = w.name, &remarks = w.remarks, &now = w.now;
    const Notice &updated = w.updated, &gone = w.gone;
if (!isNew) {
    // A blank app id binds a null, and COALESCE then keeps the MOB_TRAN_ID already stored; without
    // it an edit would wipe the link to the app booking.
    const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET MF_CityCode = ?, MF_CityNAME = ?, MF_REMARKS = ?,"
                                                      " MOB_TRAN_ID = COALESCE(?, MOB_TRAN_ID) WHERE EntryId = ?"),
                                   {code, name, remarks, numberOrNull(e.appTranId), e.findKey});
    return rows ? Outcome::done(updated, rows) : Outcome::notWritten(gone);
}
// The job's own booking: MOB_TRAN_ID is the job's BK_TRANID.
const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET BookingStatus = 1, MF_CityCode = ?, MF_CityNAME = ?,"
                                                  " MF_REMARKS = ?, MOB_TRAN_ID = ? WHERE REF_NO = ?"),
                               {code, name, remarks, e.jobBkTranId, ref});
// No keyed booking has this reference, so there is nothing to give a destination to. Returning
// here leaves the job untouched and still open.
if (rows == 0)
    return Outcome::notWritten({QStringLiteral("Ref No %1 is not keyed in Apps Booking. Nothing was saved.").arg(ref), {},
                                ui::Icon::Information, QStringLiteral("cmdNew")});
// Comes after the booking has taken its destination. MF_STATUS 1 takes the job out of the app
// manifest queue's open jobs.
db::exec(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_STATUS = 1, MF_COMP_TIME = %1 WHERE REF_NO = ? AND BK_TRANID = ?")
                 .arg(now), {ref, e.jobBkTranId});
return Outcome::done({{}, {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
}

}  // namespace

Outcome writeManifestDestination(QSqlDatabase cn, Queue queue, const MfEntry &e, const Who &who)
{
    return queueVariant(queue).saveDestination(cn, e, who);
}

// Gives the queue's entry of functions, texts and flags. The entries are static locals, built on
// the first call and alive until the program ends, so the reference stays valid for the callers. A
// new queue needs an entry here and a case in the switch below.
const QueueVariant &queueVariant(Queue queue)
{
    // The five labels match the five texts of countRow by position. Both manifest entries use this
    // list, so it must be defined above them.
    static const QStringList mfLabels{QStringLiteral("Tot. Apps Booking"), QStringLiteral("Booked Docs"),
                                      QStringLiteral("Tot. MF Docs"), QStringLiteral("Remaining Docs"),
                                      QStringLiteral("Last Booked Time")};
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
                // Open for keying means assigned to this machine, not yet keyed and not held. The
                // placeholder in the condition is the machine.
                return takeOpenJob(cn, who, QStringLiteral("REF_NO"),
                                   QStringLiteral("TBL_JOB_ALLOCATE WHERE LOGIN_SYSTEM = ? AND JOB_STATUS = 0 AND HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &day) -> std::optional<Job> {
                                       // This allotment returns the job it gave, so takeOpenJob
                                       // can hand it on without a second look at the table.
                                       if (const auto given = db::proc::allotAppJob(cn, who.user, who.machine, appsDate, day))
                                           return Job{given->tranId, given->refNo, given->bkTranId};
                                       return std::nullopt;
                                   });
            },
        .loadJob = appJobBooking,
        .loadEdit = [](QSqlDatabase cn, qint64 key) { return appEditRow(cn, key, true); },
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                // The machine is part of the condition, so a hold cannot reach a job that another
                // machine has taken.
                return db::execCount(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET HOLD_STATUS = 1 WHERE REF_NO = ? AND LOGIN_SYSTEM = ?"),
                                     {refNo.trimmed(), who.machine});
            },
        // The keying queue deletes a released job.
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                // The status conditions are tested again at the moment of the delete: a job
                // released or keyed since the list was shown is left alone, and the statement then
                // changes no row.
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
                // This is the second stage of the same job table: the booking is keyed (JOB_STATUS
                // 1) but has no destination yet. The stage has its own machine, status and hold
                // columns, so holding a job here does not touch its hold for keying.
                return takeOpenJob(cn, who, QStringLiteral("REF_NO"),
                                   QStringLiteral("TBL_JOB_ALLOCATE WHERE MF_SYSTEM = ? AND JOB_STATUS = 1 AND MF_STATUS = 0"
                                                  " AND MF_HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &) -> std::optional<Job> {
                                       // The procedure assigns jobs in the table and its result is
                                       // not used here; nullopt tells takeOpenJob to look again.
                                       db::proc::SP_MF_JOB_ALLOCATE(cn, who.user, who.machine, appsDate);
                                       return std::nullopt;
                                   });
            },
        .loadJob = appJobBooking,
        .loadEdit = [](QSqlDatabase cn, qint64 key) { return appEditRow(cn, key, false); },
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                // Sets the hold of the manifest stage, matched against MF_SYSTEM, the machine that
                // has the job in this stage.
                return db::execCount(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_HOLD_STATUS = 1 WHERE REF_NO = ? AND MF_SYSTEM = ?"),
                                     {refNo.trimmed(), who.machine});
            },
        // The manifest queues give a released job back to no machine.
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                // The row stays, because the booking behind it is already keyed. Setting MF_SYSTEM
                // to null is what takes the job from the machine: the look-up by machine never
                // matches a null.
                return releaseHeld(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_HOLD_STATUS = 0, MF_USER = NULL, MF_SYSTEM = NULL,"
                                                      " MF_STATUS = 0 WHERE TRAN_ID = ? AND MF_HOLD_STATUS = 1 AND MF_STATUS = 0"),
                                   tranId);
            },
        .find = appManifestFind,
        .counts =
            [](QSqlDatabase cn) {
                // The first list is this queue's own and keeps its time. The second is the other
                // queue's for the side panel, and mid(0, 4) drops the fifth text, the time. Both
                // use one reading of the server's day.
                const db::proc::DayBounds day = db::proc::serverDay(cn);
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
                // CONSIGN_NO stands in for the reference here, so the job's refNo is the
                // consignment number as text. branchJobBooking, the hold and the save turn it back
                // into a number with numberOrNull.
                return takeOpenJob(cn, who, QStringLiteral("CONSIGN_NO"),
                                   QStringLiteral("TBL_BRANCH_JOB_ALLOCATE WHERE LOGIN_SYSTEM = ? AND JOB_STATUS = 0 AND HOLD_STATUS = 0"),
                                   [&](const db::proc::DayBounds &) -> std::optional<Job> {
                                       // As in the app manifest queue, the procedure assigns and
                                       // the second look of takeOpenJob finds the job.
                                       db::proc::SP_BOOKING_JOB_ALLOCATE(cn, who.user, who.machine, appsDate);
                                       return std::nullopt;
                                   });
            },
        .loadJob = branchJobBooking,
        .loadEdit = branchEditRow,
        .hold =
            [](QSqlDatabase cn, const Who &who, const QString &refNo) {
                // A reference that is not a whole number binds a null, matches no job, and the
                // count given back is 0.
                return db::execCount(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET HOLD_STATUS = 1 WHERE CONSIGN_NO = ?"
                                                        " AND LOGIN_SYSTEM = ?"),
                                     {numberOrNull(refNo), who.machine});
            },
        .release =
            [](QSqlDatabase cn, qint64 tranId) {
                // The branch job has a single stage, so its release clears LOGIN_SYSTEM, the
                // column its open jobs are searched by, and the job then belongs to no machine.
                return releaseHeld(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET HOLD_STATUS = 0, LOGIN_USER = NULL,"
                                                      " LOGIN_SYSTEM = NULL, MF_STATUS = 0"
                                                      " WHERE TRAN_ID = ? AND HOLD_STATUS = 1 AND JOB_STATUS = 0"),
                                   tranId);
            },
        .find = branchManifestFind,
        .counts =
            [](QSqlDatabase cn) {
                // The mirror of the app manifest queue: the branch counts come first with their
                // time, and the app jobs fill the side panel without theirs.
                const db::proc::DayBounds day = db::proc::serverDay(cn);
                return Counts{branchCounts(cn, day.from.date()), jobCounts(cn, day).mid(0, 4)};
            },
        .saveDestination = [](QSqlDatabase cn, const MfEntry &e, const Who &who) {
            return saveDestination(cn, e, who, writeBranchDestination);
        },
    };
    // The branch entry is returned after the switch and not inside it, so the function returns an
    // entry on every path.
    switch (queue) {
    case Queue::AppBooking: return app;
    case Queue::AppManifest: return appMf;
    case Queue::BranchManifest: break;
    }
    return branch;
}

}  // namespace manifest::queue
