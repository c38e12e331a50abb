#include "manifest/scan/scannermanifestwindow.h"

#include "common/controls.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "devices/scaleweight.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/scan/manifestreview.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace manifest {

namespace {

const QString kManifest = QStringLiteral("Manifest");
const QString kScannerTitle = QStringLiteral("Scanner Manifest");

// Destination and Manifest By: apostrophes and digits are dropped, letters go to upper case.
int headerKey(int key)
{
    const QChar c{char16_t(key)};
    if (c == QLatin1Char('\'') || c.isDigit()) return 0;
    return c.toUpper().unicode();
}

int upperKey(int key) { return QChar(char16_t(key)).toUpper().unicode(); }

// The manual documents' destination: digits are dropped, every other key goes to upper case.
int digitsDropped(int key) { return QChar(char16_t(key)).isDigit() ? 0 : upperKey(key); }

QLabel *legend(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("font: bold 12pt 'Arial';"));
    return l;
}

}  // namespace

ScannerManifestWindow::ScannerManifestWindow(const ManifestScreenVariant &variant, const screenargs::Manifest &args,
                                             QWidget *parent)
    : TableEditor(variant.objectName, variant.caption, parent), m_variant(variant), m_args(args)
{
    const bool menuMode = variant.modeFromMenu && args.mode != screenargs::ManifestMode::Unset;
    m_args.mode = menuMode                                        ? args.mode
                  : variant.mode != screenargs::ManifestMode::Unset ? variant.mode
                                                                : screenargs::ManifestMode::Computer;
    m_ctx = ScanContext::fromSession(m_args);
    const bool menuTitle = variant.modeFromMenu && !args.title.isEmpty();  // the menu item's caption and title
    m_title = menuTitle ? args.title : variant.title;
    if (variant.scan.nameOutlivesScreen) {  // the screen's own name, kept for the program's run
        m_keptManifestBy = screenMemory<QString>(variant.objectName);
        m_manifestBy = *m_keptManifestBy;
    }
    buildControls();
    if (menuTitle) setWindowTitle(args.title);
    review->deletedEntryType = variant.deletedLogEntryType(m_title);
    // Start: fields off, the server's date, review hidden, grid laid out and off.
    EnableManifestFields(false);
    try {
        dtpManifestDate->setDate(db::serverDay(m_ctx.main));
    } catch (const db::DbError &) {
        // The picker keeps the PC's date; the date step asks the server again.
    }
    cmdEdit->setEnabled(session().gblnRightManifestCancel);
    ManifestGridLayout();
    msgScannerManifest->setEnabled(false);
    fraUserMode->hide();
    const QString start = m_variant.look.countersStartDash ? QStringLiteral("-") : QString();
    lblPacket->setText(start);
    lblDocument->setText(start);
    if (m_variant.scan.newEntry == NewEntry::Kept) ClearManifestFields();  // it opens as Esc leaves it: counters and booking emptied too
}

void ScannerManifestWindow::buildControls()
{
    buildHeaderFields();
    buildPacketGrid();
    buildCommands();
    layOutControls();
    fitGridColumn();
    resize(11400 / 15, 8865 / 15);
    if (m_variant.scan.weight.scale.has_value()) setUpScale();
}

