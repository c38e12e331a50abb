/*
 * Takes one consignment note from the booking date to the address lines, with Enter moving forward
 * and Up or Page Up moving back. consignRoad builds the table of steps, and the handlers then ask
 * m_road to leave the current control by its normal or its other way. A handler answers true once
 * it has dealt with a key, even when it refuses the entry and the focus stays, and false when the
 * key is not its own. Earlier choices steer later steps: the booking type fills the modes, and the
 * mode and type decide whether a party is asked for. Region, hub code and remembered sender lines
 * are kept in members that several handlers share.
 */
#include "booking/screens/frmconsignentry.h"

#include "booking/prints/mastercopies.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

// The manual consignment entry's road: its steps in order and their handlers, from the
// booking date to the sender and receiver lines (the weight and the amount, which save,
// are in frmconsignentrysave.cpp).
namespace booking {

namespace {

// The month database name carries three month letters from index 3 and a two-digit year from index
// 6, so "xxxJAN05" accepts the days of January 2005. The year is compared by its last two digits,
// padded with a zero so that 2005 gives "05".
bool inOpenMonth(const QDate &d, const QString &monthDb)
{
    // The English locale is fixed here because the name holds English month letters, whatever
    // language the machine runs in.
    const QString month = QLocale(QLocale::English).monthName(d.month(), QLocale::ShortFormat).toUpper();
    return month == monthDb.mid(3, 3).toUpper()
        && QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) == monthDb.mid(6, 2);
}

// A value of a party copy's row by its column name (nothing: missing or Null).
std::optional<QString> copyValue(const common::MasterCopy &copy, const QVariantList &row, const QString &column)
{
    const qsizetype at = copy.columns.indexOf(column);
    // The row's own length is checked as well as the column index, since a row may hold fewer
    // values than there are column names.
    if (at < 0 || at >= row.size() || row.at(at).isNull()) return std::nullopt;
    return row.at(at).toString();
}

}  // namespace

