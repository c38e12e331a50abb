/*
 * Runs weight entry for two kinds of booking in one window class. The Apps kind checks a reference
 * number, takes a weight and stores one piece per Save; the Branch kind checks and saves a booking
 * in one go when its number is entered. The accepted booking waits in mBooking or mBranch between
 * check and save, and cmdNew_Click() empties both for the next one. Database steps go through
 * guarded(), which reports a failure and tells the caller to stop. A scale or port that cannot be
 * opened clears m_opened, and the openers at the end then return null instead of a window.
 */
#include "manifest/weights/weightentrywindow.h"

#include "booking/prints/podroad.h"
#include "booking/prints/weighprints.h"
#include "booking/save/charges.h"
#include "common/fields.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "devices/scalereader.h"
#include "devices/scaleweight.h"
#include "reprint/weighreprintframe.h"
#include "session/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace manifest {

using editor::EditorField;
using editor::FieldKind;
using namespace weight;

namespace {


double numberOf(const QString &t) { return booking::charges::fieldValue(t); }

QString plain(qint64 n) { return QString::number(n); }

// The boxes emptied together for the next booking. txtConNo, txtScannedPcs, txtTotWgt, txtPktNo
// and txtSlNo are not among them, so the figures of the last save stay readable after
// cmdNew_Click().
const QStringList kDetails{QStringLiteral("txtBkDate"),     QStringLiteral("txtBKType"),     QStringLiteral("txtCityCode"),
                           QStringLiteral("txtDestination"), QStringLiteral("txtRegion"),     QStringLiteral("txtPCode"),
                           QStringLiteral("txtPName"),       QStringLiteral("txtFAddress1"),  QStringLiteral("txtFAddress2"),
                           QStringLiteral("txtFAddress3"),   QStringLiteral("txtFAddress4"),  QStringLiteral("txtBCode"),
                           QStringLiteral("txtNoOfPieces"),  QStringLiteral("txtHub"),        QStringLiteral("txtECode"),
                           QStringLiteral("txtEName"),       QStringLiteral("txtMFCityCode"), QStringLiteral("txtMFDestination"),
                           QStringLiteral("txtMFRemarks")};

}  // namespace

// The records are static, so the returned reference stays valid for the rest of the program. A
// kind other than Apps gets the branch record.
const WeightEntryVariant &weightEntryVariant(WeightEntryKind kind)
{
    static const WeightEntryVariant apps{WeightEntryKind::Apps,
                                         QStringLiteral("frmAppsWeightEntry"),
                                         QStringLiteral("APPS Booking Weight Entry."),
                                         QStringLiteral("Apps Booking Weight Entry"),
                                         QStringLiteral("Ref. No."),
                                         QStringLiteral("Branch Booking Wgt Entry"),
                                         true};
    static const WeightEntryVariant branch{WeightEntryKind::Branch,
                                           QStringLiteral("frmBookingWgtEntry"),
                                           QStringLiteral("Branch Booking Manifest Weight Entry."),
                                           QStringLiteral("Branch Booking Weight Entry"),
                                           QStringLiteral("Con. No."),
                                           QStringLiteral("Apps Booking Wgt Entry"),
                                           false};
    return kind == WeightEntryKind::Apps ? apps : branch;
}

