/*
 * A grid of the branch's bookings is edited in place through ManualEditModel, and frames under it
 * find rows, change one row's party, date, region or document type, or delete a range of numbers.
 * Grid keys open the frames. For a change, openFrame() copies the current row into m_noted, the
 * command works on that copy, and afterCommand() shows the outcome, reloads the rows and puts the
 * cursor back. The constructor builds the widgets before wiring them, as the wiring uses their
 * pointers. open() loads and shows everything; Escape on the grid hides it and emits left().
 */
#include "booking/screens/manualeditframe.h"

#include "booking/save/lookups.h"
#include "booking/screens/correctiondates.h"
#include "booking/screens/correctionframes.h"
#include "common/celldelegate.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/dberror.h"

#include <QComboBox>
#include <QGridLayout>
#include <QScrollBar>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace booking {

using namespace manualedit;

namespace {

const QString kEntryTitle = QStringLiteral("Consignment Entry");

}  // namespace

ManualEditFrame::ManualEditFrame(Context ctx, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraEdit"));
    m_model = new ManualEditModel(ctx, this);
    connect(m_model, &ManualEditModel::notice, this, [](const ui::Notice &n) { ui::showNotice(n); });

    auto *all = new QVBoxLayout(this);
    all->addLayout(buildHints());
    all->addWidget(buildGrid(), 1);
    buildFindFrame();
    buildChangeFrames();
    // The frames share the space under the grid. Only the grid has a stretch factor, so it gives
    // up height when a frame is shown and gets it back when the frame closes.
    for (QGroupBox *f : {fraFind, fraParty, fraDateChange, fraRegion, fraDocTypeChange, fraDel}) all->addWidget(f);

    ui::KeyRouter::install(dbgConSign, ui::FieldKind::List)->onKeys([this](QKeyEvent *k) { return onGridKey(k); });
    wireFind(ctx.monthDb);
    wireChanges();
    // The user's category is read once, here. wireDelete() keeps the answer in the handler that
    // opens the Delete button.
    wireDelete(ctx.userCategory == u"Super Administrator");
}

// The head: the mode's title, its keys, and the F2 and F5 hints of the current column.
QHBoxLayout *ManualEditFrame::buildHints()
{
    auto *head = new QHBoxLayout;
    lblHead = new QLabel(QStringLiteral("You edit mode"), this);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    head->addWidget(lblHead);
    for (const auto &[name, hint] : {std::pair{"lblFind", "F3 - Find"}, std::pair{"lblFindStatus", "Esc - Cancel"}}) {
        auto *l = new QLabel(QLatin1String(hint), this);
        l->setObjectName(QLatin1String(name));
        head->addWidget(l);
    }
    auto hintLabel = [this, head](const char *name, const char *caption) {
        auto *l = new QLabel(QLatin1String(caption), this);
        l->setObjectName(QLatin1String(name));
        // Hidden from the start; showHints() shows the ones that fit the current column.
        l->hide();
        head->addWidget(l);
        return l;
    };
    lblDateChange = hintLabel("lblDateChange", "F2 - Date Change");
    lblF5Delete = hintLabel("lblF5Delete", "F5-Delete");
    lblStatus = hintLabel("lblStatus", "F2 - Acct. Party Change");
    lblRegionChange = hintLabel("lblRegionChange", "F2-Region Change");
    head->addStretch();
    return head;
}

// The grid of the branch's rows; a correction that moves on goes to its next cell.
QTableView *ManualEditFrame::buildGrid()
{
    dbgConSign = correctionGrid(this, m_model, ColumnCount, &ManualEditModel::widthOf, ColBookingDate);
    dbgConSign->setItemDelegate(new ui::CellDelegate(dbgConSign, typedChar));
    connect(dbgConSign->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                if (before.isValid() && before.column() <= ColConsignNo) return;  // the hints stay
                showHints(now.column());
            });
    // A correction that moves on: the next column of the same row, once its editor has
    // closed (or at once when no editor was open).
    auto goOn = [this] {
        // One correction can lead here twice, through the queued call and through closeEditor. The
        // first call that finds a target uses it up, and the other returns here, as does the
        // closing of an editor without a correction that moves on.
        if (!m_moveTo.isValid()) return;
        const QModelIndex to = m_model->index(m_moveTo.row(), m_moveTo.column());
        // The target is copied to a plain index and cleared before the cursor moves, so that
        // another call finds nothing left to do.
        m_moveTo = QPersistentModelIndex();
        if (!to.isValid() || !dbgConSign->isVisible()) return;
        dbgConSign->setCurrentIndex(to);
        if (to.column() != ColFromAddress2) dbgConSign->setFocus();
    };
    connect(m_model, &ManualEditModel::moveOn, this, [this, goOn](int row, int column) {
        // A persistent index follows its row when rows are added or removed, and turns invalid
        // when the row goes or the model is reset before the move is made.
        m_moveTo = m_model->index(row, column);
        // Queued, so that the cursor moves from the event loop, after the model code that emitted
        // moveOn has returned, and not in the middle of it.
        QMetaObject::invokeMethod(this, goOn, Qt::QueuedConnection);
    });
    connect(dbgConSign->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, goOn);

    return dbgConSign;
}

