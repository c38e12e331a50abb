/*
 * Drives one window for several weight registers: a RegisterScreen and its variant decide which
 * boxes, columns, stickers and scale it has. Enter carries an entry from box to box;
 * consignmentEntered turns the number into m_key, and save needs that key to write. m_loaded marks
 * a listed row as under correction, so it changes both the duplicate check and what save passes to
 * saveEntry. FillWeightGrid keeps m_listed and m_listedDate in step with the grid, and the grid
 * keys use them to find the row to correct or delete. m_mode is empty during entry and otherwise
 * "Edit" or "View"; it decides what the grid keys may do and where the focus returns.
 */
#include "manifest/weights/weightregisterwindow.h"

#include "common/controls.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "devices/scaleweight.h"
#include "manifest/weights/hotcsticker.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace manifest {

using namespace registers;

namespace {

const QString kAlreadyExists = QStringLiteral("This Consignment No. is Already Exists.");
const QString kNoEntries = QStringLiteral("There is No Entries in this Date");
const QString kEnterReprint = QStringLiteral("Enter Reprint Consignment No");
const QString kNotFound = QStringLiteral("Consignment No. is not Found");

// The HOTC number box: capitals, digits and "/".
int numberChar(int c)
{
    // Raised to a capital before the test, so a typed "b" passes and comes back as "B"; a
    // character outside the three groups gives 0.
    const QChar q = QChar(c).toUpper();
    if ((q >= u'A' && q <= u'Z') || (q >= u'0' && q <= u'9') || q == u'/') return q.unicode();
    return 0;
}

}  // namespace

const RegisterScreen &hotcRegisterScreen()
{
    // Static because the window keeps references to the screen and its variant, not copies: both
    // must outlive it.
    static const RegisterScreen s{
        .variant = &hotcRegister(), .numberKeys = numberChar, .stickers = printHotcStickers, .width = 820};
    return s;
}

const RegisterScreen &bookingDocsRegisterScreen()
{
    // With no stickers set, buildControls makes no Reprint link or frame, and the fraReprint
    // pointer stays null.
    static const RegisterScreen s{.variant = &bookingDocsRegister(), .scaleOnScalePc = true};
    return s;
}

WeightRegisterWindow::WeightRegisterWindow(const RegisterScreen &screen, QWidget *parent)
    : TableEditor(screen.variant->objectName, screen.variant->caption, parent), m_screen(screen), m_variant(*screen.variant)
{
    // First of all: the calls below dereference the boxes, the grid and the legend labels made
    // here.
    buildControls();
    ClearWeightEntry();
    EnableWeightEntry(false);
    fraIndicator->hide();
    fraEdit->hide();
    if (fraReprint) fraReprint->hide();
    // Last, since the scale is handed txtWeight and a refused port ends in m_opened being false.
    if (m_screen.scaleOnScalePc && session().gblnScaleWeight) setUpScale();
}

void WeightRegisterWindow::setUpScale()
{
    m_scale = new devices::ScaleWeight(txtWeight, [] { return !session().gblnScaleWeight; }, this);
    m_scale->setReadingRule(devices::kScaleWaitMs, devices::ScaleRule::AfterCarriageReturn);
    // Settings the port refuses: no message, and no port. A port that cannot be opened is
    // named, and the screen does not open.
    if (m_scale->setUpFromSession() == devices::ScaleWeight::SetUp::NoPort) {
        // Over the window the screen would have opened from: this one is never shown.
        ui::showMessage(devices::comPortMessage(m_scale->port()), QStringLiteral(" Com-Port Error "), ui::Icon::Warning,
                        ui::Buttons::Ok, parentWidget());
        // The constructor cannot return a failure, so the flag carries it: frmBookingDocWgtEntry
        // asks opened() and discards the window. Returning here also leaves the tick timer unmade.
        m_opened = false;
        return;
    }
    // One tick a second drives the scale object; the timer is the window's child and ends with it.
    auto *tick = new appclock::Timer(this, appclock::kScaleRole);
    tick->setInterval(1000);
    connect(tick, &appclock::Timer::timeout, m_scale, &devices::ScaleWeight::tick);
    tick->start();
}