bool ConsignEntryWindow::isNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Text that is no number counts as 0, so a caller cannot tell it from a typed "0". The steps that
// test for != 0 use this to refuse an empty, an unreadable and a zero value in one go.
double ConsignEntryWindow::numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The entry's steps: each control with its keys, where its Enter leads (`next`; its other
// way, `otherNext`: the premium-service fields after the number of an "Orvane" note, the
// party after the city for "Acct. Party" and the types booked for a party, the employee
// code after an account's party, the content value after a special rate, the receiver
// lines after the region of an account, the receiver lines when the sender's end early,
// the weight after an empty receiver line 3 or 4) and where Up (Page Up in a list) leads
// back. Esc ends the entry on every step but the look-up lists, the party search and the
// manifest view, which go back to their box.
Road ConsignEntryWindow::consignRoad()
{
    Road r;
    // Both helpers hold the local table by reference and serve only while it is being built. The
    // handlers stored in the table must not capture it, because they run after this method has
    // returned; they capture `this` and, for the address lines, the index.
    const auto add = [&r](const QString &name, KeyHandler keys, const QString &next = {}, const QString &back = {},
                          const QString &other = {}) {
        RoadStep s(name, std::move(keys));
        s.next = next;
        s.back = back;
        s.otherNext = other;
        r.push_back(std::move(s));
    };
    const auto needed = [this, &r](const QString &name, const QString &next, std::function<bool()> given, const char *refusal,
                                   std::function<void()> taken = {}) {
        r.push_back(neededStep(m_road, name, next, std::move(given), QLatin1String(refusal), std::move(taken)));
    };
    using S = QString;
    using K = QKeyEvent *;

    add(S("dtpBookingDate"), [this](K k) { return dtpBookingDate_KeyDown(k); }, S("cboPickupCenter"));
    // A new pickup centre puts the booking type back to its first entry, so the type is chosen
    // afresh for it.
    needed(S("cboPickupCenter"), S("cboBookingType"), [this] { return !cboPickupCenter->currentText().trimmed().isEmpty(); },
           "Select Pickup Centre Name", [this] { cboBookingType->setCurrentIndex(0); });
    // The modes depend on the type, so they are refilled here, before the focus reaches lstMode.
    // The premium-service frame is hidden first and comes back only for "Orvane", which covers a
    // change from that type to another.
    needed(S("cboBookingType"), S("lstMode"), [this] { return !bookingType().isEmpty(); }, "SELECT Booking Mode", [this] {
        fraOrv->hide();
        fillModes(bookingType());
        if (bookingType() == u"Orvane") fraOrv->show();
    });
    add(S("lstMode"), [this](K k) { return lstMode_KeyDown(k); }, S("cboRateType"), S("dtpBookingDate"));
    // The normal rate presets the content value to 100; any other rate empties it, so that the
    // value has to be typed. txtEmpCode_KeyDown applies the same rule again on its way out.
    needed(S("cboRateType"), S("txtConsignNo"), [this] { return !cboRateType->currentText().trimmed().isEmpty(); },
           "Select Rate Type",
           [this] { txtContValue->setText(cboRateType->currentText().trimmed() == u"NORMAL" ? QStringLiteral("100") : QString()); });
    add(S("txtConsignNo"), [this](K k) { return txtConsignNo_KeyDown(k); }, S("txtCityCode"), S("lstMode"), S("txtFlyerNo"));
    add(S("txtOrvCNo"), [this](K k) { return txtOrvCNo_KeyDown(k); }, S("txtFlyerNo"));
    needed(S("txtFlyerNo"), S("txtContentValue"), [this] { return !txtFlyerNo->text().trimmed().isEmpty(); }, "Enter Flyer No");
    needed(S("txtContentValue"), S("txtCityCode"), [this] { return numberOf(txtContentValue->text()) != 0; }, "Enter Content Value");
    // The code box, the name box and the city list share the same two ways on, the weight or the
    // party, so the choice made in cityFound or lstCity_KeyDown means the same from each of them.
    add(S("txtCityCode"), [this](K k) { return cityKey(k, false); }, S("txtWeight"), S("txtConsignNo"), S("txtPartyCode"));
    add(S("txtDestination"), [this](K k) { return cityKey(k, true); }, S("txtWeight"), S("txtCityCode"), S("txtPartyCode"));
    add(S("lstCity"), [this](K k) { return lstCity_KeyDown(k); }, S("txtWeight"), S("txtDestination"), S("txtPartyCode"));
    add(S("lstRegion"), [this](K k) { return lstRegion_KeyDown(k); }, S("txtFAddress1"), S("lstMode"), S("txtToAddress1"));
    add(S("txtPartyCode"), [this](K k) { return txtPartyCode_KeyDown(k); }, S("txtNoOfPcs"), S("txtDestination"), S("txtEmpCode"));
    // Only Down and Esc are taken here; other keys are answered with false, so that typing in the
    // search field is not swallowed.
    add(S("txtSearchCode"), [this](K k) {
        if (k->key() == Qt::Key_Down) focus(lstAcctPartyList);
        else if (k->key() == Qt::Key_Escape) focus(txtPartyCode);
        else return false;
        return true;
    });
    add(S("lstAcctPartyList"), [this](K k) { return lstAcctPartyList_KeyDown(k); }, S("txtWeight"), S("txtPartyCode"), S("txtEmpCode"));
    add(S("txtEmpCode"), [this](K k) { return txtEmpCode_KeyDown(k); }, S("txtNoOfPcs"), S("txtDestination"), S("txtContValue"));
    needed(S("txtContValue"), S("txtNoOfPcs"), [this] { return numberOf(txtContValue->text()) != 0; }, "Enter Content Value");
    needed(S("txtNoOfPcs"), S("txtWeight"), [this] { return numberOf(txtNoOfPcs->text()) != 0; }, "No. Of Pieces");
    const auto line = [](const char *side, int i) { return QLatin1String(side) + QString::number(i); };
    for (int i = 1; i <= 5; ++i)
        add(line("txtFAddress", i), [this, i](K k) { return senderKey(i - 1, k); }, i < 5 ? line("txtFAddress", i + 1) : S("txtToAddress1"),
            i > 1 ? line("txtFAddress", i - 1) : S("lstRegion"), S("txtToAddress1"));
    for (int i = 1; i <= 5; ++i)
        add(line("txtToAddress", i), [this, i](K k) { return receiverKey(i - 1, k); },
            i == 2 || i == 5 ? S("txtWeight") : line("txtToAddress", i + 1), i > 1 ? line("txtToAddress", i - 1) : S("lstRegion"),
            i == 3 || i == 4 ? S("txtWeight") : S());
    add(S("txtWeight"), [this](K k) { return txtWeight_KeyDown(k); }, S("txtAmount"), S("txtDestination"));
    add(S("txtAmount"), [this](K k) { return txtAmount_KeyDown(k); }, {}, S("txtWeight"));
    // Enter and Esc both close the manifest view. The number box is entered as its next step, so
    // closing it uses toNext although it leads back to where F3 was pressed.
    add(S("msgQuery"), [this](K k) {
        if (!isEnter(k) && k->key() != Qt::Key_Escape) return false;
        fraManifest->hide();
        m_road.toNext(msgQuery);
        return true;
    }, S("txtConsignNo"));

    // These steps handle Esc themselves; a new step that closes a view or list on Esc has to be
    // named here, or Esc will end the whole entry instead.
    static const QStringList ownEscape{S("lstCity"), S("txtSearchCode"), S("lstAcctPartyList"), S("msgQuery")};
    for (RoadStep &s : r) {
        if (ownEscape.contains(s.name)) continue;
        // The step's handler is moved into the wrapper before the wrapper takes its place, so Esc
        // is caught first and other keys still reach the handler. A wrapped handler therefore
        // never sees Esc.
        s.keys = [this, keys = std::move(s.keys)](K k) {
            if (k->key() != Qt::Key_Escape) return keys(k);
            EndEntry();
            return true;
        };
    }
    return r;
}