// The base class is built before m_variant exists, which is why its arguments look the variant up
// again by kind.
WeightEntryWindow::WeightEntryWindow(WeightEntryKind kind, WeightEntryPrints prints, bool scale, QWidget *parent)
    : TableEditor(weightEntryVariant(kind).screen, weightEntryVariant(kind).caption, parent),
      m_variant(weightEntryVariant(kind)), m_prints(std::move(prints))
{
    const bool apps = kind == WeightEntryKind::Apps;
    if (apps) {  // its labels, fields, options and buttons in bold Verdana
        QFont bold(QStringLiteral("Verdana"), font().pointSize());
        bold.setBold(true);
        setFont(bold);
    }
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(left, 3);
    root->addLayout(middle, 4);
    root->addLayout(right, 4);

    // The columns come first: the lines below find controls by name, and findChildren() sees only
    // widgets that already exist.
    buildEntryColumn(left);
    buildPiecesColumn(middle);
    buildBookingColumn(right);

    auto *ref = control<QLineEdit>(QStringLiteral("txtRefNo"));
    keys(ref)
        ->on(Qt::Key_Return, [this] { refEnter(); })
        ->on(Qt::Key_Escape, [this] {
            control<QPushButton>(QStringLiteral("cmdExit"))->setEnabled(true);
            focusControl(QStringLiteral("cmdExit"));
        });
    // textEdited comes from typing and not from setText(), so the document type survives the
    // code's own emptying of the box and goes when the next number is typed.
    connect(ref, &QLineEdit::textEdited, this, [this] { lblDocType->clear(); });

    // The opening: inputs disabled, buttons on but Save, the side frames hidden.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(e->parentWidget())) e->setEnabled(false);  // the date picker's own box stays open
    if (optSingle) optSingle->setEnabled(false);  // until a booking is taken
    control<QPushButton>(QStringLiteral("cmdSave"))->setEnabled(false);
    if (fraPiecesUpdate) fraPiecesUpdate->hide();
    // The weighing variant sets up its own scale. The other one opens the branch port only if the
    // session already weighs on a scale, a flag that setUpScale() sets once a scale has opened.
    if (scale && m_variant.weighs) setUpScale();
    else if (scale && session().gblnScaleWeight) openBranchPort();
    if (apps) {
        // Tab begins New, Save, Exit, All Manifest Close, the reference number and the weight.
        const QStringList tabs{QStringLiteral("cmdNew"),         QStringLiteral("cmdSave"),  QStringLiteral("cmdExit"),
                               QStringLiteral("cmdAllMF_Close"), QStringLiteral("txtRefNo"), QStringLiteral("txtWeight")};
        for (qsizetype i = 1; i < tabs.size(); ++i)
            setTabOrder(control<QWidget>(tabs.at(i - 1)), control<QWidget>(tabs.at(i)));
    }
    focusControl(QStringLiteral("cmdNew"));
}

// The parent is taken before this window closes and is handed to the log. With no opener set, the
// call only closes the window.
void WeightEntryWindow::correctionLogReport()
{
    QWidget *p = parentWidget();
    close();
    if (openCorrectionLog) openCorrectionLog(p);
}

void WeightEntryWindow::setUpScale()
{
    // The seven characters after the scale's first CR, read when the box gets the focus and
    // by Enter at weight 0 (no clock: the operator asks again once the scale has settled).
    m_scale = new devices::ScaleWeight(control<QLineEdit>(QStringLiteral("txtWeight")), {}, this);
    m_scale->setReadingRule(devices::kScaleWaitMs, devices::ScaleRule::SevenAfterReturn);
    // The early return leaves the session flag and the weight box's key rule alone; only an open
    // scale turns typing off, here and for later screens.
    if (m_scale->setUpFromSession() != devices::ScaleWeight::SetUp::Open) {
        ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
        m_opened = false;  // the menu does not show a screen without its scale
        return;
    }
    session().gblnScaleWeight = true;  // every screen opened later weighs on the scale
    keys(QStringLiteral("txtWeight"))->setCharRule([](int) { return 0; });  // the scale's weight only: typing is dropped
}

// The two failures differ: settings that cannot be parsed leave the window usable without a port,
// while a port that does not open gives a warning and keeps the window from being shown.
void WeightEntryWindow::openBranchPort()
{
    const Session &s = session();
    const auto settings = devices::parseScalePortSettings(s.gstrScaleSettings);
    if (!settings) return;  // settings the port refuses: no message, and no port
    m_port = new devices::ScaleReader(this);
    m_port->configure(devices::scalePortDevice(s.gintScalePort, s.installation.comPorts), *settings,
                      devices::kScaleWaitMs, devices::ScaleRule::SevenAfterReturn);
    if (m_port->open()) return;
    ui::showMessage(devices::comPortMessage(s.gintScalePort), QStringLiteral(" Com-Port Error "), ui::Icon::Warning);
    m_opened = false;  // the menu does not show it
}

// Only watches activation; the event goes on to the base class in each case.
bool WeightEntryWindow::event(QEvent *event)
{
    if (m_scale && event->type() == QEvent::WindowActivate) m_scale->activate();
    else if (m_scale && event->type() == QEvent::WindowDeactivate) m_scale->deactivate();
    else if (m_port && event->type() == QEvent::WindowDeactivate) {
        // Another window taken, not a message box of this screen: the port is closed, and
        // not opened again while the screen stays.
        const QWidget *modal = QApplication::activeModalWidget();
        // A modal widget belongs to this screen when its parent sits in this window. Without a
        // modal, or with one that has no parent, the port is closed.
        if (!modal || !modal->parentWidget() || modal->parentWidget()->window() != window()) m_port->close();
    }
    return TableEditor::event(event);
}

