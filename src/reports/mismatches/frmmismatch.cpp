/*
 * Four mismatch screens share one declaration builder and one window class, told apart by the
 * kind. A View or a print turns the filter values into a scope with scopeOf, hands it to
 * readMismatch and tests the rows for emptiness; a print also binds the rows and scope into a
 * document. Declaration and window share one flag on the heap: the View's read writes it, and the
 * View button's handler reads it afterwards to empty the range boxes. The flag therefore has to
 * exist before the base screen is built. The filter names are the keys that join declaration,
 * scope and window, so a renamed filter must change in each.
 */
#include "reports/mismatches/frmmismatch.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace reports {

namespace {
// The kinds for which the window sets m_start and m_end. On the two date kinds both stay null, so
// the window's handlers ask this before they touch the boxes.
bool byRange(MismatchKind k) { return k == MismatchKind::InvoiceByRange || k == MismatchKind::ManifestByRange; }

// The number a range box holds: the digits at the start of its text, blanks skipped (a
// small z or a sign the box takes ends it); an empty box counts as 0.
qint64 leadingNumber(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // "12 34z5" gives 1234: the blank is skipped and the z ends the number. "-5" gives 0,
        // since the sign ends it before a digit was taken.
        if (c == QLatin1Char(' ')) continue;
        if (!c.isDigit()) break;
        digits += c;
    }
    // Eighteen digits fit a qint64 whatever they are, so the conversion cannot overflow; further
    // digits are cut from the right.
    return digits.left(18).toLongLong();
}

// The range boxes' key filter: the codes 38 to 47 and 58 to 121 are dropped (signs from
// "&" to "/", ":" to "@", the capitals, "[" to "`", the small letters a to y); every
// other code passes, the digits, the blank, "!" to "%" and "z" upward among them.
int rangeBoxChar(int code) { return (code >= 38 && code <= 47) || (code >= 58 && code <= 121) ? 0 : code; }

// The C locale keeps the month names English in headings and file names, whatever the system's
// language.
QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }

MismatchScope scopeOf(MismatchKind kind, const FilterValues &v)
{
    // Only the fields of the given kind are filled; the others keep the defaults of MismatchScope.
    MismatchScope s;
    s.region = session().gstrRegionCode;
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        s.bookFrom = v.from;
        s.bookTo = v.to;
        s.mfFrom = v.date(QStringLiteral("dtpMFFromDate"));
        s.mfTo = v.date(QStringLiteral("dtpMFToDate"));
        break;
    case MismatchKind::ManifestByDate:
        // This screen has one booking day, so both ends of the booking period are that day.
        s.bookFrom = s.bookTo = v.from;
        // The manifest From picker is called dtpMFFrom here and dtpMFFromDate on the invoice
        // screen; each lookup has to use the name its own declaration gave.
        s.mfFrom = v.date(QStringLiteral("dtpMFFrom"));
        s.mfTo = v.date(QStringLiteral("dtpMFToDate"));
        break;
    case MismatchKind::InvoiceByRange:
    case MismatchKind::ManifestByRange:
        // Read by the same function as the Excel heading and the Enter check, so all three agree
        // on the numbers meant.
        s.startNo = leadingNumber(v.text(QStringLiteral("txtStartNo")));
        s.endNo = leadingNumber(v.text(QStringLiteral("txtEndNo")));
        break;
    }
    return s;
}

Filter picker(FilterKind kind, const char *name, const char *caption, const char *labelName, bool stay = true)
{
    Filter f = makeFilter(kind, QString::fromLatin1(name), QString::fromLatin1(caption));
    f.labelName = QString::fromLatin1(labelName);
    f.dates.outsideMonth = OutsideMonth::MovedIn;
    f.dates.stayWhenMoved = stay;
    f.escape = Escape::Close;
    return f;
}

Filter numberBox(const char *name, const char *caption, const char *labelName)
{
    Filter f = makeFilter(FilterKind::Text, QString::fromLatin1(name), QString::fromLatin1(caption));
    f.labelName = QString::fromLatin1(labelName);
    // MismatchWindow::onEscape takes Escape in these boxes before the base screen does, as it must
    // empty both of them on the way to Exit.
    f.escape = Escape::Exit;
    return f;
}
}  // namespace