// The find frame: the range, a number, the lists and the sender's first line.
void ManualEditFrame::buildFindFrame()
{
    fraFind = correctionFrame(this, "fraFind", QStringLiteral("Find"));
    dtpFromDate = correctionPicker(fraFind, "dtpFromDate");
    dtpToDate = correctionPicker(fraFind, "dtpToDate");
    txtFindCNo = correctionLine(fraFind, "txtFindCNo");
    cboDestination = correctionList(fraFind, "cboDestination", true);
    cboPartyCode = correctionList(fraFind, "cboPartyCode", true);
    txtFindPName = correctionLine(fraFind, "txtFindPName");
    cmdFind = correctionButton(fraFind, "&Find", "cmdFind");
    cmdFindCancel = correctionButton(fraFind, "Ca&ncel", "cmdFindCancel");
    // Two rows, each box as wide as its values: the frame fits the window, which keeps its width.
    delete fraFind->layout();
    // A widget takes a new layout only when it has none, hence the delete before this line. The
    // boxes and buttons are children of the frame, not of the layout, and outlive it.
    auto *find = new QGridLayout(fraFind);
    // The width of n letters "W", a wide letter, plus 16 pixels, so the boxes grow with the font.
    const auto chars = [this](int n) { return fontMetrics().horizontalAdvance(QString(n, u'W')) + 16; };
    txtFindCNo->setMinimumWidth(chars(10));
    txtFindPName->setMinimumWidth(chars(20));
    for (QComboBox *c : {cboDestination, cboPartyCode}) c->setMinimumWidth(chars(14));
    const std::pair<const char *, QWidget *> cells[] = {{"From", dtpFromDate}, {"To", dtpToDate}, {"Consign No.", txtFindCNo},
                                                        {"Destination", cboDestination}, {"Party Code", cboPartyCode},
                                                        {"From Adds1", txtFindPName}};
    // Three pairs of caption and box to a row. For i = 4, "Party Code", this gives row 1, caption
    // in column 2 and box in column 3. The last pair of a row ends in column 5, which leaves
    // column 6 to the buttons. The bound 6 is the length of cells and has to change with it.
    for (int i = 0; i < 6; ++i) {
        find->addWidget(new QLabel(QLatin1String(cells[i].first), fraFind), i / 3, 2 * (i % 3));
        find->addWidget(cells[i].second, i / 3, 2 * (i % 3) + 1);
    }
    find->addWidget(cmdFind, 0, 6);
    find->addWidget(cmdFindCancel, 1, 6);
    // The empty column 7 takes the spare width, so the boxes stay together on the left.
    find->setColumnStretch(7, 1);
}

