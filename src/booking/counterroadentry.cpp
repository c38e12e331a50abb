#include "booking/bookingform.h"

#include "booking/pickers.h"
#include "booking/seriesbymode.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The counter road's steps for the screens numbered from the mode's series: the typed
// number checked against that series, a number asked for before the mode, the six-digit
// pincode with its serving city, the mode's field lists and the line-by-line addresses.
namespace booking {

namespace {

void info(const QString &text, const QString &title = {})
{
    ui::showMessage(text, title, ui::Icon::Information);
}

}  // namespace

void BookingForm::proposeModeNumber()
{
    try {
        proposeNumber();
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        mdblNextConsignNo = 0;
    }
    e("txtConsignNo")->setText(mdblNextConsignNo ? QString::number(mdblNextConsignNo) : QString());
}

// Enter in the number box: no number leads to the mode (which proposes one); a typed one
// must lie in the mode's series.
bool BookingForm::onSeriesNumber(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString text = e("txtConsignNo")->text().trimmed();
    if (text.isEmpty() || text.toLongLong() == 0) {
        focus(combo(QStringLiteral("cboChoice")));
        return true;
    }
    try {
        const ModeConsignNoCheck c = checkModeConsignNo(gcnMain(), gcnConfig(), session().gstrUserBranchCode, mode(),
                                                        text.toLongLong(), mdblNextConsignNo);
        if (!c.accepted) {
            info(c.message, c.title);
            e("txtConsignNo")->clear();
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    mblnConsignNoChecked = true;
    focus(combo(QStringLiteral("cboBranch")));
    return true;
}

// The mode's Enter with no number yet: the mode's series proposes one, or, with none
// running, a new series may be registered; the number box is next. False when a number
// is there.
bool BookingForm::seriesNumberFirst()
{
    if (!e("txtConsignNo")->text().trimmed().isEmpty()) return false;
    proposeModeNumber();
    if (mdblNextConsignNo == 0
        && ui::showMessage(QStringLiteral("Do You Want to Register New Series"), {}, ui::Icon::Question, ui::Buttons::YesNo)
               == ui::Answer::Yes) {
        try {
            const QList<NewSeries> series = NewSeriesOfMode(gcnMain(), session().gstrUserBranchCode, mode());
            if (series.isEmpty()) {
                info(QStringLiteral("There is No Consignment No Series to Assign Your Branch! Please Contact Main Office"
                                    " Administrator"));
                focus(cmdExit);
                return true;
            }
            e("txtConsignNo")->setText(QString::number(series.first().startNo));
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
    }
    focus(e("txtConsignNo"));
    return true;
}

// The fields the mode's Enter enables and disables.
void BookingForm::layOutForMode(bool account)
{
    for (const QString &name : m_traits.road.accountFields)
        if (QWidget *w = m_controls.value(name)) w->setEnabled(account);
    for (const QString &name : m_traits.road.nonAccountFields)
        if (QWidget *w = m_controls.value(name)) w->setEnabled(!account);
}

// The six-digit pincode: its serving city (when one origin serves it) taken as if typed,
// and whether it has daily document delivery.
bool BookingForm::onSixDigitPincode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString pin = e("txtPostalCode")->text().trimmed();
    if (pin.isEmpty()) {
        focus(e("txtDestinationCode"));
        return true;
    }
    if (pin.size() != 6 || pin.toLongLong() == 0) {
        info(QStringLiteral("Enter Correct Pincode"));
        return true;
    }
    try {
        QSqlQuery q = db::exec(gcnMain(),
                               QStringLiteral("SELECT ORIGIN_CODE, DOC_DELVY FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ?"
                                              " ORDER BY ORIGIN_CODE"),
                               {pin.toLongLong()});
        QStringList origins;
        mstrNoDailyService.clear();
        while (q.next()) {
            if (!origins.contains(q.value(0).toString())) origins << q.value(0).toString();
            const QString days = q.value(1).toString().trimmed();
            if (!days.isEmpty() && days != u"DAILY" && days != u"DALIY") mstrNoDailyService = QStringLiteral("YES");
        }
        if (origins.size() == 1) {
            e("txtDestinationCode")->setText(origins.first());
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            cityKey(&enter, false, [this] { takeCity(true); });
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(e("txtDestinationCode"));
    return true;
}

// Line by line: consignor lines 1 to 5, then the consignee's mobile (line 5) and lines 1
// to 4; lines 1 and 2 are needed; Up goes to the line above.
bool BookingForm::onAddressLine(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    if (k->key() == Qt::Key_Up) {
        if (i > 0) focus(block->line(i - 1));
        return true;
    }
    if (!isEnter(k)) return false;
    if (i < 2 && block->text(i).trimmed().isEmpty()) return true;
    if (from) focus(i < 4 ? m_from->line(i + 1) : m_to->line(4));
    else if (i == 4) focus(m_to->line(0));
    else focus(i < 3 ? m_to->line(i + 1) : roadPoint(m_traits.road.afterAddresses, afterAddresses()));
    return true;
}

}  // namespace booking