bool ConsignEntryWindow::lstMode_KeyDown(QKeyEvent *k)
{
    // Page Up leads back because the plain arrow keys are needed to move within the list.
    if (k->key() == Qt::Key_PageUp) {
        m_road.toBack(lstMode);
        return true;
    }
    if (!isEnter(k)) return false;
    // The party box is shown only for an account. For another mode its code is cleared too, so
    // that a code from an earlier choice does not stay behind in the hidden box.
    const bool account = mode() == kAcct;
    lblPartyCode->setVisible(account);
    txtPartyCode->setVisible(account);
    txtPartyCode->setEnabled(account);
    if (!account) txtPartyCode->clear();
    m_road.toNext(lstMode);
    return true;
}

// ---- Booking date ----

void ConsignEntryWindow::resetBookingDate()
{
    // The server's day is used, not the workstation's, and is fitted to the session's open month.
    // If the server cannot be asked, the picker keeps its date.
    try {
        const QDate server = db::serverDay(gcnMain());
        dtpBookingDate->setDate(dayInOpenMonth(server, session().gstrMonthDb, server.year()));
    } catch (const db::DbError &) {
    }
}

bool ConsignEntryWindow::dtpBookingDate_KeyDown(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    // A date outside the open month is replaced at once and the key counts as dealt with, so the
    // step is left only by another Enter on a date that passes.
    if (!inOpenMonth(dtpBookingDate->date(), session().gstrMonthDb)) {
        ui::showMessage(QStringLiteral("Check the Booking Date"), kEntryTitle);
        resetBookingDate();
        return true;
    }
    lblDay->setText(QLocale(QLocale::English).dayName(dtpBookingDate->date().dayOfWeek()));
    if (cboPickupCenter->count()) cboPickupCenter->setCurrentIndex(0);
    m_road.toNext(dtpBookingDate);
    return true;
}

