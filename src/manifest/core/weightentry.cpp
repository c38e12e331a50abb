/*
 * Saves weighed consignments, files them in this machine's manifest packets, closes packets and
 * corrects piece counts. An app booking passes CheckRefNo, whose AppBooking is the input of
 * saveAppsPiece for each weighed piece; a branch booking passes CheckBranchBooking and then
 * saveBranchBooking. Both saves reach the packet through fileInPacket inside their own transaction
 * and print only after its commit. Where the connection can send statements together, the saves
 * gather reads and writes into few round trips, otherwise they run them one by one, so a change to
 * a save usually has to be made on both paths.
 */
#include "manifest/core/weightentry.h"

#include "booking/save/charges.h"
#include "booking/save/invoicerow.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/pipeline.h"
#include "data/procedures/bulkbooking.h"
#include "data/statementcache.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/tariffs.h"
#include "data/transaction.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace manifest::weight {

namespace {

// A NULL column comes back as an empty string, so callers cannot tell the two apart.
QString text(const QSqlRecord &r, const char *name) { return r.value(QLatin1String(name)).toString(); }

// The columns an app booking and a branch's counter booking name alike: type, destination,
// party, sender lines and branch.
template <typename Booking>
void placeOf(Booking &b, const QSqlRecord &r)
{
    // Members are matched by name at compile time, so both booking types must keep these names and
    // a `from` with at least five places.
    b.bookingType = text(r, "BOOKING_TYPE");
    b.cityCode = text(r, "CityCode");
    b.destination = text(r, "Destination");
    b.hubCode = text(r, "HubCode");
    b.region = text(r, "Region");
    b.partyCode = text(r, "PartyCode");
    for (int i = 0; i < 5; ++i) b.from[i] = r.value(QStringLiteral("FromAddress%1").arg(i + 1)).toString();
    b.branchCode = text(r, "BranchCode");
}

// The English locale keeps the month name the same whatever language the machine is set to: 5
// March 2025 gives "05-Mar-2025".
QString dayText(const QDate &d) { return QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")); }

// The packet remark carries a piece count: 3 gives "HOTC-3".
QString remarksOf(int pieces) { return QStringLiteral("HOTC-") + QString::number(pieces); }

struct Weighed {
    int count = 0;
    double weight = 0;
};
// Shared by weighedOf and the combined read in saveAppsPiece; both take the count from column 0
// and the sum from column 1.
const QString kWeighedSql = QStringLiteral("SELECT COUNT(Consign_No), SUM(Weight) FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = ?");
Weighed weighedOf(QSqlDatabase main, const QString &refNo)
{
    const auto r = db::proc::cachedFirstRow(main, kWeighedSql, {refNo});
    if (!r) return {};
    return {r->value(0).toInt(), r->value(1).toDouble()};
}

// Hands one consignment to this machine's packet of its manifest destination. A refused
// consignment shows no packet and says so.
// `known`: the server's time of the save and the destination's MF_Docs when the save read
// them already (else the packet reads them). `outerCommitsNext`: the caller's transaction
// ends right after, so the packet's savepoint is left for that end to release.
struct PacketKnown {
    QDateTime serverNow;
    int docs = 0;
};
void fileInPacket(QSqlDatabase main, QSqlDatabase config, const Station &s, const QString &mfCityCode, qint64 consignNo,
                  double weight, const QString &remarks, const QString &weightType, bool &tried, bool &manifested,
                  int &packetNo, int &serialNo, QStringList &notices, const std::optional<PacketKnown> &known = std::nullopt,
                  bool outerCommitsNext = false, booking::AheadOfPacket *ahead = nullptr)
{
    booking::AutoManifestInput in;
    in.bookingDate = s.pcDate;
    in.destination = mfCityCode.trimmed();
    in.consignNo = consignNo;
    in.weight = weight;
    in.loginUser = s.user;
    in.regionCode = s.regionCode;
    in.branchCode = s.branchCode;
    in.hostName = s.host;
    in.clock = s.pcTime;
    in.remarks = remarks;
    in.weightType = weightType;
    // Set before the call, so if AutoManifest throws, the caller still sees that a packet was
    // tried, while `manifested` keeps its earlier value.
    tried = true;
    // The packet row, its weight row and a completed packet's numbering: all or none, in
    // AutoManifest's one guard.
    booking::AutoManifestPlan plan = booking::AutoManifestPlan::weightEntry();
    plan.wholeGuarded = true;
    plan.leftToOuter = outerCommitsNext;
    if (known) {
        in.createDate = known->serverNow.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        plan.packetSize = known->docs;
    }
    const booking::AutoManifestResult r = booking::AutoManifest(main, config, in, plan, ahead);
    // A refusal is a normal return, not an exception, so the caller's transaction goes on and can
    // commit the rest. Both numbers are cleared so that no old packet is shown beside the notice.
    if (r.refused) {
        manifested = false;
        packetNo = serialNo = 0;
        notices << QStringLiteral("Consignment %1 is not manifested: it stands in a packet of the day already.").arg(consignNo);
        return;
    }
    manifested = true;
    packetNo = r.packetNo;
    serialNo = r.sNo;
    if (!r.message.isEmpty()) notices << r.message;
}

// Runs one step of a save that may fail on its own: its failure is told, the booking
// stays saved. `passOn`: set when the failure was the booking's own (writes sent with the
// step), which goes on to the caller.
template <typename F>
void toldStep(qint64 consignNo, const QString &step, QStringList &notices, F &&f, const bool *passOn = nullptr)
{
    // `*passOn` is looked at only once the step has failed, because the step itself may set it
    // while running; hence the pointer instead of a plain bool. Exceptions not derived from
    // std::exception are not caught.
    try {
        f();
    } catch (const std::exception &e) {
        if (passOn && *passOn) throw;
        notices << QStringLiteral("Booking %1 saved; %2 failed: %3").arg(consignNo).arg(step, QString::fromUtf8(e.what()));
    }
}

// The Invoice row of an app booking: its Apps_Invoice row's values, the weight and amount
// of the piece (or of the booking's first piece; `amount` the party's, UDF_Get_Party_Amount),
// pieces as the POD type says; with its columns.
struct AppsInvoice {
    // Each column pairs a name with a function that reads its value from the row, so the two are
    // built and handed on together.
    booking::InvoiceRow row;
    booking::InvoiceColumns columns;
};
// Puts the row together without running a statement itself, so the same values serve
// InsertAppsInvoice and the combined writes of saveAppsPiece. Number, weight, weight type and
// amount come from the caller, since they belong to the weighing; most of the rest is copied from
// the Apps_Invoice record.
AppsInvoice appsInvoiceOf(const QSqlRecord &app, qint64 consignNo, double weight, bool singlePod, const QString &weightType,
                          const QVariant &amount)
{
    booking::InvoiceRow row;
    row.copiesNulls = true;  // the app booking's Null columns are copied as NULL
    const QDate day = app.value(QStringLiteral("BookingDate")).toDate();
    // Midnight of the booking day; InsertAppsInvoice asks for the party's rate at the same moment.
    row.BookingDate = QDateTime(day, QTime(0, 0));
    row.ConsignmentNo = consignNo;
    row.Destination = text(app, "Destination");
    row.CityCode = text(app, "CityCode");
    row.Region = text(app, "Region");
    for (int i = 0; i < 5; ++i) {
        row.FromAddress[i] = app.value(QStringLiteral("FromAddress%1").arg(i + 1)).toString();
        row.ToAddress[i] = app.value(QStringLiteral("ToAddress%1").arg(i + 1)).toString();
    }
    row.Weight = weight;
    // An invalid or NULL amount is stored as 0.0; any other is rounded first.
    row.Amount = amount.isValid() && !amount.isNull() ? tariff::roundMoney(amount.toDouble()) : 0.0;
    row.HubCode = text(app, "HubCode");
    row.TransactionMode = text(app, "TransactionMode");
    row.PartyCode = text(app, "PartyCode");
    row.Pickup = text(app, "Pickup");
    // Under single POD one Invoice row stands for the whole booking, otherwise each piece has a
    // row of its own: a booking of 3 gives one row with "3", or three rows with "1" each.
    row.Pieces = singlePod ? text(app, "Pieces") : QStringLiteral("1");
    row.DocumentType = text(app, "DocumentType");
    for (int i = 0; i < 3; ++i) row.Contain[i] = app.value(QStringLiteral("Contain%1").arg(i + 1)).toString();
    row.ContainValue = app.value(QStringLiteral("ContainValue")).toDouble();
    row.BranchCode = text(app, "BranchCode");
    row.BookingTime = text(app, "BookingTime");
    row.EntryDate = app.value(QStringLiteral("EntryDate")).toDateTime();
    row.BookingMode = text(app, "BookingMode");
    row.CreateUser = text(app, "CreateUser");
    row.CreateDate = app.value(QStringLiteral("CreateDate")).toDateTime();
    row.MachineID = text(app, "MachineID");
    row.Booked_Branch = QStringLiteral("HO");
    row.Pincode = 0;
    row.Booked_By = text(app, "BOOKED_BY");
    row.Weight_Type = weightType;
    row.BOOKING_TYPE = text(app, "BOOKING_TYPE");
    row.SMS_Status = app.value(QStringLiteral("SMS_STATUS")).toInt();
    row.Emp_Code = text(app, "EMP_CODE");
    row.COD_INV_AMOUNT = app.value(QStringLiteral("COD_INV_AMOUNT")).toDouble();
    row.COD_CHARGES_AMOUNT = app.value(QStringLiteral("COD_CHARGES_AMOUNT")).toDouble();
    row.COD_CHARGE_TYPE = text(app, "COD_CHARGE_TYPE");
    row.PACKING_TYPE = text(app, "PACKING_TYPE");
    row.PACKING_CHARGE = app.value(QStringLiteral("PACKING_CHARGE")).toDouble();
    row.CancelStatus = app.value(QStringLiteral("CancelStatus")).toInt();
    row.PrintStatus = app.value(QStringLiteral("PrintStatus")).toInt();

    using R = const booking::InvoiceRow &;
    booking::InvoiceColumns columns;
    // The loop variable is a copy, so clearing serverNow changes this list alone and not the table
    // it came from.
    for (booking::InvoiceColumn c : booking::invoiceBaseColumnTable()) {
        c.serverNow = false;  // EntryDate: the app booking's own
        columns.push_back(c);
    }
    static const QStringList full{QStringLiteral("Weight_Type"),   QStringLiteral("BOOKING_TYPE"),
                                  QStringLiteral("Pickup"),        QStringLiteral("SMS_Status"),
                                  QStringLiteral("Emp_Code"),      QStringLiteral("COD_INV_AMOUNT"),
                                  QStringLiteral("COD_CHARGES_AMOUNT"), QStringLiteral("COD_CHARGE_TYPE"),
                                  QStringLiteral("PACKING_TYPE"),  QStringLiteral("PACKING_CHARGE"),
                                  QStringLiteral("OBCShareAmount"), QStringLiteral("IGST_STATUS"),
                                  QStringLiteral("GTA_STATUS"),    QStringLiteral("CC_Priority")};
    // Of the full column set, only those named in `full` are taken over, with their own readers.
    // The pushes below add columns whose readers are written here.
    for (const booking::InvoiceColumn &c : booking::invoiceFullColumns())
        if (full.contains(c.name)) columns.push_back(c);
    const QVariant remarks = app.value(QStringLiteral("Remarks"));
    columns.push_back({QStringLiteral("CancelStatus"), [](R r) { return QVariant(r.CancelStatus); }});
    columns.push_back({QStringLiteral("PrintStatus"), [](R r) { return QVariant(r.PrintStatus); }});
    columns.push_back({QStringLiteral("MainStatus"), [](R) { return QVariant(1); }});
    // The lambda holds its own copy of the remark, because the columns are returned and used after
    // the local variable is gone. The QVariant is passed on unchanged, so a NULL remark is not
    // turned into an empty text.
    columns.push_back({QStringLiteral("Remarks"), [remarks](R) { return remarks; }});
    // These columns start at 0 whatever the app booking holds, as their reader ignores the row.
    for (const char *zero : {"ModiStatus", "InvBillUpdate", "Book_Update", "POD_Book_Update", "Transfer_Status", "INS_STATUS",
                             "ORV_WEIGHT", "COD_UPDATE_STATUS", "INSURANCE_STATUS", "INSURE_AMOUNT"})
        columns.push_back({QLatin1String(zero), [](R) { return QVariant(0); }});
    return {row, columns};
}

// Serves the path that runs its statements one by one: looks up the party's amount for this
// weight, then inserts. The combined path of saveAppsPiece reaches the same result through
// partyAmountFrom and invoiceInsert, so the two must stay in step.
void InsertAppsInvoice(QSqlDatabase main, const QSqlRecord &app, qint64 consignNo, double weight, bool singlePod,
                       const QString &weightType, const QString &partyCode, const QString &region)
{
    const QDate day = app.value(QStringLiteral("BookingDate")).toDate();
    const QVariant amount = db::proc::UDF_Get_Party_Amount(main, partyCode.trimmed(), region.trimmed(), weight,
                                                           QDateTime(day, QTime(0, 0)), QString(), QString());
    const AppsInvoice i = appsInvoiceOf(app, consignNo, weight, singlePod, weightType, amount);
    booking::insertInvoice(main, i.row, i.columns);
}

}  // namespace

// ---- App bookings -------------------------------------------------------------------

QString partyPodType(QSqlDatabase main, const QString &partyCode)
{
    // With several entries for a party, the order by EntryId puts the lowest one first. No entry
    // or a NULL type counts as kMultiplePod. A blank type is returned blank, and saveAppsPiece
    // then treats it as not single.
    const QVariant v = db::scalar(main, QStringLiteral("SELECT POD_Type FROM TBL_SET_PIECES_PARTY_DETAILS WHERE PartyCode = ? ORDER BY EntryId"),
                                  {partyCode.trimmed()});
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : kMultiplePod;
}

// Runs its checks in a fixed order and returns at the first that fails, so a booking both too old
// and cancelled is reported as too old. `booking` is filled only for an accepted reference.
RefCheck CheckRefNo(QSqlDatabase main, const QString &refNo, const QDate &serverDay, const AskAddPieces &ask)
{
    RefCheck c;
    const QString ref = refNo.trimmed();
    const auto row = db::firstRow(main, QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = ?"), {ref});
    if (!row) {
        c.message = QStringLiteral("This Ref. No. is not Booked. Kindly Contact Booking Staff");
        return c;
    }
    const QSqlRecord &r = *row;
    const QDate day = r.value(QStringLiteral("BookingDate")).toDate();
    // Booked on the 10th, a reference passes while the server's day is the 10th or the 11th; on
    // the 12th the difference is 2 and it is too old. A booking day after the server's gives a
    // negative difference and passes.
    if (day.daysTo(serverDay) > 1) {
        c.verdict = RefVerdict::TooOld;
        c.message = QStringLiteral("This Ref No. Booking Date is %1. Kindly Check Booking Date").arg(dayText(day));
        return c;
    }
    if (r.value(QStringLiteral("BookingStatus")).toInt() == 0) {
        c.verdict = RefVerdict::NotBooked;
        c.message = QStringLiteral("This Ref. No is Not Booked. Kindly check the Ref. No.");
        return c;
    }
    if (r.value(QStringLiteral("MF_Status")).toInt() == 1) {
        const QString m = QStringLiteral("This Ref. No is Already Manifest. Consignment No -:") + text(r, "ConsignmentNo");
        // Without a callback the answer counts as no. A yes does not yet accept the booking,
        // because the cancel check still follows.
        c.addPieces = ask && ask(m);
        if (!c.addPieces) {
            c.verdict = RefVerdict::Declined;
            return c;
        }
    }
    if (r.value(QStringLiteral("CancelStatus")).toInt() == 1) {
        c.verdict = RefVerdict::Cancelled;
        c.message = QStringLiteral("This Ref. No is Cancelled. Kindly contact Operation Manager.");
        return c;
    }
    c.verdict = RefVerdict::Accepted;
    AppBooking &b = c.booking;
    b.refNo = ref;
    b.bookingDate = day;
    placeOf(b, r);
    b.empCode = text(r, "EMP_CODE");
    b.empName = text(r, "Pickup");
    b.mfCityCode = text(r, "MF_CityCode");
    b.mfDestination = text(r, "MF_CityNAME");
    b.mfRemarks = text(r, "MF_REMARKS");
    b.pieces = r.value(QStringLiteral("Pieces")).toInt();
    // saveAppsPiece writes this column with the first weighed piece only, so a booking with a
    // number a piece keeps its first piece's number here.
    b.consignNo = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
    b.podType = partyPodType(main, b.partyCode);
    const Weighed w = weighedOf(main, ref);
    b.weighed = w.count;
    b.weighedWeight = w.weight;
    return c;
}

QList<PieceRow> FillPiecesGrid(QSqlDatabase main, const QString &refNo)
{
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT Ref_No, Consign_No, Weight FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = ?"
                                                " ORDER BY Ref_No, EntryId"),
                           {refNo.trimmed()});
    QList<PieceRow> out;
    // Row numbers start at 1, as the list's size is read before the row is appended. Weights are
    // shown with three decimals: 2.5 becomes "2.500".
    while (q.next())
        out.append({static_cast<int>(out.size()) + 1, q.value(0).toString(), q.value(1).toLongLong(),
                    QString::number(q.value(2).toDouble(), 'f', 3)});
    return out;
}

