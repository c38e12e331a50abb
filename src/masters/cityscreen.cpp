/*
 * Runs the city entry screen as a small state machine. m_mode tells a new city from a change to a
 * loaded one, and m_purpose tells what Return in the city list will do. New opens the fields at
 * once, while Edit and Delete first show the list, and listDone acts on the key that ends it.
 * Return then carries the focus from code through name, hub and region to state, with checks on
 * the way, and the last step enables Save. The city functions read and write the database, and
 * ResetCityEntry brings the screen back to idle.
 */
#include "masters/cityscreen.h"

#include "common/keyrouter.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTime>

namespace masters {

namespace {

const QString kTitle = QStringLiteral("City Master");

// findText gives -1 when no item matches, and index -1 clears the box. A stored hub, region or
// state that is no longer in its list therefore shows as blank, not as the choice left from the
// city before.
void select(QComboBox *box, const QString &value)
{
    box->setCurrentIndex(box->findText(value.trimmed()));
}

}  // namespace

CityMasterWindow::CityMasterWindow(QWidget *parent) : TableEditor(QStringLiteral("frmCity"), QStringLiteral("Zavonex - City Creation Form"), parent)
{
    using K = FieldKind;
    // Made without a parent: v->addLayout(grid) further down hands it to the window's own layout.
    auto *grid = new QGridLayout;
    addFields(grid,
              {{QStringLiteral("txtCityCode"), QStringLiteral("City Code"), K::PlaceName, 10},
               {QStringLiteral("txtCityName"), QStringLiteral("City Name"), K::PlaceName, 30, {}, {},
                QStringLiteral("txtCityCode")},
               {QStringLiteral("cboHubName"), QStringLiteral("Hub"), K::Combo},
               {QStringLiteral("cboRegion"), QStringLiteral("Region"), K::Combo},
               {QStringLiteral("cboState"), QStringLiteral("State"), K::Combo}},
              [this] { ResetCityEntry(); });
    // The controls are fetched by the names given to addFields above, so a name changed there must
    // be changed here and in the focus targets of the notices too. The handlers below use these
    // pointers, which is why they are set first.
    txtCityCode = control<QLineEdit>(QStringLiteral("txtCityCode"));
    txtCityName = control<QLineEdit>(QStringLiteral("txtCityName"));
    cboHubName = control<QComboBox>(QStringLiteral("cboHubName"));
    cboRegion = control<QComboBox>(QStringLiteral("cboRegion"));
    cboState = control<QComboBox>(QStringLiteral("cboState"));
    keys(txtCityCode)
        ->on(Qt::Key_F1, [this] { listKey(true); })
        ->on(Qt::Key_F3, [this] { listKey(false); })
        ->on(Qt::Key_Return, [this] { codeEnter(); });
    keys(txtCityName)->on(Qt::Key_Return, [this] {
        const QString name = txtCityName->text().trimmed();
        // The length is judged on the trimmed name: 1 to 30 characters pass, blanks alone do not.
        // In Edit mode this step lets the name through unchecked.
        if (m_mode != QLatin1String("Edit") && (name.isEmpty() || name.size() > 30)) {
            ui::showMessage(QStringLiteral("Length should be within 30 Characters"), {}, ui::Icon::None, ui::Buttons::Ok, this);
            return;
        }
        txtCityName->setText(txtCityName->text().toUpper());
        focusControl(cboHubName);
    });
    keys(cboHubName)
        ->on(Qt::Key_PageUp, [this] { focusControl(txtCityName); })
        ->on(Qt::Key_Return, [this] {
            // Without a chosen hub Return does nothing and the focus stays here.
            if (cboHubName->currentIndex() < 0) return;
            // A new city starts from the first region in the list; in Edit mode the region loaded
            // with the city must stay.
            if (m_mode != QLatin1String("Edit") && cboRegion->count() > 0) cboRegion->setCurrentIndex(0);
            focusControl(cboRegion);
        });
    keys(cboRegion)->on(Qt::Key_Return, [this] {
        if (m_mode != QLatin1String("Edit")) {
            // With no states to offer there is nothing to go on to, so the focus stays on the
            // region. In Edit mode the loaded state is kept and the focus moves on regardless.
            if (cboState->count() == 0) return;
            cboState->setCurrentIndex(0);
        }
        focusControl(cboState);
    });
    keys(cboState)
        ->on(Qt::Key_PageUp, [this] { focusControl(cboRegion); })
        ->on(Qt::Key_Return, [this] {
            // Save is disabled at the start and by ResetCityEntry, and this is the step that
            // enables it, once a state is chosen. The focus goes to the button, so the next key
            // press can save.
            if (cboState->currentIndex() >= 0) applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
        });
    lstCityList = static_cast<QListWidget *>(createField({QStringLiteral("lstCityList"), {}, K::List}));
    // A whole item (name 30, code 10) in view; hidden, the list keeps its room, so showing
    // it moves no field.
    lstCityList->setMinimumWidth(lstCityList->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M')))
                                 + lstCityList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * lstCityList->frameWidth() + 8);
    QSizePolicy keepRoom = lstCityList->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lstCityList->setSizePolicy(keepRoom);
    lstCityList->hide();
    keys(lstCityList)->on(Qt::Key_Return, [this] { listDone(true); })->on(Qt::Key_Escape, [this] { listDone(false); });
    // Placed in the column beside the fields and spanning six rows, so that its height does not
    // stretch a single field row.
    grid->addWidget(lstCityList, 0, 2, 6, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), [this] { cmdDelete_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    QLabel *title = heading(QStringLiteral("City Creation "), QStringLiteral("lblTitle"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(title);
    v->addLayout(grid);
    v->addLayout(buttons);
    // The key hints: "F3 - View" while the code or the name has the focus, "Esc - Cancel"
    // while the code has it.
    lblViewStatus = new QLabel(QStringLiteral("F3 - View"), this);
    lblViewStatus->setObjectName(QStringLiteral("lblViewStatus"));
    lblEscStatus = new QLabel(QStringLiteral("Esc - Cancel"), this);
    lblEscStatus->setObjectName(QStringLiteral("lblEscStatus"));
    auto *hints = new QHBoxLayout;
    for (QLabel *l : {lblViewStatus, lblEscStatus}) {
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);  // shown or hidden, the hints move no control
        l->setSizePolicy(keep);
        l->hide();
        hints->addWidget(l);
    }
    hints->addStretch();
    v->addLayout(hints);
    v->addStretch(1);  // the controls stand together under the heading
    // The filter works on the two hint labels, so it is installed after they are made.
    txtCityCode->installEventFilter(this);
    txtCityName->installEventFilter(this);
    // The group name "fields" stands for all five controls in the setEnabled and applyState calls;
    // a field added to the screen must be added here to be switched with the others.
    defineGroup(QStringLiteral("fields"), {txtCityCode, txtCityName, cboHubName, cboRegion, cboState});

    // The idle state at opening: entry closed and Save off until New or Edit is used.
    EnableCityFields(false);
    setEnabled({QStringLiteral("cmdSave")}, false);
    fillLists();
    focusControl(QStringLiteral("cmdNew"));
}

bool CityMasterWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == txtCityCode || watched == txtCityName)
        && ui::focusMovedInWindow(watched, event)) {
        // Any event that gets this far and is not a FocusIn hides the hints. When the focus goes
        // from the code to the name, the code's FocusOut hides both hints and the name's FocusIn
        // then shows "F3 - View" again.
        const bool in = event->type() == QEvent::FocusIn;
        lblViewStatus->setVisible(in);
        if (watched == txtCityCode) lblEscStatus->setVisible(in);
    }
    // The event is passed on in every case, since the hints only watch the focus and the base
    // class has its own use for the keys.
    return TableEditor::eventFilter(watched, event);
}

