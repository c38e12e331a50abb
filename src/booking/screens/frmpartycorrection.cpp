/*
 * Loads the bookings of a range of days into a grid and corrects them one at a time through small
 * frames kept in the same editing area. The Edit button fills the model and shows the area;
 * onGridKey then picks a frame by the key and the current column, and openFrame copies the current
 * row into m_noted. The frame's action passes that copy and the model's context to a correction
 * function, shows its notice, closes the frame and, through refresh, reloads the grid and finds
 * the booking again by its number. The two find frames change which rows the model holds, and the
 * corrections work on whatever is loaded at that time. The build methods must run before the
 * wiring that uses their widgets.
 */
#include "booking/screens/frmpartycorrection.h"

#include "booking/save/lookups.h"
#include "booking/screens/correctiondates.h"
#include "booking/screens/correctionframes.h"
#include "common/celldelegate.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/listfill.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace booking {

using namespace correction;

namespace {

}  // namespace

// The range row and the editing area come first: the frames are children of fraEdit and their
// handlers use dbgConSign. The grid's own wiring comes last, when every widget it names exists.
PartyCorrectionWindow::PartyCorrectionWindow(const QString &correctionMode, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPartyCorrection"));
    setWindowTitle(QStringLiteral("ZVN - Billing Correction."));
    Context ctx = Context::fromSession();
    // An empty mode keeps the one from the session; any other text replaces it for this window's
    // context.
    if (!correctionMode.isEmpty()) ctx.mode = correctionMode;
    m_model = new CorrectionModel(ctx, this);
    // The model does not show messages itself; it signals them and the window puts them on screen.
    connect(m_model, &CorrectionModel::notice, this, [](const ui::Notice &n) { ui::showNotice(n); });
    QHBoxLayout *top = buildRangeRow();
    QVBoxLayout *edit = buildEditArea();
    // The correction frames, each with its actions.
    buildPartyChange();
    buildDateChange();
    buildModeChange();
    buildRegionChange();
    // The user's right is worked out once here and captured by value in the frame's key handlers,
    // so it stays the same for the life of the window.
    buildRangeCancel(mayCancelRanges(ctx.userCategory));
    for (QGroupBox *f : {fraParty, fraDateChange, fraDocTypeChange, fraRegion, fraDelete}) edit->addWidget(f);
    buildFind();
    edit->addWidget(fraFind);
    edit->addWidget(fraConFind);

    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(fraEdit, 1);
    // The editing area keeps its room while hidden: the range row stays where it is.
    QSizePolicy keep = fraEdit->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    fraEdit->setSizePolicy(keep);
    fraEdit->hide();
    resize(1100, 650);

    wireRangeAndGrid(ctx);
}

// The range row: the days, Edit and Exit, and the hidden day re-rating.
QHBoxLayout *PartyCorrectionWindow::buildRangeRow()
{
    auto *top = new QHBoxLayout;
    dtpFromDate1 = correctionPicker(this, "dtpFromDate1");
    dtpToDate1 = correctionPicker(this, "dtpToDate1");
    cmdEdit = correctionButton(this, "&Edit", "cmdEdit");
    cmdExit = correctionButton(this, "E&xit", "cmdExit");
    // The day re-rating: nothing on the screen shows its button.
    cmdPartyAmtChange = correctionButton(this, "Party Amt Change", "cmdPartyAmtChange");
    cmdPartyAmtChange->hide();
    top->addWidget(new QLabel(QStringLiteral("From Date"), this));
    top->addWidget(dtpFromDate1);
    top->addWidget(new QLabel(QStringLiteral("To Date"), this));
    top->addWidget(dtpToDate1);
    top->addWidget(cmdEdit);
    top->addWidget(cmdExit);
    top->addWidget(cmdPartyAmtChange);
    top->addStretch();
    return top;
}