// The title, the header's fields in their kinds, the counters and the message line.
void ScannerManifestWindow::buildHeaderFields()
{
    lblTitle = new QLabel(m_title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setStyleSheet(QStringLiteral("font: bold 14pt 'Arial';"));
    dtpManifestDate = serverDatePicker(QStringLiteral("dtpManifestDate"), [this](QKeyEvent *e) { return onDateKey(e); });
    if (m_variant.labelNumber())
        txtMFNo = textField(QStringLiteral("txtMFNo"), m_variant.scan.label.numberLength, scanBoxKey,
                            [this](QKeyEvent *e) { return onManifestNoKey(e); });
    else if (m_variant.typedNumber())  // digits only
        txtMFNo = textField(QStringLiteral("txtManifestNo"), m_variant.scan.typedNumberLength, [](int key) { return common::IsDigitKey(key) ? key : 0; },
                            [this](QKeyEvent *e) { return onManifestNoKey(e); });
    txtDestination = textField(QStringLiteral("txtDestination"), m_variant.look.destinationLength,
                               m_variant.look.destinationApostrophe ? editor::CharRule(digitsDropped) : editor::CharRule(headerKey),
                               [this](QKeyEvent *e) { return onDestinationKey(e); });
    txtManifestBy = textField(QStringLiteral("txtManifestBy"), 20, headerKey,
                              [this](QKeyEvent *e) { return onManifestByKey(e); });
    const bool scale = m_variant.scan.weight.scale.has_value();  // the scale's box takes no typing
    const int weightLength = m_variant.look.weightLength;
    if (m_variant.scan.weightDecimalKeys) {  // digits, one point, three decimals
        txtWeight = textField(QStringLiteral("txtWeight"), weightLength, ui::FieldKind::Weight);
        keys(txtWeight)->onKeys([this](QKeyEvent *e) { return onWeightKey(e); });
    } else
        txtWeight = textField(QStringLiteral("txtWeight"), weightLength,
                              scale ? editor::CharRule([](int) { return 0; }) : editor::CharRule{},
                              [this](QKeyEvent *e) { return onWeightKey(e); });
    const TextBox &remarks = m_variant.look.remarksBox;
    txtRemarks = textField(QStringLiteral("txtRemarks"), remarks.length,
                           remarks.upperCase ? editor::CharRule(upperKey) : editor::CharRule{},
                           [this](QKeyEvent *e) { return onRemarksKey(e); });
    txtConsignNo = textField(QStringLiteral("txtConsignNo"), 20, scanBoxKey,
                             [this](QKeyEvent *e) { return onConsignKey(e); });
    // A box's length limits what is typed into it; a text the screen puts there (a row
    // taken back with F2, a continued manifest's name as stored) shows whole.
    for (QLineEdit *box : {txtMFNo, txtDestination, txtManifestBy, txtWeight, txtRemarks, txtConsignNo})
        if (box && box->maxLength() < 32767) keys(box)->setTypedLength(box->maxLength());
    connect(txtWeight, &QLineEdit::editingFinished, this, [this] { common::FormatDecimalText(txtWeight, 3); });
    lblPacket = new QLabel(this);
    lblPacket->setObjectName(m_variant.look.names.packet);
    lblDocument = new QLabel(this);
    lblDocument->setObjectName(m_variant.look.names.documents);
    lblMessage = new QLabel(QStringLiteral("-"), this);
    lblMessage->setObjectName(m_variant.look.messageLabel);
    lblMessage->setAlignment(Qt::AlignCenter);
    // A long message wraps inside the fields' column instead of widening it over the grid.
    lblMessage->setWordWrap(true);
    lblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QLabel *l : {lblPacket, lblDocument}) l->setStyleSheet(QStringLiteral("font: bold 14pt;"));
    // An emptied count or message keeps its line (two for a wrapped message): the buttons
    // below never move when a message shows or clears.
    for (QLabel *l : {lblPacket, lblDocument, lblMessage}) {
        l->ensurePolished();
        l->setMinimumHeight(l->fontMetrics().lineSpacing() * (l == lblMessage ? 2 : 1));
    }
}

// The open packet's grid and the key legends over it.
void ScannerManifestWindow::buildPacketGrid()
{
    const bool scale = m_variant.scan.weight.scale.has_value();
    msgScannerManifest = new QTableWidget(this);
    msgScannerManifest->setObjectName(m_variant.look.names.packetGrid);
    common::ReadOnlyGrid(msgScannerManifest);
    msgScannerManifest->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgScannerManifest->setSelectionMode(QAbstractItemView::SingleSelection);
    msgScannerManifest->verticalHeader()->hide();
    // The grid is off while scanning, but its rows are read all the time: no grey text.
    QPalette readable = msgScannerManifest->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base, QPalette::Button, QPalette::Window})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    msgScannerManifest->setPalette(readable);
    msgScannerManifest->horizontalHeader()->setPalette(readable);
    onKeys(msgScannerManifest, [this](QKeyEvent *e) { return onGridKey(e); });
    txtConsignNo->installEventFilter(this);  // the key legends follow the focus of the scan box
    msgScannerManifest->installEventFilter(this);  // ... and of the grid
    if (!scale) txtWeight->installEventFilter(this);  // ... and the typed weight shows 0.000 when it is empty
    fraUserMode = new QFrame(this);
    fraUserMode->setObjectName(QStringLiteral("fraUserMode"));
    fraUserMode->setFrameShape(QFrame::Box);
    QSizePolicy keepPlace = fraUserMode->sizePolicy();  // the grid below stays put when the legends come and go
    keepPlace.setRetainSizeWhenHidden(true);
    fraUserMode->setSizePolicy(keepPlace);
    auto *legends = new QHBoxLayout(fraUserMode);
    const std::pair<const char *, const char *> keys[] = {{"lblF2", "F2 - Edit"},   {"lblF1", "F1 - Select Grid"},
                                                           {"lblF3", "F3 - New"},    {"lblF4", "F4 - Print"},
                                                           {"lblF5", "F5 - Delete"}, {"lblEsc", "Esc - Cancel"}};
    for (const auto &[name, text] : keys) {
        const QString key = QLatin1String(name);
        const QString shownName = key == QLatin1String("lblF2")   ? m_variant.look.names.editLegend
                                  : key == QLatin1String("lblF3") ? m_variant.look.names.newLegend
                                                                  : key;
        m_legends.insert(key, legend(shownName, QLatin1String(text), fraUserMode));
        legends->addWidget(m_legends.value(key));
    }
}