// Runs at each show, not just the first, so a window that is shown again has New enabled and
// focused.
void WeightRegisterWindow::showEvent(QShowEvent *event)
{
    TableEditor::showEvent(event);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

// Tells the scale when this window gains or loses activation, then still hands the event to the
// base class, which needs it for its own work.
bool WeightRegisterWindow::event(QEvent *event)
{
    if (m_scale && event->type() == QEvent::WindowActivate) m_scale->activate();
    else if (m_scale && event->type() == QEvent::WindowDeactivate) m_scale->deactivate();
    return TableEditor::event(event);
}

// The scale is closed before the base class handles the event. The Exit button comes this way too,
// as it calls close().
void WeightRegisterWindow::closeEvent(QCloseEvent *event)
{
    if (m_scale) m_scale->close();
    TableEditor::closeEvent(event);
}

// Built afresh from the session for each call. The values are matched by position, so their order
// must follow the fields of Writer; save and the listing both use it.
Writer WeightRegisterWindow::writer() const
{
    const Session &s = session();
    return {s.gstrLoginUser, s.gstrHostName, s.gstrUserBranchCode, s.gstrHubCode};
}

// Falls back to the program's clock when the database cannot give the time, without a message, so
// save still has a time to pass on.
QDateTime WeightRegisterWindow::serverNow() const
{
    try {
        return db::serverNow(gcnMain());
    } catch (const db::DbError &) {
        return appclock::now();
    }
}

void WeightRegisterWindow::failed(const QString &what, const QString &detail)
{
    ui::showMessage(editor::failureText(what, detail), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
}

// Used in two settings: F3 alone while the boxes are in use, and Esc, F2 and F5 while the grid is.
// The labels sit in fraIndicator, so nothing shows until that frame is shown as well.
void WeightRegisterWindow::legend(bool esc, bool f2, bool f5, bool f3)
{
    lblEsc->setVisible(esc);
    lblF2->setVisible(f2);
    lblF5->setVisible(f5);
    lblF3->setVisible(f3);
}

// Five fixed columns come first, the hidden one included, then one for each further field in the
// variant's order. FillWeightGrid builds its cells in the same order, so a new field needs a case
// in both. Fields of weight, pieces and remarks, for example, give 5 + 2 = 7 columns.
void WeightRegisterWindow::GridHeading()
{
    QStringList headings{QString(), QStringLiteral("S.No"), QStringLiteral("Origin"), QStringLiteral("Con.No."),
                         QStringLiteral("Weight")};
    QList<int> widths{0, 500, 850, 1800, 1200};
    for (const RegisterField f : m_variant.fields) {
        switch (f) {
        case RegisterField::Weight: break;  // with the number's columns above
        case RegisterField::Pieces: headings << QStringLiteral("NoOfPcs"); widths << 1200; break;
        case RegisterField::Remarks: headings << QStringLiteral("Remarks"); widths << 1700; break;
        case RegisterField::City: headings << QStringLiteral("City"); widths << 1700; break;
        }
    }
    // clear() removes the header texts with the cells but keeps the row and column counts, so the
    // labels and both counts are set again below.
    msgGrid->clear();
    msgGrid->setColumnCount(headings.size());
    msgGrid->setHorizontalHeaderLabels(headings);
    // The widths are divided by 15 to get pixels, in whole numbers: 1800 gives 120 and 500 gives
    // 33.
    for (int c = 0; c < widths.size(); ++c) msgGrid->setColumnWidth(c, widths[c] / 15);
    msgGrid->setColumnHidden(0, true);
    msgGrid->setRowCount(1);  // an empty row always follows the listed ones
    legend(false, false, false, true);
}

// Prepares the boxes for the next number after a save. The date stays, so a run of entries shares
// it, and the preset weight and count let a plain entry pass with Enter alone.
void WeightRegisterWindow::resetBoxes()
{
    txtConsignmentNo->clear();
    txtRemarks->clear();
    if (txtCityCode) txtCityCode->clear();
    txtWeight->setText(QStringLiteral("0.250"));
    if (txtNoOfPcs) txtNoOfPcs->setText(QStringLiteral("1"));
    if (lblMessage) lblMessage->clear();
}

// Leaves m_loaded alone: the New button and F1 reset it themselves.
void WeightRegisterWindow::ClearWeightEntry()
{
    // Takes just the window's own boxes and those of the reprint frame. The search also finds the
    // line edits inside the date boxes, whose parent is the date box, and these must keep their
    // text. With no reprint frame the second test compares with null, which no found child has as
    // its parent.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e->parent() == this || e->parent() == fraReprint) e->clear();
    lblSerialNoValue->clear();
    dtpManifestDate->setDate(appclock::today());
    m_key.reset();
    GridHeading();
}

// The pieces, city and reprint boxes are null in registers without them, hence the test. The grid
// and the reprint box are switched along with the entry boxes, so code that needs one of them
// alone enables it again.
void WeightRegisterWindow::EnableWeightEntry(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtConsignmentNo, txtWeight, txtNoOfPcs, txtRemarks, txtCityCode,
                                                        txtReprintConNo, dtpManifestDate, msgGrid})
        if (w) w->setEnabled(enabled);
}