// The editing area: its heading, the grid and the key hints under it.
QVBoxLayout *PartyCorrectionWindow::buildEditArea()
{
    fraEdit = new QGroupBox(this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    auto *edit = new QVBoxLayout(fraEdit);
    lblHead = new QLabel(QStringLiteral("You Are Working In Edit Mode..."), fraEdit);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    edit->addWidget(lblHead);
    // One width for each grid column, looked up by column number. There are 17 entries, so the
    // highest column they serve is 16; a column added to the model needs a width here, or the
    // lookup reads past the end. The array is static so the lambda can read it without a capture,
    // however late the grid calls it.
    static const int widths[] = {1250, 1800, 1000, 1000, 1200, 2600, 1800, 1300, 1200, 900, 1000, 900, 1200, 1200, 1400, 1400, 1400};
    dbgConSign = correctionGrid(fraEdit, m_model, ColumnCount, [](int c) { return widths[c]; }, ColBookingDate);
    // Esc while a cell is typed over leaves the editing area as the grid's Esc does.
    auto *cells = new ui::CellDelegate(dbgConSign, typedChar);
    cells->passEscapeToGrid();
    dbgConSign->setItemDelegate(cells);
    edit->addWidget(dbgConSign, 1);
    // The key hints: three always shown, the others by the current column; each keeps its
    // place while hidden, so the row does not move.
    auto *hints = new QHBoxLayout;
    // Builds one hint label and returns it, so that those switched by column can be kept in
    // members while the fixed ones are simply left in the row.
    auto hint = [this, hints](const char *name, const char *caption) {
        auto *l = new QLabel(QLatin1String(caption), fraEdit);
        l->setObjectName(QLatin1String(name));
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
        hints->addWidget(l);
        return l;
    };
    hint("lblFind", "F3 - Find");
    hint("lblConFind", "F4- Con No Find");
    hint("lblFindStatus", "Esc - Cancel");
    lblDateChange = hint("lblDateChange", "F2 - Date Change");
    lblConNoDelete = hint("lblConNoDelete", "F5 - Delete");
    lblStatus = hint("lblStatus", "F2 - Acct. Change");
    lblRegionChange = hint("lblRegionChange", "F2 - Region Change");
    lblTransactionModeChange = hint("lblTransactionModeChange", "F2 - T Mode Change");
    // showHints takes over these labels once the current cell moves between columns.
    for (QLabel *l : {lblDateChange, lblStatus, lblRegionChange}) l->hide();
    hints->addStretch();
    edit->addLayout(hints);
    return edit;
}

// The range's keys, the grid's keys and its corrections that go on, and the re-rating.
void PartyCorrectionWindow::wireRangeAndGrid(const Context &ctx)
{
    wireCorrectionDates({.from = dtpFromDate1, .to = dtpToDate1, .escape = cmdExit, .next = cmdEdit, .monthDb = ctx.monthDb,
                         .orderTitle = QStringLiteral("Invoice Query")});
    connect(cmdEdit, &QPushButton::clicked, this, &PartyCorrectionWindow::cmdEdit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    ui::KeyRouter::install(dbgConSign, ui::FieldKind::List)->onKeys([this](QKeyEvent *k) { return onGridKey(k); });
    connect(dbgConSign->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                // Leaving the date or the number column leaves the hints as they were.
                if (!before.isValid() || before.column() <= ColConsignNo) return;
                showHints(now.column());
            });
    // A correction that goes on: the next column of the same row, once its editor has closed.
    auto goOn = [this] {
        // goOn is reached by two ways, the editor closing and the queued call below. Whichever
        // comes first makes the move and empties m_moveTo; the other then finds it invalid and
        // does nothing.
        if (!m_moveTo.isValid()) return;
        // The target is taken into a plain index and m_moveTo cleared before the grid moves, so a
        // closeEditor raised by the move itself cannot repeat it. As a persistent index, m_moveTo
        // turns invalid by itself if its row leaves the model.
        const QModelIndex to = m_model->index(m_moveTo.row(), m_moveTo.column());
        m_moveTo = QPersistentModelIndex();
        if (to.isValid() && dbgConSign->isVisible()) dbgConSign->setCurrentIndex(to);  // the grid keeps the focus
    };
    connect(m_model, &CorrectionModel::moveOn, this, [this, goOn](int row, int column) {
        m_moveTo = m_model->index(row, column);
        // Queued, so the move waits until the model has finished the edit that signalled it and
        // control is back in the event loop. Moving the current cell inside that signal would
        // change the grid in the middle of its commit.
        QMetaObject::invokeMethod(this, goOn, Qt::QueuedConnection);  // when no editor closes
    });
    // closeEditor also passes the editor and a hint; goOn takes no arguments and Qt drops them.
    connect(dbgConSign->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, goOn);
    connect(cmdPartyAmtChange, &QPushButton::clicked, this, [this] {
        // Only the "From Date" counts here: one day is re-rated, whatever the "To Date" shows. If
        // nothing was written the focus returns to that date.
        const Outcome o = rerateDay(m_model->context(), dtpFromDate1->date());
        ui::showNotice(o.notice);
        if (!o.written) dtpFromDate1->setFocus();
    });
}

// Acct. party change.
void PartyCorrectionWindow::buildPartyChange()
{
    const ChangeFrame party = changeFrame(fraEdit, {"fraParty", QStringLiteral("Acct. Party Change"), "cboPartyName", "&Change",
                                                    "cmdChange", "C&ancel", "cmdCancel"});
    fraParty = party.frame, cboPartyName = party.list, cmdChange = party.action;
    QPushButton *cmdCancel = party.cancel;
    connect(cmdChange, &QPushButton::clicked, this, [this] {
        // The correction acts on m_noted, the row as it stood when the frame opened, and not on
        // the grid's current cell at the time of the click.
        const Outcome o = changeParty(m_model->context(), m_noted, cboPartyName->currentText());
        ui::showNotice(o.notice);
        // Only a written change closes this frame. After a refusal it stays open with the chosen
        // party still in the list, so another can be picked and tried.
        if (o.written) {
            closeCorrectionFrame(dbgConSign, fraParty);
            refresh(m_noted.consignNo, ColPartyCode);
        } else {
            cmdChange->setFocus();
        }
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraParty); });
    wireFrameKeys(cboPartyName, ui::FieldKind::Combo,
                  {.escape = [this] { closeCorrectionFrame(dbgConSign, fraParty); }, .enter = enableAndFocus(cmdChange)});
}

