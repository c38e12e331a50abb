#include "reports/manifests/frmoutmfreport.h"

#include "data/database.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace reports {

namespace {
const QString kDest = QStringLiteral("cboDest");
const QString kStartPageText = QStringLiteral("Enter Correct Start Page No.");
const QString kEndPageText = QStringLiteral("Enter Correct End Page No.");

// The day and the destination list (filled on Enter, nothing chosen: every destination),
// Show into the grid "msgHOTC", Print on ZVN3; Esc only moves the focus (the grid's to Exit).
ReportDeclaration detailsScreen(const QString &objectName, const QString &windowTitle, const QString &title)
{
    ReportDeclaration d = dayScreen(objectName, title, QStringLiteral("M.F. Date"), QStringLiteral("msgHOTC"), OpenDate::Today);
    d.windowTitle = windowTitle;
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.filters[0].escape = Escape::Exit;
    d.filters[0].labelName = QStringLiteral("lblDate");
    Filter dest = makeFilter(FilterKind::List, kDest, QStringLiteral("Destn"));
    dest.labelName = QStringLiteral("lblDest");
    dest.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, outMFDestinationsQuery(v.from)); };
    dest.emptyText = QStringLiteral("There is No Manifest Entries in %1");
    dest.escape = Escape::Exit;
    dest.backKey = Qt::Key_Up;
    dest.backTo = QStringLiteral("dtpDate");
    dest.backOnFirst = true;
    d.filters << dest;
    d.definition = outMFDefinition();
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.flow = ScreenFlow::gridToPrint();
    d.flow.escapeNeverCloses = true;
    d.paperForm = QStringLiteral("ZVN3");
    d.commands << Command{QStringLiteral("&Reprint"), QStringLiteral("cmdReprint"),
                          [](ReportScreen &s) { static_cast<OutMFReportWindow &>(s).cmdReprint_Click(); }};
    return d;
}

OutMFFilter filterOf(const FilterValues &v) { return {v.from, v.text(kDest)}; }

ReportResult detailsResult(ReportData rows, const QDate &day, bool byDestination, QHash<QString, QString> cities = {})
{
    ReportResult r;
    r.empty = rows.rowCount() == 0;
    r.grid = rows;
    r.document = [rows = std::move(rows), day, byDestination, cities = std::move(cities)](const PrintContext &c) {
        return outMFDocument({c.style, c.company, c.city, day, c.printedAt, rows, byDestination, cities});
    };
    return r;
}

// The numeric value at the start of a box's text (0 when it begins with none).
qint64 leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+"));
    return number.match(text).captured().trimmed().toLongLong();
}
}  // namespace

ReportDeclaration outMFReportDeclaration()
{
    const QString title = QStringLiteral("Outgoing Manifest Details Report.");
    ReportDeclaration d = detailsScreen(QStringLiteral("frmOutMFReport"), title, title);
    d.read = [](QSqlDatabase cn, const FilterValues &v) { return detailsResult(readOutMF(cn, filterOf(v)), v.from, false); };
    return d;
}

ReportDeclaration outMFDestDeclaration()
{
    ReportDeclaration d = detailsScreen(QStringLiteral("frmOutMFDestRpt"), QStringLiteral("Outgoing Manifest Details Report - Destination Wise"),
                                        QStringLiteral("Outgoing Manifest Details Report - Destination Wise."));
    d.read = [](QSqlDatabase cn, const FilterValues &v) { return detailsResult(readOutMF(cn, filterOf(v)), v.from, false); };
    // The print names each destination's city: the rows and the cities from one state.
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        ReportData rows = readOutMF(cn, filterOf(v));
        return detailsResult(std::move(rows), v.from, true, cityNames(cn, v.from));
    };
    return d;
}

OutMFReportWindow::OutMFReportWindow(QWidget *parent, ReportDeclaration declaration, bool byDestination)
    : ReportScreen(parent, std::move(declaration)), m_byDestination(byDestination)
{
    dtpDate = dtpFromDate;
    cboDest = list(kDest);
    cmdScreen = cmdPreview;
    cmdReprint = commandButton(QStringLiteral("cmdReprint"));
    makeReprintFrame();
}