// A serial port is normally held by one user at a time, so it is let go here and not only when the
// widget is destroyed.
void WeightEntryWindow::closeEvent(QCloseEvent *event)
{
    if (m_scale) m_scale->close();
    if (m_port) m_port->close();
    TableEditor::closeEvent(event);
}

// The name is tried as a line edit, then as a label. A name that is neither gives empty text,
// which the callers treat like an empty box.
QString WeightEntryWindow::text(const QString &field) const
{
    if (auto *e = control<QLineEdit>(field)) return e->text();
    if (auto *l = control<QLabel>(field)) return l->text();
    return {};
}

// A name that is neither a line edit nor a label is passed over in silence, so a shared list such
// as kDetails need not match the controls of each variant.
void WeightEntryWindow::setText(const QString &field, const QString &value)
{
    if (auto *e = control<QLineEdit>(field)) {
        e->setText(value);
        if (e->isReadOnly()) e->setCursorPosition(0);  // a long name shows its start, not its end
    } else if (auto *l = control<QLabel>(field)) {
        l->setText(value);
    }
}

// Built anew at each call, so that a save carries the date, time and scale flag of that moment.
Station WeightEntryWindow::station() const
{
    const Session &s = session();
    return {s.gstrLoginUser, s.gstrHostName, s.gstrBranchCode, s.gstrRegionCode, appclock::today(), appclock::time(),
            s.gblnScaleWeight};
}

// Catches database errors only; other exceptions pass through. Callers fill their result inside
// the step, so after false that result may still hold its default values and must not be used.
bool WeightEntryWindow::guarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical);
        return false;
    }
}

void WeightEntryWindow::clearBookingDetails()
{
    for (const QString &f : kDetails) setText(f, {});
}

// The common way back to the start: used by the button, after a completed save, and after the
// piece count frame closes. It leaves lblDocType, lblStatus and the packet boxes alone, and
// callers rely on that to keep the last result visible.
void WeightEntryWindow::cmdNew_Click()
{
    setText(QStringLiteral("txtRefNo"), {});
    setText(QStringLiteral("txtWeight"), {});
    clearBookingDetails();
    gridHeading();
    setEnabled({QStringLiteral("txtRefNo"), QStringLiteral("txtWeight")}, true);
    control<QPushButton>(QStringLiteral("cmdSave"))->setEnabled(false);
    control<QPushButton>(QStringLiteral("cmdExit"))->setEnabled(true);
    mblnAddPieces = false;
    // Dropping both bookings keeps values of the last one from being carried into the next save.
    mBooking = {};
    mBranch = {};
    if (m_variant.kind == WeightEntryKind::Apps) showCorrectionCount();
    focusControl(QStringLiteral("txtRefNo"));
}

// The result of guarded() is not needed: a failed read shows its message and the old counts stay.
void WeightEntryWindow::showCorrectionCount()
{
    guarded([&] {
        const CorrectionCount c = ShowCorrectionCount(gcnMain(), dtpBookingDate->date());
        setText(QStringLiteral("txtAdd"), QString::number(c.add));
        setText(QStringLiteral("txtSubtract"), QString::number(c.subtract));
    });
}

