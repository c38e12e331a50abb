/*
 * Describes the bulk statement screens as data: bulkStatementDeclaration fills a ReportDeclaration
 * with filters, grid, print, reprint and Excel settings, and its callbacks do the reading later.
 * The party list, the grid and the print run all turn the screen's values into a BulkFilter
 * through bulkFilterOf, so the three work from the same range. BulkKind picks between the account
 * party and the cash sender, and the callbacks that need it hold it by value because they outlive
 * the call. The cash kind also carries a GST number from the printed document back into the
 * bookings.
 */
#include "reports/bulk/frmbulkstatement.h"

#include "booking/save/notice.h"
#include "session/session.h"

#include <memory>

namespace reports {

namespace {
// These names serve both as control names and as keys into FilterValues. The value stored under
// the range is itself the name of the chosen option, which is why it is compared with kByNumber.
const QString kRange = QStringLiteral("fraRange");
const QString kByNumber = QStringLiteral("optConNo");
const QString kByDate = QStringLiteral("optDate");
const QString kParty = QStringLiteral("cboPartyName");
const QString kAmount = QStringLiteral("chkAmount");
const QString kFromNo = QStringLiteral("txtFromCNo");
const QString kToNo = QStringLiteral("txtToCNo");
const QString kNotFound = QStringLiteral("Records Not Found ");
const QString kNotFoundTitle = QStringLiteral("Quimbly");

// An invalid date comes out as empty text. With "dd-MMM", the fifth of March gives 05-Mar.
QString day(const QDate &d, const char *format) { return d.toString(QLatin1String(format)); }
}  // namespace

// The session is read at each call, so the user category and head office flag are those of the
// moment of reading, not of the moment the declaration was built.
BulkFilter bulkFilterOf(BulkKind kind, const FilterValues &v)
{
    BulkFilter f;
    f.kind = kind;
    f.byNumber = v.text(kRange) == kByNumber;
    // Empty or non-numeric text becomes 0 here. Twelve digits, such as 999999999999, do not fit 32
    // bits, hence the 64-bit conversion.
    f.fromNo = v.text(kFromNo).toLongLong();
    f.toNo = v.text(kToNo).toLongLong();
    f.from = v.from;
    f.to = v.to;
    // One list choice yields two values: the text shown, and the key that fillEntries paired with
    // it.
    f.entry = v.text(kParty);
    f.key = v.key(kParty);
    f.administrator = booking::isAdministrator(session().gstrUserCategory);
    // A tick box reaches the filter values as text: not empty counts as ticked.
    f.amountTicked = !v.text(kAmount).isEmpty();
    f.headOffice = session().gblnHeadOffice;
    return f;
}

ReportDeclaration bulkStatementDeclaration(BulkKind kind)
{
    const bool cash = kind == BulkKind::CashSender;
    ReportDeclaration d;
    d.objectName = cash ? QStringLiteral("frmBulkPrint_Cash") : QStringLiteral("frmBulkPrint");
    d.windowTitle = QStringLiteral("Bulk Booking - Consignment Details Report.");
    d.title = cash ? QStringLiteral("Bulk Print Cash Booking") : QStringLiteral("Bulk Print");
    d.gridName = QStringLiteral("msgBulk");
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.openDate = OpenDate::Today;
    d.pickersTakeServerDate = false;

    Filter range = makeFilter(FilterKind::Options, kRange, QString());
    range.options = {{QStringLiteral("&Consign. No. "), kByNumber}, {QStringLiteral("&Date Wise"), kByDate}};
    // Index -1 points at neither of the two options, so no range is chosen beforehand.
    range.checked = -1;
    range.escape = Escape::Exit;
    range.optionEmpties = {{kByNumber, {kFromNo, kToNo}}};  // Enter on the number option empties both boxes
    Filter fromNo = makeFilter(FilterKind::Text, kFromNo, QStringLiteral("Con No."));
    fromNo.rule = TextRule::Digits;
    // Twelve digits stay well within qint64, so the toLongLong calls on these boxes cannot
    // overflow.
    fromNo.maxLength = 12;
    fromNo.required = {When::Always, When::Never};
    fromNo.onlyWhen = {kRange, kByNumber};
    fromNo.escape = Escape::Exit;
    fromNo.backKey = Qt::Key_Up;
    fromNo.backTo = kRange;
    // Copied once fromNo is complete, so the caption, digit rule, length and range condition carry
    // over. A setting added to fromNo below this line would not reach the second box.
    Filter toNo = fromNo;
    toNo.name = kToNo;
    toNo.backTo = kFromNo;
    // A last number below the first: Enter does nothing.
    toNo.goesOn = [](const FilterValues &v) { return v.text(kToNo).toLongLong() >= v.text(kFromNo).toLongLong(); };
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From Date"));
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.dates.stayWhenMoved = true;
    from.onlyWhen = {kRange, kByDate};
    from.escape = Escape::Exit;
    // The month handling and the date-wise condition come along with the copy; just the kind, name
    // and caption are replaced.
    Filter to = from;
    to.kind = FilterKind::ToDate;
    to.name = QStringLiteral("dtpToDate");
    to.caption = QStringLiteral("To Date");
    Filter party = makeFilter(FilterKind::List, kParty, QStringLiteral("Party Name"));
    // The list is read with the same filter as the grid, so it follows the range now on the
    // screen. The second half of each pair comes back later as BulkFilter::key.
    party.fillEntries = [kind](QSqlDatabase cn, const FilterValues &v) {
        QList<std::pair<QString, QString>> entries;
        for (const BulkListEntry &e : bulkList(cn, bulkFilterOf(kind, v))) entries.append({e.text, e.key});
        return entries;
    };
    party.emptyTextOf = [](const FilterValues &v) {
        return v.text(kRange) == kByNumber ? QStringLiteral("There is No Booking Details")
                                           : QStringLiteral("There is No Booking Details in this Date");
    };
    party.selectFirst = When::Always;
    party.required = {When::Always, When::Always};
    party.escape = Escape::Exit;
    Filter amount = makeFilter(FilterKind::Check, kAmount, QStringLiteral("&Amount"));
    amount.escape = Escape::Exit;
    d.filters = {range, fromNo, toNo, from, to, party, amount};

    // At this point the kind alone is known. Each read returns its own definition built from the
    // full filter, so the columns can follow the values chosen by then.
    d.definition = bulkGridDefinition(BulkFilter{kind});
    d.read = [kind](QSqlDatabase cn, const FilterValues &v) {
        const BulkFilter f = bulkFilterOf(kind, v);
        ReportResult r;
        r.grid = readBulkGrid(cn, f);
        r.definition = bulkGridDefinition(f);
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    // Print and RePrint page by the party's (sender's) bookings of the whole month; the
    // statement itself is the range's. A range without rows prints nothing, untold.
    d.readPrint = [kind](QSqlDatabase cn, const FilterValues &v) {
        const BulkFilter f = bulkFilterOf(kind, v);
        ReportResult r;
        const qint64 month = bulkMonthCount(cn, f);
        r.empty = month == 0;
        r.pages = bulkPageCount(month, kind);
        // Leaving here with the empty flag set spares the statement read when the month has no
        // bookings.
        if (r.empty) return r;
        const QList<BulkRow> rows = readBulkStatement(cn, f);
        // The empty flag stays false and no document is set, which is how a range without rows
        // differs from a month without bookings.
        if (rows.isEmpty()) return r;
        // The cash sender's statement party and its GST number, looked up at each print run.
        const auto party = std::make_shared<CashParty>();
        r.document = [cn, f, rows, party, pages = r.pages](const PrintContext &c) {
            const Session &s = session();
            BulkPrint p{c.style, c.company, c.city, f.kind == BulkKind::CashSender ? s.gstrCompanyPhone : s.gstrBranchPhone,
                        s.gstrCompanyGstId, c.printedAt, f, rows};
            // A first page of 0 or less asks for the whole statement. With 7 pages, a first page
            // of 0 prints 1 to 7, while 3 and 5 print just 3 to 5.
            p.firstPage = c.firstPage > 0 ? c.firstPage : 1;
            p.lastPage = c.firstPage > 0 ? c.lastPage : pages;
            if (f.kind == BulkKind::CashSender) {
                *party = cashPartyOf(cn, f.key);
                p.recipientGst = party->gst;
            }
            return bulkStatementDocument(p);
        };
        // Each booking printed takes the GST number right after its line, as it prints.
        if (kind == BulkKind::CashSender)
            r.afterLine = [cn, rows, party](int row) { writeRecipientGst(cn, *party, rows.at(row - 1)); };
        return r;
    };
    d.flow.failure.underCompany = true;  // a failure while printing is told under the firm's name
    d.emptyPreview = {QStringLiteral("There is No Transactions in this Party"), QStringLiteral("Party Statement"), QStringLiteral("cmdScreen")};
    d.emptyPrint = {kNotFound, kNotFoundTitle, QStringLiteral("cmdExit")};
    d.flow.emptyRead = EmptyRead::Hides;
    // Print and RePrint wait for Enter on the grid; Print then disables itself and ends on Exit.
    d.flow.print.enabled = PrintEnabled::ByGridEachPrint;
    d.flow.print.end = PrintEnd::Exit;
    d.flow.grid.esc = GridEsc::ToExit;
    d.paperForm = QStringLiteral("ZVN3");
    // Takes the title set above, so the title must be assigned before this line.
    d.documentName = d.title;
    d.flow.print.failure.text = QStringLiteral("Printer Not Connected. Please Check Your Printer and Then Try!");
    d.flow.print.failure.title = QStringLiteral("Printer Error");
    d.flow.print.failure.icon = ui::Icon::Information;
    PageRange pages;
    pages.caption = QStringLiteral("&RePrint");
    pages.frameName = QStringLiteral("fraReprint");
    pages.startName = QStringLiteral("txtStartPageNo");
    pages.endName = QStringLiteral("txtEndPageNo");
    pages.printName = QStringLiteral("cmdFraReprint");
    pages.printCaption = QStringLiteral("Pr&int");
    pages.cancelCaption = QStringLiteral("Ca&ncel");  // "&Cancel" would share Alt+C with "&Consign. No. "
    pages.frameTitle = QStringLiteral("Reprint");
    pages.startCaption = QStringLiteral("Start Page No");
    pages.endCaption = QStringLiteral("End Page No");
    pages.boxes = PageRange::Boxes::Statement;
    pages.texts = {{}, QStringLiteral("Starting Page Cannot be  Greater Than  Total Pages"),
                   QStringLiteral("Ending Page No. Can't be Lessthan the Starting Page No."),
                   QStringLiteral("End Page No Can't Exceeds the Total No. Of Pages.")};
    // The company name is fixed when the declaration is built, unlike the session values in
    // bulkFilterOf, which are read afresh.
    pages.title = session().gstrCompanyName;
    pages.empty = {kNotFound, kNotFoundTitle, QStringLiteral("cmdExit")};
    pages.failure.text = QStringLiteral("Printer Not Connected. Please Check Your Printer and Try Again!");
    pages.failure.title = QStringLiteral("Printer Error");
    pages.failure.icon = ui::Icon::Information;
    pages.failure.focus = QStringLiteral("cmdExit");
    // The declaration receives its own copy, so later changes to pages would not reach it. The
    // local one is still used below for the control names in the tab order.
    d.pageRange = pages;
    // Tab runs the range, the party (sender), Screen, Print and Exit, then the grid, RePrint,
    // the reprint frame, Amount and Excel; the Enter road is the way through the fields.
    d.tabOrder = {kByNumber, kByDate, kFromNo, kToNo, QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), kParty,
                  d.previewName, QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"), d.gridName, pages.name,
                  pages.startName, pages.endName, pages.printName, pages.cancelName, kAmount, QStringLiteral("cmdExcel")};
    if (cash) {
        d.excelWhen = When::HeadOffice;
        d.flow.excel = ExcelShown::ByPreview;  // hidden at open; a Screen with rows shows it (head office)
        // Numbers 100 to 250 give Bulk_Print_Cash_100_250; the first to the last of March gives
        // Bulk_Print_Cash_01-Mar_31-Mar.
        d.excelFile = [](const FilterValues &v) {
            if (v.text(kRange) == kByNumber) return QStringLiteral("Bulk_Print_Cash_") + v.text(kFromNo) + QLatin1Char('_') + v.text(kToNo);
            return QStringLiteral("Bulk_Print_Cash_") + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
        };
        // The pair holds the report heading first and the line describing the range second, both
        // worded by the chosen option.
        d.excelHeading = [](const FilterValues &v) {
            if (v.text(kRange) == kByNumber)
                return std::pair{QStringLiteral("Bulk Booking Cash ConNo wise Report"),
                                 QStringLiteral("From Con No: ") + v.text(kFromNo) + QStringLiteral(" To Con No: ") + v.text(kToNo)};
            return std::pair{QStringLiteral("Bulk Booking Cash Report"),
                             QStringLiteral("From Date ") + day(v.from, "dd-MMM-yy") + QStringLiteral(" - To Date ") + day(v.to, "dd-MMM-yy")};
        };
    } else {
        // The party's code, cut from the list text, ends the name, so exports of different parties
        // over the same dates stay apart.
        d.excelFile = [](const FilterValues &v) {
            return QStringLiteral("Bulk_Print_") + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM") + QLatin1Char('_')
                   + bulkPartyCodeOf(v.text(kParty));
        };
        d.excelHeading = [](const FilterValues &v) {
            return std::pair{QStringLiteral("Bulk Booking Report - ") + bulkPartyNameOf(v.text(kParty)),
                             QStringLiteral("From Date ") + day(v.from, "dd-MMM-yy") + QStringLiteral(" - To Date ") + day(v.to, "dd-MMM-yy")};
        };
        d.excelEmpty = true;
    }
    return d;
}

}  // namespace reports
