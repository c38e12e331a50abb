/*
 * Takes a consignment number from its booking row to a printed POD, and then to the mark or log
 * row that records the print. printPod sends the season and app variants to their own functions
 * and handles the rest itself. The three paths share their steps: read a live row, compare the
 * booking date with the server's day, gather the page's values, print one page, write. The write
 * comes last, so a page that did not print leaves the booking unmarked. The result travels back in
 * a PodOutcome, and printPod turns a database error on any of the paths into one.
 */
#include "booking/prints/podroad.h"

#include "booking/save/lookups.h"
#include "booking/prints/notedata.h"
#include "booking/prints/seasonpod.h"
#include "booking/save/printlog.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "session/session.h"

namespace booking {

namespace {

const QString kWindowText = QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date");

// A NULL column comes back as an empty string, so in the comparisons below it matches no mode or
// type.
QString trimmed(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString().trimmed();
}

// The POD-party mark from the printed row alone: a bulk party's or an account party's
// POD status; every other booking prints none.
int podPartyMark(QSqlDatabase main, const QSqlRecord &r)
{
    const QString mode = trimmed(r, "TransactionMode");
    const QString party = trimmed(r, "PartyCode");
    if (mode == QLatin1String("Paid") && trimmed(r, "BOOKING_TYPE") == QLatin1String("Bulk Party"))
        return IsBulkPodParty(main, party);
    if (mode == QLatin1String("Acct. Party")) return IsPodParty(main, party);
    return 0;
}

// One page as its own document on the page object set up for it: false when the job did
// not open or did not end (the operator has been told), and nothing may be marked.
template <typename Draw>
bool printPage(clsMultiPgPreview &page, Draw draw)
{
    // The result of the start is read through isCancelled, and drawing waits for that check. The
    // result of pEndDoc decides whether the callers go on to write to the database.
    page.pStartDoc();
    if (page.isCancelled()) return false;
    draw(page);
    return page.pEndDoc();
}

// The row stays empty in an outcome built here, so the screen gets no booking to fill its fields
// from. Paths that hand the booking back build their PodOutcome step by step instead.
PodOutcome outcome(PodOutcome::Kind kind, QString status = {}, Notice notice = {})
{
    PodOutcome o;
    o.kind = kind;
    o.status = std::move(status);
    o.notice = std::move(notice);
    return o;
}

// The season booking's POD: its own table, window, mark and page.
PodOutcome printSeasonPod(const PodContext &ctx, qint64 number, bool reprint)
{
    using Kind = PodOutcome::Kind;
    const auto row = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM tbl_MInvoice WHERE ConsignmentNo = ? AND BookingMode = 'Computer' "
                                                           "AND CancelStatus = 0"),
                                  {number});
    if (!row) return outcome(Kind::NotFound);
    // One reading of the server's time serves both the window check and the time handed to the
    // page, so the two cannot disagree around midnight.
    const QDateTime now = db::serverNow(ctx.main);
    PodOutcome o;
    o.row = row;
    const QVariant mark = row->value(QStringLiteral("PrintStatus"));
    // A NULL mark counts as not yet printed. A booking of the 10th without a mark can be printed
    // up to the 14th; once marked, only up to the 11th. A first print on the 13th therefore leaves
    // no day for a reprint.
    const int window = !mark.isNull() && mark.toInt() == 1 ? 1 : 4;
    if (db::toDate(row->value(QStringLiteral("BookingDate"))).daysTo(now.date()) > window) {
        o.kind = Kind::OutsideWindow;
        o.notice = {kWindowText, {}};
        return o;
    }
    PodPrintValues values;
    values.reprint = reprint;
    // Only an account party has a document weight looked up; for other modes the page gets 0.
    values.docWeight = trimmed(*row, "TransactionMode") == QLatin1String("Acct. Party")
        ? partyDocWeight(ctx.main, trimmed(*row, "PartyCode"), trimmed(*row, "Region"))
        : 0;
    values.regionCode = ctx.regionCode;
    values.workBranch = ctx.workBranch;
    values.printTime = now;
    o.reprint = reprint;
    clsMultiPgPreview page;
    // Printer, form, title and extent are set before printPage opens the job. Keep that order when
    // adding a setting.
    page.setPrinterName(print::printerFor(ctx.printerName));
    page.setPaperForm(QStringLiteral("ZVNN"));
    page.setOrientation(1);
    page.setReportTitle(QStringLiteral("Season POD ") + QString::number(number));
    page.setLayoutExtent({kSeasonPodWidth, 0});
    // The page's data is built inside the lambda, after the job has opened, so a job that fails to
    // open skips that work. Capturing by reference is sound because printPage calls the lambda
    // before it returns.
    if (!printPage(page, [&](clsMultiPgPreview &p) {
            drawSeasonPodPage(p, seasonPodPage(*row, number, values, SeasonPodFirm::fromSession()));
        })) {
        o.kind = Kind::PrinterFailed;
        return o;
    }
    // A reprint only adds a log row and leaves tbl_MInvoice as it is. The other branch does not
    // test the old mark, so running it again overwrites the season number and origin with the
    // current ones.
    if (reprint)
        logConsignmentPrint(ctx.main, number, ctx.loginUser);
    else
        db::execCount(ctx.main,
                      QStringLiteral("UPDATE tbl_MInvoice SET PRINTSTATUS = 1, Orv_ConsignNo = ?, Orv_Origin = ? "
                                     "WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                      {ctx.seasonNumber, ctx.regionCode.trimmed(), row->value(QStringLiteral("ConsignmentNo"))});
    o.kind = Kind::Printed;
    return o;
}

// The app POD-party mark by mode and type; a pair no rule covers prints no mark.
int appPodPartyMark(QSqlDatabase main, const QSqlRecord &r)
{
    const QString mode = trimmed(r, "TransactionMode");
    const QString type = trimmed(r, "BOOKING_TYPE");
    const QString party = trimmed(r, "PartyCode");
    // A Paid booking is settled inside this block, where the type chooses the party lookup: Orv
    // Economic asks IsPaidPodParty, Bulk Party asks IsBulkPodParty, and other types give 0.
    // podPartyMark differs in having no rule for Concession or Orv Economic.
    if (mode == QLatin1String("Paid")) {
        if (type == QLatin1String("Concession") || type == QLatin1String("Orv Economic")) return IsPaidPodParty(main, party);
        if (type == QLatin1String("Bulk Party")) return IsBulkPodParty(main, party);
        return 0;
    }
    if (mode == QLatin1String("Acct. Party")) return IsPodParty(main, party);
    return 0;
}

// The app booking's POD: the live Invoice row on its booking day or the next; a reprint
// takes the weighing mode of the number's piece rows.
PodOutcome printAppPod(const PodContext &ctx, qint64 number, bool reprint)
{
    using Kind = PodOutcome::Kind;
    PodOutcome o;
    // Set before the booking is read, so the outcome carries the weighing mode even when no live
    // row is found.
    o.weightFlag = ctx.weightFlag;
    if (reprint) {
        const auto piece = db::firstRow(ctx.main, QStringLiteral("SELECT WeightFlag FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                                 "ORDER BY EntryId"),
                                        {number});
        // With several piece rows the lowest EntryId decides; with none, the screen's mode stays.
        if (piece) o.weightFlag = piece->value(0).toString().trimmed();
    }
    const auto row = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                                  {number});
    if (!row) return o;  // NotFound, nothing shown
    o.row = row;
    const QDateTime now = db::serverNow(ctx.main);
    // A booking of the 10th prints on the 10th and 11th and is refused from the 12th, whatever its
    // print mark says.
    if (db::toDate(row->value(QStringLiteral("BookingDate"))).daysTo(now.date()) > 1) {
        o.kind = Kind::OutsideWindow;
        o.notice = {kWindowText, {}};
        return o;
    }
    const QString party = trimmed(*row, "PartyCode");
    const bool acct = trimmed(*row, "TransactionMode") == QLatin1String("Acct. Party");
    PodPrintValues values;
    values.reprint = reprint;
    values.docWeight = acct ? partyDocWeight(ctx.main, party, trimmed(*row, "Region")) : 0;
    values.regionCode = ctx.regionCode;
    values.workBranch = ctx.workBranch;
    values.printTime = now;
    AppPodValues app;
    app.reference = ctx.appReference.trimmed();
    app.weightFlag = o.weightFlag;
    app.podParty = appPodPartyMark(ctx.main, *row) == 1;
    if (acct) app.customerId = QString::number(GetCustomerId(ctx.main, party));
    app.sortCode = GetPincodeSortCode(ctx.main, row->value(QStringLiteral("Pincode")).toLongLong());
    // The sector is looked up by sort code, so a pincode with a blank sort code leaves the sector
    // unset.
    if (!app.sortCode.trimmed().isEmpty()) app.sector = GetSectorShortName(ctx.main, app.sortCode.trimmed());
    app.hostName = ctx.hostName;
    o.reprint = reprint;

    clsMultiPgPreview page;
    page.setPrinterName(print::printerFor(ctx.printerName));
    page.setPaperForm(QStringLiteral("ZVNN"));
    page.setOrientation(1);
    page.setReportTitle(QStringLiteral("App POD ") + QString::number(number));
    page.setLayoutExtent({kSeasonPodWidth, 0});
    page.setFailureMessage(kNotePrinterErrorText, kNotePrinterErrorTitle);
    if (!printPage(page, [&](clsMultiPgPreview &p) {
            drawSeasonPodPage(p, appPodPage(*row, values, app, SeasonPodFirm::fromSession()));
        })) {
        o.kind = Kind::PrinterFailed;
        return o;
    }
    // Reached only when the job has ended without failure. The mark goes through the same function
    // as the ordinary POD, because the app booking also lives in Invoice.
    markPodPrinted(ctx.main, number, reprint, ctx.loginUser);
    o.kind = Kind::Printed;
    return o;
}

}  // namespace

// Copies the session's values once, so a run of prints keeps the same printer, user and region.
// The season number, app reference and weighing mode are not in the session and keep their
// defaults until the caller sets them.
PodContext PodContext::fromSession(PodVariant variant)
{
    const Session &s = session();
    PodContext c;
    c.main = gcnMain();
    c.variant = variant;
    c.printerName = isCounterPod(variant) ? s.gstrBookingPrinter : s.gstrManifestPrinter;
    c.userCategory = s.gstrUserCategory;
    c.headOffice = s.gblnHeadOffice;
    c.regionCode = s.gstrRegionCode;
    c.workBranch = s.gstrWorkBranchCode;
    c.loginUser = s.gstrLoginUser;
    c.hostName = s.gstrHostName;
    return c;
}

int podWindowDays(const QString &userCategory, bool headOffice)
{
    // Both conditions must hold: an administrator outside head-office mode still gets 1 day.
    return headOffice && isAdministrator(userCategory) ? 120 : 1;
}

bool markPodPrinted(QSqlDatabase main, qint64 number, bool reprint, const QString &loginUser)
{
    if (reprint) {
        logConsignmentPrint(main, number, loginUser);
        return true;
    }
    // A first print marks the live row. A row another print had marked (two runs of one
    // machine's day at once, whichever read it first) makes this page a second copy,
    // logged as a reprint: every page that left a printer is accounted for once.
    const int marked = db::execCount(main, QStringLiteral("UPDATE Invoice SET PrintStatus = 1 WHERE ConsignmentNo = ?"
                                                          " AND CancelStatus = 0 AND (PrintStatus IS NULL OR PrintStatus <> 1)"),
                                     {number});
    // The update tests and sets the mark in one statement, so two simultaneous first prints cannot
    // both claim it. The first changes 1 row and returns false; the second changes 0 rows, falls
    // through to the log and returns true. A booking cancelled while its page was printing also
    // changes 0 rows and is logged.
    if (marked > 0) return false;
    logConsignmentPrint(main, number, loginUser);
    return true;
}

// The variant argument selects the page and the rules; ctx.variant is not read here, so pass the
// variant the context was made for, as its printer was chosen by it.
PodOutcome printPod(const PodContext &ctx, qint64 number, PodVariant variant, bool reprintKind)
{
    using Kind = PodOutcome::Kind;
    const bool forBooking = isCounterPod(variant);
    try {
        // Both calls stay inside the try block, since neither function catches database errors
        // itself.
        if (variant == PodVariant::Season) return printSeasonPod(ctx, number, reprintKind);
        if (variant == PodVariant::App) return printAppPod(ctx, number, reprintKind);
        const auto row = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                                      {number});
        if (!row) return outcome(Kind::NotFound, QStringLiteral("Consignment is Not Found"));
        const QDateTime now = db::serverNow(ctx.main);
        PodOutcome o;
        o.row = row;
        const QString region = row->value(QStringLiteral("Region")).toString();
        const bool local = region == QLatin1String("Local") || region == QLatin1String("Local(Outer)");
        const bool acct = trimmed(*row, "TransactionMode") == QLatin1String("Acct. Party");
        // The counter variants turn away any local booking, while the others let an account party
        // through to the party check below. This comes before the window check, so an old local
        // Paid booking gets the local text and not the date message.
        if (local && (forBooking || !acct)) {
            o.kind = forBooking ? Kind::Skipped : Kind::LocalNotPossible;
            if (!forBooking) o.status = QStringLiteral("Local Booking. POD Print is Not Possible");
            return o;
        }
        const int window = forBooking ? 1 : podWindowDays(ctx.userCategory, ctx.headOffice);
        if (db::toDate(row->value(QStringLiteral("BookingDate"))).daysTo(now.date()) > window) {
            o.kind = Kind::OutsideWindow;
            o.notice = {kWindowText, {}};
            return o;
        }
        // A local booking that gets this far is an account party's on a non-counter variant. It
        // prints only if the party has an active row in the table.
        if (local && !db::firstRow(ctx.main, QStringLiteral("SELECT 1 FROM tbl_Local_POD_Print_Party WHERE PartyCode = ? AND ActiveStatus = 1"),
                                   {trimmed(*row, "PartyCode")})) {
            o.kind = Kind::LocalNotNeeded;
            o.status = QStringLiteral("Local Booking. POD is Not Needed.");
            return o;
        }
        PodPrintValues values;
        // Outside the counter the row decides: PrintStatus 0 is a first print, while 1 or NULL is
        // a reprint. A NULL row is thus logged and its mark stays NULL.
        values.reprint = forBooking ? reprintKind : row->value(QStringLiteral("PrintStatus")).isNull()
                                                  || row->value(QStringLiteral("PrintStatus")).toInt() != 0;
        values.podParty = podPartyMark(ctx.main, *row) == 1;
        values.docWeight = acct ? partyDocWeight(ctx.main, trimmed(*row, "PartyCode"), trimmed(*row, "Region")) : 0;
        values.regionCode = ctx.regionCode;
        values.workBranch = ctx.workBranch;
        values.printTime = now;
        o.reprint = values.reprint;
        // Checked before the page object exists, so a row the page cannot take opens no print job
        // and writes nothing.
        if (const QString fault = podRowFault(*row, variant); !fault.isEmpty())
            return outcome(Kind::Failed, {}, {QStringLiteral("The POD of %1 was not printed.\n%2").arg(number).arg(fault), {}});

        clsMultiPgPreview page;
        page.setPrinterName(print::printerFor(ctx.printerName));
        setUpPodPaper(page);
        page.setReportTitle(QStringLiteral("POD ") + QString::number(number));
        if (forBooking) page.setFailureMessage(kNotePrinterErrorText, kNotePrinterErrorTitle);
        if (!printPage(page, [&](clsMultiPgPreview &p) { drawPodPage(p, podPage(*row, variant, values), variant); })) {
            o.kind = Kind::PrinterFailed;
            return o;
        }
        // Replaces the planned value with what was recorded: a page drawn as a first print is
        // reported as a reprint when another print had already set the mark.
        o.reprint = markPodPrinted(ctx.main, number, values.reprint, ctx.loginUser);
        o.kind = Kind::Printed;
        return o;
    } catch (const db::DbError &e) {
        // The error may come from a read before printing or from the write after it, so this
        // outcome does not tell whether a page came out. Its kind makes stopsRun() true, which
        // ends a run.
        return outcome(Kind::Failed, {}, {QStringLiteral("The POD of %1 was not recorded.\n%2").arg(number).arg(e.message()), {}});
    }
}

}  // namespace booking