void WeightRegisterWindow::CancelWeightEntry()
{
    EnableWeightEntry(false);
    fraIndicator->hide();
    m_loaded.reset();
    // Enabled before it is focused, as a disabled button cannot take the focus. The box texts and
    // m_key stay until New clears them.
    cmdNew->setEnabled(true);
    focusControl(cmdNew);
}

void WeightRegisterWindow::cmdNew_Click()
{
    // The empty mode means entry: onGridKey and deleteRow then send the focus back to the number
    // box.
    m_mode.clear();
    m_loaded.reset();
    ClearWeightEntry();
    EnableWeightEntry(true);
    cmdNew->setEnabled(false);
    focusControl(dtpManifestDate);
}

// Sets the mode and asks for a date; nothing is listed until Enter in the date box reaches
// onEditDateKey.
void WeightRegisterWindow::cmdEdit_Click()
{
    m_mode = QStringLiteral("Edit");
    dtpEditDate->setDate(appclock::today());
    fraEdit->show();
    dtpEditDate->setEnabled(true);
    focusControl(dtpEditDate);
}

void WeightRegisterWindow::cmdView_Click()
{
    // Same path as Edit, but in this mode onGridKey swallows F2 and F5 and onEditDateKey leaves
    // the key legend as it is.
    m_mode = QStringLiteral("View");
    dtpEditDate->setDate(appclock::today());
    fraEdit->show();
    dtpEditDate->setEnabled(true);
    focusControl(dtpEditDate);
}

// Returns true for a key it has dealt with. When Enter moves the date to an open month, a second
// Enter is needed to go on.
bool WeightRegisterWindow::onDateKey(QKeyEvent *e)
{
    if (ui::isEnter(e)) {
        if (movedToOpenMonth(dtpManifestDate)) return true;  // the operator sees the moved day first
        // Locks the date for the entries that follow; Up in the number box or a date refused by
        // save opens it again.
        dtpManifestDate->setEnabled(false);
        focusControl(txtConsignmentNo);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        CancelWeightEntry();
        return true;
    }
    return false;
}

// Turns the number into m_key and picks the next step: straight to the weight for a correction, an
// immediate save for a small booked consignment, otherwise a duplicate check and then the weight.
void WeightRegisterWindow::consignmentEntered()
{
    const auto refuse = [this] {
        txtConsignmentNo->clear();
        focusControl(txtConsignmentNo);
    };
    if (txtConsignmentNo->text().trimmed().isEmpty()) return refuse();
    // Assigned even when the text is refused, so a bad number leaves no earlier key behind for
    // save to use.
    m_key = splitConsignment(txtConsignmentNo->text(), session().gstrRegionCode);
    if (!m_key) return refuse();
    if (lblMessage) lblMessage->clear();
    // The row under correction is in the register already, so the duplicate check below would
    // refuse its own number.
    if (m_loaded) {
        focusControl(txtWeight);
        return;
    }
    const QDate date = dtpManifestDate->date();
    try {
        // A variant with a look-up must also have the pieces and city fields, because both boxes
        // are filled here without a null test.
        if (m_variant.lookUp) {
            if (const auto booked = m_variant.lookUp(gcnMain(), m_key->number, date)) {
                txtWeight->setText(QString::number(booked->weight, 'f', 3));
                txtNoOfPcs->setText(QString::number(booked->pieces));
                txtCityCode->setText(booked->cityCode);
                // Saves with what the boxes now hold and skips the duplicate check below; a number
                // already registered then comes back from saveEntry as Registered. Larger bookings
                // go on to the weight box with the values filled in.
                if (booked->pieces <= kQuickSavePieces) {
                    save();
                    return;
                }
            }
        }
        if (isRegistered(gcnMain(), m_variant, date, *m_key)) {
            m_loaded.reset();
            // refuse() clears the number but not this notice, which stays until a number is next
            // accepted or the boxes are reset.
            if (lblMessage) lblMessage->setText(kAlreadyExists);
            return refuse();
        }
    } catch (const db::DbError &e) {
        // The number and the focus stay as they are, so Enter tries the look-up again.
        failed(QStringLiteral("The consignment could not be looked up."), e.message());
        return;
    }
    focusControl(txtWeight);
}