// Date change.
void PartyCorrectionWindow::buildDateChange()
{
    const ChangeFrame date = changeFrame(fraEdit, {"fraDateChange", QStringLiteral("Date Change"), "dtpChangeDate", "&Modify",
                                                   "cmdDateOk", "Re&turn", "cmdDateExit", true});
    fraDateChange = date.frame, dtpChangeDate = date.day, cmdDateOk = date.action;
    QPushButton *cmdDateExit = date.cancel;
    connect(cmdDateOk, &QPushButton::clicked, this, [this] {
        const Outcome o = changeBookingDate(m_model->context(), m_noted, dtpChangeDate->date());
        ui::showNotice(o.notice);
        // A wrong date is told from other failures by the title of its notice, so this text must
        // stay equal to the one changeBookingDate sets. With that title the frame stays open on
        // the booking's old date; any other outcome, written or not, goes on to close the frame
        // and reload.
        if (!o.written && o.notice.title == u"Date Selection Error") {
            dtpChangeDate->setDate(m_noted.bookingDate);
            // The button goes off until Enter in the date box turns it on again through
            // enableAndFocus, so a new date has to be confirmed before it can be sent.
            cmdDateOk->setEnabled(false);
            dtpChangeDate->setFocus();
            return;
        }
        closeCorrectionFrame(dbgConSign, fraDateChange);
        // The grid goes on to the number column of the same booking. If the new date takes the
        // booking out of the loaded rows, refresh falls back to the first row.
        refresh(m_noted.consignNo, ColConsignNo);
    });
    connect(cmdDateExit, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraDateChange); });
    wireFrameKeys(dtpChangeDate, ui::FieldKind::Date,
                  {.escape = [this] { closeCorrectionFrame(dbgConSign, fraDateChange); }, .enter = enableAndFocus(cmdDateOk)});
}

// Mode change.
void PartyCorrectionWindow::buildModeChange()
{
    const ChangeFrame mode = changeFrame(fraEdit, {"fraDocTypeChange", QStringLiteral("T Mode Change"), "cboDocTypeChange",
                                                   "&Modify", "cmdDocTypeModify", "Cance&l", "cmdDocTypeCancel"});
    fraDocTypeChange = mode.frame, cboDocTypeChange = mode.list, cmdDocTypeModify = mode.action;
    QPushButton *cmdDocTypeCancel = mode.cancel;
    connect(cmdDocTypeModify, &QPushButton::clicked, this, [this] {
        // Unlike the party change, this frame closes whether or not the mode was written; the
        // reload then shows what is stored.
        ui::showNotice(changeMode(m_model->context(), m_noted, cboDocTypeChange->currentText()).notice);
        closeCorrectionFrame(dbgConSign, fraDocTypeChange);
        refresh(m_noted.consignNo, ColDocType);
    });
    connect(cmdDocTypeCancel, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraDocTypeChange); });
    // Esc here moves to the Cancel button and leaves the frame open, where the party and date
    // frames close on Esc at once.
    wireFrameKeys(cboDocTypeChange, ui::FieldKind::Combo,
                  {.escape = focusOn(cmdDocTypeCancel), .enter = enableAndFocus(cmdDocTypeModify)});
}