// Entry point of both variants. A branch number goes to branchScan(), which also saves it; an app
// reference is only checked here, and its piece is stored later by cmdSave_Click().
void WeightEntryWindow::refEnter()
{
    const QString ref = text(QStringLiteral("txtRefNo")).trimmed();
    if (ref.isEmpty()) {  // the code-field key filter's own message and title
        ui::showMessage(QStringLiteral("TextBox should not be blank"), QStringLiteral("Quimbly"), ui::Icon::Information);
        setText(QStringLiteral("txtRefNo"), {});
        lblDocType->clear();
        focusControl(QStringLiteral("txtRefNo"));
        return;
    }
    if (m_variant.kind == WeightEntryKind::Branch) {
        branchScan();
        return;
    }
    RefCheck c;
    const bool ok = guarded([&] {
        // The check runs against the server's date, not the machine's. The question is passed in
        // as a function, so CheckRefNo() decides when to ask and gets the answer within the same
        // call.
        c = CheckRefNo(gcnMain(), ref, db::serverNow(gcnMain()).date(), [](const QString &m) {
            ui::showMessage(m, {}, ui::Icon::None);
            return ui::askYesNo(QStringLiteral("Do You Want To Add One Or More Pieces Weight"), {}, true);
        });
    });
    if (!ok) return;
    if (c.verdict != RefVerdict::Accepted) {
        if (!c.message.isEmpty()) ui::showMessage(c.message);
        // Kept on a refusal as well, since cmdSave_Click() passes the flag to the save.
        mblnAddPieces = c.addPieces;
        setText(QStringLiteral("txtRefNo"), {});
        // The reference box is empty by now, so this resets the grid and says "Enter Ref No"
        // without reading pieces.
        fillPiecesGrid(true);
        lblDocType->clear();
        focusControl(QStringLiteral("txtRefNo"));
        return;
    }
    // showBooking() reads mBooking and fillPiecesGrid() reads the reference box, so the booking is
    // stored first and the box keeps its number.
    mBooking = c.booking;
    mblnAddPieces = c.addPieces;
    showBooking();
    fillPiecesGrid(true);
    const QString type = mBooking.bookingType.trimmed();
    // Only these two types are shown; any other type empties the label.
    lblDocType->setText(type == kOrvane || type == QLatin1String("COD") ? type : QString());
    // With 2 of 5 pieces weighed the entry goes on to the weight. With 5 of 5 the operator either
    // raises the piece count in the update frame or starts a new entry.
    if (!c.countsEqual()) {
        control<QLineEdit>(QStringLiteral("txtWeight"))->setEnabled(true);
        focusControl(QStringLiteral("txtWeight"));
        return;
    }
    if (ui::askYesNo(QStringLiteral("Total No. Of Pcs and Scanned Pcs are Equal. Do You Want To Add One Or More Pieces"), {}, true)) {
        ui::showMessage(QStringLiteral("Kindly Updated Total No. Of Pieces"));
        cmdChangePcs_Click();
    } else {
        cmdNew_Click();
    }
}

void WeightEntryWindow::showBooking()
{
    const AppBooking &b = mBooking;
    // The same count goes into two boxes, but only txtNoOfPieces is in kDetails; txtNoOfPcs keeps
    // its value when the next entry starts.
    setText(QStringLiteral("txtNoOfPcs"), QString::number(b.pieces));
    setText(QStringLiteral("txtNoOfPieces"), QString::number(b.pieces));
    setText(QStringLiteral("txtConNo"), plain(b.consignNo));
    setText(QStringLiteral("txtBkDate"), b.bookingDate.toString(QStringLiteral("dd-MM-yyyy")));
    setText(QStringLiteral("txtBKType"), b.bookingType);
    setText(QStringLiteral("txtCityCode"), b.cityCode);
    setText(QStringLiteral("txtDestination"), b.destination);
    setText(QStringLiteral("txtHub"), b.hubCode);
    setText(QStringLiteral("txtRegion"), b.region);
    setText(QStringLiteral("txtPCode"), b.partyCode);
    setText(QStringLiteral("txtPName"), b.from[0]);
    // from[0] is the party name above; from[1] to from[4] fill txtFAddress1 to txtFAddress4.
    for (int i = 1; i < 5; ++i) setText(QStringLiteral("txtFAddress%1").arg(i), b.from[i]);
    setText(QStringLiteral("txtBCode"), b.branchCode);
    setText(QStringLiteral("txtECode"), b.empCode);
    setText(QStringLiteral("txtEName"), b.empName);
    setText(QStringLiteral("txtMFCityCode"), b.mfCityCode);
    setText(QStringLiteral("txtMFDestination"), b.mfDestination);
    setText(QStringLiteral("txtMFRemarks"), b.mfRemarks);
    lblStatus->setText(b.podType);
    if (optSingle) {
        optSingle->setEnabled(true);
        optSingle->setChecked(true);
    }
    // At weight 0, Enter in the box asks the scale for a reading, so each accepted booking starts
    // there.
    setText(QStringLiteral("txtWeight"), QStringLiteral("0"));
    setText(QStringLiteral("txtScannedPcs"), QString::number(b.weighed));
    setText(QStringLiteral("txtTotWgt"), QString::number(b.weighedWeight));  // the sum as it is; 0 for none
}

// The pieces grid as it starts: its headings and one empty row, until pieces fill it.
void WeightEntryWindow::gridHeading()
{
    if (!msgGrid) return;
    msgGrid->clearContents();
    msgGrid->setRowCount(1);
}