// A weight of zero does not pass. The focus stays in the box, and a scale is asked for a reading
// unless the operator is typing.
void WeightRegisterWindow::weightEntered()
{
    if (editor::leadingNumber(txtWeight->text()) != 0) {
        focusControl(txtNoOfPcs ? txtNoOfPcs : txtRemarks);
        return;
    }
    if (m_scale && !m_scale->typedNow()) m_scale->reader()->request();  // the scale once more
}

void WeightRegisterWindow::piecesEntered()
{
    if (!txtNoOfPcs->text().trimmed().isEmpty() && editor::leadingNumber(txtNoOfPcs->text()) != 0) {
        focusControl(txtRemarks);
        return;
    }
    // An empty or zero count becomes 1 and the focus stays, so the operator sees the change; the
    // next Enter accepts it and moves to the remarks.
    txtNoOfPcs->setText(QStringLiteral("1"));
    focusControl(txtNoOfPcs);
}

// Reached by Enter in the remarks and by the quick save in consignmentEntered. The outcome comes
// back as a kind: a wrong date keeps the entry open, three kinds stop with the number box focused,
// and the rest refresh the listing and clear the boxes.
void WeightRegisterWindow::save()
{
    if (!m_key) {
        txtConsignmentNo->clear();
        focusControl(txtConsignmentNo);
        return;
    }
    RegisterEntry e;
    e.manifestDate = dtpManifestDate->date();
    e.key = *m_key;
    e.weight = editor::leadingNumber(txtWeight->text());
    e.remarks = txtRemarks->text();
    if (txtNoOfPcs) e.pieces = int(editor::leadingWhole(txtNoOfPcs->text()));
    if (txtCityCode) e.cityCode = txtCityCode->text().trimmed();
    // A copy, because m_loaded is reset below while the old row's date is still needed to refresh
    // the listing.
    const std::optional<LoadedRow> loaded = m_loaded;
    const SaveResult r = saveEntry(gcnMain(), m_variant, e, loaded, writer(), serverNow());
    // Returns before m_loaded is reset, so a correction goes on once the date is changed; the
    // boxes and m_key keep their values too.
    if (r.kind == SaveResult::Kind::WrongDate) {
        ui::showMessage(kSelectCorrectDate, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        dtpManifestDate->setEnabled(true);
        focusControl(dtpManifestDate);
        return;
    }
    fraIndicator->show();
    m_loaded.reset();
    switch (r.kind) {
    case SaveResult::Kind::Registered:
        txtConsignmentNo->clear();
        focusControl(txtConsignmentNo);
        return;
    case SaveResult::Kind::Gone:
        ui::showMessage(QStringLiteral("The entry was deleted at another counter; nothing was saved."), {},
                        ui::Icon::Information, ui::Buttons::Ok, this);
        txtConsignmentNo->clear();
        focusControl(txtConsignmentNo);
        return;
    case SaveResult::Kind::Failed:
        failed(QStringLiteral("The entry was not saved."), r.error);
        focusControl(txtConsignmentNo);
        return;
    default: break;
    }
    // A correction leaves the label as it was; a new serial number comes with an insert alone.
    if (r.kind == SaveResult::Kind::Inserted) lblSerialNoValue->setText(QString::number(r.serialNo));
    // A corrected row is shown in the listing it was picked from, even when the date box holds
    // another day.
    FillWeightGrid(loaded ? loaded->date : e.manifestDate);
    if (m_screen.stickers) m_screen.stickers(gcnMain(), e.key.number, e.key.origin);  // after the commit
    // Brings the last row into view. With 12 rows that is row 11; an empty list has no item to
    // scroll to.
    if (m_listed.size() > 0) msgGrid->scrollToItem(msgGrid->item(m_listed.size() - 1, 1), QAbstractItemView::PositionAtTop);
    resetBoxes();
    m_key.reset();
    if (m_mode == QStringLiteral("Edit")) focusControl(msgGrid);
    else focusControl(txtConsignmentNo);
}

// Makes m_listed the source of the grid: grid row i is m_listed[i], and the key handlers rely on
// that. When the read fails the list is emptied, so the grid shows a blank row and no stale
// entries.
void WeightRegisterWindow::FillWeightGrid(const QDate &date)
{
    // Also sets the legend back to F3 alone, so a caller that wants the grid's keys shown must
    // call legend() after this.
    GridHeading();
    try {
        m_listed = listRows(gcnMain(), m_variant, date, writer());
    } catch (const db::DbError &e) {
        m_listed.clear();
        failed(QStringLiteral("The register could not be read."), e.message());
    }
    m_listedDate = date;
    // One more than the listed rows: 12 entries give 13 rows, and onGridKey tells the blank one by
    // its index.
    msgGrid->setRowCount(m_listed.size() + 1);
    for (int i = 0; i < m_listed.size(); ++i) {
        const RegisterRow &r = m_listed[i];
        QStringList cells{QString(), QString::number(r.serialNo), r.key.origin, QString::number(r.key.number),
                          QString::number(r.weight, 'f', 3)};
        for (const RegisterField f : m_variant.fields) {
            switch (f) {
            case RegisterField::Weight: break;
            case RegisterField::Pieces: cells << QString::number(r.pieces); break;
            case RegisterField::Remarks: cells << r.remarks; break;
            case RegisterField::City: cells << r.cityCode; break;
            }
        }
        common::setRowTexts(msgGrid, i, cells);
    }
}

// F3 from the number box: starts on the last listed row and does nothing when the list is empty.
// Column 1 is used because column 0 is hidden.
void WeightRegisterWindow::toGrid()
{
    if (m_listed.isEmpty()) return;
    msgGrid->setEnabled(true);
    msgGrid->setCurrentCell(m_listed.size() - 1, 1);
    fraIndicator->show();
    legend(true, true, true, false);
    focusControl(msgGrid);
}

bool WeightRegisterWindow::onGridKey(QKeyEvent *e)
{
    const int row = msgGrid->currentRow();
    const bool listedRow = row >= 0 && row < m_listed.size();
    if (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F5) {
        // The keys are reported as handled even when nothing may be done, so the table does not
        // act on them itself.
        if (m_mode == QStringLiteral("View") || !listedRow) return true;
        if (e->key() == Qt::Key_F2) loadForCorrection(row);
        else deleteRow(row);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        // During entry Esc goes back to the number box and the grid stays enabled; in Edit and
        // View it closes the grid and moves to Exit.
        if (m_mode.isEmpty()) {
            legend(false, false, false, true);
            focusControl(txtConsignmentNo);
        } else {
            if (m_mode == QStringLiteral("Edit")) legend(false, false, false, true);
            msgGrid->setEnabled(false);
            focusControl(cmdReturn);
        }
        return true;
    }
    return false;
}

void WeightRegisterWindow::loadForCorrection(int row)
{
    const RegisterRow &r = m_listed.at(row);
    // Remembers the row as it was listed, so save can still point to it after the operator changes
    // the number or the date.
    m_loaded = LoadedRow{m_listedDate, r.serialNo, r.key};
    m_key = r.key;
    // The origin and number are joined into one text, as typed at entry: origin "ABC " and number
    // 1234 give "ABC1234". Enter in the box splits it again.
    txtConsignmentNo->setText(r.key.origin.trimmed() + QString::number(r.key.number));
    if (m_mode == QStringLiteral("Edit")) dtpManifestDate->setDate(m_listedDate);
    txtWeight->setText(QString::number(r.weight, 'f', 3));
    txtRemarks->setText(r.remarks);
    legend(false, false, false, true);
    EnableWeightEntry(true);
    focusControl(txtConsignmentNo);
}

void WeightRegisterWindow::deleteRow(int row)
{
    // A copy, since FillWeightGrid below replaces m_listed and a reference into it would dangle.
    const RegisterRow r = m_listed.at(row);
    const bool yes = ui::showMessage(QStringLiteral("Are u Sure to Delete this Record"), session().gstrCompanyName,
                                     ui::Icon::Question, ui::Buttons::YesNo, this)
                     == ui::Answer::Yes;
    if (yes) {
        try {
            deleteEntry(gcnMain(), m_variant, {m_listedDate, r.serialNo, r.key}, appclock::now());
        } catch (const db::DbError &e) {
            failed(QStringLiteral("The entry was not deleted."), e.message());
        }
        // A pending correction might belong to the row just deleted, so it is dropped. The list is
        // then read again after a failure too, to show what the register holds.
        m_loaded.reset();
        FillWeightGrid(m_listedDate);
        lblSerialNoValue->setText(QString::number(m_listed.size()));
        if (!m_listed.isEmpty()) msgGrid->setCurrentCell(m_listed.size() - 1, 1);
        if (m_mode == QStringLiteral("Edit")) focusControl(msgGrid);
        else focusControl(txtConsignmentNo);
    }
    legend(false, false, false, true);
}

bool WeightRegisterWindow::onEditDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        fraEdit->hide();
        focusControl(cmdEdit);
        return true;
    }
    if (!ui::isEnter(e)) return false;
    const QDate date = dtpEditDate->date();
    try {
        // Asked before listing, so that for a day with no entries the frame stays open for another
        // date and the grid is left alone.
        if (!dateHasRows(gcnMain(), m_variant, date)) {
            ui::showMessage(kNoEntries, {}, ui::Icon::Information, ui::Buttons::Ok, this);
            focusControl(dtpEditDate);
            return true;
        }
    } catch (const db::DbError &err) {
        failed(QStringLiteral("The register could not be read."), err.message());
        return true;
    }
    FillWeightGrid(date);
    fraEdit->hide();
    if (m_mode == QStringLiteral("Edit")) {
        fraIndicator->show();
        // Must follow FillWeightGrid, which resets the legend.
        legend(true, true, true, false);
    }
    msgGrid->setEnabled(true);
    if (!m_listed.isEmpty()) msgGrid->setCurrentCell(0, 1);
    focusControl(msgGrid);
    return true;
}