// Region change.
void PartyCorrectionWindow::buildRegionChange()
{
    const ChangeFrame region = changeFrame(fraEdit, {"fraRegion", QStringLiteral("Region Change"), "cboChangeRegion", "&Modify",
                                                     "cmdRegionModify", "Cance&l", "cmdRegionCancel"});
    fraRegion = region.frame, cboChangeRegion = region.list, cmdRegionModify = region.action;
    QPushButton *cmdRegionCancel = region.cancel;
    connect(cmdRegionModify, &QPushButton::clicked, this, [this] {
        // Closes and reloads after any outcome, as the mode change does, and leaves the cursor in
        // the destination column.
        ui::showNotice(changeRegion(m_model->context(), m_noted, cboChangeRegion->currentText()).notice);
        closeCorrectionFrame(dbgConSign, fraRegion);
        refresh(m_noted.consignNo, ColDestination);
    });
    connect(cmdRegionCancel, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraRegion); });
    wireFrameKeys(cboChangeRegion, ui::FieldKind::Combo, {.enter = enableAndFocus(cmdRegionModify)});
}

// Range cancel: a "Super Administrator" only (`mayCancel`).
void PartyCorrectionWindow::buildRangeCancel(bool mayCancel)
{
    fraDelete = correctionFrame(fraEdit, "fraDelete", QStringLiteral("Delete"));
    txtDelConsignNo = correctionLine(fraDelete, "txtDelConsignNo");
    txtToConsignNo = correctionLine(fraDelete, "txtToConsignNo");
    cmdDelete = correctionButton(fraDelete, "&Delete", "cmdDelete");
    QPushButton *cmdDelCancle = correctionButton(fraDelete, "E&xit", "cmdDelCancle");
    addCaptioned(fraDelete, {{"From Consign No.", txtDelConsignNo}, {"To Consign No.", txtToConsignNo}});
    addToFrame(fraDelete, {cmdDelete, cmdDelCancle});
    // Enter on the first number copies it, trimmed, into the second box, so one booking is
    // cancelled by pressing Enter again there: 5001 gives the range 5001 to 5001. For a longer
    // range the second box is typed over. An empty first box keeps the focus where it is.
    wireFrameKeys(txtDelConsignNo, ui::FieldKind::Plain, {.escape = focusOn(cmdDelCancle), .enter = [this, mayCancel] {
                      if (txtDelConsignNo->text().trimmed().isEmpty()) return;
                      cmdDelete->setEnabled(mayCancel);
                      txtToConsignNo->setText(txtDelConsignNo->text().trimmed());
                      txtToConsignNo->setFocus();
                  }});
    wireFrameKeys(txtToConsignNo, ui::FieldKind::Plain, {.escape = focusOn(cmdDelCancle), .enter = [this, mayCancel] {
                      if (mayCancel) {
                          // enableAndFocus returns a function to be used as a key handler; the
                          // second pair of parentheses runs it now.
                          enableAndFocus(cmdDelete)();
                          return;
                      }
                      ui::showMessage(QStringLiteral("Please Contact Your Administrator"));
                      cmdDelete->setEnabled(false);
                  }});
    connect(cmdDelete, &QPushButton::clicked, this, [this, cmdDelCancle] {
        // The question comes before any work. A "no" leaves both numbers in their boxes and moves
        // to the Exit button.
        if (!confirmRangeDelete()) {
            cmdDelCancle->setFocus();
            return;
        }
        const Outcome o = cancelRange(m_model->context(), txtDelConsignNo->text(), txtToConsignNo->text());
        ui::showNotice(o.notice);
        // The grid is reloaded only when something was cancelled. The first box is emptied in
        // either case, while the second keeps its number after a refusal until the next Enter in
        // the first box overwrites it.
        if (o.written) {
            m_model->reload();
            txtToConsignNo->clear();
        }
        txtDelConsignNo->clear();
        txtDelConsignNo->setFocus();
    });
    connect(cmdDelCancle, &QPushButton::clicked, this, [this] {
        // Cancelling a range can empty the grid, and then there is no row to go back to, so the
        // whole editing area closes. The focus moves to Exit before the hiding, since Qt would
        // otherwise hand it to a widget of its own choice.
        if (m_model->rowCount() == 0) {
            cmdExit->setFocus();
            fraDelete->hide();
            fraEdit->hide();
        } else {
            closeCorrectionFrame(dbgConSign, fraDelete);
        }
    });
}