void ConsignEntryWindow::dtpBookingDate_LostFocus()
{
    QDateTime limit;
    try {
        // The limit is the server's present time plus one day, compared with midnight of the
        // chosen date. At 15:00 on 10 March the limit is 15:00 on 11 March: 11 March at 00:00
        // passes, 12 March is refused.
        limit = db::serverNow(gcnMain()).addDays(1);
    } catch (const db::DbError &) {
        // Without the server's time there is nothing to compare with, so the date is left as it is
        // and no message appears.
        return;
    }
    if (QDateTime(dtpBookingDate->date(), QTime(0, 0)) < limit) return;
    ui::showMessage(QStringLiteral("Check the Booking Date"), kEntryTitle);
    resetBookingDate();
    dtpBookingDate->setEnabled(true);
    // After the event that moved the focus away: the picker takes it back.
    QMetaObject::invokeMethod(this, [this] { dtpBookingDate->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    dtpBookingDate->setFocus(Qt::OtherFocusReason);
}

// ---- Number and premium-service fields ----

bool ConsignEntryWindow::txtConsignNo_KeyDown(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Up: m_road.toBack(txtConsignNo); return true;
    case Qt::Key_F1: focus(cboBookingType); return true;
    case Qt::Key_F3: ShowManifestDetails(); return true;
    // F2 is used up for other users too; they simply get no edit mode.
    case Qt::Key_F2:
        if (isAdministrator(session().gstrUserCategory)) openEditMode();
        return true;
    default: break;
    }
    if (!isEnter(k)) return false;
    const QString text = txtConsignNo->text().trimmed();
    // An empty, unreadable, zero or negative number keeps the focus here without a message.
    if (!isNumeric(text) || numberOf(text) <= 0) return true;
    // The cast drops any decimals, so "123.7" is looked up and kept as 123.
    const auto number = static_cast<qint64>(numberOf(text));
    try {
        // A live row of the number, in any branch; a cancelled one does not block it here.
        const QVariant branch = db::scalar(gcnMain(), QStringLiteral("SELECT BranchCode FROM Invoice WHERE ConsignmentNo = ? "
                                                                   "AND CancelStatus = 0"),
                                           {number});
        if (branch.isValid()) {
            ui::showMessage(QStringLiteral("Consign No : ") + text + QStringLiteral(" Aleady Found in ")
                                + branch.toString().trimmed() + QStringLiteral(" Centre."),
                            kEntryTitle);
            return true;
        }
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return true;
    }
    // The number is taken over only after the look-up has passed; a duplicate or a database error
    // leaves the earlier value in place.
    mdblConsignNo = number;
    txtWeight->setText(QStringLiteral("0.250"));
    const bool orvane = bookingType() == u"Orvane";
    fraOrv->setVisible(orvane);
    // The premium-service number is offered as a copy of the consignment number. The box is filled
    // before the move, which for "Orvane" takes the other way, to the flyer number.
    if (orvane) txtOrvCNo->setText(txtConsignNo->text());
    m_road.toNext(txtConsignNo, orvane);
    return true;
}

bool ConsignEntryWindow::txtOrvCNo_KeyDown(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    // For any other booking type Enter is used up here and leads nowhere.
    if (bookingType() != u"Orvane") return true;
    const QString text = txtOrvCNo->text().trimmed();
    if (text.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Orv Consignment No"));
        return true;
    }
    try {
        // Only live rows that came from the premium service count as duplicates. A duplicate
        // empties the box for a new number, while a database error leaves the typed text for
        // another try.
        if (db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM Invoice WHERE ORV_CONSIGNNO = ? AND ORV_ORIGIN = 'ORV' AND "
                                                "CancelStatus = 0"),
                       {static_cast<qint64>(numberOf(text))})
                .isValid()) {
            ui::showMessage(QStringLiteral("This Orv Consignment No Already Exist"));
            txtOrvCNo->clear();
            return true;
        }
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return true;
    }
    m_road.toNext(txtOrvCNo);
    return true;
}

// ---- Destination ----