// The grid is reset before the read, so a failed read or a reference without pieces shows one
// empty row and not the pieces of the booking before. sayBlank is false where the caller gives its
// own messages.
void WeightEntryWindow::fillPiecesGrid(bool sayBlank)
{
    if (!msgGrid) return;
    gridHeading();
    const QString ref = text(QStringLiteral("txtRefNo")).trimmed();
    if (ref.isEmpty()) {
        if (sayBlank) ui::showMessage(QStringLiteral("Enter Ref No"));
        focusControl(QStringLiteral("txtRefNo"));
        return;
    }
    guarded([&] {
        const QList<PieceRow> rows = FillPiecesGrid(gcnMain(), ref);
        if (rows.isEmpty()) return;  // the headings and their empty row stay
        msgGrid->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells{QString::number(rows[r].serial), rows[r].refNo, plain(rows[r].consignNo), rows[r].weight};
            // The table takes ownership of each item and deletes it when it is replaced or
            // cleared.
            for (int c = 0; c < 4; ++c) msgGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        if (!rows.isEmpty()) msgGrid->setCurrentCell(0, 0);
    });
}

void WeightEntryWindow::showPacket(bool tried, bool manifested, int packetNo, int serialNo)
{
    // No packet (a premium booking, or one the packet refused): the fields say nothing.
    setText(QStringLiteral("txtPktNo"), tried && manifested ? QString::number(packetNo) : QString());
    setText(QStringLiteral("txtSlNo"), tried && manifested ? QString::number(serialNo) : QString());
}

void WeightEntryWindow::showNotices(const QStringList &notices)
{
    // The title depends on how the notice text begins; a notice worded differently loses the "Auto
    // Manifest" title.
    for (const QString &n : notices)
        ui::showMessage(n, n.startsWith(QLatin1String("Manifest Completed")) ? QStringLiteral("Auto Manifest") : QString(),
                        ui::Icon::Information);
}

// Stores one piece of mBooking. A database failure or a refusal returns before any box is changed,
// so the operator can correct the entry and save again.
void WeightEntryWindow::cmdSave_Click()
{
    if (m_variant.kind == WeightEntryKind::Branch) return;  // the branch screen saves from its scan
    const double kg = numberOf(text(QStringLiteral("txtWeight")));
    // Read from the box again, so the save and the choice of focus below go by what the screen
    // shows now.
    mBooking.refNo = text(QStringLiteral("txtRefNo")).trimmed();
    PieceSave s;
    if (!guarded([&] { s = saveAppsPiece(gcnMain(), gcnConfig(), mBooking, kg, mblnAddPieces, station(), m_prints.app); })) return;
    if (!s.refusal.isEmpty()) {
        ui::showMessage(s.refusal);
        focusControl(mBooking.refNo.isEmpty() ? QStringLiteral("txtRefNo") : QStringLiteral("txtWeight"));
        return;
    }
    setText(QStringLiteral("txtConNo"), plain(s.consignNo));
    setText(QStringLiteral("txtScannedPcs"), QString::number(s.weighed));
    setText(QStringLiteral("txtTotWgt"), QString::number(s.totalWeight, 'f', 3));
    // Copied back so that mBooking agrees with the stored totals while the booking stays on the
    // screen.
    mBooking.weighed = s.weighed;
    mBooking.weighedWeight = s.totalWeight;
    // A kSinglePod booking shows its packet only with the piece that completes it; other bookings
    // do so after each save. For kOrvane the packet boxes are emptied.
    if (mBooking.podType != kSinglePod || s.complete) {
        if (mBooking.bookingType.trimmed() == kOrvane) showPacket(false, false, 0, 0);
        else showPacket(s.packetTried, s.manifested, s.packetNo, s.serialNo);
    }
    // Must run before the reference box is emptied below, because the grid is read by that text.
    fillPiecesGrid(false);
    showNotices(s.notices);
    // For a booking of three pieces, the first two saves end here: the reference stays and has the
    // focus, so Enter checks the booking again before the next weight. The third goes on to the
    // reset.
    if (!s.complete) {
        setText(QStringLiteral("txtWeight"), {});
        focusControl(QStringLiteral("txtRefNo"));
        return;
    }
    setText(QStringLiteral("txtRefNo"), {});
    // cmdNew_Click() does not touch this label, so the stars stay until showBooking() writes the
    // next status.
    lblStatus->setText(QStringLiteral("****"));
    cmdNew_Click();
}