// The correction frames.
void ManualEditFrame::buildChangeFrames()
{
    const ChangeFrame party = changeFrame(this, {"fraParty", QStringLiteral("Acct. Party Change"), "cboPartyName", "&Change",
                                                 "cmdChange", "C&ancel", "cmdCancel"});
    const ChangeFrame date = changeFrame(this, {"fraDateChange", QStringLiteral("Date Change"), "dtpChangeDate", "&Modify",
                                                "cmdDateOk", "Re&turn", "cmdDateExit", true});
    const ChangeFrame region = changeFrame(this, {"fraRegion", QStringLiteral("Region Change"), "cboChangeRegion", "&Modify",
                                                  "cmdRegionModify", "Cance&l", "cmdRegionCancel"});
    const ChangeFrame docType = changeFrame(this, {"fraDocTypeChange", QStringLiteral("Doc Type Change"), "cboDocTypeChange",
                                                   "&Modify", "cmdDocTypeModify", "Cance&l", "cmdDocTypeCancel"});
    // The wiring works on these members, so each part has to be taken over here. The date frame
    // has its input in day, the other three in list.
    fraParty = party.frame, cboPartyName = party.list, cmdChange = party.action;
    fraDateChange = date.frame, dtpChangeDate = date.day, cmdDateOk = date.action;
    fraRegion = region.frame, cboChangeRegion = region.list, cmdRegionModify = region.action;
    fraDocTypeChange = docType.frame, cboDocTypeChange = docType.list, cmdDocTypeModify = docType.action;
    cmdCancel = party.cancel, cmdDateExit = date.cancel, cmdRegionCancel = region.cancel, cmdDocTypeCancel = docType.cancel;
    fraDel = correctionFrame(this, "fraDel", QStringLiteral("Delete"));
    txtFromDelConsignNo = correctionLine(fraDel, "txtFromDelConsignNo");
    txtToDeleteConNo = correctionLine(fraDel, "txtToDeleteConNo");
    cmdDele = correctionButton(fraDel, "&Delete", "cmdDele");
    Command2 = correctionButton(fraDel, "E&xit", "Command2");
    addCaptioned(fraDel, {{" From Consign No.", txtFromDelConsignNo}, {"To ConsignNo.", txtToDeleteConNo}});
    addToFrame(fraDel, {cmdDele, Command2});
}

// Enter leads from the dates to the number. An empty number goes on to the destinations, the party
// codes, the sender's first line and Find; a typed one takes the short way through numberFind().
// Each list is filled at the step that leads to it, from the values entered before: the
// destinations from the date range, the party codes from the range and the destination.
void ManualEditFrame::wireFind(const QString &monthDb)
{
    // Find: the range, then a number or the lists, then the sender's first line.
    wireCorrectionDates({.from = dtpFromDate, .to = dtpToDate, .escape = cmdFindCancel, .next = txtFindCNo,
                         .monthDb = monthDb, .orderTitle = kEntryTitle, .pageUpBack = false});
    const auto toCancel = focusOn(cmdFindCancel);
    wireFrameKeys(txtFindCNo, ui::FieldKind::Plain, {.escape = toCancel, .enter = [this] {
                      try {
                          if (txtFindCNo->text().trimmed().isEmpty()) {
                              cboDestination->clear();  // a failed read leaves the list empty
                              replaceItems(cboDestination, destinationsIn(m_model->context(), dtpFromDate->date(), dtpToDate->date()));
                              cboDestination->setFocus();
                          } else {
                              // numberFind() has no catch of its own; its database errors end in
                              // the one below.
                              numberFind();
                          }
                      } catch (const db::DbError &e) {
                          showCorrectionFailure(e);
                      }
                  }})
        ->setCharRule(correctionNumberChar);
    wireFrameKeys(cboDestination, ui::FieldKind::Combo, {.escape = toCancel, .enter = [this] {
                      try {
                          cboPartyCode->clear();  // a failed read leaves the list empty
                          replaceItems(cboPartyCode, partyCodesIn(m_model->context(), dtpFromDate->date(), dtpToDate->date(),
                                                                  cboDestination->currentText()));
                      } catch (const db::DbError &e) {
                          showCorrectionFailure(e);
                      }
                      // Reached after a failed read too, with the list empty, so the find can
                      // still go on to the sender's first line. A failed read of the destinations,
                      // in contrast, leaves the focus in the number.
                      cboPartyCode->setFocus();
                  }});
    wireFrameKeys(cboPartyCode, ui::FieldKind::Combo, {.escape = toCancel, .enter = focusOn(txtFindPName)});
    wireFrameKeys(txtFindPName, ui::FieldKind::Plain, {.escape = toCancel, .enter = enableAndFocus(cmdFind)})->setCharRule([this](int c) {
        int key = c;
        common::FilterApostropheKey(key, txtFindPName);
        return key;
    });
    // Every change of the name searches again.
    connect(txtFindPName, &QLineEdit::textEdited, this, [this] { search(); });
    // Runs no query: it takes the rows the model already holds, which search() replaces while the
    // name is typed. With no rows the frame stays open and goes back to the dates, and Find is
    // closed until Enter on the name opens it again.
    connect(cmdFind, &QPushButton::clicked, this, [this] {
        if (m_model->rowCount() == 0) {
            ui::showMessage(QStringLiteral("There is No Records found in your Specified Dates"), kEntryTitle);
            cmdFind->setEnabled(false);
            dtpFromDate->setFocus();
            return;
        }
        clearCorrectionFind(txtFindCNo, txtFindPName, cboDestination, cboPartyCode);
        cmdFind->setEnabled(false);
        dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
        closeCorrectionFrame(dbgConSign, fraFind);
    });
    // Rows that a search has found stay in the grid. All are loaded again only when it is empty,
    // so that Cancel does not return to a grid without rows.
    connect(cmdFindCancel, &QPushButton::clicked, this, [this] {
        try {
            if (m_model->rowCount() == 0) m_model->loadAll(true);
        } catch (const db::DbError &e) {
            showCorrectionFailure(e);
        }
        clearCorrectionFind(txtFindCNo, txtFindPName, cboDestination, cboPartyCode);
        closeCorrectionFrame(dbgConSign, fraFind);
    });
}