bool ConsignEntryWindow::cityKey(QKeyEvent *k, bool byName)
{
    // One handler serves both city boxes; `byName` picks the field, the look-up and the texts, and
    // m_road is told which of the two is being left.
    QLineEdit *field = byName ? txtDestination : txtCityCode;
    if (k->key() == Qt::Key_Up) {
        if (byName) closeCityList();  // the code box keeps the list open
        m_road.toBack(field);
        return true;
    }
    if (k->key() == Qt::Key_F1) {
        offerCityList(byName);
        return true;
    }
    // From the name box no code box is passed, so a hot key there changes the name and leaves the
    // code alone.
    if (!isEnter(k)) return hotKey(k, byName ? nullptr : txtCityCode, txtDestination);
    const QString text = field->text().trimmed();
    // Typed text is looked up only while no list is on offer. Once F1 has opened the list, Enter
    // means "go to the list" and skips the look-up.
    if (!text.isEmpty() && !isNumeric(text) && !mblnCityList) {
        std::optional<City> city;
        try {
            city = byName ? findCityByPlaceName(gcnMain(), text) : findCityByCode(gcnMain(), text);
        } catch (const db::DbError &err) {
            ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
            return true;
        }
        if (!city) {
            ui::showMessage(byName ? QStringLiteral("There is No such Destination.") : QStringLiteral("There is No such City Code."),
                            kEntryTitle);
            // A wrong code empties both boxes, because the name belonged to a code; a wrong name
            // empties only the name.
            if (!byName) txtCityCode->clear();
            txtDestination->clear();
            focus(field);
            return true;
        }
        cityFound(*city, byName);
        return true;
    }
    // The flag drops as the focus enters the list, while the list itself stays visible until
    // lstCity_KeyDown closes it. With an empty list Enter does nothing.
    if (mblnCityList && lstCity->count()) {
        mblnCityList = false;
        lstCity->setCurrentRow(0);
        lstCity->setEnabled(true);
        focus(lstCity);
    }
    return true;
}

void ConsignEntryWindow::cityFound(const City &c, bool byName)
{
    if (byName) txtCityCode->setText(c.code);  // the typed place name stays
    else txtDestination->setText(c.name);
    // Hub code and region are kept in members as well as shown; the region must be set before
    // selectRegion, which is given the member.
    mstrHubCode = c.hubCode;
    mstrRegion = c.region;
    selectRegion(mstrRegion);
    const QString type = bookingType();
    // These types lead to the party only from the code box. A "Bulk Party" note that is not an
    // account goes to the party after a city code, but to the weight after a place name; an
    // account goes to the party from both.
    const bool partyOfType = !byName && (type == u"Concession" || type == u"Bulk Party" || type == u"Orv Economic");
    if (mode() != kAcct && partyOfType) {
        lblPartyCode->show();
        txtPartyCode->setEnabled(true);
    }
    m_road.toNext(byName ? txtDestination : txtCityCode, mode() == kAcct || partyOfType);
}

void ConsignEntryWindow::offerCityList(bool fromName)
{
    mblnCityList = true;
    // Remembers which box opened the list, since a list from the name box is searched by name and
    // code together and one from the code box by the code alone.
    mblnCityListFromName = fromName;
    lstCity->setEnabled(true);
    lstCity->show();
    lstCity->raise();
    refillCityList(fromName);
}

void ConsignEntryWindow::refillCityList(bool fromName)
{
    // A failed search leaves this empty, so the list below is cleared and no longer shows rows
    // from the previous search.
    QList<Place> places;
    try {
        places = fromName ? searchPlaces(gcnMain(), txtDestination->text(), txtCityCode->text())
                          : searchPlaces(gcnMain(), txtCityCode->text());
    } catch (const db::DbError &) {
    }
    lstCity->clear();
    // lstCity_KeyDown cuts the choice back out of this row text, the name from the first 25
    // characters and the code from the last 10, so the layout of cityListRow and those two cuts
    // must change together.
    for (const Place &p : places) lstCity->addItem(cityListRow(p));
    if (lstCity->count()) lstCity->setCurrentRow(0);
}

void ConsignEntryWindow::closeCityList()
{
    lstCity->hide();
    lstCity->setEnabled(false);
    // Dropping the flag lets the next Enter in a city box look the typed text up again.
    mblnCityList = false;
}

bool ConsignEntryWindow::lstCity_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        closeCityList();
        m_road.toBack(lstCity);
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstCity->currentItem();
    if (!item) return true;
    const QString entry = item->text();
    const QString code = entry.right(10).trimmed();
    txtCityCode->setText(code);
    txtDestination->setText(entry.left(25).trimmed());
    try {
        if (const auto c = findCityByCode(gcnMain(), code)) {
            mstrRegion = c->region;
            mstrHubCode = c->hubCode;
        }
    } catch (const db::DbError &) {
    }
    selectRegion(mstrRegion);
    closeCityList();
    m_road.toNext(lstCity, mode() == kAcct);
    return true;
}