// The buttons and the review panel below the entry.
void ScannerManifestWindow::buildCommands()
{
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdEdit = command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); });
    cmdView = command(QStringLiteral("cmdView"), QStringLiteral("&Print-View"), [this] {
        if (openPrintView) openPrintView(this, m_variant.printView, m_args);
        cmdNew->setEnabled(true);
        cmdNew->setFocus();
    });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });
    review = new ManifestReviewPanel(m_variant, this);
    connect(review, &ManifestReviewPanel::closed, this, [this] {
        // The every-machine review opened by F2 goes back to the entry (after an Edit, to New).
        if (m_variant.look.review.everyMachine && !m_reviewOpened) {
            (txtConsignNo->isEnabled() ? static_cast<QWidget *>(txtConsignNo) : cmdExit)->setFocus();
            return;
        }
        m_reviewOpened = false;
        cmdNew->setEnabled(true);
        cmdNew->setFocus();
    });
}

// The fields in a column of captioned rows, the grid beside them and the review below
// them (or over them); the tab order and the look.
void ScannerManifestWindow::layOutControls()
{
    auto *form = new QGridLayout;
    const auto row = [&](int r, const QString &caption, QWidget *w, const char *name = nullptr) {
        auto *l = new QLabel(caption, this);
        if (name) l->setObjectName(QLatin1String(name));
        l->setStyleSheet(QStringLiteral("color: yellow; font: bold 11pt 'Arial';"));
        form->addWidget(l, r, 0);
        form->addWidget(w, r, 1);
        if (w == txtManifestBy && !m_variant.needsManifestBy()) {  // a screen without Manifest By
            l->hide();
            w->hide();
        }
    };
    const bool reviewOver = m_variant.look.review.overEntry;
    if (!reviewOver) form->addWidget(lblTitle, 0, 0, 1, 2, Qt::AlignHCenter);  // else above the area the review covers
    const EntryCaptions &captions = m_variant.look.captions;
    int at = 1;
    row(at++, QStringLiteral("Manifest Date :"), dtpManifestDate, "lblManifestDate");
    if (m_variant.labelNumber()) row(at++, captions.manifestNumber, txtMFNo);
    row(at++, QStringLiteral("Destination     :"), txtDestination, "lblDestination");
    if (m_variant.typedNumber()) row(at++, captions.manifestNumber, txtMFNo);
    row(at++, QStringLiteral("Manifest By    :"), txtManifestBy, "lblManifestBy");
    row(at++, captions.weight, txtWeight, "lblWeight");
    row(at++, QStringLiteral("Remarks         :"), txtRemarks, "lblRemarks");
    row(at++, captions.consignment, txtConsignNo, "lblConsignNo");
    auto *counters = new QHBoxLayout;
    counters->addWidget(legend(QStringLiteral("lblPacketCaption"), QStringLiteral("Packets :"), this));
    counters->addWidget(lblPacket);
    counters->addWidget(legend(QStringLiteral("lblDocCaption"), QStringLiteral("Docs :"), this));
    counters->addWidget(lblDocument);
    form->addLayout(counters, at++, 0, 1, 2);
    if (m_variant.scan.proposal == Proposal::BookedAnyDay) {
        const auto shown = [&](const QString &name, const QString &caption) {
            auto *l = new QLabel(QStringLiteral("-"), this);
            l->setObjectName(name);
            row(at++, caption, l);
            return l;
        };
        lblBookingDate = shown(QStringLiteral("lblBookingDate"), QStringLiteral("Booking Date :"));
        lblIDestination = shown(QStringLiteral("lblIDestination"), QStringLiteral("Destination    :"));
        lblPartyName = shown(QStringLiteral("lblPartyName"), QStringLiteral("Party Name     :"));
    }
    lblGrid = legend(QStringLiteral("lblGrid"), m_variant.look.gridLegend, this);
    QSizePolicy keepLine = lblGrid->sizePolicy();  // the message and buttons below stay put when it hides
    keepLine.setRetainSizeWhenHidden(true);
    lblGrid->setSizePolicy(keepLine);
    lblGrid->setVisible(m_variant.look.packetGrid && m_variant.look.gridLegendAtStart);
    form->addWidget(lblGrid, at++, 0, 1, 2);
    form->addWidget(lblMessage, at++, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdView, cmdExit}) buttons->addWidget(b);
    cmdView->setVisible(!m_variant.printView.isEmpty());  // a screen without a print-and-view screen
    form->addLayout(buttons, at++, 0, 1, 2);
    form->setRowStretch(at, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(fraUserMode);
    right->addWidget(msgScannerManifest, 1);
    msgScannerManifest->setVisible(m_variant.look.packetGrid);
    if (!m_variant.look.packetGrid) right->addStretch(1);  // the legends stay at the top
    auto *main = new QHBoxLayout;
    main->addLayout(form, 5);
    main->addLayout(right, 6);
    auto *outer = new QVBoxLayout(this);
    if (reviewOver) {
        // the review, when shown, covers the working area below the title: the entry fields
        // and the packet grid
        auto *titleRow = new QHBoxLayout;
        titleRow->addWidget(lblTitle, 5, Qt::AlignHCenter);
        titleRow->addStretch(6);
        outer->addLayout(titleRow);
        auto *area = new QGridLayout;
        area->setContentsMargins(0, 0, 0, 0);
        area->addLayout(main, 0, 0);
        area->addWidget(review, 0, 0);
        review->setAutoFillBackground(true);
        review->raise();
        outer->addLayout(area, 1);
    } else {
        outer->addLayout(main, 1);
        outer->addWidget(review, 1);
    }
    QWidget *previous = nullptr;
    for (const QString &name : m_variant.look.tabOrder) {
        auto *w = findChild<QWidget *>(name);
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    QString look = QStringLiteral("QDialog { background: rgb(128,128,128); } QPushButton { background: rgb(255,255,192);"
                                  " font: bold 10pt; } QLabel#lblMessage, QLabel#lblMessge { color: white; }");
    if (m_variant.look.boldBoxes) {  // the entry's boxes as the buttons (a date picker's own box stays as it is)
        QStringList boxes;
        for (const QLineEdit *box : {txtMFNo, txtDestination, txtManifestBy, txtWeight, txtRemarks, txtConsignNo})
            if (box) boxes << QStringLiteral("QLineEdit#") + box->objectName();
        look += QLatin1Char(' ') + boxes.join(QStringLiteral(", ")) + QStringLiteral(" { font: bold 10pt; }");
    }
    setStyleSheet(look);
}

// The grid's column fits its columns and the wider set of legends.
void ScannerManifestWindow::fitGridColumn()
{
    QLayout *legends = fraUserMode->layout();
    // The grid's column is as wide as either set of legends, shown or not: nothing moves
    // when the legends change or hide.
    fraUserMode->ensurePolished();  // the legends' own font decides their width
    int legendWidth = 0;
    for (const bool grid : {true, false}) {
        showLegends(grid);
        legends->invalidate();
        legendWidth = std::max(legendWidth, fraUserMode->sizeHint().width());
    }
    // The grid shows its columns whole (no sideways scrolling) and the legends above it.
    int columns = 0;
    for (const int w : m_variant.look.gridWidths.mid(1)) columns += w / 15;
    columns += 2 * msgScannerManifest->frameWidth() + msgScannerManifest->verticalScrollBar()->sizeHint().width();
    msgScannerManifest->setMinimumWidth(std::max(legendWidth, columns));
}

void ScannerManifestWindow::setUpScale()
{
    m_scale = new devices::ScaleWeight(txtWeight, {}, this);
    m_scale->setRawTicks(true);  // each second the box shows the reading as the scale gave it
    devices::ScaleWeight::SetUp set = devices::ScaleWeight::SetUp::Open;
    if (m_variant.scan.weight.scale == ScaleReading::Unasked) {
        m_scale->setReadingRule(0, devices::ScaleRule::SixHundredths);
        set = m_scale->setUp(QStringLiteral("1200,n,8,1"), 1, session().installation.comPorts);
    } else {
        m_scale->setReadingRule(400, devices::ScaleRule::AfterCarriageReturn);
        set = m_scale->setUpFromSession();
    }
    if (set != devices::ScaleWeight::SetUp::Open) {  // the screen opens all the same; the weight stays 0
        // The load's error, as the serial-port control numbers it: no such port, or one that cannot be opened.
        QString reason;
        const bool opened = set == devices::ScaleWeight::SetUp::NoPort && m_scale->reader()->open(&reason);
        if (!opened) {
            const QString text = set == devices::ScaleWeight::SetUp::BadSettings ? QStringLiteral("Error 380 Invalid property value")
                                 : reason == QLatin1String("no serial port") ? QStringLiteral("Error 8002 Invalid Port Number")
                                                                             : QStringLiteral("Error 8005 ") + reason;
            ui::showMessage(text, {}, ui::Icon::Warning, ui::Buttons::Ok, this);
        }
    }
    auto *poll = new appclock::Timer(this, appclock::kScaleRole);
    poll->setInterval(1000);
    connect(poll, &appclock::Timer::timeout, m_scale, &devices::ScaleWeight::tick);
    poll->start();
}

bool ScannerManifestWindow::event(QEvent *event)
{
    if (m_scale && event->type() == QEvent::WindowActivate) m_scale->activate();
    else if (m_scale && event->type() == QEvent::WindowDeactivate) m_scale->deactivate();
    return TableEditor::event(event);
}

void ScannerManifestWindow::closeEvent(QCloseEvent *event)
{
    if (m_scale) m_scale->close();
    TableEditor::closeEvent(event);
}

void ScannerManifestWindow::showEvent(QShowEvent *event)
{
    TableEditor::showEvent(event);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

ManifestHeader ScannerManifestWindow::header() const
{
    return {dtpManifestDate->date(), txtDestination->text().trimmed(), txtManifestBy->text().trimmed(), m_packetDocs,
            m_manifestNo};
}

void ScannerManifestWindow::showFailure(const QString &text)
{
    ui::showMessage(text, kScannerTitle, ui::Icon::Critical, ui::Buttons::Ok, this);
}

// ---- Header -------------------------------------------------------------

void ScannerManifestWindow::cmdNew_Click()
{
    m_ctx = ScanContext::fromSession(m_args);
    if (m_variant.scan.newEntry == NewEntry::Kept) {  // the fields open as they stand (Esc left them empty)
        EnableManifestFields(true);
        txtWeight->setText(m_variant.startWeight());
        cmdNew->setEnabled(false);
        dtpManifestDate->setFocus();
        return;
    }
    NewManifestEntry();
    dtpManifestDate->setEnabled(true);
    dtpManifestDate->setFocus();
}

void ScannerManifestWindow::NewManifestEntry()
{
    if (m_variant.scan.newEntry == NewEntry::Kept) {  // the next manifest on the same date: its destination and number
        for (QLineEdit *e : {txtDestination, txtMFNo}) e->clear();
        for (QLabel *l : {lblPacket, lblDocument, lblBookingDate, lblIDestination, lblPartyName}) l->clear();
        m_packetNo = m_docCount = 0;
        m_manifestNo = 0;
        txtDestination->setFocus();
        return;
    }
    leaveManifestNo();
    cmdNew->setEnabled(false);
    EnableManifestFields(true);
    ClearManifestFields();
    ManifestGridLayout();
    setCounters(0, 0);
    lblPacket->clear();
    lblDocument->clear();
    if (!m_variant.close.editOutlivesEntry) m_edit.reset();
    if (m_variant.remarksStores()) txtWeight->setText(m_variant.startWeight());
    dtpManifestDate->setEnabled(false);
    roadField(m_variant.scan.road.nextManifest)->setFocus();
}

void ScannerManifestWindow::CancelManifestEntry()
{
    // New takes the focus first: a field shut while it has the focus would hand it on to
    // the next field (the weight would show its 0.000 again).
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    leaveManifestNo();
    ClearManifestFields();
    EnableManifestFields(false);
    if (!m_variant.close.editOutlivesEntry) m_edit.reset();
}

void ScannerManifestWindow::leaveManifestNo()
{
    if (m_variant.labelNumber() && m_manifestNo > 0) m_leftManifest = LeftManifest{header(), m_packetNo};
    m_manifestNo = 0;
}

void ScannerManifestWindow::EnableManifestFields(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dtpManifestDate, txtDestination, txtManifestBy, txtRemarks,
                                                       txtConsignNo, txtWeight})
        w->setEnabled(enabled);
    // A number's field opens and shuts with them, unless it is kept for the next entries.
    if (txtMFNo && !m_variant.scan.numberKept) txtMFNo->setEnabled(enabled);
}