// The four commands follow one pattern: the correction is made on m_noted, then afterCommand()
// shows the notice, reloads and closes the frame. A refused party and a wrongly chosen date return
// earlier, so that the user can choose again in the open frame; a refused region or document type
// closes its frame like a success.
void ManualEditFrame::wireChanges()
{
    // Party change.
    connect(cmdChange, &QPushButton::clicked, this, [this] {
        const Outcome o = changeParty(m_model->context(), m_noted, cboPartyName->currentText());
        if (!o.written) {
            ui::showNotice(o.notice);
            cmdChange->setFocus();
            return;
        }
        // The amount is optional, and the signal goes out only when the outcome carries one.
        if (o.partyAmount) emit partyChanged(*o.partyAmount, o.partyLines);
        afterCommand(o, fraParty, ColFromAddress1);
    });
    // Shared by the Cancel button and by Escape in the party list.
    const auto cancelParty = [this] {
        fraParty->setEnabled(false);
        closeCorrectionFrame(dbgConSign, fraParty);
    };
    connect(cmdCancel, &QPushButton::clicked, this, cancelParty);
    wireFrameKeys(cboPartyName, ui::FieldKind::Combo, {.escape = cancelParty, .enter = enableAndFocus(cmdChange)});
    // Date change.
    connect(cmdDateOk, &QPushButton::clicked, this, [this] {
        const Outcome o = changeBookingDate(m_model->context(), m_noted, dtpChangeDate->date());
        // This one refusal keeps the frame open, with the row's own date put back and Modify
        // closed until Enter on the date. It is told from the others by the title of its notice,
        // so that text has to stay the same as in changeBookingDate(). Any other refusal runs on
        // to afterCommand() and closes the frame.
        if (!o.written && o.notice.title == u"Date Selection Error") {
            ui::showNotice(o.notice);
            dtpChangeDate->setDate(m_noted.bookingDate);
            cmdDateOk->setEnabled(false);
            dtpChangeDate->setFocus();
            return;
        }
        afterCommand(o, fraDateChange, ColConsignNo);
    });
    connect(cmdDateExit, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraDateChange); });
    wireFrameKeys(dtpChangeDate, ui::FieldKind::Date,
                  {.escape = [this] { closeCorrectionFrame(dbgConSign, fraDateChange); }, .enter = enableAndFocus(cmdDateOk)});
    // Region and document type.
    connect(cmdRegionModify, &QPushButton::clicked, this, [this] {
        afterCommand(changeRegion(m_model->context(), m_noted, cboChangeRegion->currentText()), fraRegion, ColWeight);
    });
    connect(cmdRegionCancel, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraRegion); });
    connect(cmdDocTypeModify, &QPushButton::clicked, this, [this] {
        afterCommand(changeDocType(m_model->context(), m_noted, cboDocTypeChange->currentText()), fraDocTypeChange, ColWeight);
    });
    connect(cmdDocTypeCancel, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraDocTypeChange); });
    // Escape in these two lists only moves to the Cancel button, which then closes the frame; in
    // the party and date frames Escape closes at once.
    wireFrameKeys(cboChangeRegion, ui::FieldKind::Combo,
                  {.escape = focusOn(cmdRegionCancel), .enter = enableAndFocus(cmdRegionModify)});
    wireFrameKeys(cboDocTypeChange, ui::FieldKind::Combo,
                  {.escape = focusOn(cmdDocTypeCancel), .enter = enableAndFocus(cmdDocTypeModify)});
}