void ConsignEntryWindow::selectRegion(const QString &region)
{
    // From the first entry on, the walk stops at the region; without it the last stays chosen.
    for (int i = 0; i < lstRegion->count(); ++i) {
        lstRegion->setCurrentIndex(i);
        if (lstRegion->itemText(i).trimmed() == region.trimmed()) return;
    }
}

bool ConsignEntryWindow::lstRegion_KeyDown(QKeyEvent *k)
{
    // Page Up leaves only from the first region; further down it is passed on so that it can still
    // move within the list.
    if (k->key() == Qt::Key_PageUp && lstRegion->currentIndex() <= 0) {
        if (txtPartyCode->isVisible()) focus(txtPartyCode);  // the party of an account or a party's type
        else m_road.toBack(lstRegion);
        return true;
    }
    if (!isEnter(k)) return false;
    if (mode() == kAcct) {
        m_road.toNext(lstRegion, true);  // the party's lines are the sender's
        return true;
    }
    for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(true);
    txtFAddress[0]->setText(mstrFromAddress[0]);
    m_road.toNext(lstRegion);
    return true;
}

// ---- Party ----

bool ConsignEntryWindow::txtPartyCode_KeyDown(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Up: m_road.toBack(txtPartyCode); return true;
    case Qt::Key_F4:
        EndEntry();
        focus(cmdNew);
        return true;
    default: break;
    }
    if (!isEnter(k)) return false;
    const QString code = txtPartyCode->text().trimmed();
    const QString type = bookingType();
    // An empty code asks for the party by name: for the listed types the search field and list
    // open, for others Enter is used up without effect.
    if (code.isEmpty()) {
        static const QStringList types{QStringLiteral("Concession"), QStringLiteral("Normal"),     QStringLiteral("Orvane"),
                                       QStringLiteral("Orv Economic"), QStringLiteral("Bulk Party"), QStringLiteral("International"),
                                       QStringLiteral("COD")};
        if (!types.contains(type)) return true;
        lblPartyCode->show();
        lstAcctPartyList->setEnabled(true);
        lstAcctPartyList->show();
        txtSearchCode->show();
        focus(txtSearchCode);
        refillPartyList();  // as the release of this Enter in the search field does
        return true;
    }
    // The party copy of the booking type; without one Enter does nothing.
    const std::optional<common::MasterCopy> copy = common::readMasterCopy(common::masterCopyPath(partyCopyFileFor(type, mode())));
    if (!copy) return true;
    const QString userBranch = session().gstrUserBranchCode;
    bool found = false;
    for (const QVariantList &row : copy->rows) {
        // Code and branch must match exactly, with the stored values not trimmed. The loop runs to
        // the end, so if several rows matched, the last would fill the sender lines.
        if (copyValue(*copy, row, QStringLiteral("PartyCode")).value_or(QString()) != code
            || copyValue(*copy, row, QStringLiteral("BranchCode")).value_or(QString()) != userBranch)
            continue;
        found = true;
        ManualParty party{copyValue(*copy, row, QStringLiteral("PartyName")).value_or(QString()), {}};
        // Columns Address1 to Address4 go to indexes 0 to 3. A missing or Null value stays apart
        // from an empty text: partyFound shows "--" for the first and an empty line for the
        // second.
        for (int i = 0; i < 4; ++i) party.address[static_cast<size_t>(i)] = copyValue(*copy, row, QStringLiteral("Address%1").arg(i + 1));
        partyFound(party);
    }
    if (!found) {
        ui::showMessage(QStringLiteral("Enter Correct Party Code."));
        txtPartyCode->clear();
        for (int i = 0; i < 5; ++i) txtFAddress[i]->clear();
        focus(txtPartyCode);
        return true;
    }
    if (mode() == kAcct) {
        // The employee code belongs to the party, so it is kept only while the code equals
        // mstrPartyCode.
        if (code != mstrPartyCode) txtEmpCode->clear();
    } else {
        // An account gets its piece count in txtEmpCode_KeyDown; the other modes skip that step
        // and get it here, just before the focus reaches it.
        txtNoOfPcs->setText(QStringLiteral("1"));
    }
    m_road.toNext(txtPartyCode, mode() == kAcct);
    return true;
}

