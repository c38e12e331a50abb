/*
 * Checks the entries of the booking queues and writes them: app bookings into Apps_Invoice,
 * manifest destinations into Apps_Invoice or tbl_Branch_Booking_Manifest. For an app booking,
 * refuseAppSave gives the refusal with the boxes to reset, and writeAppBooking then looks the city
 * up again and writes the booking and closes its job in one transaction. A manifest destination
 * goes through saveDestination, which runs the checks, fills a DestinationWrite and hands it to
 * the queue's own writer inside a transaction. Times are written as SQL text spliced into the
 * statements, so the database evaluates them, while entered values are bound. The Outcome returned
 * carries the notice and the box to go to next.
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

namespace manifest::queue {

namespace parts {


// A const at namespace scope is private to its source file unless declared extern first; this
// declaration lets other sources link to the same constant.
extern const QString kApps;
const QString kApps = QStringLiteral("RWKMOB_APPS.tbl_apps_booking_details");
extern const QString kBranch;
const QString kBranch = QStringLiteral("RWKMOB_APPS.tbl_apps_branch_booking");
extern const QString kEmployees;
const QString kEmployees = QStringLiteral("RWKMOB_APPS.TBL_EMPLOYEE_MASTER");

// A null value gives an empty text, and so does a column the record does not have, since
// QSqlRecord then returns an invalid value.
QString text(const QSqlRecord &r, const QString &column)
{
    const QVariant v = r.value(column);
    return v.isNull() ? QString() : v.toString().trimmed();
}
// Null prints as zero with its decimals, so fixed(null, 2) is "0.00"; whole() below leaves null
// empty instead.
QString fixed(const QVariant &v, int decimals)
{
    return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', decimals);
}
// Rounds to the nearest whole number rather than cutting off, so 2.5 gives "3".
QString whole(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(qRound64(v.toDouble()));
}
// The whole trimmed text must be an integer: " 42 " gives 42, while "", "12a" and "12.5" give a
// null of integer type. Callers either test isNull() to skip a step or bind the result as SQL
// NULL.
QVariant numberOrNull(const QString &t)
{
    const QString s = t.trimmed();
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::LongLong));
}
bool blank(const QString &t) { return t.trimmed().isEmpty(); }

// Builds one check with an untitled information notice. The predicate returns true when the entry
// is to be refused, not when it is in order.
Check<AppEntry> need(const QString &name, std::function<bool(const AppEntry &)> refuses, const QString &message,
                     const QString &focus)
{
    return {name, std::move(refuses), {message, {}, ui::Icon::Information, focus}};
}

// Shared by refuseAppSave and writeAppBooking, so a reference number found booked before the save
// or during it gives the same message.
extern const Notice kAlreadyBooked;
const Notice kAlreadyBooked{QStringLiteral("THIS REF NO IS ALREADY BOOKED. ENTER OR SELECT CORRECT REF_NO"), {},
                            ui::Icon::Information, QStringLiteral("cmdFind")};

QString bookingTimeExpr(QSqlDatabase cn)
{
    return QStringLiteral("REPLACE(SUBSTR(%1, 12, 12), '.', ':')").arg(db::dialect(cn).nowText());
}


// The checks and the mode, then the queue's own write in one transaction.
Outcome saveDestination(QSqlDatabase cn, const MfEntry &e, const Who &who,
                        Outcome (*write)(QSqlDatabase, const MfEntry &, const Who &, const DestinationWrite &))
{
    // The checks run before the transaction is opened, so a refused entry touches no table.
    if (const auto n = editor::firstRefusal(mfSaveChecks(), e)) return Outcome::refused(*n);
    DestinationWrite w;
    w.isNew = e.mode == QLatin1String("New");
    // The mode must be exactly "New" or "Edit"; anything else writes nothing and returns an empty
    // notice.
    if (!w.isNew && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    w.ref = e.refNo.trimmed();
    w.code = e.mfCityCode.trimmed();
    w.name = e.mfDestination.trimmed();
    w.remarks = e.mfRemarks.trimmed();
    // Both notices serve the edit paths of the two writers: `updated` when the picked row was
    // changed, `gone` when no row matched its key.
    w.updated = {QStringLiteral("Successfully Updated"), {}, ui::Icon::Information, QStringLiteral("cmdNew")};
    w.gone = {QStringLiteral("The row picked is no longer there. Nothing was saved."), {}, ui::Icon::Information,
              QStringLiteral("cmdNew")};
    // The lambda holds `w` by reference, so the time set in it reaches the writer. `now` is SQL
    // text for the statements' time columns, not a timestamp to bind.
    return editor::inTransaction(cn, [&]() -> Outcome {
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
    // An edit finds its row by TranId alone and leaves the consignment number, the date, the
    // status and the creating user as they were. It closes no job and marks no booking.
    if (!isNew) {
        const int rows = db::execCount(cn, QStringLiteral("UPDATE tbl_Branch_Booking_Manifest SET MF_CityCode = ?, MF_Destination = ?,"
                                                          " MF_Remarks = ? WHERE TranId = ?"),
                                       {code, name, remarks, e.findKey});
        // No row matched means the picked row was removed meanwhile, so the caller is told that
        // nothing was saved.
        return rows ? Outcome::done(updated, rows) : Outcome::notWritten(gone);
    }
    // mfSaveChecks only asks that the reference is not blank, so "AB12" gets this far.
    // ConsignmentNo takes a number, hence the refusal here, before the first write.
    const QVariant consign = numberOrNull(ref);
    if (consign.isNull())
        return Outcome::refused({QStringLiteral("Select Ref No"), {}, ui::Icon::Information, QStringLiteral("txtRefNo")});
    // The time is spliced in as %1 and the other entries are bound in column order; MF_Status
    // starts at 0.
    db::exec(cn, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (MF_Date, ConsignmentNo, MF_CityCode, MF_Destination,"
                                " MF_Remarks, MF_Status, Create_User, Create_Date, Create_Machine)"
                                " VALUES (?, ?, ?, ?, ?, 0, ?, %1, ?)").arg(now),
             {e.workDate, consign, code, name, remarks, who.user, who.machine});
    // Without a numeric transaction id there is no branch booking to mark. The new row stays and
    // the job below is still closed.
    const QVariant branchTran = numberOrNull(e.appTranId);
    if (!branchTran.isNull())
        db::exec(cn, QStringLiteral("UPDATE %1 SET DOWNLOAD_STATUS = 1, DOWNLOAD_ON = %2 WHERE TRAN_ID = ?").arg(kBranch, now),
                 {branchTran});
    // The job must match on both consignment number and booking transaction. The number of rows
    // changed is not looked at, so a missing job does not undo the save.
    db::exec(cn, QStringLiteral("UPDATE TBL_BRANCH_JOB_ALLOCATE SET JOB_STATUS = 1, JOB_COMP_TIME = %1"
                                " WHERE CONSIGN_NO = ? AND BK_TRANID = ?").arg(now),
             {consign, e.jobBkTranId});
    // A new row is reported without message text; only the focus moves to cmdNew, ready for the
    // next job.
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
    // COALESCE keeps the stored MOB_TRAN_ID when the entry has no numeric id: a blank appTranId
    // binds null and the old value stays. BookingStatus is not touched by an edit.
    const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET MF_CityCode = ?, MF_CityNAME = ?, MF_REMARKS = ?,"
                                                      " MOB_TRAN_ID = COALESCE(?, MOB_TRAN_ID) WHERE EntryId = ?"),
                                   {code, name, remarks, numberOrNull(e.appTranId), e.findKey});
    return rows ? Outcome::done(updated, rows) : Outcome::notWritten(gone);
}
// The job's own booking: MOB_TRAN_ID is the job's BK_TRANID. A reference number without a
// keyed row changes no booking and the job is closed all the same.
const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET BookingStatus = 1, MF_CityCode = ?, MF_CityNAME = ?,"
                                                  " MF_REMARKS = ?, MOB_TRAN_ID = ? WHERE REF_NO = ?"),
                               {code, name, remarks, e.jobBkTranId, ref});
// MF_STATUS and MF_COMP_TIME record the destination step of the job. The booking step of the same
// table, JOB_STATUS and JOB_COMP_TIME, is closed by writeAppBooking.
db::exec(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET MF_STATUS = 1, MF_COMP_TIME = %1 WHERE REF_NO = ? AND BK_TRANID = ?")
                 .arg(now), {ref, e.jobBkTranId});
// `rows` can be 0 here and the outcome is still done, unlike the edit above, which reports a
// missing row as not written.
return Outcome::done({{}, {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
}

}  // namespace parts

using namespace parts;
using editor::leadingNumber;
using editor::leadingWhole;

// ---- Entry rules ------------------------------------------------------------------

bool isCod(const QString &bookingType) { return bookingType.trimmed() == QLatin1String("COD"); }

// The match is exact after trimming, case included. These two types make a mobile number and the
// third and fourth address lines compulsory.
bool isCodOrOrvane(const QString &bookingType)
{
    const QString t = bookingType.trimmed();
    return t == QLatin1String("COD") || t == QLatin1String("Orvane");
}

// A blank number is refused for COD and Orvane and only asked about for other types. A number
// given must be exactly 10 characters long as typed, surrounding blanks counted.
MobileStep mobileStep(const QString &mobile, const QString &bookingType)
{
    if (blank(mobile)) return isCodOrOrvane(bookingType) ? MobileStep::Refuse : MobileStep::Ask;
    return mobile.size() == 10 ? MobileStep::Accept : MobileStep::Wrong;
}

// Formatting with two decimals first guarantees a decimal point, so only zeros behind it are
// stripped: 100 goes through "100.00" to "100", and 12.5 through "12.50" to "12.5". Stripping
// "100" directly would leave "1".
QString plainNumber(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// With a minimum of 50, "30" is refused and the refusal carries "50" as its second value, while
// "50" passes. An amount equal to the minimum is accepted.
std::optional<PackingRefusal> packingAmountRefusal(const QString &amountText, double minimum)
{
    const double amount = leadingNumber(amountText);
    // Tested before the minimum, so a zero amount is refused even when the minimum itself is 0.
    if (blank(amountText) || amount == 0) return PackingRefusal{QStringLiteral("Enter Packing Charges"), {}};
    if (amount < minimum)
        return PackingRefusal{QStringLiteral("Minimum Packing Charges is Rs.:") + plainNumber(minimum) +
                                  QStringLiteral(" Kindly Check the Packing Amount"),
                              plainNumber(minimum)};
    return std::nullopt;
}

// The layout is a contract with searchLineValues: name in columns 0 to 24, a blank at 25, code
// from 26. Change the widths in both or picked lines are cut in the wrong place.
QString searchLine(const QString &placeName, const QString &cityCode)
{
    return editor::fixedLeft(placeName, 25) + QLatin1Char(' ') + editor::fixedLeft(cityCode, 10);
}

// Returns the code first and the name second, the reverse of their order in the line. The name
// comes back with at most 25 characters, so it need not equal the full name in the table.
std::pair<QString, QString> searchLineValues(const QString &line)
{
    return {line.mid(26, 10).trimmed(), line.left(25).trimmed()};
}

// Matches the beginning of the name regardless of case by upper-casing both sides, and returns at
// most 20 lines. likePrefix and kLikeEscape belong together: the pattern relies on the escape
// clause spliced in after it.
QStringList searchCities(QSqlDatabase cn, const QString &typed)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT SCityName, CityCode FROM ServiceCityMaster WHERE UPPER(SCityName) LIKE ?%1"
                                              " ORDER BY SCityName LIMIT 20").arg(db::kLikeEscape),
                           {db::likePrefix(typed.trimmed().toUpper())});
    QStringList lines;
    while (q.next()) lines << searchLine(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    return lines;
}

// Only the presence of the city in the table counts. The 1 or 0 is stored as it is in SMS_STATUS.
int smsCity(QSqlDatabase cn, const QString &code)
{
    return db::scalar(cn, QStringLiteral("SELECT 1 FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"), {code.trimmed()}).isValid() ? 1 : 0;
}

// Test `refusal` before using the result. An unknown code fills nothing else but clearField, while
// a city without COD service is refused with its code, name, hub, region and district already
// filled in.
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
    // From here on the code is the one stored in CityMaster, not the typed text; the COD and SMS
    // lookups and the saved booking use it.
    out.code = text(*r, QStringLiteral("CityCode"));
    out.name = text(*r, QStringLiteral("CityName"));
    out.hubCode = text(*r, QStringLiteral("HubCode"));
    out.region = text(*r, QStringLiteral("Region"));
    out.district = text(*r, QStringLiteral("District"));
    if (cod) {
        // Asked only for COD bookings: the city needs a row with Active_Status 1, whose rate
        // becomes the booking's COD charge.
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

// Nothing means the code is unknown; a known city with a blank name returns an empty text, so
// callers can tell the two apart.
std::optional<QString> manifestCityName(QSqlDatabase cn, const QString &code)
{
    const QVariant name = db::scalar(cn, QStringLiteral("SELECT CityName FROM CityMaster WHERE CityCode = ?"), {code.trimmed()});
    if (!name.isValid()) return std::nullopt;
    return name.toString().trimmed();
}

// Uses the server's date, so a wrong clock on this machine cannot pick another day's rate. A
// result that is not a number counts as 0, which leaves packingAmountRefusal without an effective
// minimum for positive amounts.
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

// Returns the notice together with the boxes to overwrite, keyed by box name. The checks on the
// entry come first, so the database is queried only for a complete one.
std::optional<Refusal> refuseAppSave(QSqlDatabase cn, const AppEntry &e)
{
    if (const auto n = editor::firstRefusal(appSaveChecks(), e)) {
        Refusal r{*n, {}};
        // A refused piece count is put back to "1": typing "0" shows the message and leaves 1 in
        // the box.
        if (n->focus == QLatin1String("txtNoOfPieces")) r.set[QStringLiteral("txtNoOfPieces")] = QStringLiteral("1");
        return r;
    }
    // Only a new booking is tested, because in an edit the row being changed already holds this
    // reference number.
    if (e.mode == QLatin1String("New") &&
        db::scalar(cn, QStringLiteral("SELECT 1 FROM Apps_Invoice WHERE REF_NO = ?"), {e.refNo.trimmed()}).isValid())
        return Refusal{kAlreadyBooked, {{QStringLiteral("txtRefNo"), QString()}}};
    return std::nullopt;
}

// Does not run appSaveChecks itself; those refusals come from refuseAppSave, which has to be
// called first. saveDestination, by contrast, runs its own checks.
Outcome writeAppBooking(QSqlDatabase cn, const AppEntry &e, const Who &who)
{
    const bool isNew = e.mode == QLatin1String("New");
    if (!isNew && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    return editor::inTransaction(cn, [&]() -> Outcome {
        // Asked again inside the transaction, because another machine may have booked the number
        // since refuseAppSave looked.
        if (isNew && db::scalar(cn, QStringLiteral("SELECT 1 FROM Apps_Invoice WHERE REF_NO = ?"), {e.refNo.trimmed()}).isValid())
            return Outcome::refused(kAlreadyBooked);
        // Region, hub, SMS flag and COD charge are those of the city code saved.
        const CityLookup city = lookupCity(cn, e.cityCode, isNew && isCod(e.bookingType));
        // Nothing has been written at this point, so a refused city leaves the tables as they
        // were.
        if (city.refusal) return Outcome::refused(*city.refusal);
        const QString type = e.bookingType.trimmed();
        // Credit and COD are both stored as "Normal", Orvane under its own name, and any other
        // type as an empty text. Only the insert uses this value.
        const QString storedType = type == QLatin1String("Credit") || type == QLatin1String("COD") ? QStringLiteral("Normal")
                                   : type == QLatin1String("Orvane")                              ? QStringLiteral("Orvane")
                                                                                                   : QString(QLatin1String(""));
        const db::Dialect d = db::dialect(cn);
        const QString now = d.now();
        // The values must keep the order of `columns` below. The party name goes into
        // FromAddress1, so fromAddress has to supply exactly four lines, for FromAddress2 to 5,
        // and toAddress five; one more or less would shift every later value into the wrong
        // column.
        QVariantList v{e.bookingDate, e.refNo.trimmed(), e.destination.trimmed(), city.code, city.region, e.partyName.trimmed()};
        for (const QString &a : e.fromAddress) v << a.trimmed();
        for (const QString &a : e.toAddress) v << a.trimmed();
        // A new booking is stored with amount 0; only an edit takes the typed amount.
        v << e.mobile.trimmed() << leadingNumber(e.weight) << (isNew ? 0.0 : leadingNumber(e.amount)) << city.hubCode
          << QStringLiteral("Acct. Party") << e.partyCode.trimmed() << e.empName.trimmed() << leadingWhole(e.pieces)
          << e.docType.trimmed() << e.contain1.trimmed() << e.contain2.trimmed() << leadingNumber(e.contValue)
          << e.branchCode.trimmed() << QStringLiteral("Computer") << who.user << who.machine << QStringLiteral("HO")
          << city.smsCity << e.empCode.trimmed() << who.operatorName << QStringLiteral("Fixed") << QStringLiteral("-") << 0.0
          << e.mfCityCode.trimmed() << e.mfDestination.trimmed() << e.mfRemarks.trimmed() << numberOrNull(e.appTranId);
        // %1 stands for the user column: CreateUser in an insert, ModiUser in an update. One list
        // serves both statements, so a column added here needs its value at the same place in `v`.
        const QString columns = QStringLiteral(
            "BookingDate, REF_NO, Destination, CityCode, Region, FromAddress1, FromAddress2, FromAddress3, FromAddress4,"
            " FromAddress5, ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Weight, Amount, HubCode,"
            " TransactionMode, PartyCode, Pickup, Pieces, DocumentType, Contain1, Contain2, ContainValue, BranchCode,"
            " BookingMode, %1, MachineID, Booked_Branch, SMS_STATUS, EMP_CODE, BOOKED_BY, COD_CHARGE_TYPE,"
            " PACKING_TYPE, PACKING_CHARGE, MF_CityCode, MF_CityNAME, MF_REMARKS, MOB_TRAN_ID");
        if (!isNew) {
            // The stored booking type and COD amounts stay as they are.
            QStringList sets = columns.arg(QStringLiteral("ModiUser")).split(QLatin1Char(','));
            // Turns each name into an assignment, " REF_NO" into "REF_NO = ?". The split at commas
            // works because the list holds plain column names only.
            for (QString &s : sets) s = s.trimmed() + QStringLiteral(" = ?");
            // The key goes last, since the WHERE mark follows all the assignments.
            v << e.findKey;
            const int rows = db::execCount(cn, QStringLiteral("UPDATE Apps_Invoice SET %1, BookingTime = %2, EntryDate = %3, ModiDate = %3"
                                                              " WHERE EntryId = ?")
                                                   .arg(sets.join(QStringLiteral(", ")), bookingTimeExpr(cn), now), v);
            if (rows == 0)
                return Outcome::notWritten({QStringLiteral("The booking %1 is no longer there. Nothing was saved.").arg(e.refNo.trimmed()),
                                            {}, ui::Icon::Information, QStringLiteral("cmdNew")});
            return Outcome::done({QStringLiteral("Successfully Updated"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, rows);
        }
        // The rate is loaded because lookupCity was asked for it under the same condition, a new
        // COD booking; other types are charged 0.
        const double codCharge = isCod(type) ? city.codRate : 0.0;
        // These three follow the shared columns, in the order in which the insert names them after
        // %1.
        v << storedType << leadingNumber(e.codAmount) << codCharge;
        // One mark per bound value, with the last ", " cut off: three values would give "?, ?, ?".
        // BookingTime, EntryDate and CreateDate get no mark, as they are SQL expressions.
        QString marks = QString(QStringLiteral("?, ")).repeated(int(v.size()));
        marks.chop(2);
        db::exec(cn, QStringLiteral("INSERT INTO Apps_Invoice (%1, BOOKING_TYPE, COD_INV_AMOUNT, COD_CHARGES_AMOUNT, BookingTime,"
                                    " EntryDate, CreateDate) VALUES (%2, %3, %4, %4)")
                         .arg(columns.arg(QStringLiteral("CreateUser")), marks, bookingTimeExpr(cn), now), v);
        // A booking without a numeric app transaction has no app row to mark as downloaded, so
        // that step is skipped.
        const QVariant appTran = numberOrNull(e.appTranId);
        if (!appTran.isNull())
            db::exec(cn, QStringLiteral("UPDATE %1 SET DOWNLOAD_STATUS = 1, DOWNLOAD_TIME = %2 WHERE TRAN_ID = ?").arg(kApps, now), {appTran});
        // The job of the booking saved: the one taken by New, or for a booking picked
        // directly, the booking's own.
        const QVariant jobKey = e.picked ? appTran : QVariant(e.jobBkTranId);
        db::exec(cn, QStringLiteral("UPDATE TBL_JOB_ALLOCATE SET JOB_STATUS = 1, JOB_COMP_TIME = %1 WHERE REF_NO = ? AND BK_TRANID = ?")
                         .arg(now), {e.refNo.trimmed(), jobKey});
        return Outcome::done({QStringLiteral("Successfully Saved"), {}, ui::Icon::Information, QStringLiteral("cmdNew")}, 1);
    }, {}, kAlreadyBooked);
}

// Used for both queues through saveDestination. Whether the reference number is numeric is left to
// the branch writer, as the app queue compares it as text.
const Checks<MfEntry> &mfSaveChecks()
{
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

// The queue's variant supplies the save, so there is no branching by queue here.
Outcome writeManifestDestination(QSqlDatabase cn, Queue queue, const MfEntry &e, const Who &who)
{
    return queueVariant(queue).saveDestination(cn, e, who);
}

}  // namespace manifest::queue