// Loads the three combo boxes one after another, at construction. An empty hub or state list is
// reported but does not stop the loading; a database error does, and the boxes not yet reached
// stay empty.
void CityMasterWindow::fillLists()
{
    try {
        const QStringList hubs = city::hubCodes(gcnMain());
        if (hubs.isEmpty()) showNotice({QStringLiteral("No Records Found in HubMaster"), QStringLiteral("Hub Master")});
        cboHubName->clear();
        cboHubName->addItems(hubs);
        cboRegion->clear();
        cboRegion->addItems(city::regions(gcnMain()));
        const QStringList st = city::states(gcnMain());
        if (st.isEmpty()) showNotice({QStringLiteral("No Records Found in StateMaster"), QStringLiteral("State Master")});
        cboState->clear();
        cboState->addItems(st);
    } catch (const db::DbError &e) {
        showNotice({e.message() + QString(4, QLatin1Char(' ')), session().gstrCompanyName, ui::Icon::Critical, {}});
    }
    // A combo box selects its first item by itself when items are added to an empty one. Setting
    // -1 undoes that, so the user has to choose a hub before Return goes on.
    for (QComboBox *c : {cboHubName, cboRegion, cboState}) c->setCurrentIndex(-1);
}

void CityMasterWindow::EnableCityFields(bool enabled)
{
    setEnabled({QStringLiteral("fields")}, enabled);
}