void ConsignEntryWindow::refillPartyList()
{
    lstAcctPartyList->clear();
    const std::optional<common::MasterCopy> copy =
        common::readMasterCopy(common::masterCopyPath(partyCopyFileFor(bookingType(), mode())));
    if (copy) {
        const QString workBranch = session().gstrWorkBranchCode;
        const QString typed = txtSearchCode->text();
        for (const QVariantList &row : copy->rows) {
            if (copyValue(*copy, row, QStringLiteral("BranchCode")).value_or(QString()) != workBranch) continue;
            // Names are padded or cut to 40 characters and codes to 10, giving rows of 50 from
            // which lstAcctPartyList_KeyDown reads the last 10 as the code.
            const QString name = copyValue(*copy, row, QStringLiteral("PartyName")).value_or(QString()).leftJustified(40, u' ', true);
            const QString code = copyValue(*copy, row, QStringLiteral("PartyCode")).value_or(QString()).leftJustified(10, u' ', true);
            // Keeps the names that begin with the typed text, case included: "AL" keeps "ALPHA"
            // but not "Alpha". Both sides are trimmed, and an empty search keeps every party of
            // the branch.
            if (name.left(typed.size()).trimmed() != typed.trimmed()) continue;
            lstAcctPartyList->addItem(name + code);
        }
    }
    if (lstAcctPartyList->count()) lstAcctPartyList->setCurrentRow(0);
}

bool ConsignEntryWindow::lstAcctPartyList_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        m_road.toBack(lstAcctPartyList);
        return true;
    }
    // Up leaves the list only from its first row, or when no row is current.
    if (k->key() == Qt::Key_Up && lstAcctPartyList->currentRow() <= 0) {
        focus(txtSearchCode->isVisible() ? txtSearchCode : txtPartyCode);
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstAcctPartyList->currentItem();
    // Without a current row the code is empty, and the look-up below still decides whether a party
    // is found.
    const QString code = item ? item->text().right(10).trimmed() : QString();
    txtPartyCode->setText(code);
    // List and search field are closed before the look-up, so a refusal or a database error leaves
    // just the party box, holding the chosen code and the focus.
    lstAcctPartyList->setEnabled(false);
    lstAcctPartyList->hide();
    txtSearchCode->hide();
    txtSearchCode->clear();
    std::optional<ManualParty> party;
    try {
        party = manualListParty(gcnMain(), bookingType(), mode(), code, session().gstrWorkBranchCode, dtpBookingDate->date());
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        focus(txtPartyCode);
        return true;
    }
    if (!party) {
        ui::showMessage(QStringLiteral("Party Code Not Found"), kEntryTitle);
        focus(txtPartyCode);
        return true;
    }
    partyFound(*party);
    if (mode() == kAcct && code != mstrPartyCode) txtEmpCode->clear();
    m_road.toNext(lstAcctPartyList, mode() == kAcct);
    return true;
}

// The party's name and address fill the sender lines, locked ("--" for a line it lacks).
void ConsignEntryWindow::partyFound(const ManualParty &party)
{
    // Locked lines keep the party's address from being typed over; lstRegion_KeyDown unlocks them
    // for a note that is not an account.
    for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(false);
    txtFAddress[0]->setText(party.name);
    for (int i = 0; i < 4; ++i) {
        const auto &line = party.address[static_cast<size_t>(i)];
        txtFAddress[i + 1]->setText(line ? line->toUpper() : QStringLiteral("--"));
    }
}

bool ConsignEntryWindow::txtEmpCode_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        if (mode() == kAcct) focus(txtPartyCode);
        else m_road.toBack(txtEmpCode);
        return true;
    }
    if (!isEnter(k)) return false;
    const QString code = txtEmpCode->text().trimmed();
    if (code.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Emp Code"));
        return true;
    }
    // A code needs at least two characters; a shorter one is cleared, and the focus stays.
    if (code.size() < 2) {
        ui::showMessage(QStringLiteral("Enter Correct Employee Code"));
        txtEmpCode->clear();
        return true;
    }
    txtNoOfPcs->setText(QStringLiteral("1"));
    const bool normal = cboRateType->currentText().trimmed() == u"NORMAL";
    txtContValue->setText(normal ? QStringLiteral("100") : QString());
    m_road.toNext(txtEmpCode, !normal);  // a special rate asks the content value
    return true;
}