// Saves one weighed piece: its number, piece row, Invoice row, marks on the app booking and packet
// share one transaction. A refusal returns before the commit with `refusal` set. A failure of the
// booking's own statements leaves as an exception; only the packet and the prints may fail and
// still leave the piece saved, with a notice.
PieceSave saveAppsPiece(QSqlDatabase main, QSqlDatabase config, const AppBooking &b, double weight, bool addPieces,
                        const Station &s, const AppPrints &prints)
{
    PieceSave out;
    const QString ref = b.refNo.trimmed();
    if (ref.isEmpty()) {
        out.refusal = QStringLiteral("Enter Ref. No");
        return out;
    }
    if (weight <= 0) {
        out.refusal = QStringLiteral("Enter Parcels Weight");
        return out;
    }
    // Decides the numbering: under single POD all pieces share one consignment number, under any
    // other type each piece takes a new one.
    const bool single = b.podType.trimmed() == kSinglePod;
    const QString weightType = s.scaleWeight ? QStringLiteral("Automatic") : QStringLiteral("Manual");
    {
        // Qualified names may attach the configuration file: before the transaction.
        (void)db::qualified(main, db::kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
        // PostgreSQL, a booking of a number a piece: the transaction's begin, the app
        // booking, the piece's reads, the number and the party's rate in one round trip,
        // its writes with the Invoice row in a second (the packet follows).
        const bool together = !single && db::canSendTogether(main, db::Transaction::depth(main) > 0);
        const QString appSql = QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = ?");
        // Optional because the two paths open it differently, one with the reads attached and one
        // plain, while the code below uses it the same way.
        std::optional<db::Transaction> tx;
        std::optional<QSqlRecord> app;
        Weighed had;
        QDateTime now;
        db::proc::AppsConsignNo taken;
        std::optional<PacketKnown> known;
        QVariant amount;  // the party's, for the Invoice row
        if (together) {
            // The order of this list fixes the indexes used on `answers`: 0 the app booking, 1 the
            // weighed pieces, 2 the clock, 3 and 4 the reads for the number. A read put in between
            // would shift them.
            QList<db::Statement> reads{{appSql, {ref}, true}, {kWeighedSql, {ref}},
                                       {QStringLiteral("SELECT ") + db::dialect(main).nowText(), {}}};
            reads << db::proc::appsConsignNoStatements(main, QStringLiteral("HO"), QStringLiteral("APPS-BOOKING"));
            // Measured after the number's statements are added, so the MF_Docs answer is found at
            // docsAt and the party's rate at docsAt + 1.
            const qsizetype docsAt = reads.size();
            reads << db::Statement{QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"), {b.mfCityCode.trimmed()}};
            reads << db::proc::partyAmountRead(b.partyCode, b.region);
            QList<db::StatementRows> answers;
            tx.emplace(main, reads, answers);
            if (!answers.value(0).isEmpty()) app = db::recordOf(answers.value(0));
            // QList::value() gives a default for a missing place, so an empty answer ends as count
            // 0 and weight 0 instead of an access out of range.
            const QList<QVariant> weighed = answers.value(1).value(0);
            had = {weighed.value(0).toInt(), weighed.value(1).toDouble()};
            now = db::serverClockTime(answers.value(2).value(0).value(0).toString());
            // Without an app booking neither clock nor number is looked at, because the refusal
            // below ends the save anyway.
            if (app) {
                if (!now.isValid()) throw db::DbError(db::ErrorKind::Other, QStringLiteral("The server clock gave no time."));
                taken = db::proc::appsConsignNoFrom(main, QStringLiteral("HO"), QStringLiteral("APPS-BOOKING"), answers.value(3),
                                                    answers.value(4));
            }
            known = PacketKnown{now, answers.value(docsAt).value(0).value(0).toInt()};  // no row or no count: 0, as CityManifestDocs
            amount = db::proc::partyAmountFrom(answers.value(docsAt + 1), weight);
        } else {
            tx.emplace(main);
            app = db::proc::cachedFirstRow(main, appSql, {ref});
        }
        if (!app) {
            out.refusal = QStringLiteral("This Ref. No. is not Booked. Kindly Contact Booking Staff");
            return out;
        }
        // Only the count is needed here: the one-by-one path reads the weight sum again after its
        // insert.
        if (!together) had.count = weighedOf(main, ref).count;
        const int before = had.count;
        qint64 number = 0;
        // There are three ways to a number: the one worked out from the combined read; the one the
        // booking holds already, for later pieces under single POD; or a fresh one from
        // nextAppsConsignNo, which also serves a combined save with `noCounter` set.
        if (together && !taken.noCounter) {
            number = taken.number;
            // Here 0 means that no number is left. nextAppsConsignNo reports the same by throwing
            // NumberStockExhausted, and both end in one refusal text.
            if (number == 0) {
                out.refusal = QStringLiteral("No consignment number is left for app bookings. Nothing was saved.");
                return out;
            }
        } else if (single && before > 0) {
            number = app->value(QStringLiteral("ConsignmentNo")).toLongLong();
            // The first piece writes its number to the app booking, so 0 contradicts the pieces
            // found. Going on would store this piece under consignment 0.
            if (number == 0) {
                out.refusal = QStringLiteral("The booking %1 has weighed pieces but no consignment number. Nothing was saved.").arg(ref);
                return out;
            }
        } else {
            try {
                number = db::proc::nextAppsConsignNo(main, QStringLiteral("HO"), QStringLiteral("APPS-BOOKING"));
            } catch (const db::proc::NumberStockExhausted &) {
                out.refusal = QStringLiteral("No consignment number is left for app bookings. Nothing was saved.");
                return out;
            }
        }
        const QString pieceSql = QStringLiteral(
            "INSERT INTO TBL_APPS_NO_PCS_ENTRY (EntryDate, Ref_No, Consign_No, Weight, ScanDate, ScanMachine,"
            " WeightFlag, ScanStatus, ScanNote, POD_Type) VALUES (?, ?, ?, ?, ?, ?, ?, 0, NULL, ?)");
        const QString numberSql = QStringLiteral("UPDATE Apps_Invoice SET ConsignmentNo = ? WHERE REF_NO = ?");
        const QString completeSql = QStringLiteral("UPDATE Apps_Invoice SET MF_Status = 1 WHERE REF_NO = ?");
        Weighed w;
        QList<db::Statement> writes;  // PostgreSQL, one number each: sent with the packet's begin
        if (together) {  // the counter set to the number given, the piece, the marks on the app booking
            // Worked out instead of read back, because the insert has not been sent yet: 2 pieces
            // weighing 4.5 together and a new one of 1.25 give 3 and 5.75.
            w = {had.count + 1, had.weight + weight};
            writes = taken.counterUpdate;
            writes << db::Statement{pieceSql, {now, ref, number, weight, now, s.host, kOneByOne, b.podType.trimmed()}};
            // On a booking of 3, the first piece sets the number, the second adds no mark and the
            // third sets MF_Status. On a booking of 1, both fall on the same piece.
            if (w.count == 1 && w.count == b.pieces)  // both marks: one row version
                writes << db::Statement{QStringLiteral("UPDATE Apps_Invoice SET ConsignmentNo = ?, MF_Status = 1 WHERE REF_NO = ?"),
                                        {number, ref}};
            else if (w.count == 1) writes << db::Statement{numberSql, {number, ref}};
            else if (w.count == b.pieces) writes << db::Statement{completeSql, {ref}};
            const AppsInvoice invoice = appsInvoiceOf(*app, number, weight, single, weightType, amount);
            writes << booking::invoiceInsert(main, invoice.row, invoice.columns);
        } else {
            // One server time serves the piece's EntryDate and ScanDate and the ModiDate of the
            // updates below, so they agree exactly.
            now = db::serverNow(main);
            db::proc::cachedExecCount(main, pieceSql, {now, ref, number, weight, now, s.host, kOneByOne, b.podType.trimmed()});
            // Read after the insert, so the count includes this piece and is 1 for the first one.
            w = weighedOf(main, ref);
        }
        out.weighed = w.count;
        out.totalWeight = w.weight;
        out.consignNo = number;
        // Under single POD only the first piece inserts an Invoice row, since later pieces share
        // its consignment number; a second insert would bill the same number twice.
        if (!together && (!single || w.count == 1))
            InsertAppsInvoice(main, *app, number, weight, single, weightType, b.partyCode, b.region);
        if (w.count == 1 && !together) db::proc::cachedExecCount(main, numberSql, {number, ref});
        // Pieces added under single POD change rows that stand already: a fourth piece sets the
        // Invoice pieces to "4" and the Manifest remark to "HOTC-4" with the new total weight. If
        // the consignment has no Manifest row, the second update changes nothing.
        if (single && addPieces) {
            db::exec(main, QStringLiteral("UPDATE Invoice SET Pieces = ?, ModiUser = ?, ModiDate = ? WHERE ConsignmentNo = ?"),
                     {QString::number(w.count), s.user, now, number});
            db::exec(main, QStringLiteral("UPDATE Manifest SET Remarks = ?, Weight = ?, ModiUser = ?, ModiDate = ? WHERE ConsignmentNo = ?"),
                     {remarksOf(w.count), w.weight, s.user, now, number});
        }
        // Compared for equality with the piece count in the caller's AppBooking: on a booking of
        // 3, the third piece completes it and a fourth does not.
        out.complete = w.count == b.pieces;
        if (out.complete && !together) db::proc::cachedExecCount(main, completeSql, {ref});

        // The packet: every piece of its own number at once, a "Single POD-SI" booking
        // with its last piece at the total weight (pieces added to a filed consignment:
        // its packet row took the new total above); never an "Orvane" booking. Filed
        // under a savepoint of this transaction, so the booking and its packet row take
        // one commit, and a failing packet leaves the piece saved and is told.
        const bool orvane = b.bookingType.trimmed() == kOrvane;
        // On a single POD booking of 3 this is false for the first two pieces and true for the
        // third. Short-circuiting keeps the Manifest lookup to a complete single POD booking with
        // added pieces.
        const bool file = !orvane && (!single || (out.complete && !(addPieces && db::scalar(main, QStringLiteral(
                                                      "SELECT 1 FROM Manifest WHERE ConsignmentNo = ?"), {number}).isValid())));
        // The writes of a booking of one number each go to the server with the packet's
        // begin (one round trip); a failing one of them is the booking's own failure:
        // nothing stands.
        std::optional<booking::AheadOfPacket> ahead;
        // With a packet to file, the writes are held back and handed over in `ahead`. Without one,
        // as for an "Orvane" booking, no packet call would carry them, so they are sent here.
        if (together && file) ahead = booking::AheadOfPacket{writes, {}, false};
        else if (together) db::sendTogether(main, writes);
        // The failure text says that the booking is saved, so it waits in a list of its own and
        // joins the notices only after the commit.
        QStringList packetFailed;
        if (file)
            toldStep(
                number, QStringLiteral("the manifest"), packetFailed,
                [&] {
                    // Under single POD the packet takes the whole booking, with its total weight
                    // and weighed count; otherwise it takes this piece's weight, with the booked
                    // piece count in the remark. `known` is empty on the one-by-one path. The
                    // `true` after it relies on tx->commit() following directly: a statement put
                    // in between would break that promise.
                    fileInPacket(main, config, s, b.mfCityCode, number, single ? out.totalWeight : weight,
                                 remarksOf(single ? out.weighed : b.pieces), weightType, out.packetTried, out.manifested,
                                 out.packetNo, out.serialNo, out.notices, known, true, ahead ? &*ahead : nullptr);
                },
                ahead ? &ahead->failed : nullptr);
        // A failure of the piece's own writes has already left through `passOn`, so on reaching
        // this line the booking can be committed even if its packet failed.
        tx->commit();
        // Set only after the commit has returned, so it never reports a piece that was not stored.
        out.written = true;
        out.notices << packetFailed;
    }

    // After the commit: the prints.
    const qint64 n = out.consignNo;
    // Prints run outside the transaction, so a printer error cannot undo the save; toldStep turns
    // it into a notice. A callback that is not set is skipped.
    const auto pod = [&] {
        if (prints.pod) toldStep(n, QStringLiteral("the POD print"), out.notices, [&] { prints.pod(n, ref); });
    };
    const auto pieceLabel = [&] {
        if (prints.pieceLabel)
            toldStep(n, QStringLiteral("the label print"), out.notices, [&] { prints.pieceLabel(n, out.weighed); });
    };
    // When no pieces are added, single POD prints a label with each piece and the POD once the
    // last one is weighed. With a number a piece, each piece gets its POD and its label at once.
    if (single) {
        if (addPieces) {
            pod();
            if (prints.allPieceLabels)
                toldStep(n, QStringLiteral("the label print"), out.notices, [&] { prints.allPieceLabels(ref); });
        } else {
            pieceLabel();
        }
        if (out.complete) pod();
    } else {
        pod();
        pieceLabel();
    }
    return out;
}

// ---- Branch bookings ----------------------------------------------------------------

BranchCheck CheckBranchBooking(QSqlDatabase main, const QString &scanned, const QString &regionCode)
{
    BranchCheck c;
    QString t = scanned.trimmed();
    const QString region = regionCode.trimmed();
    // Cuts the region code out of the scanned text, matching case: with region "ABC", "ABC123456"
    // becomes "123456". A blank region code removes nothing.
    if (!region.isEmpty()) t.remove(region, Qt::CaseSensitive);
    c.numberText = t;
    const qint64 number = static_cast<qint64>(booking::charges::fieldValue(t));
    // Returns a copy of `c` with all that is filled so far, so the later a check fails, the more
    // the caller has to show.
    const auto refuse = [&](int no, const QString &m) {
        c.refusal = no;
        c.message = m;
        return c;
    };
    const QString invoiceSql = QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?");
    const QString queueSql = QStringLiteral("SELECT MF_CityCode, MF_Destination, MF_Remarks, MF_Status FROM"
                                            " tbl_Branch_Booking_Manifest WHERE ConsignmentNo = ? ORDER BY TranId");
    std::optional<QSqlRecord> inv, queue;
    // The combined path reads the queue row even when there is no booking, the other path only for
    // a booking found. As `inv` is tested first below, both give the same refusal.
    if (db::canSendTogether(main, db::Transaction::depth(main) > 0)) {
        // PostgreSQL: the booking and its queue row read in one round trip.
        const QList<db::StatementRows> rows = db::sendTogether(main, {{invoiceSql, {number}, true}, {queueSql, {number}, true}});
        if (!rows.value(0).isEmpty()) inv = db::recordOf(rows.value(0));
        if (!rows.value(1).isEmpty()) queue = db::recordOf(rows.value(1));
    } else {
        inv = db::firstRow(main, invoiceSql, {number});
        if (inv) queue = db::firstRow(main, queueSql, {number});
    }
    if (!inv) return refuse(1, QStringLiteral("This Consignment No. is not Booked. Kindly Contact Booking Staff"));
    if (!queue) return refuse(2, QStringLiteral("Consignment is not in Branch Booking Manifest. Kindly check it!"));
    // Columns are read by their place in queueSql: 0 the city code, 1 the destination, 2 the
    // remarks, 3 the status. A new column belongs at the end of that SELECT.
    if (queue->value(0).toString().trimmed().isEmpty()) return refuse(3, QStringLiteral("This Consignment No is not Manifested."));
    if (queue->value(3).toInt() == 1)
        return refuse(4, QStringLiteral("This Consignment No. was Already Manifested. Kindly check Consignment No"));
    BranchBooking &b = c.booking;
    b.mfCityCode = queue->value(0).toString();
    b.mfDestination = queue->value(1).toString();
    b.mfRemarks = queue->value(2).toString();
    // The manifest destination is filled by now, so a cancelled consignment (refusal 5) still
    // returns it with queueShown set, while refusals 1 to 4 return before either is assigned.
    c.queueShown = true;
    if (inv->value(QStringLiteral("CancelStatus")).toInt() == 1)
        return refuse(5, QStringLiteral("This Ref. No is Cancelled. Kindly contact Operation Manager."));
    const QSqlRecord &r = *inv;
    b.consignNo = number;
    b.bookingDate = r.value(QStringLiteral("BookingDate")).toDate();
    placeOf(b, r);
    b.pieces = text(r, "Pieces");
    b.empCode = text(r, "Emp_Code");
    b.empName = text(r, "Booked_By");
    b.weight = r.value(QStringLiteral("Weight")).toDouble();
    return c;
}

// Sets the queue mark and files the packet in one transaction. Unlike in saveAppsPiece, no
// toldStep stands around fileInPacket: an exception there leaves before the commit, so the mark is
// not committed without its packet. A consignment refused by the packet throws nothing, and its
// queue row is marked all the same. An "Orvane" booking gets the mark and no packet.
BranchSave saveBranchBooking(QSqlDatabase main, QSqlDatabase config, const BranchBooking &b, const Station &s,
                             const std::function<void(qint64)> &printLabel)
{
    BranchSave out;
    {
        const bool orvane = b.bookingType.trimmed() == kOrvane;
        const db::Statement mark{QStringLiteral("UPDATE tbl_Branch_Booking_Manifest SET MF_Status = 1 WHERE ConsignmentNo = ?"),
                                 {b.consignNo}};
        if (!orvane && db::canSendTogether(main, db::Transaction::depth(main) > 0)) {
            // PostgreSQL: the begin, the queue mark, the server's time and the destination's
            // MF_Docs in one round trip, the packet in a second (its savepoint released by
            // the commit, the third). The mark stands or falls with the packet as before.
            QList<db::StatementRows> answers;
            db::Transaction tx(main,
                               {mark, {QStringLiteral("SELECT ") + db::dialect(main).nowText(), {}},
                                {QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"), {b.mfCityCode.trimmed()}}},
                               answers);
            // The update takes place 0 among the answers, so the clock stands at 1 and MF_Docs at
            // 2.
            const QDateTime now = db::serverClockTime(answers.value(1).value(0).value(0).toString());
            if (!now.isValid()) throw db::DbError(db::ErrorKind::Other, QStringLiteral("The server clock gave no time."));
            const PacketKnown known{now, answers.value(2).value(0).value(0).toInt()};  // no row or no count: 0, as CityManifestDocs
            // The piece count is text in a BranchBooking, so the remark is joined here instead of
            // through remarksOf, which takes a number.
            fileInPacket(main, config, s, b.mfCityCode, b.consignNo, b.weight, QStringLiteral("HOTC-") + b.pieces.trimmed(),
                         QStringLiteral("Automatic"), out.packetTried, out.manifested, out.packetNo, out.serialNo, out.notices,
                         known, true);
            tx.commit();
        } else {
            db::Transaction tx(main);
            // No `known` is passed, so the packet reads the time and MF_Docs itself.
            // outerCommitsNext stays false because the queue mark still has to run between the
            // packet and the commit.
            if (!orvane)
                fileInPacket(main, config, s, b.mfCityCode, b.consignNo, b.weight, QStringLiteral("HOTC-") + b.pieces.trimmed(),
                             QStringLiteral("Automatic"), out.packetTried, out.manifested, out.packetNo, out.serialNo, out.notices);
            db::exec(main, mark.sql, mark.values);
            tx.commit();
        }
    }
    // Runs after the commit, so a failed label is told in a notice and the consignment stays
    // marked.
    if (printLabel) toldStep(b.consignNo, QStringLiteral("the label print"), out.notices, [&] { printLabel(b.consignNo); });
    return out;
}

// ---- Packets ------------------------------------------------------------------------

QList<ClosedPacket> CloseAllManifest(QSqlDatabase main, QSqlDatabase config, const Station &s)
{
    QList<ClosedPacket> out;
    // The list is fetched once before the loop, so closing a packet does not change what is being
    // walked through. No transaction is opened around the loop here.
    for (const booking::OpenPacket &p : booking::OpenHotcPackets(main, s.host, s.pcDate)) {
        // Every open "HOTC" packet of this machine, whichever screen filled it: numbered
        // under its rows' own type.
        booking::AutoManifestPlan plan = booking::AutoManifestPlan::weightEntry();
        // A packet without a type keeps the one that the weightEntry plan brings along.
        if (!p.type.isEmpty()) plan.type = p.type;
        const qint64 no = booking::ClosePacket(main, config, s.branchCode, s.pcDate, p, plan, true);
        out.append({p, no, booking::closeAllMessage(s.pcDate, no, p)});
    }
    return out;
}

// Takes three dates with separate jobs: packetDay picks the open packets, s.pcDate goes to
// ClosePacket, and messageDate appears only in the text. If several packets are open for the
// destination, each is closed with its own number and message.
DestinationClose CloseDestinationManifest(QSqlDatabase main, QSqlDatabase config, const Station &s, const QString &cityCode,
                                          const QDate &packetDay, const QString &messageDate)
{
    DestinationClose out;
    const QString code = cityCode.trimmed();
    if (code.isEmpty()) {
        out.refusal = kNoDestinationCode;
        return out;
    }
    const QList<booking::OpenPacket> open = booking::OpenHotcPackets(main, s.host, packetDay, code);
    if (open.isEmpty()) {
        out.refusal = kNoBookingToManifest;
        return out;
    }
    for (const booking::OpenPacket &p : open) {
        booking::AutoManifestPlan plan = booking::AutoManifestPlan::weightEntry();
        if (!p.type.isEmpty()) plan.type = p.type;
        const qint64 no = booking::ClosePacket(main, config, s.branchCode, s.pcDate, p, plan, false);
        out.closed.append({p, no,
                           QStringLiteral("Preprint Booking Manifest Completed.\rManifest Date  : %1\rManifestNo      : %2"
                                          "\rDestination      : %3\rPacket No       : %4")
                               .arg(messageDate)
                               .arg(no)
                               .arg(code)
                               .arg(p.packetNo)});
    }
    return out;
}

// ---- Set pieces ---------------------------------------------------------------------

std::optional<SetPiecesRef> setPiecesReference(QSqlDatabase main, const QString &refNo)
{
    const QString ref = refNo.trimmed();
    // MAX(BookingDate) is taken over the whole table, not for this reference. If the newest
    // booking is of the 12th, a reference booked on the 11th finds no row and the function returns
    // nothing.
    const auto r = db::firstRow(main, QStringLiteral("SELECT BookingDate, ConsignmentNo, Pieces FROM Apps_Invoice WHERE REF_NO = ?"
                                                     " AND BookingDate = (SELECT MAX(BookingDate) FROM Apps_Invoice)"),
                                {ref});
    if (!r) return std::nullopt;
    SetPiecesRef out;
    out.refNo = ref;
    out.bookingDate = r->value(0).toDate();
    out.consignNo = r->value(1).toLongLong();
    out.pieces = r->value(2).toInt();
    out.weighed = weighedOf(main, ref).count;
    return out;
}

// An empty text means the new count is allowed. With 3 pieces weighed, 2 is refused, while 3 and
// above pass; 0 and negative counts are refused before the comparison.
QString newPiecesRefusal(int newPieces, int weighed)
{
    if (newPieces <= 0) return QStringLiteral("Enter No. of Pieces");
    if (newPieces < weighed)
        return QStringLiteral("Set Pieces Update Not Possible. Already Scanned :%1 Kindly Add/Remove the Corresponding Scanned SetPiece")
            .arg(weighed);
    return {};
}

SetPiecesResult updateSetPieces(QSqlDatabase main, const SetPiecesRef &ref, int newPieces, const Station &s)
{
    SetPiecesResult out;
    db::Transaction tx(main);
    // Counted again inside the transaction, because pieces may have been weighed since
    // `ref.weighed` was read. A refusal returns before anything is written.
    out.refusal = newPiecesRefusal(newPieces, weighedOf(main, ref.refNo).count);
    if (!out.refusal.isEmpty()) return out;
    const QDateTime now = db::serverNow(main);
    db::exec(main, QStringLiteral("UPDATE Apps_Invoice SET Pieces = ?, ModiUser = ?, ModiDate = ? WHERE REF_NO = ?"),
             {newPieces, s.user, now, ref.refNo});
    // EXISTING_PCS takes the count held in `ref`, not a fresh read. TRAN_DATE is the booking's day
    // and not the day of the change, which goes into CREATE_DATETIME.
    db::exec(main, QStringLiteral("INSERT INTO TBL_SET_PIECES_UPDATE_LOG (TRAN_DATE, REF_NO, CONSIGNMENTNO, EXISTING_PCS, NEW_PCS,"
                                  " CREATE_USER, CREATE_DATETIME, CREATE_MACHINE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {ref.bookingDate, ref.refNo, ref.consignNo, ref.pieces, newPieces, s.user, now, s.host});
    // Without a consignment number there is no Invoice row to look for, so the update above and
    // its log entry are all there is to do.
    if (ref.consignNo != 0) {
        const QVariant pod = db::scalar(main, QStringLiteral("SELECT POD_Type FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? ORDER BY EntryId"),
                                        {ref.consignNo});
        // The type comes from the weighed piece and not from the party's present setting, which
        // may have changed since. Only single POD keeps the booking's piece count in its one
        // Invoice row; rows with a number a piece hold "1" each and stay as they are.
        if (pod.toString().trimmed() == kSinglePod) {
            db::exec(main, QStringLiteral("UPDATE Invoice SET Pieces = ?, ModiUser = ?, ModiDate = ? WHERE ConsignmentNo = ?"),
                     {QString::number(newPieces), s.user, now, ref.consignNo});
            out.reprintLabels = true;
        }
    }
    tx.commit();
    return out;
}

// Returns how many corrections raised a piece count and how many lowered it, for bookings of
// `day`, as TRAN_DATE holds the booking date. A booking corrected twice counts twice, and a change
// from 3 to 3 counts in neither. On a day without entries both sums are NULL and become 0.
CorrectionCount ShowCorrectionCount(QSqlDatabase main, const QDate &day)
{
    const auto r = db::firstRow(main, QStringLiteral("SELECT SUM(CASE WHEN EXISTING_PCS < NEW_PCS THEN 1 ELSE 0 END),"
                                                     " SUM(CASE WHEN EXISTING_PCS > NEW_PCS THEN 1 ELSE 0 END)"
                                                     " FROM TBL_SET_PIECES_UPDATE_LOG WHERE TRAN_DATE = ?"),
                                {day});
    if (!r) return {};
    return {r->value(0).toInt(), r->value(1).toInt()};
}

}  // namespace manifest::weight