// Builds two frames: the filter search opened by F3 and the search by a single number opened by
// F4. wireFind runs last because it connects widgets of both.
void PartyCorrectionWindow::buildFind()
{
    fraFind = correctionFrame(fraEdit, "fraFind", QStringLiteral("Find"));
    dtpFromDate = correctionPicker(fraFind, "dtpFromDate");
    dtpToDate = correctionPicker(fraFind, "dtpToDate");
    cboOrderBy = correctionList(fraFind, "cboOrderBy");
    cboOrderBy->addItems(orderChoices());
    cboOrderBy->setCurrentIndex(-1);  // none chosen until Enter or a search
    txtFindCNo = correctionLine(fraFind, "txtFindCNo");
    cboDestination = correctionList(fraFind, "cboDestination", true);
    cboPartyCode = correctionList(fraFind, "cboPartyCode", true);
    txtWeight = correctionLine(fraFind, "txtWeight");
    cboRegion = correctionList(fraFind, "cboRegion", true);
    txtFindPName = correctionLine(fraFind, "txtFindPName");
    cmdFind = correctionButton(fraFind, "&Find", "cmdFind");
    cmdFindCancel = correctionButton(fraFind, "Ca&ncel", "cmdFindCancel");
    addCaptioned(fraFind, {{"From", dtpFromDate}, {"To", dtpToDate}, {"Order By", cboOrderBy}, {"Consign No.", txtFindCNo},
                           {"Destination", cboDestination}, {"Party Code", cboPartyCode}, {"Weight (>=)", txtWeight},
                           {"Region", cboRegion}, {"Party Name", txtFindPName}});
    addToFrame(fraFind, {cmdFind, cmdFindCancel});
    fraConFind = correctionFrame(fraEdit, "fraConFind", QStringLiteral("Consignment No. Find"));
    txtConFindCNo = correctionLine(fraConFind, "txtConFindCNo");
    addCaptioned(fraConFind, {{"Con. No.", txtConFindCNo}});
    wireFind();
}