void ManualEditFrame::wireDelete(bool mayDelete)
{
    // Range delete: a "Super Administrator" only.
    // The From number takes digits and blanks: the signs up to "/" and the letters are dropped.
    wireFrameKeys(txtFromDelConsignNo, ui::FieldKind::Plain, {.escape = focusOn(Command2), .enter = [this] {
                      if (!txtFromDelConsignNo->text().trimmed().isEmpty()) txtToDeleteConNo->setFocus();
                  }})
        ->setCharRule([](int c) { return (c >= 33 && c <= 47) || (c >= 58 && c <= 126) ? 0 : c; });
    wireFrameKeys(txtToDeleteConNo, ui::FieldKind::Plain, {.enter = [this, mayDelete] {
                      // The right is tested at the step that opens Delete, because F5 shows the
                      // frame to every user with that button disabled. For others Enter does
                      // nothing here, without a message.
                      if (!mayDelete) return;
                      // Compared as numbers, since as text "999" would come after "1000". Equal
                      // numbers pass, so From 1200 and To 1200 is a range of one number.
                      if (correction::leadingNumber(txtToDeleteConNo->text()) >= correction::leadingNumber(txtFromDelConsignNo->text()))
                          enableAndFocus(cmdDele)();
                      else
                          ui::showMessage(QStringLiteral("To Consign.No can not be Lesst than From Consign.No"));
                  }});
    connect(cmdDele, &QPushButton::clicked, this, [this] {
        if (!confirmRangeDelete()) {
            Command2->setFocus();
            return;
        }
        const Outcome o = deleteRange(m_model->context(), txtFromDelConsignNo->text(), txtToDeleteConNo->text());
        ui::showNotice(o.notice);
        // The rows are read again only when the delete has changed something; a refusal leaves the
        // grid as it is.
        if (o.written) {
            try {
                m_model->reload();
            } catch (const db::DbError &e) {
                showCorrectionFailure(e);
            }
        }
        // Done after a refusal as well as after a delete: the next range has to be typed and pass
        // the test of its To number before Delete opens again. The frame stays open for it.
        txtFromDelConsignNo->clear();
        txtToDeleteConNo->clear();
        cmdDele->setEnabled(false);
        txtFromDelConsignNo->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { closeCorrectionFrame(dbgConSign, fraDel); });
}

// Loads before it shows anything, so a failed read returns false without bringing the frame up.
// The caller can call it again, as each call reads the rows anew.
bool ManualEditFrame::open()
{
    try {
        m_model->loadAll(false);
    } catch (const db::DbError &e) {
        ui::showMessage(QStringLiteral("The bookings could not be read: ") + e.message(), kEntryTitle, ui::Icon::Critical);
        return false;
    }
    show();
    lblHead->show();
    dbgConSign->show();
    // An empty grid has no cell to make current.
    if (m_model->rowCount() > 0) dbgConSign->setCurrentIndex(m_model->index(0, ColBookingType));
    // The current cell is the last column; the grid still opens on its first columns, the
    // date and the number in sight.
    dbgConSign->horizontalScrollBar()->setValue(0);
    dbgConSign->setFocus();
    return true;
}

// The values are given by position, in the order of the fields of Find; a change of that order has
// to be made here too.
Find ManualEditFrame::findValues() const
{
    return {dtpFromDate->date(), dtpToDate->date(), txtFindCNo->text(), cboDestination->currentText(), cboPartyCode->currentText(),
            txtFindPName->text()};
}

// Called for each typed change of the sender's first line. textEdited is not emitted by clear() or
// setText(), so emptying the box when the find closes does not start a search that would replace
// the rows just found.
void ManualEditFrame::search()
{
    try {
        m_model->search(findValues());
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
    }
}

void ManualEditFrame::numberFind()
{
    // Blanks are taken out first, so "12 345" is looked up as 12345.
    const qint64 number = static_cast<qint64>(correction::leadingNumber(txtFindCNo->text().remove(u' ')));
    // Emptied before the read, so the box is clear whether the number is found, missing or the
    // read throws.
    txtFindCNo->clear();
    if (m_model->loadNumber(number) > 0) {
        dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
        closeCorrectionFrame(dbgConSign, fraFind);
        return;
    }
    ui::showMessage(QStringLiteral("There is No Records."), QStringLiteral("Consignment Edit"));
    // Brings the branch's rows back after a number without any, so that the grid is not left empty
    // behind the find frame, which stays open for another number.
    m_model->loadAll(false);
    txtFindCNo->setFocus();
}

// Null when no cell is current or the current index lies past the last row. The pointer leads to
// the model's own row, so it must not be kept over a reload; openFrame() takes a copy for that
// reason.
const Row *ManualEditFrame::currentRow() const
{
    const QModelIndex at = dbgConSign->currentIndex();
    return at.isValid() && at.row() < m_model->rowCount() ? &m_model->row(at.row()) : nullptr;
}

void ManualEditFrame::showHints(int column)
{
    const Row *row = currentRow();
    lblDateChange->setVisible(column == ColBookingDate);
    lblF5Delete->setVisible(column == ColConsignNo);
    // The same condition as for F2 on this column in onGridKey(): the hint shows only where the
    // key opens the party frame. The two have to change together.
    lblStatus->setVisible(column == ColPartyCode && row && row->mode == u"Acct. Party");
    // One label serves two columns, so its text is set before it is shown; on all other columns
    // the next line hides it.
    lblRegionChange->setText(column == ColDocType ? QStringLiteral("F2-Doc Type Change") : QStringLiteral("F2-Region Change"));
    lblRegionChange->setVisible(column == ColRegion || column == ColDocType);
}

// Needs a current row, as the result of currentRow() is used without a test; onGridKey() has
// returned by then if there is none. The row is copied because the command runs later, and has to
// work on the booking the frame was opened for even if the cursor has moved since.
void ManualEditFrame::openFrame(QGroupBox *f, QWidget *focus, QPushButton *action)
{
    m_noted = *currentRow();
    mlngGridRow = dbgConSign->currentIndex().row();
    showCorrectionFrame(f, focus, action);
}

// The common end of the change commands, for a success and for a refusal. The column is the one
// the cursor goes to, in the row the frame was opened on. A failed reload is told, and the frame
// closes all the same.
void ManualEditFrame::afterCommand(const Outcome &o, QGroupBox *f, int column)
{
    m_model->keepShareValue(o);
    ui::showNotice(o.notice);
    try {
        m_model->reload();
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
    }
    // The reload can leave fewer rows: with position 8 noted and 8 rows left, clamp gives 7, the
    // last one. The test comes first because with no rows the upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    if (m_model->rowCount() > 0)
        dbgConSign->setCurrentIndex(m_model->index(std::clamp(mlngGridRow, 0, m_model->rowCount() - 1), column));
    closeCorrectionFrame(dbgConSign, f);
}

// True means the key was dealt with here; false leaves it to the grid, for moving and typing. F2
// is the one key that leaves the switch, since what it opens depends on the column.
bool ManualEditFrame::onGridKey(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Escape:
        hide();
        emit left();
        return true;
    case Qt::Key_F3:
        openCorrectionFind(fraFind, cmdFind, dtpFromDate, dtpToDate, m_model->context().monthDb);
        return true;
    case Qt::Key_F5:
        fraDel->show();
        // The button may still be enabled from an earlier use of the frame, so each opening closes
        // it and starts with empty numbers.
        cmdDele->setEnabled(false);
        txtFromDelConsignNo->clear();
        txtToDeleteConNo->clear();
        txtFromDelConsignNo->setFocus();
        return true;
    case Qt::Key_F2: break;
    default: return false;
    }
    const Row *row = currentRow();
    // Without a row F2 is used up and opens nothing.
    if (!row) return true;
    // The lists are read before openFrame() is called, so a failed read is told and no frame opens
    // on a list that could not be filled.
    try {
        switch (dbgConSign->currentIndex().column()) {
        case ColBookingDate:
            dtpChangeDate->setDate(row->bookingDate);
            openFrame(fraDateChange, dtpChangeDate, cmdDateOk);
            break;
        case ColPartyCode: {
            // F2 does nothing on a booking of another mode.
            if (row->mode != u"Acct. Party") break;
            offerParties(cboPartyName, partyListCodes(m_model->context()), row->partyCode.trimmed(),
                         {QStringLiteral("There is No Party."), kEntryTitle, ui::Icon::Information, {}});
            openFrame(fraParty, cboPartyName, cmdChange);
            break;
        }
        case ColRegion:
            offerChoices(cboChangeRegion, regionNames(m_model->context().main), row->region.trimmed());
            openFrame(fraRegion, cboChangeRegion, cmdRegionModify);
            break;
        case ColDocType:
            cboDocTypeChange->clear();
            cboDocTypeChange->addItems(docTypeChoices());
            // The row's type is turned into a position in the list filled just above, so
            // docTypeChoiceOf() has to keep to the order of docTypeChoices().
            cboDocTypeChange->setCurrentIndex(docTypeChoiceOf(row->docType));
            openFrame(fraDocTypeChange, cboDocTypeChange, cmdDocTypeModify);
            break;
        default: break;
        }
    } catch (const db::DbError &e) {
        showCorrectionFailure(e);
    }
    return true;
}

}  // namespace booking