ReportDeclaration mismatchDeclaration(MismatchKind kind, const std::shared_ptr<bool> &emptyView)
{
    const bool invoice = kind == MismatchKind::InvoiceByDate || kind == MismatchKind::InvoiceByRange;
    ReportDeclaration d;
    d.objectName = QString::fromLatin1(kind == MismatchKind::InvoiceByDate     ? "frmInvoiceMismatch"
                                       : kind == MismatchKind::InvoiceByRange  ? "frmInvoiceMismatchConWise"
                                       : kind == MismatchKind::ManifestByDate  ? "frmManifestMismatch"
                                                                               : "frmManifestMisMatchConWise");
    // Set before the switch, because the empty messages of the date kinds copy d.title there.
    d.windowTitle = d.title = invoice ? QStringLiteral("Invoice Mismatch Report") : QStringLiteral("Manifest Mismatch Report");
    d.titleName = QStringLiteral("lblCaption");
    d.gridName = QStringLiteral("msgManifestMismatch");
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.pickersTakeServerDate = false;
    switch (kind) {
    case MismatchKind::InvoiceByDate: {
        Filter mfFrom = picker(FilterKind::Date, "dtpMFFromDate", "MF From Date", "lblFromDate", false);
        Filter mfTo = picker(FilterKind::Date, "dtpMFToDate", " MF To Date ", "lblTODate");
        // The booking pickers are read back as v.from and v.to, the manifest pickers by their
        // names.
        d.filters << mfFrom << mfTo << picker(FilterKind::FromDate, "dtpDate", "Booking F Date", "lblDate")
                  << picker(FilterKind::ToDate, "dtpToDate", "Booking To Date", "Label1");
        d.openDate = OpenDate::MonthDay;
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest in %1"), d.title, QStringLiteral("dtpDate")};
        d.emptyPrint = {QStringLiteral("There is No Manifest Mismatch in %1"), d.title, QStringLiteral("dtpDate")};
        d.flow.print.failure.focus = QStringLiteral("cmdExit");  // a failed print, as a finished one, ends on Exit
        d.excelFile = [](const FilterValues &) { return QStringLiteral("Invoice_Mismatch_Rpt"); };
        d.excelHeading = [](const FilterValues &v) {
            return std::pair{QStringLiteral("Invoice Mismatch Report - Booking From Date ") + day(v.from, "dd-MMM-yyyy")
                                 + QStringLiteral(" - ") + day(v.to, "dd-MM-yyyy"),
                             QStringLiteral("MF From Date ") + day(v.date(QStringLiteral("dtpMFFromDate")), "dd-MMM-yyyy")
                                 + QStringLiteral(" MF To Date ") + day(v.date(QStringLiteral("dtpMFToDate")), "dd-MMM-yyyy")};
        };
        break;
    }
    case MismatchKind::ManifestByDate: {
        Filter mfTo = picker(FilterKind::Date, "dtpMFToDate", "M.F To Date", "Label1");
        // A text refuses the dates, a null string accepts them. From 5 March to 4 March is
        // refused; the same day in both passes.
        mfTo.enterCheck = [](QSqlDatabase, const FilterValues &v) {
            return v.date(QStringLiteral("dtpMFFrom")) > v.date(QStringLiteral("dtpMFToDate"))
                       ? QStringLiteral("MF From Should not be Greater than MF To Date ")
                       : QString();
        };
        d.filters << picker(FilterKind::FromDate, "dtpDate", "Booking Date ", "lblDate")
                  << picker(FilterKind::Date, "dtpMFFrom", "M.F From Date", "Label2") << mfTo;
        d.openDate = OpenDate::MonthDay;
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest in %1"), d.title, QStringLiteral("dtpDate")};
        d.emptyPrint = {QStringLiteral("There is No Manifest Mismatch in %1"), d.title, QStringLiteral("dtpDate")};
        // For a booking day of 5 March 2024 the name is OMF_Mismatch_Rpt_05Mar24.
        d.excelFile = [](const FilterValues &v) { return QStringLiteral("OMF_Mismatch_Rpt_") + day(v.from, "ddMMMyy"); };
        d.excelHeading = [](const FilterValues &v) {
            return std::pair{QStringLiteral("Manifes Mismatch Report - Booking Date ") + day(v.from, "dd-MMM-yyyy"),
                             QStringLiteral("MF From Date ") + day(v.date(QStringLiteral("dtpMFFrom")), "dd-MMM-yyyy")
                                 + QStringLiteral(" MF To Date ") + day(v.date(QStringLiteral("dtpMFToDate")), "dd-MMM-yyyy")};
        };
        break;
    }
    case MismatchKind::InvoiceByRange:
    case MismatchKind::ManifestByRange: {
        d.filters << numberBox("txtStartNo", invoice ? "Cons. No. From" : "Consign. No. From", "lblStartConNo")
                  << numberBox("txtEndNo", "To", "lblEndConNo");
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest"), {}, QStringLiteral("txtStartNo")};
        const QString file = invoice ? QStringLiteral("Invoice_Mismatch_Rpt_ConNoWise") : QStringLiteral("OMF_Mismatch_Rpt_ConNoWise");
        // The name is captured by value, since the function outlives this call.
        d.excelFile = [file](const FilterValues &) { return file; };
        d.excelHeading = [invoice](const FilterValues &v) {
            // The heading shows the numbers as the query takes them, not as typed: an empty box
            // appears as 0, "12 34" as 1234.
            const QString s = QString::number(leadingNumber(v.text(QStringLiteral("txtStartNo"))));
            const QString e = QString::number(leadingNumber(v.text(QStringLiteral("txtEndNo"))));
            return invoice ? std::pair{QStringLiteral("Invoice Mismatch Report - Consignment No. Wise "),
                                       QStringLiteral("From Consignment No. ") + s + QStringLiteral(" To Consignment No, ") + e}
                           : std::pair{QStringLiteral("Manifes Mismatch Report - Consignment No. Wise "),
                                       QStringLiteral("From Consignment No. ") + s + QStringLiteral(" To Consignment No. ") + e};
        };
        break;
    }
    }
    d.definition = mismatchDefinition(kind);
    d.read = [kind, emptyView](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readMismatch(cn, kind, scopeOf(kind, v));
        r.empty = r.grid.rows.isEmpty();
        // Written by each View, so one that finds rows also lowers the flag. Prints leave it
        // alone, and a declaration made without a window has a null pointer here.
        if (emptyView) *emptyView = r.empty;
        return r;
    };
    d.readPrint = [kind](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        const MismatchScope scope = scopeOf(kind, v);
        // A print reads the rows anew with the last argument set, rather than taking the grid the
        // View left.
        r.grid = readMismatch(cn, kind, scope, true);
        r.empty = r.grid.rows.isEmpty();
        // The manifest range's print that finds nothing goes to Exit, untold.
        if (r.empty && kind == MismatchKind::ManifestByRange) {
            r.emptyUntold = true;
            r.untoldFocus = QStringLiteral("cmdExit");
        }
        // The document is built later, once the print context is known. Kind, scope and rows are
        // captured by value because the locals of this read are gone by then.
        r.document = [kind, scope, rows = r.grid](const PrintContext &c) {
            return mismatchDocument({kind, c.style, c.company, c.city, c.workBranchName, scope, c.printedAt, rows});
        };
        return r;
    };
    // The names differ in case between the kinds, and Qt compares object names with case. The
    // manifest date kind has an empty name.
    d.progressName = byRange(kind)                         ? QStringLiteral("PrgBar")
                     : kind == MismatchKind::InvoiceByDate ? QStringLiteral("prgBar")
                                                           : QString();
    d.excelEmpty = true;
    d.flow.preview.start = PreviewStart::Resets;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

// Makes the flag first and passes it on, as the base constructor's argument already needs it.
MismatchWindow::MismatchWindow(MismatchKind kind, QWidget *parent)
    : MismatchWindow(kind, std::make_shared<bool>(false), parent)
{
}

// The base is built before the members, so the declaration has taken its share of the pointer by
// the time it is moved into m_emptyView.
MismatchWindow::MismatchWindow(MismatchKind kind, std::shared_ptr<bool> emptyView, QWidget *parent)
    : ReportScreen(parent, mismatchDeclaration(kind, emptyView)), m_kind(kind), m_emptyView(std::move(emptyView))
{
    cmdView = cmdPreview;
    // The booking To date opens on today, the booking From date on today's day of the open month.
    if (kind == MismatchKind::InvoiceByDate) dtpToDate->setDate(appclock::today());
    // Tab leads from Print to Exit, and Excel comes last (the invoice date screen keeps
    // its buttons' row order).
    if (kind != MismatchKind::InvoiceByDate) {
        setTabOrder(cmdPrint, cmdExit);
        setTabOrder(cmdExit, cmdExcel);
    }
    // The rest concerns the number boxes; returning here leaves them null on the date kinds.
    if (!byRange(kind)) return;
    m_start = qobject_cast<QLineEdit *>(filterControl(QStringLiteral("txtStartNo")));
    m_end = qobject_cast<QLineEdit *>(filterControl(QStringLiteral("txtEndNo")));
    // Both lengths stay below the 18 digits leadingNumber keeps, so no number that fits a box is
    // cut.
    const int length = kind == MismatchKind::InvoiceByRange ? 14 : 10;
    for (QLineEdit *box : {m_start, m_end}) {
        box->setMaxLength(length);
        ui::KeyRouter::install(box)->setCharRule(rangeBoxChar);
    }
    // A View that finds nothing has told so (its focus on the first box): both boxes are
    // emptied.
    connect(cmdPreview, &QPushButton::clicked, this, [this] {
        // The flag speaks of this click only if the View's read has already run. Qt calls slots in
        // the order they were connected, so this connection must come after the base screen's own.
        if (!*m_emptyView) return;
        *m_emptyView = false;
        clearRange();
    });
}

void MismatchWindow::clearRange()
{
    // Needs both boxes, so it may be called for the range kinds alone; each caller has made sure
    // of that.
    m_start->clear();
    m_end->clear();
}

bool MismatchWindow::onEnter(QWidget *control)
{
    if (!byRange(m_kind)) return ReportScreen::onEnter(control);
    if (control == m_start) {
        // An empty first box keeps the focus, and the key still counts as handled, so the base
        // screen does not move on either.
        if (!m_start->text().isEmpty()) m_end->setFocus();
        return true;
    }
    if (control == m_end) {
        // Compared as numbers, with an empty box as 0: 5 with an empty end is refused, while two
        // empty boxes or two equal numbers go on to View.
        if (leadingNumber(m_start->text()) > leadingNumber(m_end->text())) {
            ui::showMessage(QStringLiteral("Pls. Enter Correct No."), {}, ui::Icon::Information, ui::Buttons::Ok, this);
            m_end->clear();
            m_end->setFocus();
        } else {
            cmdView->setFocus();
        }
        return true;
    }
    if (control == msgReportPreview) {
        (m_kind == MismatchKind::InvoiceByRange ? cmdExit : cmdPrint)->setFocus();
        return true;
    }
    return ReportScreen::onEnter(control);
}

bool MismatchWindow::onEscape(QWidget *control)
{
    if (!byRange(m_kind)) return ReportScreen::onEscape(control);
    if (control == m_start || control == m_end) {
        // Both boxes are emptied whichever had the focus, so half a range is never left behind.
        clearRange();
        cmdExit->setFocus();
        return true;
    }
    if (control == msgReportPreview) {
        msgReportPreview->hide();
        // Leaving the list keeps the range on the invoice screen, while the manifest screen
        // empties it and starts again at the first box.
        if (m_kind == MismatchKind::InvoiceByRange) {
            cmdExit->setFocus();
        } else {
            clearRange();
            m_start->setFocus();
        }
        return true;
    }
    return ReportScreen::onEscape(control);
}

}  // namespace reports