// The find frame's road (each filter's Enter fills the next one's list), its Find and
// Cancel, and the number find's box.
void PartyCorrectionWindow::wireFind()
{
    const auto toCancel = focusOn(cmdFindCancel);
    // The same date wiring as the range row's, but here Enter on the last date leads to the order
    // list, and Esc to this frame's Cancel.
    wireCorrectionDates({.from = dtpFromDate, .to = dtpToDate, .escape = cmdFindCancel, .next = cboOrderBy,
                         .monthDb = m_model->context().monthDb, .orderTitle = QStringLiteral("Invoice Query")});
    wireFrameKeys(cboOrderBy, ui::FieldKind::Combo, {.escape = toCancel, .enter = [this] {
                      // With no order chosen, the first Enter selects the first choice and stays;
                      // the second Enter moves on to the number box.
                      if (cboOrderBy->currentIndex() < 0) cboOrderBy->setCurrentIndex(0);
                      else txtFindCNo->setFocus();
                  }});
    wireFrameKeys(txtFindCNo, ui::FieldKind::Plain, {.escape = toCancel, .enter = [this] {
                      // A typed number ends the road here: findNumber looks for it alone and the
                      // remaining filters are not used. On a miss the grid goes back to the month,
                      // as `false` asks.
                      if (!txtFindCNo->text().trimmed().isEmpty()) {
                          findNumber(txtFindCNo, fraFind, false);
                          return;
                      }
                      cboDestination->clear();
                      try {
                          cboDestination->addItems(findDestinations(m_model->context(), dtpFromDate->date(), dtpToDate->date()));
                      } catch (const db::DbError &e) {
                          showCorrectionFailure(e);
                      }
                      // Adding items to an empty combo box selects the first of them. Setting -1
                      // undoes that, so leaving the box with nothing chosen does not filter by the
                      // first destination. This also runs after a failed query, when the list is
                      // simply empty.
                      cboDestination->setCurrentIndex(-1);
                      cboDestination->setFocus();
                  }})
        ->setCharRule(correctionNumberChar);
    // A list refilled only when its query finds rows.
    auto refill = [](QComboBox *c, const QStringList &items) {
        if (!items.isEmpty()) replaceItems(c, items);
    };
    wireFrameKeys(cboDestination, ui::FieldKind::Combo,
                  {.escape = toCancel, .back = {{Qt::Key_PageUp, txtFindCNo}}, .enter = [this, refill] {
                       try {
                           refill(cboPartyCode, findPartyCodes(m_model->context(), dtpFromDate->date(), dtpToDate->date(),
                                                               cboDestination->currentText()));
                       } catch (const db::DbError &e) {
                           showCorrectionFailure(e);
                       }
                       cboPartyCode->setFocus();
                   }});
    wireFrameKeys(cboPartyCode, ui::FieldKind::Combo,
                  {.escape = toCancel, .back = {{Qt::Key_PageUp, cboDestination}}, .enter = focusOn(txtWeight)});
    // Both lists must be editable, because lineEdit() of a fixed combo box is null. textEdited
    // comes from typing and not from setText, so the capitals put in here do not call the handler
    // again; the comparison avoids a needless setText, which would throw the cursor to the end of
    // the text.
    for (QComboBox *c : {cboDestination, cboPartyCode})
        connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString &t) {
            if (t != t.toUpper()) c->lineEdit()->setText(t.toUpper());
        });
    wireFrameKeys(txtWeight, ui::FieldKind::Weight, {.escape = toCancel, .back = {{Qt::Key_Up, cboPartyCode}}, .enter = [this, refill] {
                      try {
                          // The regions offered depend on all the filters entered so far, the
                          // weight just typed included, since findValues reads the whole frame.
                          refill(cboRegion, findRegions(m_model->context(), findValues()));
                      } catch (const db::DbError &e) {
                          showCorrectionFailure(e);
                      }
                      cboRegion->setFocus();
                  }});
    wireFrameKeys(cboRegion, ui::FieldKind::Combo, {.escape = toCancel, .enter = focusOn(txtFindPName)});
    wireFrameKeys(txtFindPName, ui::FieldKind::UpperText,
                  {.escape = toCancel, .back = {{Qt::Key_Up, txtWeight}}, .enter = enableAndFocus(cmdFind)});
    // Every change of the name filters the grid again.
    connect(txtFindPName, &QLineEdit::textEdited, this, [this] {
        // findValues would use the first order anyway when none is chosen; selecting it makes the
        // box show the order the rows are really in. Since textEdited reports only typing,
        // clearing the name by code starts no search.
        if (cboOrderBy->currentIndex() < 0) cboOrderBy->setCurrentIndex(0);
        try {
            m_model->find(findValues());
        } catch (const db::DbError &e) {
            showCorrectionFailure(e);
        }
    });
    connect(cmdFind, &QPushButton::clicked, this, [this] {
        // Find runs no query of its own: typing in the name box has already filtered the grid. The
        // button accepts the rows that are there, or, if there are none, sends the user back to
        // the first date.
        if (m_model->rowCount() == 0) {
            ui::showMessage(QStringLiteral("There is No Records Found the Specified Dates"), QStringLiteral("Find Error"));
            // Enter in the name box enables the button again.
            cmdFind->setEnabled(false);
            dtpFromDate->setFocus();
            return;
        }
        cmdFind->setEnabled(false);
        closeFind();
    });
    connect(cmdFindCancel, &QPushButton::clicked, this, [this] {
        try {
            // A search that left the grid empty is replaced by the whole month. If rows remain
            // they are kept as filtered, so Cancel does not bring back the rows from before the
            // search. The frame closes even when the month cannot be read.
            if (m_model->rowCount() == 0) m_model->loadMonth();
        } catch (const db::DbError &e) {
            showCorrectionFailure(e);
        }
        closeFind();
    });
    wireFrameKeys(txtConFindCNo, ui::FieldKind::Plain, {.escape = [this] { closeCorrectionFrame(dbgConSign, fraConFind); }, .enter = [this] {
                      // `true` makes a miss reload the days of the range row instead of the month.
                      if (!txtConFindCNo->text().trimmed().isEmpty()) findNumber(txtConFindCNo, fraConFind, true);
                  }})
        ->setCharRule(correctionNumberChar);
}

// Gathers the whole find frame as it stands, wherever the user is on its road, so filters not
// reached yet go in with whatever their boxes hold. With no order chosen the index is -1, which
// std::max turns into 0, the first order.
FindFilter PartyCorrectionWindow::findValues() const
{
    FindFilter f;
    f.from = dtpFromDate->date();
    f.to = dtpToDate->date();
    f.order = std::max(cboOrderBy->currentIndex(), 0);
    f.partyCode = cboPartyCode->currentText();
    f.destination = cboDestination->currentText();
    f.weight = leadingNumber(txtWeight->text());
    f.region = cboRegion->currentText();
    f.name = txtFindPName->text();
    return f;
}