void ScannerManifestWindow::ClearManifestFields()
{
    for (QLineEdit *e : {txtDestination, txtManifestBy, txtRemarks, txtConsignNo, txtWeight}) e->clear();
    // A kept number stays in its field for the next entry.
    if (txtMFNo && !m_variant.scan.numberKept) txtMFNo->clear();
    for (QLabel *l : {lblBookingDate, lblIDestination, lblPartyName})
        if (l) l->clear();
    if (m_variant.scan.newEntry == NewEntry::Kept) {  // Esc empties the counters too
        lblPacket->clear();
        lblDocument->clear();
    }
}

void ScannerManifestWindow::ManifestGridLayout()
{
    const QList<int> &widths = m_variant.look.gridWidths;
    m_listing = {};
    msgScannerManifest->clear();
    msgScannerManifest->setColumnCount(int(widths.size()));
    msgScannerManifest->setRowCount(1);
    msgScannerManifest->setHorizontalHeaderLabels({QString(), QStringLiteral("S No"), QStringLiteral(" Origin"),
                                                   QStringLiteral(" Consign.No"), QStringLiteral("Remarks"),
                                                   QStringLiteral("Weight")});
    for (int c = 0; c < widths.size(); ++c) msgScannerManifest->setColumnWidth(c, widths.at(c) / 15);
    msgScannerManifest->setColumnHidden(0, true);
}

