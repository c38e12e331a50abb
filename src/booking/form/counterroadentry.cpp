#include "booking/form/bookingform.h"
#include "booking/form/consigneeblock.h"

#include "booking/save/chargeentry.h"
#include "booking/save/charges.h"
#include "booking/form/pickers.h"
#include "booking/form/pincodeblock.h"
#include "booking/save/weightrules.h"
#include "common/fields.h"
#include "devices/scaleweight.h"
#include "booking/save/seriesbymode.h"
#include "common/frmhelpnew.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

// The counter road's steps for the screens numbered from the mode's series: the typed
// number checked against that series, a number asked for before the mode, the six-digit
// pincode with its serving city, the mode's field lists, the line-by-line addresses and
// the charge strip that asks the contents before the weight.
namespace booking {

void BookingForm::proposeModeNumber()
{
    try {
        proposeNumber();
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        mdblNextConsignNo = 0;
    }
    if (mdblNextConsignNo) e("txtConsignNo")->setText(QString::number(mdblNextConsignNo));
}

// The mode's Enter with no number yet: the mode's series proposes one, or, with none
// running, a new series may be registered; the number box is next. False when a number
// is there.
bool BookingForm::seriesNumberFirst()
{
    if (!e("txtConsignNo")->text().trimmed().isEmpty()) return false;
    proposeOrOfferSeries();
    return true;
}

void BookingForm::proposeOrOfferSeries()
{
    proposeModeNumber();
    // No is the question's default: Enter leaves the number box as it was.
    // No series to start from: told, the number emptied, Exit next.
    const auto noSeries = [this] {
        ui::showMessage(QStringLiteral("There is No Consignment No Series to Assign Your Branch! Please Contact Main Office"
                                       " Administrator"));
        e("txtConsignNo")->clear();
        focus(cmdExit);
    };
    if (mdblNextConsignNo == 0 && ui::askYesNo(QStringLiteral("Do You Want to Register New Series"), {}, true)) {
        try {
            const QList<NewSeries> series = NewSeriesOfMode(gcnMain(), session().gstrUserBranchCode, mode());
            if (series.isEmpty()) {
                if (m_areas) m_areas->hidePick();
                noSeries();
                return;
            }
            if (m_areas) {  // the new series of the mode, newest first, to pick from
                QList<QStringList> rows;
                for (const NewSeries &n : series)
                    rows.append({QString::number(n.startNo), QString::number(n.endNo), n.bookingMode});
                m_pickSeries = true;
                m_areas->showPick({QStringLiteral("Consignment Start No"), QStringLiteral("Consignment Ending No"),
                                   QStringLiteral("Booking Mode")},
                                  rows);
                focus(m_areas->pickGrid());
                return;
            }
            // Without the pick area: the branch's new series of the mode in the look-up list.
            common::LookupQuery q;
            q.select = QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo, BookingMode FROM ")
                + db::qualified(gcnMain(), db::kConfigDb, QStringLiteral("InvoiceNoMaster"));
            q.where = QStringLiteral("BranchCode = ? AND BookingMode = ? AND ActiveStatus = 0 AND LAST_BOOKING_NO IS NULL"
                                     " AND BookingType = 'Computer'");
            q.orderBy = QStringLiteral("ISSUEID DESC");
            q.values = {session().gstrUserBranchCode.trimmed(), mode()};
            q.fields = {QStringLiteral("InvoiceStartNo"), QStringLiteral("INVOICEENDNO"), QStringLiteral("BOOKINGMODE")};
            q.headings = q.fields;
            q.caption = QStringLiteral("Consignment No Help");
            q.widthsTwips = {2900, 2900, 2500};
            const std::optional<QStringList> picked = LookupWindow::pick(q, gcnMain(), this);
            if (!picked || picked->value(0).trimmed().isEmpty()) {
                noSeries();
                return;
            }
            e("txtConsignNo")->setText(picked->value(0).trimmed());
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
    }
    focus(e("txtConsignNo"));
}

// Enter in the number box of a series per mode. The proposal runs first: a series this
// machine runs puts its next number in place of the one typed (with none, a new series
// may be picked). An empty box counts as checked then (the save's series check refuses
// an empty number). A number must lie in an open series of the mode; a proposed one must
// not be booked yet (the payment, or the pincode when a payment is chosen, is next);
// without a proposal it must start an open series (the booking mode is next).
bool BookingForm::modeNumberEnter()
{
    QLineEdit *box = e("txtConsignNo");
    const bool none = consignNoValue(box->text()) <= 0;
    proposeOrOfferSeries();
    if (none) {
        mblnConsignNoChecked = true;
        return true;
    }
    const std::optional<NumberVerdict> verdict = typedNumberVerdict();
    if (!verdict) return true;
    const NumberVerdict &v = *verdict;
    if (v.action == NumberVerdict::Action::Refuse) {
        ui::showMessage(v.notice.message, v.notice.title);
        box->clear();
        focus(box);
        return true;
    }
    if (v.action != NumberVerdict::Action::Accept) return true;
    mblnConsignNoChecked = true;
    QComboBox *payment = combo(QStringLiteral("cboPayment"));
    if (mdblNextConsignNo == 0) focus(combo(QStringLiteral("cboChoice")));
    else if (payment && payment->currentText().trimmed().isEmpty()) focus(payment);
    else focus(e("txtPostalCode"));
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

// The six-digit pincode: one origin serving it is taken as the city code typed (its
// areas shown, a pincode without daily delivery asked about); several are picked from
// a list; none is a no-service area, booked to a typed city code or not at all.
bool BookingForm::onSixDigitPincode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    QLineEdit *box = e("txtPostalCode");
    const QString pin = box->text().trimmed();
    switch (checkPincodeText(box->text())) {
    case PincodeText::Empty:
        ui::showMessage(QStringLiteral("Enter Pincode"));
        return true;
    case PincodeText::Wrong:
        ui::showMessage(QStringLiteral("Enter Correct Pincode"));
        box->clear();
        return true;
    case PincodeText::Short:
    case PincodeText::Ok:
        break;
    }
    const qint64 n = pin.toLongLong();
    if (QLineEdit *second = edit(QStringLiteral("txtPinCode"))) second->setText(QString::number(n));
    try {
        const QStringList origins = pincodeOrigins(gcnMain(), n);
        if (origins.size() >= 2 && m_areas) {
            showPincodePick(pincodePicks(gcnMain(), n));
            return true;
        }
        if (pin.size() < 6) {
            ui::showMessage(QStringLiteral("Enter Correct 6 Digit Pincode"));
            return true;
        }
        if (origins.isEmpty()) {
            if (ui::askYesNo(noServiceQuestion(session().gstrServiceWebsite), {}, true)) {
                focus(e("txtDestinationCode"));
            } else {
                clearPincode();
                const QString page = serviceNetworkPage(session().gstrServiceNetworkPage);
                if (!page.isEmpty()) QDesktopServices::openUrl(QUrl(page));
            }
            return true;
        }
        if (m_areas) m_areas->showAreas(pincodeAreas(gcnMain(), n));
        mstrNoDailyService = pincodeWithoutDailyDelivery(gcnMain(), n) ? QStringLiteral("YES") : QString();
        if (mstrNoDailyService == u"YES"
            && !ui::askYesNo(QStringLiteral("Daily Service is Not Available. Do You Want to Book the Document?"), {}, true)) {
            clearPincode();
            return true;
        }
        takePincodeOrigin(origins.first());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

bool BookingForm::showPincodePick(const QList<PincodePick> &rows)
{
    if (!m_areas) return false;
    QList<QStringList> cells;
    for (const PincodePick &p : rows) cells.append({QString::number(p.pincode), p.area, p.origin});
    m_pickSeries = false;
    m_areas->showPick({QStringLiteral("Pincode"), QStringLiteral("Area_Name"), QStringLiteral("Origin_Code")}, cells);
    if (rows.isEmpty()) return false;
    focus(m_areas->pickGrid());
    return true;
}

// The origin of the pincode taken as if typed in the city code box; true when the city
// was found.
bool BookingForm::takePincodeOrigin(const QString &origin)
{
    e("txtDestinationCode")->setText(origin);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    bool found = false;
    cityKey(&enter, false, [this, &found] {
        found = true;
        takeCity(true);
    });
    return found;
}

// The pick window's keys: arrows move through the rows; Enter, Esc, Backspace or a
// character picks. In the series pick Enter (or OK) takes the row's start number into
// the number box and the pincode is next; any other of those keys closes the pick and
// goes back to the number box. In the pincode pick each of them takes the row, as OK does.
bool BookingForm::onPick(QKeyEvent *k)
{
    const bool printable = k->text().size() == 1 && k->text().at(0).isPrint();
    if (!isEnter(k) && k->key() != Qt::Key_Escape && k->key() != Qt::Key_Backspace && !printable) return false;
    if (m_pickSeries && !isEnter(k)) {
        m_areas->hidePick();
        focus(e("txtConsignNo"));
        return true;
    }
    pickTaken(false);
    return true;
}

// The pick's row taken (by OK, or by a key of the grid). Series: a start number goes into
// the number box and the pincode is next; none (OK alone) closes the pick, back to the
// number box. Pincode: the row's pincode and origin taken as if the origin were typed in
// the city code; then the consignee's mobile when a party is given, else the sender's
// mobile (by a key of the grid: the party code outside "Paid"); the city code when the
// origin is no known city. A box the mode leaves closed keeps the focus where the city put it.
void BookingForm::pickTaken(bool byOk)
{
    const auto row = m_areas->picked();
    const QString first = row ? row->value(0).trimmed() : QString();
    if (m_pickSeries) {
        if (first.isEmpty() && !byOk) return;
        m_areas->hidePick();
        if (first.isEmpty()) {
            focus(e("txtConsignNo"));
            return;
        }
        e("txtConsignNo")->setText(QString::number(consignNoValue(first)));
        focus(e("txtPostalCode"));
        return;
    }
    if (first.isEmpty()) return;
    m_areas->hidePick();
    e("txtPostalCode")->setText(QString::number(consignNoValue(first)));
    bool found = false;
    try {
        found = takePincodeOrigin(row->value(2).trimmed());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    QWidget *next = e("txtDestinationCode");
    if (found && filled(e("txtPartyCode"))) next = m_to->line(4);
    else if (found) next = byOk || mode() == QLatin1String("Paid") ? e("txtMobileNo") : e("txtPartyCode");
    if (next->isEnabled() && next->isVisibleTo(this)) focus(next);
}

// A pincode refused: the pincode and the destination emptied, the pincode typed again.
void BookingForm::clearPincode()
{
    if (m_areas) m_areas->hideAreas();
    for (const char *name : {"txtPostalCode", "txtPinCode", "txtDestinationCode", "txtDestination"})
        if (QLineEdit *box = edit(QLatin1String(name))) box->clear();
    focus(e("txtPostalCode"));
}
// Line by line: consignor lines 1 to 5, then the consignee's mobile (line 5) and lines 1
// to 4; lines 1 and 2 are needed. Up goes to the last filled line above (consignor line 1:
// the region; consignee line 1: its mobile; the consignee's mobile: the last filled
// consignor line, outside "Acct. Party").
bool BookingForm::onAddressLine(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    if (k->key() == Qt::Key_Up) {
        if (from && i == 0) focus(backOf(QStringLiteral("txtFAddr1"), combo(QStringLiteral("cboRegion"))));
        else if (!from && i == 0) focus(m_to->line(4));
        else if (!from && i == 4) {
            if (mode() != QLatin1String("Acct. Party")) focus(m_from->lastFilled());
        } else focus(block->upFrom(i));
        return true;
    }
    if (!isEnter(k)) return false;
    if (i < 2 && block->text(i).trimmed().isEmpty()) return true;
    if (from) focus(i < 4 ? m_from->line(i + 1) : m_to->line(4));
    else if (i == 4) focus(m_to->line(0));
    else focus(i < 3 ? m_to->line(i + 1) : nextOf(QStringLiteral("txtTAddr4"), afterAddresses()));
    return true;
}

Road BookingForm::lineByLineSteps()
{
    Road r;
    for (int i = 0; i < 5; ++i) {
        r.push_back({QStringLiteral("txtFAddr%1").arg(i + 1), [this, i](QKeyEvent *k) { return onAddressLine(true, i, k); }});
        r.push_back({QStringLiteral("txtTAddr%1").arg(i + 1), [this, i](QKeyEvent *k) { return onAddressLine(false, i, k); }});
    }
    return r;
}

Road BookingForm::lineByLineContentsFirst(Road road)
{
    road = replacedSteps(std::move(road), lineByLineSteps());
    const Road contents = contentsFirstSteps();
    QStringList charged;
    for (const RoadStep &s : contents) charged << s.name;
    road = ui::withAfter(ui::without(std::move(road), charged), QStringLiteral("txtTAddr5"), contents);
    leadTo(road, "txtPartyCode", "txtTAddr5", "txtEmpCode");
    leadTo(road, "txtTAddr4", "cboCCare");
    roadStep(road, QStringLiteral("txtDestinationCode")).back = QStringLiteral("cboBookingType");
    roadStep(road, QStringLiteral("cboType")).back = QStringLiteral("cboCCare");
    return road;
}

void BookingForm::leadTo(Road &road, const char *step, const char *next, const char *other)
{
    roadStep(road, QLatin1String(step)).next = QLatin1String(next);
    roadStep(road, QLatin1String(step)).otherNext = QLatin1String(other);
}

// ---- Contents before the weight ---------------------------------------------------------

Road BookingForm::contentsFirstSteps()
{
    Road r;
    r.push_back({QStringLiteral("cboType"), [this](QKeyEvent *k) {
                     if (isEnter(k)) typeOpensContents();
                     else if (k->key() == Qt::Key_Up && combo(QStringLiteral("cboType"))->currentIndex() == 0)
                         focus(backOf(QStringLiteral("cboType"), m_to->lastFilled()));
                     else return false;
                     return true;
                 }});
    for (int i = 0; i < 3; ++i)
        r.push_back({QStringLiteral("txtContain%1").arg(i + 1), [this, i](QKeyEvent *k) { return onContentLine(i, k); }});
    r.push_back({QStringLiteral("txtContainValue"), [this](QKeyEvent *k) { return onContentValue(k); }});
    r.push_back({QStringLiteral("txtWeight"), [this](QKeyEvent *k) { return onWeightBeforePieces(k); }});
    r.push_back({QStringLiteral("txtPieces"), [this](QKeyEvent *k) {
                     if (!isEnter(k)) return onPieces(k);
                     piecesEntered();
                     return true;
                 }});
    roadStep(r, QStringLiteral("txtContain1")).back = QStringLiteral("cboType");  // the type, with a scale too
    return r;
}

namespace {

QString bookingTypeOf(const QComboBox *type)
{
    return type ? type->currentText().trimmed() : QString();
}

}  // namespace

bool BookingForm::typeBeforePieces(QKeyEvent *k, const std::function<void()> &onNon)
{
    QComboBox *type = combo(QStringLiteral("cboType"));
    if (k->key() == Qt::Key_Up && type->currentIndex() == 0) {
        focus(e("txtWeight"));
        return true;
    }
    if (!isEnter(k)) return false;
    const QString t = type->currentText();
    if (t == QLatin1String("Doc")) {
        closeContents();
        QLineEdit *pieces = e("txtPieces");
        if (filled(pieces)) pieces->selectAll();
        focus(pieces);
    } else if (t == QLatin1String("Non")) {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        if (onNon) onNon();
        focus(txtContain[0]);
    } else {
        ui::showMessage(QStringLiteral("Please Choose The Correct Type"), kCounterBooking);
    }
    return true;
}

// "Non", a "Paid" "Normal" document and every "Orvane" booking open the contents; any
// other document empties them and goes to the weight.
void BookingForm::typeOpensContents()
{
    if (!typeChosen()) return;
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    mdblDocWeightLimit = documentLimitOf(m_traits.documentLimit);
    const QString type = bookingTypeOf(combo(QStringLiteral("cboBookingType")));
    const bool paidNormal = mode() == QLatin1String("Paid") && type == QLatin1String("Normal");
    // A parcel is weighed (the contents' value decides again); any other document typed.
    QLineEdit *weight = e("txtWeight");
    if (t == QLatin1String("Non") && type != QLatin1String("Orvane")) weight->setReadOnly(true);
    if (t == QLatin1String("Non") || paidNormal || type == QLatin1String("Orvane")) {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        focus(txtContain[0]);
        return;
    }
    closeContents();
    QLineEdit *pieces = e("txtPieces");
    if (filled(pieces)) pieces->setSelection(0, static_cast<int>(pieces->text().trimmed().size()));
    weight->setReadOnly(false);
    focus(weight);
}

// Line 1 is needed and leads to the value (lines 2 and 3 are reached by Up from it).
bool BookingForm::onContentLine(int i, QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) return onContain(i, k);  // the counter's way back
    if (!isEnter(k)) return false;
    if (i == 0 && !filled(txtContain[0])) {
        ui::showMessage(QStringLiteral("Enter Contains Entry"));
        txtContain[0]->clear();
        return true;
    }
    focus(i == 1 && filled(txtContain[1]) ? txtContain[2] : txtContainValue);
    return true;
}

bool BookingForm::contentValueGiven(const QString &type, double *value)
{
    const QString text = txtContainValue->text().trimmed();
    *value = charges::fieldValue(text);
    const bool needed = (type == QLatin1String("Normal") && mode() == QLatin1String("Paid")) || type == QLatin1String("Orvane");
    if (needed && (text.isEmpty() || *value == 0)) {
        ui::showMessage(QStringLiteral("Enter Contain Value"), QStringLiteral("Orvane"));
        return false;
    }
    bool number = false;
    text.toDouble(&number);
    if (!number) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return false;
    }
    return true;
}

// The value: needed for a "Paid" "Normal" or an "Orvane" booking, a number, under the
// "Normal" limits; then the weight.
bool BookingForm::onContentValue(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) return onContainValue(k);  // the counter's way back
    if (!isEnter(k)) return false;
    const QString type = bookingTypeOf(combo(QStringLiteral("cboBookingType")));
    const QString text = txtContainValue->text().trimmed();
    double value = 0;
    if (!contentValueGiven(type, &value)) return true;
    if (type == QLatin1String("Normal") && value >= 10000) {
        ui::showMessage(QStringLiteral("Content Value is Greater than Rs. 10,000 Is Not Accepted in Normal Booking. Check Content Value"));
        return true;
    }
    if (type == QLatin1String("Normal") && value >= 2000)
        ui::showMessage(QStringLiteral("Content Value is Greater than Rs. 2000 Is Not Accepted in Normal Booking. Kindly Collect Special Rate"
                            " & Declaration Copy."));
    txtContainValue->setText(formatAmount(text));
    e("txtWeight")->setReadOnly(
        weightLockedAfterContents(type, mode(), combo(QStringLiteral("cboType"))->currentText(), mblnScaleException));
    focus(e("txtWeight"));
    return true;
}

// The weight: above zero, within the document limit (with a region where the screen asks
// for one); charged by the screen's rule, the pieces next.
bool BookingForm::onWeightBeforePieces(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(combo(QStringLiteral("cboType")));
        return true;
    }
    if (!isEnter(k)) return false;
    QLineEdit *weight = e("txtWeight");
    const QString text = weight->text().trimmed();
    if (text.isEmpty()) return true;
    const double w = charges::fieldValue(text.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + text : text);
    if (w <= 0) {
        ui::showMessage(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        weight->clear();
        return true;
    }
    if (combo(QStringLiteral("cboType"))->currentText() == u"Doc" && w > mdblDocWeightLimit + 1e-9) {
        ui::showMessage(QStringLiteral("Select the correct Document Type"));
        weight->clear();
        focus(combo(QStringLiteral("cboType")));
        return true;
    }
    if (m_traits.road.weightNeedsRegion && combo(QStringLiteral("cboRegion"))->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Region is Empty. Enter Correct Pincode or City Code"));
        focus(e("txtPostalCode"));
        return true;
    }
    weight->setText(QString::number(w, 'f', 3));
    if (QLineEdit *total = edit(QStringLiteral("txtTotWgt"))) total->setText(weight->text());
    m_from->remember();
    m_to->remember();
    if (!showPrice(w)) return true;
    focus(e("txtPieces"));
    return true;
}

bool BookingForm::piecesEntered()
{
    QLineEdit *pieces = e("txtPieces");
    const QString t = pieces->text().trimmed();
    if (t.isEmpty()) return false;
    bool number = false;
    t.toDouble(&number);
    if (!number) {
        pieces->clear();
        return false;
    }
    common::setWholeText(pieces, formatPieces(t));
    focus(nextOf(QStringLiteral("txtPieces"), e("txtAmount")));
    return true;
}

bool BookingForm::staffCodeEntered(QLineEdit *box)
{
    const QString code = box->text().trimmed();
    if (!code.isEmpty() && code.size() < 2) {
        ui::showMessage(QStringLiteral("Enter Correct Employee Code"));
        box->clear();
        return false;
    }
    bool digits = !code.isEmpty();
    for (const QChar c : code) digits = digits && c.isDigit();
    if (!digits) box->setText(QStringLiteral("OB"));
    return true;
}

bool BookingForm::staffCodeKeyRefused(QKeyEvent *k)
{
    const QString t = k->text();  // digits, "B" and "O" (either case); Backspace and Enter pass
    if (t.size() != 1 || !t.at(0).isPrint()) return false;
    const QChar c = t.at(0).toUpper();
    return !(c.isDigit() || c == QLatin1Char('B') || c == QLatin1Char('O'));
}

// The consignee address book by the mobile number, destination, party and pincode: one
// address fills lines 1 to 4 (focus line 1); one picked from the list fills lines 1 to 3
// and the destination's name line 4 (focus line 4); else line 1 is next.
void BookingForm::toAddressHelp()
{
    const auto text = [this](const char *name) { return e(name)->text().trimmed(); };
    ConsigneeBlock::Help help;
    try {
        help = ConsigneeBlock::help(gcnConfig(),
                                    {text("txtTAddr5"), text("txtDestinationCode"), text("txtPartyCode"), text("txtPostalCode")},
                                    this);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    using Outcome = ConsigneeBlock::Help::Outcome;
    if (help.outcome == Outcome::None) {
        focus(m_to->line(0));
        return;
    }
    const bool picked = help.outcome == Outcome::Picked;
    if (picked) help.lines[3] = text("txtDestination");
    for (int i = 0; i < 4; ++i) m_to->line(i)->setText(help.lines[static_cast<size_t>(i)]);
    focus(m_to->line(picked ? 3 : 0));
}

// A city taken from the city list: whether the destination asks for the consignee's
// mobile (TBL_SMS_CITY_MASTER) goes into mintSmsCity (1 or 0); the list's own step follows.
void BookingForm::smsCityOfListPick()
{
    auto *cities = findChild<QListWidget *>(QStringLiteral("lstCity"));
    onKeyBefore(cities, [this, cities](QKeyEvent *k) {
        if (!isEnter(k) || !cities->currentItem()) return false;
        try {
            mintSmsCity = db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"),
                              {cities->currentItem()->data(Qt::UserRole).toString().trimmed()})
                           .isValid()
                       ? 1
                       : 0;
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
        return false;
    });
}

void BookingForm::consigneeMobileEntered(const QString &bookingType)
{
    QLineEdit *line = m_to->line(4);
    const MobileLineEnter verdict = consigneeMobileEnter(line->text(), mintSmsCity == 1, mode(), bookingType);
    using Next = MobileLineEnter::Next;
    switch (verdict.next) {
    case Next::AddressHelp:
        toAddressHelp();
        return;
    case Next::LineOne:
        focus(m_to->line(0));
        return;
    case Next::Ask:
        focus(ui::showMessage(QStringLiteral("Do You Want to Enter Mobile No."), {}, ui::Icon::Question, ui::Buttons::YesNo)
                      == ui::Answer::Yes
                  ? line
                  : m_to->line(0));
        return;
    case Next::Refused:
        ui::showMessage(verdict.refusal, {}, ui::Icon::Information);
        line->clear();
        focus(line);
        return;
    }
}

bool BookingForm::ccPriorityKeys(QKeyEvent *k)
{
    if (k->key() != Qt::Key_Up) return chain(k, combo(QStringLiteral("cboType")));
    e("txtAmount")->setEnabled(true);  // the amount is asked again
    e("txtAmount")->setText(QStringLiteral("0.00"));
    int line = 3;
    while (line >= 0 && !filled(m_to->line(line))) --line;
    focus(m_to->line(line >= 0 ? line : 4));
    return true;
}

}  // namespace booking