void PartyCorrectionWindow::closeFind()
{
    clearCorrectionFind(txtFindCNo, txtFindPName, cboDestination, cboPartyCode);
    // The first row is selected only if the grid has no current cell, so a position the user
    // already had is kept.
    if (m_model->rowCount() > 0 && !dbgConSign->currentIndex().isValid()) dbgConSign->setCurrentIndex(m_model->index(0, 0));
    closeCorrectionFrame(dbgConSign, fraFind);
}

// Loads the rows of one number in place of the grid's present ones. On a hit the first row becomes
// current and the frame `f` closes. On a miss the grid is filled again, from the range row's days
// or the month as `rangeOnMiss` says, and the box is emptied for another try; a database error
// ends in the same emptied box.
void PartyCorrectionWindow::findNumber(QLineEdit *box, QGroupBox *f, bool rangeOnMiss)
{
    try {
        if (m_model->loadNumber(typedNumber(box->text())) > 0) {
            box->clear();
            dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
            closeCorrectionFrame(dbgConSign, f);
            return;
        }
        ui::showMessage(QStringLiteral("Record Not Found."), QStringLiteral("Consignment Edit"));
        if (rangeOnMiss) m_model->load(dtpFromDate1->date(), dtpToDate1->date());
        else m_model->loadMonth();
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
    }
    box->clear();
    box->setFocus();
}

// A failed read returns before anything on the screen changes. An empty range hides the editing
// area and returns to the Edit button, so the area is not opened on a grid without rows.
void PartyCorrectionWindow::cmdEdit_Click()
{
    int rows = 0;
    try {
        rows = m_model->load(dtpFromDate1->date(), dtpToDate1->date());
    } catch (const db::DbError &e) {
        ui::showMessage(QStringLiteral("The bookings could not be read: ") + e.message(), QStringLiteral("Consignment Entry"),
                        ui::Icon::Critical);
        return;
    }
    if (rows == 0) {
        lblHead->hide();
        ui::showMessage(QStringLiteral("No Records Found in this Month"), QStringLiteral("Consignment Entry"));
        fraEdit->hide();
        cmdEdit->setFocus();
        return;
    }
    // The area is shown before the grid is given the focus, because a widget inside a hidden
    // parent does not receive it at once.
    fraEdit->show();
    dbgConSign->setCurrentIndex(m_model->index(0, 0));
    dbgConSign->setFocus();
}

// Null when the grid has no current cell. The pointer leads into the model's rows, so it should
// not be kept across a load or reload; openFrame copies the row for that reason.
const Row *PartyCorrectionWindow::currentRow() const
{
    const QModelIndex at = dbgConSign->currentIndex();
    return at.isValid() ? &m_model->row(at.row()) : nullptr;
}

// The grid must have a current row, since the pointer is used unchecked; onGridKey tests for it
// before it opens a frame. The copy in m_noted lets the correction and the later refresh name the
// booking even after the grid has moved or been reloaded.
void PartyCorrectionWindow::openFrame(QGroupBox *f, QWidget *focus, QPushButton *action)
{
    m_noted = *currentRow();
    showCorrectionFrame(f, focus, action);
}

// Reloads the rows and puts the cursor back on a booking by its number, since its row may have
// changed. If the number is gone, indexOf gives a negative row and std::max makes it 0, the first
// row, in the same column. An empty grid just takes the focus, and a failed reload leaves cursor
// and focus alone.
void PartyCorrectionWindow::refresh(qint64 consignNo, int column)
{
    try {
        m_model->reload();
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
        return;
    }
    const int row = m_model->indexOf(consignNo);
    if (m_model->rowCount() > 0) dbgConSign->setCurrentIndex(m_model->index(std::max(row, 0), column));
    dbgConSign->setFocus();
}