// ---- Sender and receiver lines ----

bool ConsignEntryWindow::hotKey(QKeyEvent *k, QLineEdit *codeBox, QLineEdit *nameBox)
{
    const Session &s = session();
    // The cities behind the keys depend on the session's region and company city, so the same key
    // may give different cities. False tells the caller that this was an ordinary key.
    const std::optional<HotCity> c = hotCity(k->key(), k->modifiers(), s.gstrRegionCode, s.gstrCompanyCity);
    if (!c) return false;
    if (codeBox) {
        codeBox->setText(c->code);
        codeBox->end(false);
    }
    nameBox->setText(c->name);
    nameBox->end(false);
    return true;
}

// Sender line `i` (0 to 4): line 1 is needed; each line taken is remembered for the next
// note and offers the remembered next line (lines 1 and 3 only to an empty one); an empty
// line 2 with an empty line 3, or an empty line 3 or 4, leaves the block.
bool ConsignEntryWindow::senderKey(int i, QKeyEvent *k)
{
    QLineEdit *line = txtFAddress[i];
    if (k->key() == Qt::Key_Up) {
        m_road.toBack(line);
        return true;
    }
    if (!isEnter(k)) return hotKey(k, nullptr, line);
    const QString text = line->text().trimmed();
    QLineEdit *next = i < 4 ? txtFAddress[i + 1] : nullptr;
    const auto offer = [&](bool always) {
        if (always || next->text().trimmed().isEmpty()) next->setText(mstrFromAddress[i + 1]);
    };
    switch (i) {
    case 0:
        if (text.isEmpty()) return true;
        mstrFromAddress[0] = text;
        offer(false);
        break;
    case 1:
        if (!text.isEmpty()) {
            mstrFromAddress[1] = text;
            offer(true);
        } else if (next->text().trimmed().isEmpty()) {
            m_road.toNext(line, true);
            return true;
        } else {
            mstrFromAddress[1].clear();
        }
        break;
    case 2:
    case 3:
        mstrFromAddress[i] = text;
        if (text.isEmpty()) {
            m_road.toNext(line, true);
            return true;
        }
        offer(i == 3);
        break;
    default:
        mstrFromAddress[4] = text;
        break;
    }
    m_road.toNext(line);
    return true;
}

// Receiver line `i` (0 to 4): lines 1 and 2 are needed, an empty line 3 or 4 goes on to
// the weight; F4 adds the destination's name. Up from line 1 goes to the region for an
// account party, else to the last filled sender line.
bool ConsignEntryWindow::receiverKey(int i, QKeyEvent *k)
{
    QLineEdit *line = txtToAddress[i];
    if (k->key() == Qt::Key_F4) {
        const QString dest = txtDestination->text().trimmed();
        const QString text = line->text().trimmed();
        // F4 appends with a comma: "PLOT 7" and destination "CITY" give "PLOT 7,CITY", while an
        // empty line becomes "CITY". A second F4 appends the name once more.
        line->setText(text.isEmpty() ? dest : text + u',' + dest);
        line->end(false);
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        if (i == 0 && mode() != kAcct) {
            QLineEdit *back = txtFAddress[1];
            for (int at : {4, 3, 2})
                if (!txtFAddress[at]->text().trimmed().isEmpty()) {
                    back = txtFAddress[at];
                    break;
                }
            focus(back);
        } else {
            m_road.toBack(line);
        }
        return true;
    }
    if (!isEnter(k)) return hotKey(k, nullptr, line);
    const bool empty = line->text().trimmed().isEmpty();
    if (i < 2) {
        if (!empty) m_road.toNext(line);
    } else {
        m_road.toNext(line, empty && i < 4);
    }
    return true;
}

}  // namespace booking