bool ScannerManifestWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        CancelManifestEntry();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    const Session &s = session();
    if (s.gblnHeadOffice) {
        const QDate inMonth = common::pickerDateForMonth(dtpManifestDate->date(), s.gstrMonthDb);
        if (inMonth != dtpManifestDate->date()) {
            dtpManifestDate->setDate(inMonth);
            if (!m_variant.scan.dateMoveGoesOn) return true;
        }
    }
    if (m_variant.scan.day == ManifestDay::ServerDayAtDate) {
        QDate today;
        try {
            today = db::serverDay(m_ctx.main);
        } catch (const db::DbError &ex) {
            showFailure(ex.message());
            return true;
        }
        if (today != dtpManifestDate->date()) {
            ui::showMessage(QStringLiteral("Manifest Date is Mismatched. Select Correct Date"), {},
                            ui::Icon::Information, ui::Buttons::Ok, this);
            dtpManifestDate->setDate(today);
            dtpManifestDate->setEnabled(true);
            dtpManifestDate->setFocus();
            return true;
        }
    }
    const HeaderRoad &road = m_variant.scan.road;
    if (!road.upReachesDate()) dtpManifestDate->setEnabled(false);  // else an Up comes back to it
    if (road.first() == EntryField::ManifestBy) proposeManifestBy();
    roadField(road.first())->setFocus();
    return true;
}