// Works out the month's first and last day from the name of the month's database and passes them
// to runInvoiceUpdate. Characters four to six are the month and the last two the year: a name such
// as abcMar24 gives MAR, index 2, so month 3 of 2024, starting on 1 March. Returns false if the
// month is not recognised or the update fails.
bool PartyCorrectionWindow::RunInvoiceUpdate()
{
    const Context &ctx = m_model->context();
    const QString month = ctx.monthDb.mid(3, 3).toUpper();
    const int m = int(QStringList{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
                                  QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
                                  QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")}
                          .indexOf(month)) + 1;
    const int year = 2000 + ctx.monthDb.right(2).toInt();
    // indexOf gives -1 for an unknown month, which the added 1 turns into 0. This stops before a
    // date is built from it, and shows no message.
    if (m < 1) return false;
    try {
        runInvoiceUpdate(ctx, QDate(year, m, 1), QDate(year, m, common::ClampDayToMonth(31, month)));
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
        return false;
    }
    return true;
}

void PartyCorrectionWindow::showHints(int column)
{
    lblDateChange->setVisible(column == ColBookingDate);
    lblConNoDelete->setVisible(column == ColConsignNo);
    // The selection model sets the new current cell before it signals the change, so this is the
    // row just entered. The account hint needs the row's mode as well as its column, the same test
    // F2 makes in onGridKey.
    const Row *row = currentRow();
    lblStatus->setVisible(column == ColPartyCode && row && row->mode == u"Acct. Party");
    lblRegionChange->setVisible(column == ColRegion);
    lblTransactionModeChange->setVisible(column == ColMode);
}

// Returning true uses the key up, false leaves it to the grid. The order counts: Esc, typed
// characters, Tab, F3 and F4 are settled before the current row is needed, so both finds open even
// on a grid without a current cell; F5 and F2 come after that test.
bool PartyCorrectionWindow::onGridKey(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        cmdExit->setFocus();  // before the grid hides: a range picker taking the focus would show the server's day
        fraEdit->hide();
        lblHead->hide();
        lblStatus->hide();
        lblDateChange->hide();
        return true;
    }
    // A character its column does not take opens no editor.
    const QString typed = k->text();
    // Function keys carry no printable text and pass this test, as do Ctrl and Alt combinations.
    // typedChar is the rule the cell delegate was given too, so a character refused here would
    // also be refused inside the editor.
    if (typed.size() == 1 && typed.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && dbgConSign->currentIndex().isValid() && typedChar(dbgConSign->currentIndex().column(), typed.at(0)).isNull())
        return true;
    if (k->key() == Qt::Key_Tab) return true;
    if (k->key() == Qt::Key_F3) {
        // Choices left from an earlier search are dropped, so they cannot narrow the new one
        // unseen.
        cboDestination->clear();
        cboPartyCode->clear();
        txtWeight->clear();
        openCorrectionFind(fraFind, cmdFind, dtpFromDate, dtpToDate, m_model->context().monthDb);
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        fraConFind->show();
        txtConFindCNo->clear();
        txtConFindCNo->setFocus();
        return true;
    }
    const Row *row = currentRow();
    if (!row) return false;
    const int column = dbgConSign->currentIndex().column();
    try {
        if (k->key() == Qt::Key_F5 && column == ColConsignNo) {
            // Only the first number is filled in; Enter in its box copies it to the second.
            txtDelConsignNo->setText(QString::number(row->consignNo));
            openFrame(fraDelete, txtDelConsignNo, cmdDelete);
            return true;
        }
        if (k->key() != Qt::Key_F2) return false;
        switch (column) {
        case ColBookingDate:
            dtpChangeDate->setDate(row->bookingDate);
            openFrame(fraDateChange, dtpChangeDate, cmdDateOk);
            return true;
        case ColPartyCode: {
            // The account can be changed only on an "Acct. Party" booking. For other modes F2 is
            // used up without opening a frame.
            if (row->mode != u"Acct. Party") return true;
            offerParties(cboPartyName, activePartyCodes(m_model->context()), row->partyCode,
                         ui::Notice::info(QStringLiteral("No Party Available")));
            openFrame(fraParty, cboPartyName, cmdChange);
            return true;
        }
        case ColRegion: {
            // The lookup comes before openFrame, so if it fails the handler below shows the error
            // and no frame opens with an empty list. The party change keeps the same order.
            offerChoices(cboChangeRegion, regionNames(m_model->context().main), row->region);
            openFrame(fraRegion, cboChangeRegion, cmdRegionModify);
            return true;
        }
        case ColMode:
            cboDocTypeChange->clear();
            cboDocTypeChange->addItems({QStringLiteral("Paid"), QStringLiteral("Acct. Party"), QStringLiteral("Not Paid"),
                                        QStringLiteral("To Pay"), QStringLiteral("I.O.C.")});
            // findText gives -1 for a mode that is not among these five, which leaves the list
            // with nothing chosen. The chosen text goes to changeMode as it is, and "Acct. Party"
            // must stay spelled as the comparisons with row->mode have it.
            cboDocTypeChange->setCurrentIndex(cboDocTypeChange->findText(row->mode));
            openFrame(fraDocTypeChange, cboDocTypeChange, cmdDocTypeModify);
            return true;
        // F2 is also Qt's key for opening a cell editor; using it up keeps it from doing so in the
        // columns without a frame.
        default: return true;
        }
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
        return true;
    }
}

}  // namespace booking