void OutMFReportWindow::makeReprintFrame()
{
    fraReprint = new QFrame(this);
    fraReprint->setObjectName(QStringLiteral("fraReprint"));
    fraReprint->setFrameShape(QFrame::Box);
    auto *row = new QHBoxLayout(fraReprint);
    const auto label = [&](const QString &caption, const QString &name, QWidget *buddy) {
        auto *l = new QLabel(caption, fraReprint);
        l->setObjectName(name);
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy);
    };
    if (m_byDestination) {
        cboDestination = makeList(QStringLiteral("cboDestination"), false);
        cboDestination->setParent(fraReprint);
        label(QStringLiteral("Destination."), QStringLiteral("lblDestination"), cboDestination);
    }
    txtSNo = new QLineEdit(fraReprint);
    txtSNo->setObjectName(QStringLiteral("txtSNo"));
    txtENo = new QLineEdit(fraReprint);
    txtENo->setObjectName(QStringLiteral("txtENo"));
    for (QLineEdit *box : {txtSNo, txtENo}) {
        watch(box);
        box->setMaxLength(5);
    }
    label(QStringLiteral("Start Page No."), QStringLiteral("lblSNo"), txtSNo);
    label(QStringLiteral("End Page No."), QStringLiteral("lblENo"), txtENo);
    cmdPagePRint = makeButton(QStringLiteral("Pr&int"), QStringLiteral("cmdPagePRint"));
    cmdCancel = makeButton(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdPagePRint, cmdCancel}) {
        b->setParent(fraReprint);
        row->addWidget(b);
    }
    static_cast<QBoxLayout *>(layout())->insertWidget(3, fraReprint);
    fraReprint->hide();
    connect(cmdPagePRint, &QPushButton::clicked, this, &OutMFReportWindow::cmdPagePRint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        fraReprint->hide();
        cmdExit->setFocus();
    });
}

void OutMFReportWindow::cmdReprint_Click()
{
    const FilterValues v = values();
    if (m_byDestination) {
        // The frame's own list: the day's destinations, whatever Destn holds.
        const auto destinations = attempt([&] { return listValues(gcnMain(), outMFDestinationsQuery(v.from)); });
        if (!destinations) return;
        if (destinations->isEmpty()) {
            tell(QStringLiteral("There is No Manifest Entries in %1").arg(v.from.toString(QStringLiteral("dd-MMM-yyyy"))), dtpDate);
        } else {
            cboDestination->clear();
            cboDestination->addItems(*destinations);
            cboDestination->setCurrentIndex(-1);
        }
    }
    fraReprint->show();
    // The page count of the day's rows of Destn (every destination when none is chosen).
    ReportQuery count = outMFQuery(filterOf(v), db::dialect(gcnMain()));
    count.select = QStringLiteral("SELECT COUNT(ManifestNo) FROM Manifest");
    count.tail.clear();
    const auto rows = attempt([&] {
        const auto record = firstRow(gcnMain(), count);
        return record ? record->value(0).toInt() : 0;
    });
    m_pageCount = outMFRangePages(rows.value_or(0));
    txtSNo->clear();
    txtENo->clear();
    (m_byDestination ? static_cast<QWidget *>(cboDestination) : txtSNo)->setFocus();
}

void OutMFReportWindow::pageBoxEnter(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty()) return;
    const qint64 page = leadingNumber(box->text());
    if (box == txtSNo) {
        if (page > m_pageCount) {
            box->clear();
            return tell(kStartPageText, box);
        }
        txtENo->setText(QString::number(m_pageCount));
        return txtENo->setFocus();
    }
    if (page > m_pageCount) {
        box->setText(QString::number(m_pageCount));
        return tell(kEndPageText, box);
    }
    cmdPagePRint->setFocus();
}

void OutMFReportWindow::cmdPagePRint_Click()
{
    const QDate day = dtpDate->date();
    const int first = int(leadingNumber(txtSNo->text())), last = int(leadingNumber(txtENo->text()));
    if (first < 1) return tell(kStartPageText, txtSNo);
    // By destination the reprint is of one destination: Destn's, else the frame's (none
    // chosen there: the rows without a destination).
    const QString chosen = trimmed(cboDest);
    const QString destination = m_byDestination && chosen.isEmpty() ? trimmed(cboDestination) : chosen;
    const bool exact = m_byDestination && destination.isEmpty();
    QHash<QString, QString> cities;
    const auto rows = attempt([&] {
        db::Transaction snapshot(gcnMain(), db::Transaction::Kind::Snapshot);
        ReportQuery q = outMFQuery({day, destination}, db::dialect(gcnMain()));
        if (exact) q.conditions << Condition{QStringLiteral("Destination = ?"), QStringLiteral(""), true};
        if (m_byDestination) cities = cityNames(gcnMain(), day);
        return run(gcnMain(), outMFDefinition(), q);
    });
    if (!rows) return;
    if (rows->rowCount() == 0)
        return tell(QStringLiteral("There is no Record in %1").arg(day.toString(QStringLiteral("dd-MMM-yyyy"))), dtpDate,
                    QStringLiteral("Print"));
    const Session &s = session();
    const OutMFPrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, day, {}, *rows, m_byDestination, cities};
    printDocument(outMFDocument(p, first, last), QStringLiteral("ZVN3"), title());
}

bool OutMFReportWindow::onEnter(QWidget *control)
{
    if (control == txtSNo || control == txtENo) {
        pageBoxEnter(static_cast<QLineEdit *>(control));
        return true;
    }
    if (cboDestination && control == cboDestination) {
        txtSNo->setFocus();
        return true;
    }
    return ReportScreen::onEnter(control);
}

bool OutMFReportWindow::onEscape(QWidget *control)
{
    if (control == txtSNo || control == txtENo) {
        cmdCancel->setFocus();
        return true;
    }
    return ReportScreen::onEscape(control);
}

}  // namespace reports