// Check, display, save and reset in one pass, with no Save button in between. If the save fails,
// the booking stays displayed.
void WeightEntryWindow::branchScan()
{
    BranchCheck c;
    if (!guarded([&] { c = CheckBranchBooking(gcnMain(), text(QStringLiteral("txtRefNo")), session().gstrRegionCode); })) return;
    setText(QStringLiteral("txtRefNo"), c.numberText);
    // Done before the refusal is tested, so the manifest destination and remarks can be seen for a
    // refused number too.
    if (c.queueShown) {
        setText(QStringLiteral("txtMFCityCode"), c.booking.mfCityCode);
        setText(QStringLiteral("txtMFDestination"), c.booking.mfDestination);
        setText(QStringLiteral("txtMFRemarks"), c.booking.mfRemarks);
    }
    if (c.refusal != 0) {
        ui::showMessage(c.message);
        setText(QStringLiteral("txtRefNo"), {});
        lblDocType->clear();
        focusControl(QStringLiteral("txtRefNo"));
        return;
    }
    mBranch = c.booking;
    showBranch();
    BranchSave s;
    if (!guarded([&] { s = saveBranchBooking(gcnMain(), gcnConfig(), mBranch, station(), m_prints.consignLabel); })) return;
    if (mBranch.bookingType.trimmed() == kOrvane) {
        showPacket(false, false, 0, 0);
    } else {
        setText(QStringLiteral("txtConNo"), plain(mBranch.consignNo));
        showPacket(s.packetTried, s.manifested, s.packetNo, s.serialNo);
    }
    showNotices(s.notices);
    // Copied before the reset, because cmdNew_Click() empties mBranch.
    const QString type = mBranch.bookingType.trimmed();
    cmdNew_Click();
    lblDocType->setText(type == kOrvane || type == QLatin1String("COD") ? type : QString());
}

// Fills only the booking's own boxes; unlike showBooking() it sets no weight, scanned count or
// status, because the save follows at once.
void WeightEntryWindow::showBranch()
{
    const BranchBooking &b = mBranch;
    setText(QStringLiteral("txtBkDate"), b.bookingDate.toString(QStringLiteral("dd-MM-yyyy")));
    setText(QStringLiteral("txtBKType"), b.bookingType);
    setText(QStringLiteral("txtCityCode"), b.cityCode);
    setText(QStringLiteral("txtDestination"), b.destination);
    setText(QStringLiteral("txtRegion"), b.region);
    setText(QStringLiteral("txtHub"), b.hubCode);
    setText(QStringLiteral("txtPCode"), b.partyCode);
    setText(QStringLiteral("txtPName"), b.from[0]);
    for (int i = 1; i < 5; ++i) setText(QStringLiteral("txtFAddress%1").arg(i), b.from[i]);
    setText(QStringLiteral("txtBCode"), b.branchCode);
    setText(QStringLiteral("txtNoOfPieces"), b.pieces);
    setText(QStringLiteral("txtECode"), b.empCode);
    setText(QStringLiteral("txtEName"), b.empName);
}

// The list is looked at only when the close succeeded, so a database failure is not also reported
// as nothing to close. Each closed packet gets its own message, and the focus ends on Exit in
// every case.
void WeightEntryWindow::cmdAllMF_Close_Click()
{
    QList<ClosedPacket> closed;
    if (guarded([&] {
            // The day of the packets: the machine's date on the app screen, the server's on the branch screen.
            Station st = station();
            if (m_variant.kind == WeightEntryKind::Branch) st.pcDate = db::serverNow(gcnMain()).date();
            closed = CloseAllManifest(gcnMain(), gcnConfig(), st);
        })) {
        if (closed.isEmpty())
            ui::showMessage(kNothingToClose, QStringLiteral("Booking - Auto Manifest"), ui::Icon::Information);
        for (const ClosedPacket &p : closed) ui::showMessage(p.message, QStringLiteral("Auto Manifest"), ui::Icon::Information);
    }
    focusControl(QStringLiteral("cmdExit"));
}