// Back to idle: the four commands on, Save and the fields off, the entry emptied. m_mode keeps its
// value here; New and Edit set it afresh.
void CityMasterWindow::ResetCityEntry()
{
    applyState({{QStringLiteral("cmdNew"), QStringLiteral("cmdEdit"), QStringLiteral("cmdDelete"), QStringLiteral("cmdPrint")},
                {QStringLiteral("cmdSave"), QStringLiteral("fields")},
                {}});
    txtCityCode->clear();
    txtCityName->clear();
    for (QComboBox *c : {cboState, cboHubName, cboRegion}) c->setCurrentIndex(-1);
    focusControl(QStringLiteral("cmdNew"));
}

// Tells whether the list has anything to show. When no rows are read, the items of an earlier fill
// stay in place and the answer depends on them; the old items are cleared once new rows are at
// hand.
bool CityMasterWindow::FillCityList()
{
    QList<city::CityRow> rows;
    try {
        rows = city::cities(gcnMain());
    } catch (const db::DbError &e) {
        showNotice({e.message(), session().gstrCompanyName, ui::Icon::Critical, {}});
    }
    if (rows.isEmpty()) {
        showNotice({QStringLiteral("No Records Found in CityMaster"), kTitle});
        return lstCityList->count() > 0;
    }
    lstCityList->clear();
    for (const city::CityRow &r : rows) {
        // Giving the list as parent adds the item to it and makes the list its owner, so clear()
        // above also deletes the items.
        auto *item = new QListWidgetItem(city::cityItemText(r), lstCityList);
        // Code and name are kept apart from the display text, so listDone need not cut them out of
        // it.
        item->setData(kCodeRole, r.code.trimmed());
        item->setData(kNameRole, r.name.trimmed());
    }
    return true;
}

// Callers make sure there is at least one item, so row 0 exists and Return has a city to act on at
// once. The list is shown and enabled before it gets the focus, because a hidden or disabled
// widget cannot take it, and listDone leaves it disabled.
void CityMasterWindow::showList()
{
    lstCityList->show();
    lstCityList->setEnabled(true);
    lstCityList->setCurrentRow(0);
    focusControl(lstCityList);
}

void CityMasterWindow::cmdNew_Click()
{
    applyState({{QStringLiteral("fields")}, {QStringLiteral("cmdNew"), QStringLiteral("cmdEdit")}, {}});
    txtCityCode->clear();
    txtCityName->clear();
    cboState->setCurrentIndex(-1);
    // With this mode the name's length is checked, a typed code is looked up on Return, and Esc in
    // the list leads back to the entry instead of clearing it.
    m_mode = QStringLiteral("New");
    focusControl(txtCityCode);
}

// Does not open the fields itself: they stay as they are until a city is picked in the list, and
// listDone then loads and enables them. Purpose and mode are set before the list appears because
// listDone reads both.
void CityMasterWindow::cmdEdit_Click()
{
    m_purpose = Purpose::Edit;
    setEnabled({QStringLiteral("cmdNew"), QStringLiteral("cmdEdit")}, false);
    m_mode = QStringLiteral("Edit");
    if (FillCityList() && lstCityList->count() > 0) showList();
    else ResetCityEntry();
}

// Here m_purpose alone makes Return in the list delete; m_mode is left as it was.
void CityMasterWindow::cmdDelete_Click()
{
    m_purpose = Purpose::Delete;
    if (FillCityList() && lstCityList->count() > 0) {
        showList();
    } else {
        lstCityList->hide();
        focusControl(QStringLiteral("cmdNew"));
    }
}

// F1 marks the list as a mere look-up; F3 leaves m_purpose as the last command set it. With
// nothing to show, F1 leaves the entry alone, while F3 starts a new one.
void CityMasterWindow::listKey(bool view)
{
    if (view) m_purpose = Purpose::View;
    if (FillCityList() && lstCityList->count() > 0) {
        showList();
    } else if (!view) {
        lstCityList->hide();
        cmdNew_Click();
    }
}

void CityMasterWindow::codeEnter()
{
    const QString code = txtCityCode->text().trimmed().toUpper();
    // In Edit mode the loaded code naturally exists already, so the check below would refuse the
    // city's own code. With "ABC" loaded, typing " abc " goes straight on to the name, while "ABD"
    // is looked up like a new code.
    if (m_mode == QLatin1String("Edit") && code == m_loadedCode) {
        focusControl(txtCityName);
        return;
    }
    if (code.isEmpty()) return;
    txtCityCode->setText(txtCityCode->text().toUpper());
    try {
        if (city::cityExists(gcnMain(), code)) {
            txtCityCode->clear();
            showNotice({QStringLiteral("City Code Already Exists!"), kTitle, ui::Icon::Information, QStringLiteral("txtCityCode")});
            return;
        }
    } catch (const db::DbError &err) {
        showNotice({err.message(), session().gstrCompanyName, ui::Icon::Critical, {}});
        return;
    }
    focusControl(txtCityName);
}