bool ScannerManifestWindow::onDestinationKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        CancelManifestEntry();
        return true;
    }
    if (e->key() == Qt::Key_Up) return upKey(EntryField::Destination);
    if (!ui::isEnter(e)) return false;
    const QString code = txtDestination->text().trimmed();
    const DestinationCheck &check = m_variant.scan.destination;
    const DestinationTyped typed = check.judge(code, m_ctx.regionCode);
    if (typed == DestinationTyped::Dropped) return true;
    if (typed == DestinationTyped::Refused) {
        ui::showMessage(QStringLiteral("Please Enter Destination Code."), kManifest, ui::Icon::Information,
                        ui::Buttons::Ok, this);
        txtDestination->clear();
        txtDestination->setFocus();
        return true;
    }
    std::optional<int> docs;
    try {
        docs = destinationDocs(m_ctx.main, code);
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return true;
    }
    if (!docs) {
        ui::showMessage(check.notFound + code + QStringLiteral("  not found in City Master"),
                        session().gstrCompanyName, ui::Icon::Information, ui::Buttons::Ok, this);
        txtDestination->clear();
        txtDestination->setFocus();
        return true;
    }
    if (!m_variant.scan.label.continuedPacket) m_packetDocs = *docs;  // else a continued label's
    if (m_variant.hotcOrder()) {  // the destination of this consignment: its open packet, remarks "HOTC"
        if (!loadOpenPacket()) return true;
        txtRemarks->setText(QStringLiteral("HOTC"));
        txtRemarks->setFocus();
        txtRemarks->selectAll();
        return true;
    }
    proposeManifestBy();
    roadField(m_variant.scan.road.after(EntryField::Destination))->setFocus();
    return true;
}

