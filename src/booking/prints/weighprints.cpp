/*
 * Turns stored booking rows into weighing labels and consignment note reprints. A label goes
 * through three steps: a read function gathers its rows into a WeighLabel, weighLabelLayout turns
 * that into a document without touching the database, and a print function sends the document one
 * copy at a time. The note has its own path: reprintNote finds the live booking, checks its date,
 * and hands the texts of counterBooking2Sections to the caller's report. Session values arrive in
 * a WeighPrintContext. The read functions let database errors through; the print and reprint
 * functions catch them, show the message and report failure in their result.
 */
#include "booking/prints/weighprints.h"

#include "booking/prints/notedata.h"
#include "booking/save/bulksheets.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "session/session.h"

#include <QDir>
#include <QLocale>
#include <cmath>

namespace booking {

using print::leftField;
using print::sp;

namespace {

// Shared by the branch and the app reprint, although their date windows differ; reprintNote picks
// the window.
const QString kWindowText = QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date");

QString hubName(QSqlDatabase main, const QString &hubCode)
{
    // A hub code without a mapping row gives an empty name, so the label still prints, with its
    // hub field blank.
    const auto r = db::firstRow(main, QStringLiteral("SELECT Disp_Name FROM tbl_Van_Hub_Mapping WHERE HubCode = ?"), {hubCode});
    return r ? columnText(*r, "Disp_Name") : QString();
}

// The label's Invoice values: number text, booking date and time, hub, pieces.
std::optional<QSqlRecord> invoiceOf(QSqlDatabase main, qint64 number)
{
    // There is no CancelStatus condition here, unlike the note reprint's query, so the row is
    // found whatever its status.
    return db::firstRow(main,
                        QStringLiteral("SELECT ConsignmentNo, BookingDate, BookingTime, HubCode, Pieces FROM Invoice "
                                       "WHERE ConsignmentNo = ?"),
                        {number});
}

bool printLabel(const WeighPrintContext &ctx, const print::LineDocument &doc, qint64 number)
{
    // One call sends one copy. Callers that want several call it in a loop and stop at the first
    // false, which keeps their printed count exact.
    return printNote(doc, ctx.labelPrinter, QStringLiteral("ZVNL"), QStringLiteral("Label ") + QString::number(number));
}

// The statement must have one placeholder and give the consignment number as its first column. The
// list is read to its end before a label prints, so the query is not held open during the print
// jobs. Repeated numbers are kept, because each row stands for one label.
QList<qint64> pieceNumbers(QSqlDatabase main, const QString &sql, const QVariant &key)
{
    QList<qint64> out;
    QSqlQuery q = db::exec(main, sql, {key});
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

// The serial is the place in the list plus one: 501, 502, 503 print with serials 1, 2, 3. If 502
// fails, the result is one printed and failed set, and 503 is not tried.
LabelRun pieceLabelRun(const WeighPrintContext &ctx, const QList<qint64> &numbers)
{
    LabelRun run;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const LabelRun one = printPieceLabel(ctx, numbers.at(i), int(i + 1));
        run.printed += one.printed;
        if (one.failed) {
            run.failed = true;
            break;
        }
    }
    return run;
}

// The whole region code and the whole number: a cut would name another consignment, or
// another region's.
QString consignmentText(const QString &regionCode, qint64 number)
{
    // No zeros are added here: region "AB" and number 12345 give "AB12345". The note reprint pads
    // the same number to eight digits instead.
    return regionCode.trimmed() + QString::number(number);
}

}  // namespace

// Copies the session's values, so later changes of the session do not reach a run in progress.
// labelPrinter is not taken from the session and keeps its default from the struct, which a caller
// may replace.
WeighPrintContext WeighPrintContext::fromSession()
{
    const Session &s = session();
    WeighPrintContext c;
    c.main = gcnMain();
    c.regionCode = s.gstrRegionCode;
    c.leftMargin = s.gstrLeftMargin;
    c.companyName = s.gstrCompanyName;
    c.companyPhone = s.gstrCompanyPhone;
    c.manifestPrinter = s.gstrManifestPrinter;
    c.reportPath = s.gstrReportPath;
    c.prtPath = s.gstrPrtPath;
    c.workBranch = s.gstrWorkBranchCode;
    return c;
}

QString labelPiecesText(int pieces)
{
    // A label whose Invoice row was not found still has the count 0, and then shows no pieces text
    // at all rather than a zero.
    if (pieces < 1) return {};
    const QString head = QStringLiteral("No.Of.Pcs: ");
    return pieces == 1 ? head + QStringLiteral(" 1 ") : head + QStringLiteral("1+ ") + QString::number(pieces - 1) + QLatin1Char(' ');
}

QString pieceEntryTime(const QDateTime &entry)
{
    // A missing entry time becomes a blank field of the same width, so the serial number after it
    // keeps its place.
    if (!entry.isValid()) return leftField({}, 12);
    // Example: 5 March, 14:07:09 has the month 3 and the second 9, so the tail is "39" and the
    // text "14:07:09:39", padded to 12.
    const QString tail = QString::number(entry.date().month()) + QString::number(entry.time().second());
    return leftField(entry.toString(QStringLiteral("HH:mm:ss:")) + tail, 12);
}

int piecesCount(const QString &pieces)
{
    const QString t = pieces.trimmed();
    const qsizetype plus = t.indexOf(QLatin1Char('+'));
    // Only the first plus splits the text. "2+3" is read as 2 and 3 and gives 5; a text without a
    // plus is read as one number. A fraction is rounded by lround, halves away from zero, so 2.5
    // counts as 3.
    const double n = plus < 0 ? leadingNumber(t) : leadingNumber(t.left(plus)) + leadingNumber(t.mid(plus + 1));
    return static_cast<int>(std::lround(n));
}

// Works on the given values alone, so the same label always gives the same document. Missing
// values are laid out as blank fields instead of dropping their line. The kinds share one body and
// differ by the two flags below, so a change outside those branches reaches all three labels.
print::LineDocument weighLabelLayout(const WeighLabel &l, WeighLabelKind kind, const QString &regionCode,
                                     const QString &margin, const QString &companyPhone)
{
    const bool piece = kind == WeighLabelKind::Piece;
    const bool appCopy = kind == WeighLabelKind::AppConsignment;
    const QString verdana = QStringLiteral("Verdana");
    print::LineDocument doc(print::PrintFont(QStringLiteral("Times New Roman"), 36, true));
    if (appCopy)
        doc.line(margin + sp(10) + sp(2) + leftField(l.cityCode, 8), 60);
    else
        doc.line(margin + sp(1) + leftField(l.cityCode, 8) + sp(1) + leftField(l.hubName, 20), 60);
    // Holds for the lines that follow without a font of their own; the date line and the company
    // line bring theirs.
    doc.font(print::PrintFont(verdana, 15));
    if (piece || appCopy) {
        doc.line(margin + sp(3) + leftField(l.cityName, 20), 40);
        doc.line(margin + sp(3) + QStringLiteral("Ref No.: ") + leftField(l.reference, 10), 40);
    } else {
        // The 80 equals the two 40s of the other branch, which has one line more. Change one side
        // and the other should follow, so that the kinds stay aligned below this point.
        doc.line(margin + sp(2) + leftField(l.cityName, 20), 80);
    }
    // The consignment text in 12 places, never cut: a longer one pushes the pieces text on.
    doc.line(margin + sp(3) + print::leftNumber(l.consignment, 12) + sp(piece ? 2 : 3) + labelPiecesText(l.pieces), 40);
    // The English locale keeps the month name the same on every PC. 5 March 2024 gives
    // "05-Mar-2024", exactly the 11 places of its field.
    const QString date = l.bookingDate.isValid()
        ? QLocale(QLocale::English).toString(l.bookingDate, QStringLiteral("dd-MMM-yyyy"))
        : QString();
    // The piece label needs 12 places because pieceEntryTime adds the month and second after the
    // clock time; a booking time is "HH:mm:ss" and fits in 8.
    QString dateLine = margin + sp(5) + leftField(date, 11) + QStringLiteral(" - ") + leftField(l.time, piece ? 12 : 8);
    if (piece) dateLine += QStringLiteral("  S No.:") + QString::number(l.serial);
    doc.line(print::PrintFont(verdana, 10), dateLine, 80);
    // The 25 places hold the prefix, the region code and the telephone number together. With a
    // two-letter region code, 4 + 2 + 3 places are taken and 16 remain for the telephone number.
    doc.line(print::PrintFont(verdana, 15),
             margin + sp(3) + leftField(QStringLiteral("ZVN/") + regionCode.trimmed() + QStringLiteral(" - ") + companyPhone, 25));
    return doc;
}

// Follows two keys: the number leads to the Invoice row and the piece row, and the piece row's
// Ref_No leads to the app booking. Without a piece row the reference, the time and both city
// fields therefore stay blank.
std::optional<WeighLabel> readPieceLabel(QSqlDatabase main, qint64 number, int serial, const QString &regionCode)
{
    // A row that is not found leaves its fields blank: a piece without its booking row still
    // gets its label, with the piece row's reference and manifest city.
    const auto invoice = invoiceOf(main, number);
    WeighLabel l;
    l.serial = serial;
    if (invoice) {
        l.consignment = consignmentText(regionCode, invoice->value(QStringLiteral("ConsignmentNo")).toLongLong());
        l.bookingDate = db::toDate(invoice->value(QStringLiteral("BookingDate")));
        // Read as one count: "1+2" is not added up here, as piecesCount does for the branch's
        // consignment label.
        l.pieces = static_cast<int>(std::lround(leadingNumber(columnText(*invoice, "Pieces"))));
    }
    // The lowest EntryId wins. When one number has several piece rows, each of its labels shows
    // the first row's reference and time, and only the serial tells them apart.
    const auto piece = db::firstRow(main,
                                    QStringLiteral("SELECT Ref_No, EntryDate FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                   "ORDER BY EntryId"),
                                    {number});
    if (piece) {
        l.reference = columnText(*piece, "Ref_No");
        l.time = pieceEntryTime(db::toDateTime(piece->value(QStringLiteral("EntryDate"))));
        const auto app = db::firstRow(main, QStringLiteral("SELECT MF_CityCode, MF_CityName FROM Apps_Invoice WHERE REF_NO = ? "
                                                           "ORDER BY EntryId"),
                                      {l.reference});
        if (app) {
            l.cityCode = columnText(*app, "MF_CityCode");
            l.cityName = columnText(*app, "MF_CityName");
        }
    }
    // The piece label looks the hub up as stored.
    const QString hub = invoice ? invoice->value(QStringLiteral("HubCode")).toString() : QString();
    // A hub of blanks is skipped without a query, but the lookup itself uses the untrimmed value.
    if (!hub.trimmed().isEmpty()) l.hubName = hubName(main, hub);
    return l;
}

std::optional<WeighLabel> readConsignLabel(QSqlDatabase main, qint64 number, const QString &regionCode)
{
    const auto invoice = invoiceOf(main, number);
    // The branch run takes its number of copies from this row, so without it there is nothing to
    // print, and the caller ends without a failure.
    if (!invoice) return std::nullopt;
    WeighLabel l;
    l.consignment = consignmentText(regionCode, invoice->value(QStringLiteral("ConsignmentNo")).toLongLong());
    l.bookingDate = db::toDate(invoice->value(QStringLiteral("BookingDate")));
    l.time = columnText(*invoice, "BookingTime").left(8);
    l.pieces = piecesCount(columnText(*invoice, "Pieces"));
    // Newest first, the opposite of the EntryId reads: a number queued more than once shows the
    // destination of its latest queue row.
    const auto queued = db::firstRow(main,
                                     QStringLiteral("SELECT MF_CityCode, MF_Destination FROM tbl_Branch_Booking_Manifest "
                                                    "WHERE ConsignmentNo = ? ORDER BY TranId DESC"),
                                     {number});
    if (queued) {
        l.cityCode = columnText(*queued, "MF_CityCode");
        l.cityName = columnText(*queued, "MF_Destination");
    }
    const QString hub = columnText(*invoice, "HubCode");
    if (!hub.isEmpty()) l.hubName = hubName(main, hub);
    return l;
}

// Has two sources. In "One2One" the values come from the piece row, the Invoice row and the app
// booking found by reference; otherwise one Apps_Invoice row holds them all. Missing rows leave
// blanks, and a label is returned either way.
std::optional<WeighLabel> readAppConsignLabel(QSqlDatabase main, qint64 number, const QString &weightFlag,
                                              const QString &regionCode)
{
    WeighLabel l;
    // Serves both an Invoice row and an Apps_Invoice row, so both SELECTs must keep these four
    // columns under the same names.
    const auto fromBooking = [&](const QSqlRecord &r) {
        l.consignment = consignmentText(regionCode, r.value(QStringLiteral("ConsignmentNo")).toLongLong());
        l.bookingDate = db::toDate(r.value(QStringLiteral("BookingDate")));
        l.time = columnText(r, "BookingTime").left(8);
        l.pieces = static_cast<int>(std::lround(leadingNumber(columnText(r, "Pieces"))));  // "1+2" is not read as two counts
    };
    const auto fromApp = [&](const QSqlRecord &r) {
        l.cityCode = columnText(r, "MF_CityCode");
        l.cityName = columnText(r, "MF_CityName");
    };
    if (weightFlag == QLatin1String("One2One")) {
        const auto piece = db::firstRow(main, QStringLiteral("SELECT Ref_No FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                             "ORDER BY EntryId"),
                                        {number});
        if (piece) l.reference = columnText(*piece, "Ref_No");
        if (const auto invoice = invoiceOf(main, number)) fromBooking(*invoice);
        const auto app = db::firstRow(main, QStringLiteral("SELECT MF_CityCode, MF_CityName FROM Apps_Invoice WHERE REF_NO = ? "
                                                           "ORDER BY EntryId"),
                                      {l.reference});
        if (app) fromApp(*app);
        return l;
    }
    const auto app = db::firstRow(main, QStringLiteral("SELECT ConsignmentNo, BookingDate, BookingTime, HubCode, Pieces,"
                                                       " MF_CityCode, MF_CityName, REF_NO FROM Apps_Invoice"
                                                       " WHERE ConsignmentNo = ? ORDER BY EntryId"),
                                  {number});
    // The label goes back blank with its pieces at 0, so printAppConsignLabels runs its loop zero
    // times: nothing printed and no failure.
    if (!app) return l;
    fromBooking(*app);
    fromApp(*app);
    l.reference = columnText(*app, "REF_NO");
    return l;
}

LabelRun printAppConsignLabels(const WeighPrintContext &ctx, qint64 number, const QString &weightFlag)
{
    LabelRun run;
    try {
        const auto label = readAppConsignLabel(ctx.main, number, weightFlag, ctx.regionCode);
        if (!label) return run;
        // Built once and sent for each copy; the copies are identical and carry no serial.
        const print::LineDocument doc =
            weighLabelLayout(*label, WeighLabelKind::AppConsignment, ctx.regionCode, ctx.leftMargin, ctx.companyPhone);
        // In "One2One" one label goes out whatever the booking's pieces say, even when no row was
        // found. In the other modes a booking of 3 pieces gives 3 labels, and one of 0 gives none.
        const int count = weightFlag == QLatin1String("One2One") ? 1 : label->pieces;
        for (int i = 0; i < count; ++i) {
            if (!printLabel(ctx, doc, number)) {
                run.failed = true;
                break;
            }
            ++run.printed;
        }
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
        run.failed = true;
    }
    return run;
}

// Ends with either one label printed or failed set. It catches its own database errors, and
// pieceLabelRun relies on that to stop with the count so far instead of losing it to an exception.
// A printer failure only sets the flag, because by the meaning of LabelRun::failed the operator
// has already been told.
LabelRun printPieceLabel(const WeighPrintContext &ctx, qint64 number, int serial)
{
    LabelRun run;
    try {
        const auto label = readPieceLabel(ctx.main, number, serial, ctx.regionCode);
        if (!label) return run;
        if (printLabel(ctx, weighLabelLayout(*label, WeighLabelKind::Piece, ctx.regionCode, ctx.leftMargin, ctx.companyPhone),
                       number))
            run.printed = 1;
        else
            run.failed = true;
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
        run.failed = true;
    }
    return run;
}

LabelRun printAllPieceLabels(const WeighPrintContext &ctx, const QString &reference)
{
    try {
        return pieceLabelRun(ctx, pieceNumbers(ctx.main,
                                               QStringLiteral("SELECT Consign_No FROM TBL_APPS_NO_PCS_ENTRY WHERE Ref_No = ? "
                                                              "ORDER BY EntryId"),
                                               reference.trimmed()));
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
        // An error that arrives here comes from the list query, since printPieceLabel handles its
        // own. No label has been printed yet, so 0 is the true count.
        return {0, true};
    }
}

// Serials count within this number, not within its reference: a number with one piece row reprints
// with serial 1, and one with three rows prints three labels, 1 to 3.
LabelRun printPieceLabelsOf(const WeighPrintContext &ctx, qint64 number)
{
    try {
        return pieceLabelRun(ctx, pieceNumbers(ctx.main,
                                               QStringLiteral("SELECT Consign_No FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                              "ORDER BY EntryId"),
                                               number));
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
        return {0, true};
    }
}

LabelRun printConsignLabels(const WeighPrintContext &ctx, qint64 number)
{
    LabelRun run;
    try {
        const auto label = readConsignLabel(ctx.main, number, ctx.regionCode);
        if (!label) return run;
        const print::LineDocument doc =
            weighLabelLayout(*label, WeighLabelKind::Consignment, ctx.regionCode, ctx.leftMargin, ctx.companyPhone);
        // The count is the sum of both parts of the pieces text: "2+3" gives five identical
        // labels, each showing "1+ 4 ". A count of 0 prints nothing and is not a failure.
        for (int i = 0; i < label->pieces; ++i) {
            if (!printLabel(ctx, doc, number)) {
                run.failed = true;
                break;
            }
            ++run.printed;
        }
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
        run.failed = true;
    }
    return run;
}

// ---- The consignment note reprint -------------------------------------------------------

QList<RtfSectionValues> counterBooking2Sections(const QSqlRecord &row, const QString &regionCode,
                                                const QString &workBranch, bool reprint, const QDateTime &now,
                                                const AppNoteCopy *app)
{
    // Reads a text column by name. The amount, the number and the dates are taken from the row by
    // type instead, because they are formatted below.
    auto t = [&row](const char *c) { return columnText(row, c); };
    const QString mode = t("TransactionMode");
    const bool acct = mode == QLatin1String("Acct. Party");
    const QString amount = QString::number(row.value(QStringLiteral("Amount")).toDouble(), 'f', 2);
    QString label, amountText;
    // The mode sets the label and whether a sum shows. A paid booking of 150 prints "CASH" and
    // "150.00"; an account party prints "A/C" in place of the sum; "I.O.C." has a label but no
    // sum. An unlisted mode leaves both blank.
    if (mode == QLatin1String("Paid")) label = QStringLiteral("CASH"), amountText = amount;
    else if (acct) label = QStringLiteral("CREDIT"), amountText = QStringLiteral("A/C");
    else if (mode == QLatin1String("I.O.C.")) label = QStringLiteral("IOC");
    else if (mode == QLatin1String("To Pay")) label = QStringLiteral("TO PAY"), amountText = amount;
    else if (mode == QLatin1String("Not Paid")) label = QStringLiteral("NOTPAID"), amountText = amount;
    const QString region = regionCode.trimmed();
    // Eight digits at least; a longer number prints whole.
    const QString digits = QStringLiteral("%1").arg(row.value(QStringLiteral("ConsignmentNo")).toLongLong(), 8, 10, QLatin1Char('0'));
    const QString number = region + digits;
    const bool oneByOne = app && app->weightFlag == QLatin1String("One2One");
    const QString date = db::toDate(row.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd/MM/yy"));
    const QString entry = db::toDateTime(row.value(QStringLiteral("EntryDate"))).toString(QStringLiteral("HH:mm:ss"));
    const QStringList body1{
        date,
        t("Destination"),
        QString::number(oneByOne ? 1 : piecesCount(t("Pieces"))),
        t("FromAddress1"),
        t("ToAddress1"),
        amountText,
        t("FromAddress2"),
        t("ToAddress2"),
        acct ? t("FromAddress3") : QString(),
        t("ToAddress3"),
        acct ? t("FromAddress4") : QString(),
        t("ToAddress4"),
        app ? number + QStringLiteral(" - ") + app->third : number,
        t("ToAddress5"),
        QString(),
        workBranch,
        entry,
        date,
        label,
        QStringLiteral("Parcel"),
    };
    // BODY4 comes before BODY3 on purpose; the sections are added to the report in list order.
    // BODY3 holds the number twice, between asterisks and plain, as in "*AB01234567*" and
    // "AB01234567", with a dot where there is no text.
    QList<RtfSectionValues> out{{QStringLiteral("TITLE"), {}},
                                {QStringLiteral("BODY1"), body1},
                                {QStringLiteral("BODY2"), {row.value(QStringLiteral("BOOKING_TYPE")).toString()}},
                                {QStringLiteral("BODY4"),
                                 {t("DocumentType") == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non-Doc")}},
                                {QStringLiteral("BODY3"),
                                 {QLatin1Char('*') + number + QLatin1Char('*'), QStringLiteral("."), number,
                                  app ? app->third : QStringLiteral(".")}}};
    // A first print has no BODY5. The time is passed in rather than read here, which keeps the
    // function free of the clock.
    if (reprint) out << RtfSectionValues{QStringLiteral("BODY5"), {now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
    out << RtfSectionValues{QStringLiteral("SUMMARY"), {}};
    return out;
}

namespace {

// Serves both screens: a null `app` means the branch's rules, anything else the app's.
// `weightFlag` must not be null when `app` is given, because it is read and written under that
// condition.
NoteReprintResult reprintNote(const WeighPrintContext &ctx, print::RtfReport &report, qint64 number, bool reprint,
                              const AppNoteCopy *app, QString *weightFlag)
{
    try {
        // The result goes straight into the caller's variable and stays there even if the note is
        // refused later. On a first print, or without a piece row, the caller's value is kept and
        // used.
        if (app && reprint) {  // the weighing mode of the number's first piece row
            const auto piece = db::firstRow(ctx.main, QStringLiteral("SELECT WeightFlag FROM TBL_APPS_NO_PCS_ENTRY WHERE Consign_No = ? "
                                                                     "ORDER BY EntryId"),
                                            {number});
            if (piece) *weightFlag = columnText(*piece, "WeightFlag");
        }
        report.setup(QDir(ctx.reportPath).filePath(QStringLiteral("CounterBooking2.rtf")),
                     QDir(ctx.prtPath).filePath(QStringLiteral("CounterBooking2.prt")), 95);
        const QString printer = print::printerFor(ctx.manifestPrinter);
        const auto row = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                                      {number});
        if (!row) return NoteReprintResult::NotFound;
        // The server's clock decides, so a wrong date on the PC does not open or close the reprint
        // window.
        const QDateTime now = db::serverNow(ctx.main);
        // daysTo counts from the booking to today. Booked on the 5th, the app version passes on
        // the 6th (1 day) and is refused on the 7th (2 days); the branch passes on the 5th alone.
        const QDate booked = db::toDate(row->value(QStringLiteral("BookingDate")));
        // The branch screen: the booking day only; the app screen's version: that day or the next.
        if (app ? booked.daysTo(now.date()) > 1 : booked != now.date()) {
            ui::showMessage(kWindowText);
            return NoteReprintResult::OutsideWindow;
        }
        // `app` was filled before the weighing mode was read above, so its own flag may be out of
        // date. The second copy takes the fresh one, which decides whether the note shows one
        // piece.
        AppNoteCopy copy;
        if (app) copy = {app->third, *weightFlag};
        for (const RtfSectionValues &s : counterBooking2Sections(*row, ctx.regionCode, ctx.workBranch, reprint, now,
                                                                 app ? &copy : nullptr))
            report.addSection(s.name, s.values);
        report.setPrinterName(printer);
        // Gives the report the text for a printer failure, so a false from print needs no further
        // message here.
        report.setFailureMessage(kNotePrinterErrorText, kNotePrinterErrorTitle);
        return report.print(1) ? NoteReprintResult::Printed : NoteReprintResult::Failed;
    } catch (const print::RtfError &e) {
        ui::showFailure(e.message(), ctx.companyName);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), ctx.companyName);
    }
    // Reached from both catch blocks, after their message was shown.
    return NoteReprintResult::Failed;
}

}  // namespace

NoteReprintResult reprintConsignNote(const WeighPrintContext &ctx, print::RtfReport &report, qint64 number, bool reprint)
{
    // The null flag pointer is allowed because reprintNote touches it only when an app copy is
    // given.
    return reprintNote(ctx, report, number, reprint, nullptr, nullptr);
}

NoteReprintResult reprintAppConsignNote(const WeighPrintContext &ctx, print::RtfReport &report, qint64 number, bool reprint,
                                        const QString &third, QString &weightFlag)
{
    // Takes the flag by value as it stands now; the pointer passed beside it is what lets
    // reprintNote update the caller's variable.
    const AppNoteCopy app{third, weightFlag};
    return reprintNote(ctx, report, number, reprint, &app, &weightFlag);
}

}  // namespace booking