// The screen's copy of the destination close: the packets of the destination code box; no
// control or key of the screen calls it.
void WeightEntryWindow::CloseDestinationManifest()
{
    const QString code = text(QStringLiteral("txtCityCode"));
    DestinationClose c;
    if (!guarded([&] {
            const Station st = station();
            const QDate server = db::serverNow(gcnMain()).date();
            // The qualified name is needed: inside this member, the plain name would find the
            // member itself. The app variant passes the machine's day with an English month
            // abbreviation, whatever the machine's language; the branch variant passes the
            // server's day, all in digits.
            c = m_variant.kind == WeightEntryKind::Apps
                ? manifest::CloseDestinationManifest(gcnMain(), gcnConfig(), st, code, st.pcDate,
                                                     QLocale(QLocale::English).toString(st.pcDate, QStringLiteral("dd-MMM-yyyy")))
                : manifest::CloseDestinationManifest(gcnMain(), gcnConfig(), st, code, server,
                                                     server.toString(QStringLiteral("yyyy-MM-dd")));
        }))
        return;
    // The two refusals are told apart by their text, which must match the constants exactly for
    // the right title and focus.
    if (c.refusal == kNoDestinationCode) {
        ui::showMessage(c.refusal, QStringLiteral("Booking - Auto Manifest"), ui::Icon::Information);
        focusControl(QStringLiteral("txtCityCode"));
        return;
    }
    if (c.refusal == kNoBookingToManifest) {
        ui::showMessage(c.refusal, QStringLiteral("Auto Manifest"));
        focusControl(QStringLiteral("cmdExit"));
        return;
    }
    for (const ClosedPacket &p : c.closed) ui::showMessage(p.message, QStringLiteral("Auto Manifest"), ui::Icon::Information);
}

// Reached from the button or from refEnter() when all pieces are weighed. The two entry boxes are
// disabled while the frame is open; cmdNew_Click() enables them again after an update or a cancel.
void WeightEntryWindow::cmdChangePcs_Click()
{
    setEnabled({QStringLiteral("txtRefNo"), QStringLiteral("txtWeight")}, false);
    fraPiecesUpdate->show();
    fraPiecesUpdate->setEnabled(true);
    for (const char *f : {"txtEPcs", "txtUpdateRefNo", "txtNPcs", "txtUpdateScanned", "lblCONNO"}) setText(QLatin1String(f), {});
    setText(QStringLiteral("txtUpdateRefNo"), text(QStringLiteral("txtRefNo")).trimmed());
    setEnabled({QStringLiteral("txtUpdateRefNo"), QStringLiteral("txtNPcs")}, true);
    // Forgets the reference looked up last time, so cmdUpdate_Click() refuses until Enter has
    // looked up the one now in the box.
    mSetPieces.reset();
    focusControl(QStringLiteral("txtUpdateRefNo"));
}

// Looks the reference up and keeps the result in mSetPieces, which the update later works on; the
// boxes filled here only display it.
void WeightEntryWindow::updateRefEnter()
{
    const QString ref = text(QStringLiteral("txtUpdateRefNo")).trimmed();
    if (ref.isEmpty()) {
        ui::showMessage(QStringLiteral("TextBox should not be blank"), QStringLiteral("Quimbly"), ui::Icon::Information);
        setText(QStringLiteral("txtUpdateRefNo"), {});
        focusControl(QStringLiteral("txtUpdateRefNo"));
        return;
    }
    std::optional<SetPiecesRef> r;
    if (!guarded([&] { r = setPiecesReference(gcnMain(), ref); })) return;
    if (!r) {
        ui::showMessage(QStringLiteral("No. Of Pieces Update is not Possible. Please Check Ref. No or Booking Date"));
        setText(QStringLiteral("txtUpdateRefNo"), {});
        focusControl(QStringLiteral("txtUpdateRefNo"));
        return;
    }
    mSetPieces = r;
    // A consignment number of 0 means none yet and is shown as blank.
    setText(QStringLiteral("lblCONNO"), r->consignNo ? plain(r->consignNo) : QString());
    setText(QStringLiteral("txtUpdateScanned"), QString::number(r->weighed));
    // fillPiecesGrid() reads its reference from txtRefNo, so that box is filled before the call,
    // although it is disabled.
    setText(QStringLiteral("txtRefNo"), ref);
    fillPiecesGrid(false);
    setText(QStringLiteral("txtEPcs"), QString::number(r->pieces));
    focusControl(QStringLiteral("txtNPcs"));
}

void WeightEntryWindow::newPiecesEnter()
{
    // Checked against this reference's own weighed pieces (txtUpdateScanned).
    const QString refusal = newPiecesRefusal(static_cast<int>(numberOf(text(QStringLiteral("txtNPcs")))),
                                             static_cast<int>(numberOf(text(QStringLiteral("txtUpdateScanned")))));
    if (!refusal.isEmpty()) {
        ui::showMessage(refusal);
        // Only a refusal that begins with "Set Pieces" empties the box; after another one the
        // number stays for correction.
        if (refusal.startsWith(QLatin1String("Set Pieces"))) setText(QStringLiteral("txtNPcs"), {});
        focusControl(QStringLiteral("txtNPcs"));
        return;
    }
    focusControl(QStringLiteral("cmdUpdate"));
}