void ScannerManifestWindow::proposeManifestBy()
{
    txtManifestBy->setText(m_manifestBy.isEmpty() ? session().gstrLoginUser : m_manifestBy);
}

bool ScannerManifestWindow::upKey(EntryField f)
{
    if (const std::optional<EntryField> to = m_variant.scan.road.up(f)) roadField(*to)->setFocus();
    return true;
}

bool ScannerManifestWindow::loadOpenPacket()
{
    try {
        const PacketListing listing = listNewestPacket(m_ctx, header(), m_variant.close.resumeLimit);
        showListing(listing);
        if (listing.packetNo > 0 || !m_variant.look.emptyResumeKeepsCounters) setCounters(listing.packetNo, listing.docCount);
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return false;
    }
    return true;
}

bool ScannerManifestWindow::onManifestByKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        CancelManifestEntry();
        return true;
    }
    if (e->key() == Qt::Key_Up) return upKey(EntryField::ManifestBy);
    if (!ui::isEnter(e)) return false;
    const QString name = txtManifestBy->text().trimmed();
    if (name.isEmpty()) return true;
    if (name.left(3) == m_ctx.regionCode) {
        ui::showMessage(QStringLiteral("Don't Scan Here. Please Enter Your Name."), kScannerTitle,
                        ui::Icon::Information, ui::Buttons::Ok, this);
        txtManifestBy->clear();
        txtManifestBy->setFocus();
        return true;
    }
    m_manifestBy = name;
    if (m_keptManifestBy) *m_keptManifestBy = name;
    if (!m_variant.hotcOrder() && !loadOpenPacket()) return true;
    const EntryField next = m_variant.scan.road.after(EntryField::ManifestBy);  // the entry line's first field
    if (next == EntryField::Weight) {
        txtWeight->setText(m_variant.startWeight());
        txtWeight->setFocus();
        txtWeight->selectAll();
    } else
        roadField(next)->setFocus();
    return true;
}

bool ScannerManifestWindow::onWeightKey(QKeyEvent *e)
{
    if (m_variant.remarksStores()) {  // a typed weight, then the remarks
        if (e->key() == Qt::Key_Escape) CancelManifestEntry();
        else if (e->key() == Qt::Key_Up) upKey(EntryField::Weight);
        else if (!ui::isEnter(e)) return false;
        else if (!m_variant.scan.weightNumeric) {  // any text but none; no test of it
            if (!txtWeight->text().trimmed().isEmpty()) txtRemarks->setFocus();
        } else if (bool ok = false; txtWeight->text().trimmed().toDouble(&ok), !ok) {
            ui::showMessage(QStringLiteral("Weight Should be in Numeric"), kManifest, ui::Icon::Information,
                            ui::Buttons::Ok, this);
            txtWeight->clear();
            txtWeight->setFocus();
        } else
            txtRemarks->setFocus();
        return true;
    }
    if (m_variant.weightStores()) {  // the weight box stores; its keys are the scan box's
        if (e->key() == Qt::Key_Up) upKey(EntryField::Weight);
        else if (ui::isEnter(e)) scanEntered();
        else if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F1 || e->key() == Qt::Key_F3 || e->key() == Qt::Key_F4)
            return onConsignKey(e);
        else return false;
        return true;
    }
    if (e->key() == Qt::Key_Escape) CancelManifestEntry();
    else if (e->key() == Qt::Key_Up) upKey(EntryField::Weight);  // a scale's road keeps it here
    else if (m_scale && ui::isEnter(e) && leadingNumber(txtWeight->text()) == 0)
        m_scale->readAgain();  // no weight yet: read again
    else if (ui::isEnter(e)) {
        const EntryField next = m_variant.scan.road.after(EntryField::Weight);
        if (next == EntryField::Remarks && !m_variant.scan.remarksTag.isEmpty()) txtRemarks->setText(m_variant.scan.remarksTag);
        roadField(next)->setFocus();
    }
    else return false;
    return true;
}