// Checks the number against the date in the entry's date box, not the edit date, and enables the
// RePrint button when it is registered for that day.
void WeightRegisterWindow::reprintEntered()
{
    if (txtReprintConNo->text().trimmed().isEmpty()) {
        ui::showMessage(kEnterReprint, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        txtReprintConNo->clear();
        focusControl(txtReprintConNo);
        return;
    }
    const auto key = splitConsignment(txtReprintConNo->text(), session().gstrRegionCode);
    if (!key) {
        txtReprintConNo->clear();
        focusControl(txtReprintConNo);
        return;
    }
    bool found = false;
    try {
        found = isRegistered(gcnMain(), m_variant, dtpManifestDate->date(), *key);
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The register could not be read."), e.message());
        return;
    }
    if (!found) {
        ui::showMessage(kNotFound, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        cmdReprint->setEnabled(false);
        txtReprintConNo->clear();
        focusControl(txtReprintConNo);
        return;
    }
    // The click prints this key and does not read the text again, so a different number has to be
    // confirmed with Enter first.
    m_reprint = key;
    cmdReprint->setEnabled(true);
    focusControl(cmdReprint);
}

void WeightRegisterWindow::reprintClicked()
{
    if (txtReprintConNo->text().trimmed().isEmpty() || !m_reprint) {
        ui::showMessage(kEnterReprint, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        txtReprintConNo->clear();
        focusControl(txtReprintConNo);
        return;
    }
    // Called without testing for an empty function: the button that leads here is built just for
    // screens that have stickers.
    m_screen.stickers(gcnMain(), m_reprint->number, m_reprint->origin);
    closeReprint();
}

// The common way out after printing, Cancel or Esc. Dropping m_reprint makes the next reprint
// start with a checked number.
void WeightRegisterWindow::closeReprint()
{
    cmdReprint->setEnabled(false);
    txtReprintConNo->clear();
    m_reprint.reset();
    fraReprint->hide();
    cmdNew->setEnabled(true);
    focusControl(cmdNew);
}

// Needs no opened() test: this screen leaves scaleOnScalePc false, so m_opened stays true.
QWidget *frmHotcWeightEntry(QWidget *parent) { return new WeightRegisterWindow(hotcRegisterScreen(), parent); }
QWidget *frmBookingDocWgtEntry(QWidget *parent)
{
    auto *w = new WeightRegisterWindow(bookingDocsRegisterScreen(), parent);
    if (!w->opened()) {
        // Null tells the caller that there is no screen; the window, never shown, is deleted once
        // control is back in the event loop.
        w->deleteLater();
        return nullptr;
    }
    return w;
}

}  // namespace manifest
