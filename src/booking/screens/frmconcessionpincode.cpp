#include "booking/screens/frmconcessionbooking.h"

#include "booking/form/placenext.h"
#include "booking/save/pincodeareas.h"
#include "booking/form/pincodeblock.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

// The pincode search of the concession screen: F1 in the pincode box lists the pincodes of
// the local copy that begin with the digits typed, narrowing at every key; the search
// button lists those of the server. Both fill the screen's pincode pick, whose Enter takes
// the pincode and its origin as the several-origin pick does.
namespace booking {

void ConcessionBookingWindow::buildPincodeSearch()
{
    QLineEdit *box = e("txtPostalCode");
    cmdPincodeSearch = new QPushButton(QStringLiteral("Find"), this);
    cmdPincodeSearch->setObjectName(QStringLiteral("cmdPincodeSearch"));
    cmdPincodeSearch->setToolTip(QStringLiteral("Pincodes beginning with the digits typed"));
    cmdPincodeSearch->setFocusPolicy(Qt::NoFocus);  // F1 is the keyboard's way
    placeNext(box, cmdPincodeSearch);  // beside the pincode box
    connect(cmdPincodeSearch, &QPushButton::clicked, this, &ConcessionBookingWindow::searchPincodes);
    // The older pincode list: nothing fills it; Esc in it goes back to the pincode box.
    lstPinCode = new QListWidget(this);
    lstPinCode->setObjectName(QStringLiteral("lstPinCode"));
    lstPinCode->hide();
    lstPinCode->setEnabled(false);
    onKey(lstPinCode, [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Escape) return false;
        m_pincodeList = false;
        lstPinCode->hide();
        lstPinCode->setEnabled(false);
        focus(e("txtPostalCode"));
        return true;
    });
    onKeyBefore(box, [this, box](QKeyEvent *k) {
        const bool taken = onPincodeSearchKey(k);
        return narrowPincodes(box, k) || taken;
    });
    // A pincode taken from the pick ends the F1 search.
    onKeyBefore(m_areas->pickGrid(), [this](QKeyEvent *k) {
        if (isEnter(k)) m_pincodeList = false;
        return false;
    });
}

// F1 starts the search from the local copy; while it runs, Enter or Down goes into the
// pick it shows (Enter with nothing listed ends the search and looks the pincode up).
bool ConcessionBookingWindow::onPincodeSearchKey(QKeyEvent *k)
{
    if (k->key() == Qt::Key_F1) {
        m_pincodeList = true;
        return true;
    }
    if (!m_pincodeList) return false;
    QTableWidget *pick = m_areas->pickGrid();
    const bool listed = pick->isVisible() && pick->rowCount() > 0;
    if ((isEnter(k) || k->key() == Qt::Key_Down) && listed) {
        focus(pick);
        return true;
    }
    if (isEnter(k)) m_pincodeList = false;
    return false;
}

// While the F1 search runs, F1, a digit, Backspace or Delete (the box takes it first)
// narrows the pick.
bool ConcessionBookingWindow::narrowPincodes(QLineEdit *box, QKeyEvent *k)
{
    const int key = k->key();
    if (!m_pincodeList
        || !(key == Qt::Key_F1 || key == Qt::Key_Backspace || key == Qt::Key_Delete || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return false;
    if (key != Qt::Key_F1) static_cast<QObject *>(box)->event(k);
    fillPincodesFromCopy();
    return true;
}

// A key in the pincode box while the F1 search runs: the copy's pincodes that
// begin with the box's digits, the first 21; fewer than that give the pick the focus,
// so the operator narrows a longer list by typing on. No copy: nothing happens.
void ConcessionBookingWindow::fillPincodesFromCopy()
{
    const QString path = common::masterCopyPath(QStringLiteral("PincodeMaster.XML"));
    const QFileInfo file(path);
    if (!file.exists()) return;
    if (m_pincodeCopyPath != path || m_pincodeCopyTime != file.lastModified()) {
        m_pincodeCopy = common::readMasterCopy(path);  // read again only when rewritten
        m_pincodeCopyPath = path;
        m_pincodeCopyTime = file.lastModified();
    }
    QLineEdit *box = e("txtPostalCode");
    if (!m_pincodeCopy) {  // not readable as a copy
        m_areas->hidePick();
        focus(box);
        return;
    }
    const QList<PincodePick> rows =
        pincodeCopyPicks(m_pincodeCopy->columns, m_pincodeCopy->rows, box->text(), kPincodeCopyRows);
    if (showPincodePick(rows) && rows.size() >= kPincodeCopyRows) focus(box);
}

// The search button: the server's active pincodes that begin with the digits typed.
void ConcessionBookingWindow::searchPincodes()
{
    QLineEdit *box = e("txtPostalCode");
    if (box->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Starting Pincode No. Series (One or Two Number)"));
        focus(box);
        return;
    }
    try {
        if (!showPincodePick(pincodesStartingWith(gcnMain(), box->text()))) focus(box);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        focus(box);
    }
}

void ConcessionBookingWindow::ResetEntry()
{
    BookingForm::ResetEntry();
    m_pincodeList = false;
}

}  // namespace booking
