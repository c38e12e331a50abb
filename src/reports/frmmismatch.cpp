/*
 * Builds one of four mismatch screens from a single declaration chosen by MismatchKind, two over
 * dates and two over consignment number ranges. The switch in mismatchDeclaration sets the pickers
 * or number boxes with their notices and Excel headings, and the read lambdas turn the values
 * typed there into a MismatchScope through scopeOf, which readMismatch then takes. The filters are
 * found again by object name, so a name given to picker or numberBox must be the same in scopeOf,
 * the checks and the headings.
 */
#include "reports/frmmismatch.h"

#include "session/session.h"

#include <QDateEdit>
#include <QLocale>

namespace reports {

namespace {
// The C locale keeps month names in English whatever the system language: 5 March 2024 with
// ddMMMyy gives 05Mar24.
QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }

// Besides the region, fills just the fields the kind uses, the dates or the numbers, and leaves
// the others at their defaults. The region comes from the session at each call, so a read takes
// the region current at that moment.
MismatchScope scopeOf(MismatchKind kind, const FilterValues &v)
{
    MismatchScope s;
    s.region = session().gstrRegionCode;
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        s.bookFrom = v.from;
        s.bookTo = v.to;
        // On the invoice screen both manifest picker names end in Date, while the manifest
        // screen's From picker is dtpMFFrom; mixing them up would look for a picker the screen has
        // not declared.
        s.mfFrom = v.date(QStringLiteral("dtpMFFromDate"));
        s.mfTo = v.date(QStringLiteral("dtpMFToDate"));
        break;
    case MismatchKind::ManifestByDate:
        // This screen has a single booking day, so it serves as both ends of the range.
        s.bookFrom = s.bookTo = v.from;
        s.mfFrom = v.date(QStringLiteral("dtpMFFrom"));
        s.mfTo = v.date(QStringLiteral("dtpMFToDate"));
        break;
    case MismatchKind::InvoiceByRange:
    case MismatchKind::ManifestByRange:
        // toLongLong gives 0, not an error, for an empty box or a number too long for 64 bits.
        s.startNo = v.text(QStringLiteral("txtStartNo")).toLongLong();
        s.endNo = v.text(QStringLiteral("txtEndNo")).toLongLong();
        break;
    }
    return s;
}

Filter picker(FilterKind kind, const char *name, const char *caption, bool stay = true)
{
    Filter f = makeFilter(kind, QString::fromLatin1(name), QString::fromLatin1(caption));
    f.dates.intoMonth = true;
    f.dates.stayWhenMoved = stay;
    f.escape = Escape::Close;
    return f;
}

Filter numberBox(const char *name, const char *caption)
{
    Filter f = makeFilter(FilterKind::Text, QString::fromLatin1(name), QString::fromLatin1(caption));
    f.rule = TextRule::Digits;
    f.required = {When::Always, When::Never};
    f.escape = Escape::Exit;
    return f;
}
}  // namespace