bool ScannerManifestWindow::onRemarksKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) CancelManifestEntry();
    else if (e->key() == Qt::Key_Up) upKey(EntryField::Remarks);
    else if (!ui::isEnter(e)) return false;
    else if (m_variant.remarksStores()) scanEntered();  // the remarks' Enter stores the typed entry
    else if (txtRemarks->text().trimmed().left(3) == m_ctx.regionCode) {
        ui::showMessage(QStringLiteral("Don't Scan Here. Please Enter Remarks."), kScannerTitle,
                        ui::Icon::Information, ui::Buttons::Ok, this);
        txtRemarks->clear();
        txtRemarks->setFocus();
    } else
        roadField(m_variant.scan.road.after(EntryField::Remarks))->setFocus();
    return true;
}

QWidget *ScannerManifestWindow::roadField(EntryField f) const
{
    switch (f) {
    case EntryField::Date: return dtpManifestDate;
    case EntryField::ManifestNo: return txtMFNo ? txtMFNo : txtConsignNo;
    case EntryField::Destination: return txtDestination;
    case EntryField::ManifestBy: return txtManifestBy;
    case EntryField::Weight: return txtWeight;
    case EntryField::Remarks: return txtRemarks;
    case EntryField::Consign: break;
    }
    return txtConsignNo;
}

// ---- Counters and grid --------------------------------------------------

void ScannerManifestWindow::setCounters(int packetNo, int docCount)
{
    m_packetNo = packetNo;
    m_docCount = docCount;
    lblPacket->setText(QString::number(packetNo));
    lblDocument->setText(QString::number(docCount));
}

void ScannerManifestWindow::showListing(const PacketListing &listing, bool afterDelete)
{
    ManifestGridLayout();
    m_listing = listing;
    const bool block = m_variant.look.listingBlock && !afterDelete;
    if (block && !listing.rows.isEmpty()) msgScannerManifest->setRowCount(int(listing.rows.size()));
    for (qsizetype i = 0; i < listing.rows.size(); ++i) {
        const PacketRow &r = listing.rows.at(i);
        // Serial numbers run 1..n: row SlNo - 1, or the rows one after another in SlNo order.
        const int at = m_variant.look.listingInOrder || m_variant.look.listingBlock ? int(i) : r.slNo - 1;
        if (at < 0) continue;
        if (!block && msgScannerManifest->rowCount() <= at + 1) msgScannerManifest->setRowCount(at + 2);
        const QStringList cells{QString(), QString::number(r.slNo), r.originCode, QString::number(r.consignNo), r.remarks,
                                QString::number(r.weight, 'f', 3)};
        for (int c = 0; c < msgScannerManifest->columnCount(); ++c)
            msgScannerManifest->setItem(at, c, new QTableWidgetItem(cells.value(c)));
    }
    const int last = m_variant.look.listingBlock ? int(listing.rows.size()) - 1 : listing.docCount - 1;
    if (listing.docCount > 0 && last >= 0)
        msgScannerManifest->scrollToItem(msgScannerManifest->item(last, 1),
                                         m_variant.close.refillEveryScan ? QAbstractItemView::PositionAtBottom
                                                                         : QAbstractItemView::PositionAtTop);
}

const PacketRow *ScannerManifestWindow::gridRow(int row) const
{
    if (m_variant.look.listingInOrder || m_variant.look.listingBlock)
        return row >= 0 && row < m_listing.rows.size() ? &m_listing.rows.at(row) : nullptr;
    for (const PacketRow &r : m_listing.rows)
        if (r.slNo - 1 == row) return &r;
    return nullptr;
}

}  // namespace manifest