// Stores the new count for the reference in mSetPieces, not for whatever text the box holds by
// then. A refusal or a database failure leaves the frame open for another try.
void WeightEntryWindow::cmdUpdate_Click()
{
    if (text(QStringLiteral("txtUpdateRefNo")).trimmed().isEmpty() || !mSetPieces) {
        ui::showMessage(QStringLiteral("Enter Ref No."));
        focusControl(QStringLiteral("txtUpdateRefNo"));
        return;
    }
    const int newPieces = static_cast<int>(numberOf(text(QStringLiteral("txtNPcs"))));
    // Checked again because Update can be pressed without Enter in the count box, and this time
    // against the looked-up weighed count instead of the displayed text.
    const QString refusal = newPiecesRefusal(newPieces, mSetPieces->weighed);
    if (!refusal.isEmpty()) {
        ui::showMessage(refusal);
        focusControl(QStringLiteral("txtNPcs"));
        return;
    }
    // A No skips the update but still closes the frame and starts a new entry.
    if (ui::askYesNo(QStringLiteral("Do You Want Update Set Pieces"), {}, false)) {
        SetPiecesResult r;
        if (!guarded([&] { r = updateSetPieces(gcnMain(), *mSetPieces, newPieces, station()); })) return;
        if (!r.refusal.isEmpty()) {
            ui::showMessage(r.refusal);
            focusControl(QStringLiteral("txtNPcs"));
            return;
        }
        // The count is already stored, so a label failure is only reported and the success message
        // still follows. A print function that was not set is skipped.
        if (r.reprintLabels && m_prints.app.allPieceLabels) {
            try {
                m_prints.app.allPieceLabels(mSetPieces->refNo);
            } catch (const std::exception &e) {
                ui::showMessage(QStringLiteral("Set pieces updated; the label print failed: %1").arg(QString::fromUtf8(e.what())));
            }
        }
        ui::showMessage(QStringLiteral("Set Pieces Updated Successfully"));
    }
    fraPiecesUpdate->hide();
    cmdNew_Click();
}

void WeightEntryWindow::cmdUpdateCancel_Click()
{
    fraPiecesUpdate->hide();
    cmdNew_Click();
}

// The prints after a save: the app booking's POD and piece labels, the branch booking's
// consignment labels; each run tells its own printer failure once.
WeightEntryPrints weightEntryPrints(QWidget *)
{
    // The functions capture nothing and build their context from the session at each print, so
    // settings changed while the window is open apply to the next one.
    WeightEntryPrints p;
    p.app.pod = [](qint64 number, const QString &reference) {
        booking::PodContext ctx = booking::PodContext::fromSession(booking::PodVariant::App);
        ctx.appReference = reference;
        ctx.weightFlag = kOneByOne;  // every piece of an accepted booking is weighed one by one
        const booking::PodOutcome o = booking::printPod(ctx, number, booking::PodVariant::App);
        // printPod() hands its notice back as data, so it is shown here; an empty one means there
        // is nothing to tell.
        if (!o.notice.isEmpty()) ui::showMessage(o.notice.message, o.notice.title, o.notice.icon);
    };
    p.app.pieceLabel = [](qint64 number, int serial) {
        booking::printPieceLabel(booking::WeighPrintContext::fromSession(), number, serial);
    };
    p.app.allPieceLabels = [](const QString &reference) {
        booking::printAllPieceLabels(booking::WeighPrintContext::fromSession(), reference);
    };
    p.consignLabel = [](qint64 number) { booking::printConsignLabels(booking::WeighPrintContext::fromSession(), number); };
    return p;
}

// A constructor cannot return a failure, so opened() is asked afterwards. The refused window is
// deleted through the event loop, and callers must be ready for null.
QWidget *frmAppsWeightEntry(QWidget *parent)
{
    auto *w = new WeightEntryWindow(WeightEntryKind::Apps, weightEntryPrints(parent), true, parent);
    if (!w->opened()) {
        w->deleteLater();
        return nullptr;
    }
    return w;
}

// Gives null like frmAppsWeightEntry() when the port does not open. Without the session's scale
// flag no port is tried, and the window opens for entry without a scale.
QWidget *frmBookingWgtEntry(QWidget *parent)
{
    auto *w = new WeightEntryWindow(WeightEntryKind::Branch, weightEntryPrints(parent), true, parent);
    if (!w->opened()) {
        w->deleteLater();
        return nullptr;
    }
    return w;
}

}  // namespace manifest