ReportDeclaration mismatchDeclaration(MismatchKind kind)
{
    const bool invoice = kind == MismatchKind::InvoiceByDate || kind == MismatchKind::InvoiceByRange;
    ReportDeclaration d;
    d.objectName = QString::fromLatin1(kind == MismatchKind::InvoiceByDate     ? "frmInvoiceMismatch"
                                       : kind == MismatchKind::InvoiceByRange  ? "frmInvoiceMismatchConWise"
                                       : kind == MismatchKind::ManifestByDate  ? "frmManifestMismatch"
                                                                               : "frmManifestMisMatchConWise");
    // The date screens' notices below copy d.title, so it has to be set before the switch.
    d.windowTitle = d.title = invoice ? QStringLiteral("Invoice Mismatch Report") : QStringLiteral("Manifest Mismatch Report");
    d.titleName = QStringLiteral("lblCaption");
    d.gridName = QStringLiteral("msgManifestMismatch");
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.pickersTakeServerDate = false;
    switch (kind) {
    case MismatchKind::InvoiceByDate: {
        Filter mfFrom = picker(FilterKind::Date, "dtpMFFromDate", "MF From Date", false);
        Filter mfTo = picker(FilterKind::Date, "dtpMFToDate", " MF To Date ");
        // The FromDate and ToDate kinds are read back as v.from and v.to, the plain Date kinds by
        // name through v.date.
        d.filters << mfFrom << mfTo << picker(FilterKind::FromDate, "dtpDate", "Booking F Date")
                  << picker(FilterKind::ToDate, "dtpToDate", "Booking To Date");
        d.openDate = OpenDate::MonthDay;
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest in %1"), d.title, QStringLiteral("dtpDate")};
        d.emptyPrint = {QStringLiteral("There is No Manifest Mismatch in %1"), d.title, QStringLiteral("dtpDate")};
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
        Filter mfTo = picker(FilterKind::Date, "dtpMFToDate", "M.F To Date");
        // Equal dates pass; it takes a From date later than the To date to give the message.
        mfTo.enterCheck = [](QSqlDatabase, const FilterValues &v) {
            return v.date(QStringLiteral("dtpMFFrom")) > v.date(QStringLiteral("dtpMFToDate"))
                       ? QStringLiteral("MF From Should not be Greater than MF To Date ")
                       : QString();
        };
        d.filters << picker(FilterKind::FromDate, "dtpDate", "Booking Date ") << picker(FilterKind::Date, "dtpMFFrom", "M.F From Date")
                  << mfTo;
        d.openDate = OpenDate::MonthDay;
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest in %1"), d.title, QStringLiteral("dtpDate")};
        d.emptyPrint = {QStringLiteral("There is No Manifest Mismatch in %1"), d.title, QStringLiteral("dtpDate")};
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
        Filter end = numberBox("txtEndNo", "To");
        // Compared as numbers, since as text 9 would come after 10 and a range from 9 to 10 would
        // be refused.
        end.enterCheck = [](QSqlDatabase, const FilterValues &v) {
            return v.text(QStringLiteral("txtStartNo")).toLongLong() > v.text(QStringLiteral("txtEndNo")).toLongLong()
                       ? QStringLiteral("Pls. Enter Correct No.")
                       : QString();
        };
        d.filters << numberBox("txtStartNo", invoice ? "Cons. No. From" : "Consign. No. From") << end;
        d.emptyPreview = {QStringLiteral("There is No Mismatch Manifest"), {}, QStringLiteral("txtStartNo")};
        const QString file = invoice ? QStringLiteral("Invoice_Mismatch_Rpt_ConNoWise") : QStringLiteral("OMF_Mismatch_Rpt_ConNoWise");
        // Captured by value, because the lambda leaves with the declaration and runs after this
        // function has returned.
        d.excelFile = [file](const FilterValues &) { return file; };
        d.excelHeading = [invoice](const FilterValues &v) {
            // Through a number and back, so leading zeros are dropped: 00123 is shown as 123.
            const QString s = QString::number(v.text(QStringLiteral("txtStartNo")).toLongLong());
            const QString e = QString::number(v.text(QStringLiteral("txtEndNo")).toLongLong());
            return invoice ? std::pair{QStringLiteral("Invoice Mismatch Report - Consignment No. Wise "),
                                       QStringLiteral("From Consignment No. ") + s + QStringLiteral(" To Consignment No, ") + e}
                           : std::pair{QStringLiteral("Manifes Mismatch Report - Consignment No. Wise "),
                                       QStringLiteral("From Consignment No. ") + s + QStringLiteral(" To Consignment No. ") + e};
        };
        break;
    }
    }
    d.definition = mismatchDefinition(kind);
    d.read = [kind](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readMismatch(cn, kind, scopeOf(kind, v));
        r.empty = r.grid.rows.isEmpty();
        return r;
    };
    d.readPrint = [kind](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // The scope is taken once, and the document keeps its own copies of it and of the rows, so
        // the printed heading and lines belong to the same read even if the pickers change before
        // it is laid out.
        const MismatchScope scope = scopeOf(kind, v);
        r.grid = readMismatch(cn, kind, scope, true);
        r.empty = r.grid.rows.isEmpty();
        r.document = [kind, scope, rows = r.grid](const PrintContext &c) {
            return mismatchDocument({kind, c.style, c.company, c.city, c.workBranchName, scope, c.printedAt, rows});
        };
        return r;
    };
    d.excelEmpty = true;
    d.printThenExit = true;
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

// The base is built before m_kind, so the declaration is made from the parameter kind.
MismatchWindow::MismatchWindow(MismatchKind kind, QWidget *parent)
    : ReportScreen(parent, mismatchDeclaration(kind)), m_kind(kind)
{
    // The base has already built the button from the declaration, so this is a second name for it
    // and not another button.
    cmdView = cmdPreview;
    // The booking To date opens on today, the booking From date on today's day of the open month.
    if (kind == MismatchKind::InvoiceByDate) dtpToDate->setDate(QDate::currentDate());
}

}  // namespace reports