// Ends the list for Return (enter true) and Esc (enter false). The purpose is looked at first:
// View just closes, Delete deletes on Return. What remains is decided by m_mode.
void CityMasterWindow::listDone(bool enter)
{
    auto hideList = [this] {
        lstCityList->setEnabled(false);
        lstCityList->hide();
    };
    if (m_purpose == Purpose::View) {
        hideList();
        focusControl(txtCityCode);
        return;
    }
    const QListWidgetItem *item = lstCityList->currentItem();
    const QString name = item ? item->data(kNameRole).toString() : QString();
    const QString code = item ? item->data(kCodeRole).toString() : QString();
    if (enter && m_purpose == Purpose::Delete) {
        // On No the list stays open with its row, so another city can be picked or Esc pressed.
        // The same holds below when the deletion did not go through.
        if (!ui::askYesNo(QStringLiteral("Are you sure you want to Delete this City"), kTitle, true, this)) return;
        const Outcome out = city::deleteCity(gcnMain(), code, name);
        showNotice(out.notice);
        if (!out.saved()) return;
        lstCityList->hide();
        m_purpose = Purpose::None;
        focusControl(QStringLiteral("cmdNew"));
        return;
    }
    hideList();
    if (enter && m_mode == QLatin1String("Edit")) {
        txtCityCode->setText(code);
        txtCityName->setText(name);
        try {
            // The list item carries just code and name, so hub, region and state are read from the
            // database now.
            if (const auto row = city::findCity(gcnMain(), code)) {
                select(cboHubName, row->hub);
                select(cboRegion, row->region);
                select(cboState, row->state);
            }
        } catch (const db::DbError &err) {
            showNotice({err.message(), session().gstrCompanyName, ui::Icon::Critical, {}});
        }
        // What the city was called when it was loaded. cmdSave_Click hands both values to saveCity
        // beside the texts on screen, and codeEnter compares with the code.
        m_loadedCode = code;
        m_loadedName = name;
    } else if (!enter && m_mode != QLatin1String("New")) {
        ResetCityEntry();
        return;
    }
    EnableCityFields(true);
    focusControl(txtCityCode);
}

void CityMasterWindow::cmdSave_Click()
{
    const city::CityEntry e{m_mode, txtCityCode->text(), txtCityName->text(), cboHubName->currentText(),
                            cboRegion->currentText(), cboState->currentText(), m_loadedCode, m_loadedName};
    // The time is passed as 12-hour text: 15:04:05 becomes "03:04:05 PM".
    const Outcome out = city::saveCity(gcnMain(), e, session().gstrLoginUser,
                                       appclock::time().toString(QStringLiteral("hh:mm:ss AP")));
    // After a failure or a refusal the typed entry stays on screen and New gets the focus. Any
    // other outcome shows its own notice and clears the screen.
    if (out.kind == Outcome::Kind::Failed || out.kind == Outcome::Kind::Refused) {
        showNotice({out.notice.message, out.notice.title.isEmpty() ? session().gstrCompanyName : out.notice.title,
                    ui::Icon::Critical, {}});
        ui::showMessage(QStringLiteral("Transaction Failed"), QStringLiteral("Error"), ui::Icon::Information,
                        ui::Buttons::Ok, this);
        applyState({{QStringLiteral("cmdNew")}, {}, QStringLiteral("cmdNew")});
        return;
    }
    showNotice(out.notice);
    ResetCityEntry();
}

void CityMasterWindow::cmdPrint_Click()
{
    // The report reads the cities afresh and does not depend on whether the list was ever filled.
    QList<city::CityRow> rows;
    try {
        rows = city::cities(gcnMain());
    } catch (const db::DbError &e) {
        showNotice({e.message(), session().gstrCompanyName, ui::Icon::Critical, {}});
        return;
    }
    if (rows.isEmpty()) {
        showNotice({QStringLiteral("Records Not Found"), session().gstrCompanyName, ui::Icon::Information, QStringLiteral("cmdNew")});
        EnableCityFields(false);
        return;
    }
    const Session &s = session();
    city::ListStyle st;
    st.takeSessionPrintSettings();
    st.companyName = s.gstrCompanyName;
    st.companyCity = s.gstrCompanyCity;
    print::JobRequest job;
    job.paperForm = QStringLiteral("ZVN3");
    job.documentName = QStringLiteral("City Report");
    if (print::printLines(city::cityList(rows, st), job)) EnableCityFields(true);
    focusControl(QStringLiteral("cmdNew"));
}

}  // namespace masters
