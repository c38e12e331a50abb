#include "booking/screens/frminvbookingmanualno.h"

#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/form/consigneeblock.h"
#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "booking/save/lookups.h"
#include "booking/save/numbersource.h"
#include "booking/save/series.h"
#include "booking/save/weightrules.h"
#include "booking/screens/frmconcessionprints.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/procedures/gst.h"
#include "devices/scaleweight.h"
#include "session/session.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

// The typed-number counter's field table, shared by this screen and the premium one: `heads`
// are rows one and two in the screen's order, `pickup` the pickup staff box, `afterPickup`
// what follows it, `costText` the cost label's starting text.
QList<FieldDef> typedCounterFields(QList<FieldDef> heads, FieldDef pickup, QList<FieldDef> afterPickup,
                                   const char *costText)
{
    using K = FieldKind;
    using namespace fieldtable;
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 5, 2));
    list.helper = list.ownEscape = true;
    QList<FieldDef> fields{kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)),
                           field("txtConsignNo", "Con. No.", 14, K::Digits, 0, 2),
                           kept(field("lbldate", "Date :", 0, K::Label, 0, 4)),
                           kept(field("lblTime", "Time :", 0, K::Label, 0, 6))};
    fields += heads;
    fields += {named(field("txtPostalCode", "Pincode", 6, K::Digits, 3, 0), "lblPostalCode"),
               field("txtDestinationCode", "City Code", 10, K::CityCode, 3, 2),
               field("txtDestination", "Destination", 25, K::UpperText, 3, 4),
               kept(text(field("lblF1", "", 0, K::Label, 3, 6), "F1 - City List")),
               SenderBlock::field(4, 0),
               field("txtCustGSTId", "Cust. GST ID", 15, K::Upper, 4, 2),
               named(kept(field("txtPartyCode", "Party Code", 10, K::Upper, 5, 0)), "lblAcctCode"),
               list,
               kept(field("txtEmpCode", "Emp Code", 4, K::Upper, 5, 3)),
               kept(field("lblname", "", 0, K::Label, 5, 5)),
               pickup};
    fields += afterPickup;
    fields += {field("cboCCare", "CC Prty.", 0, K::Combo, -1, 0),
               field("cboType", "Type", 0, K::Combo, -1, 0),
               text(field("txtWeight", "Weight (Kg.)", 9, K::Weight, -1, 0), "0.250"),
               text(field("txtPieces", "Pieces", 5, K::Plain, -1, 0), "1"),
               field("cboPacking", "Packing", 0, K::Combo, -1, 0),
               text(field("txtPackingAmount", "Packing Amount", 21, K::ReadOnly, -1, 0), "0"),
               text(field("txtAmount", "Amount :", 21, K::Amount, -1, 0), "0.00"),
               text(field("txtTotalAmt", "Total Amt.", 21, K::ReadOnly, -1, 0), "0"),
               named(districtField(9, 0), "lblPostalName"),
               named(field("txtPinCode", "Pincode", 6, K::Digits, 9, 2), "lblPinCode"),
               named(field("txtSortingCode", "Sorting Code", 6, K::ReadOnly, 9, 4), "lblSortingCode"),
               text(kept(field("lblCost", "", 0, K::Label, 9, 6)), costText)};
    return fields;
}

BookingTraits ManualBookingWindow::manualTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingManualNo");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = t.blocks.cod = true;
    t.blocks.senderByMobile = t.blocks.consigneeSearch = true;
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.scaleByType = true;
    t.number = prePrintedBooks();
    t.checks = manualSaveChecks();
    t.columns = manualColumns();
    using namespace fieldtable;
    t.fields = typedCounterFields({kept(field("cboPickupCenter", "Pickup Center", 0, K::Combo, 1, 0, 2)),
                                   kept(field("cboBookingType", "Booking Type", 0, K::Combo, 1, 3)),
                                   kept(field("cboChoice", "Booking Mode", 0, K::Combo, 1, 5)),
                                   kept(field("cboBranch", "Branch", 0, K::Combo, 2, 0)),
                                   field("cboRegion", "Region", 0, K::Combo, 2, 2), CodBlock::field(2, 4)},
                                  named(field("txtPickup", "Pickup Staff Name", 30, K::Upper, 8, 0, 2), "lblPickup"),
                                  {named(kept(field("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 8, 3)), "lblNoofDoc")}, "");
    t.fields += CashBulkBlock::hintField(4, 4);
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.nonAccountFields = {QStringLiteral("txtCustGSTId"), QStringLiteral("txtMobileNo")};
    r.regionOfCity = true;
    // The branch's Enter after the mode's selects the first mode again; a city taken by its
    // code puts the confirmed mode back, or no account-party booking could be made by keys.
    return t;
}

ManualBookingWindow::ManualBookingWindow(QWidget *parent) : BookingForm(manualTraits(), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    combo(QStringLiteral("cboBookingType"))->addItem(kNormalType);
    combo(QStringLiteral("cboPacking"))->addItem(QStringLiteral("No"));
    combo(QStringLiteral("cboCCare"))->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    try {
        mblnScaleException = HasScaleException(gcnConfig(), s.gstrUserBranchCode, db::serverDay(gcnMain()));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    if (s.gblnScaleWeight || mblnScaleException) type->addItem(QStringLiteral("Non"));
    if (m_scale) m_scale->setTypedParcels(mblnScaleException);
    // A branch installation books for its own branch; head office for any.
    QComboBox *branch = combo(QStringLiteral("cboBranch"));
    if (!s.gblnHeadOffice)
        for (int i = branch->count() - 1; i >= 0; --i)
            if (branch->itemData(i).toString().compare(s.gstrUserBranchCode.trimmed(), Qt::CaseInsensitive) != 0)
                branch->removeItem(i);
    loadPickupCentres();
    for (const char *name : {"txtList", "txtPickup", "txtNoOfDocs"}) e(name)->hide();
    for (const char *name : {"lblPickup", "lblF1", "lblNoofDoc"}) label(QLatin1String(name))->hide();
    for (const char *name : {"txtWeight", "txtAmount", "txtTotalAmt", "txtPackingAmount"}) e(name)->setMinimumWidth(80);
    connect(e("txtAmount"), &QLineEdit::textChanged, this, [this](const QString &amount) {  // the total follows the amount
        e("txtTotalAmt")->setText(QString::number(charges::fieldValue(amount) + charges::fieldValue(e("txtPackingAmount")->text()), 'f', 2));
    });
    m_prints = new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::ManualCounter);
    m_cashBulk = new CashBulkBlock(label(QStringLiteral("lblCashBulk")), combo(QStringLiteral("cboChoice")), this);
    connect(cmdNew, &QPushButton::clicked, this, [this] { proposeTypedNumber(); });
    registerKeys();
    e("txtConsignNo")->clear();  // the operator types the note's number without New
    EnableEntryFields(true);
    cacheMasters(false);  // the party and city copies; this screen writes no pincode copy
}

// The branch's pickup centres: "name (30)|code (10)", the code as the entry's value; none
// chosen at first. A failure is told and the list stays empty.
void ManualBookingWindow::loadPickupCentres()
{
    QComboBox *centres = combo(QStringLiteral("cboPickupCenter"));
    try {
        const QList<BranchName> rows = pickupCentres(gcnMain(), m_workBranch);
        if (rows.isEmpty()) return;
        centres->clear();
        for (const BranchName &c : rows)
            centres->addItem(c.name.left(30).leftJustified(30) + QLatin1Char('|') + c.code.left(10).leftJustified(10), c.code);
        centres->setCurrentIndex(-1);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

// The counter road in this screen's order: the number, pickup centre, booking type, mode,
// branch, city, the postal code, then (by mode) the party or the sender's mobile and GST
// id, the addresses line by line, CC priority, the type and the contents before the
// weight, the pieces and the amount.
Road ManualBookingWindow::manualRoad()
{
    Road road = ui::withAfter(
        counterRoad(), QStringLiteral("txtConsignNo"),
        Road{{QStringLiteral("cboPickupCenter"), [this](QKeyEvent *k) { return isEnter(k) && pickupCentreEnter(); }},
             {QStringLiteral("cboBookingType"), [this](QKeyEvent *k) {
                  if (!isEnter(k)) return false;
                  bookingTypeEnter();
                  return true;
              }}});
    road = lineByLineContentsFirst(std::move(road));
    road = replacedStep(std::move(road), {QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return postalCodeToSender(k); }});
    const auto to = [&road](const char *step, const char *next, const char *other = "") { leadTo(road, step, next, other); };
    to("txtConsignNo", "cboPickupCenter");
    to("cboChoice", "cboBranch", "cboBranch");
    to("txtDestinationCode", "txtPostalCode", "txtPostalCode");
    to("txtAmount", "cmdSave");
    return road;
}

void ManualBookingWindow::registerKeys()
{
    useCounterRoad(manualRoad());
    m_postOffice->postalBoxKept = true;  // the postal code is this screen's pincode step
    e("txtPostalCode")->show();
    label(QStringLiteral("lblPostalCode"))->show();
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        return isEnter(k) ? modeEnter() : m_cashBulk->modeKey(k, mode());
    });
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) { return m_cashBulk->cityCodeKey(k); });
    smsCityOfListPick(m_smsCity);  // a city taken from the list
    onKey(e("txtMobileNo"), [this](QKeyEvent *k) { return senderMobileEnter(k); });
    onKey(e("txtCustGSTId"), [this](QKeyEvent *k) { return senderGstIdEnter(k); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return staffCodeKeyRefused(k);
        if (staffCodeEntered(e("txtEmpCode"))) focus(m_to->line(4));
        return true;
    });
    onKey(combo(QStringLiteral("cboCCare")), [this](QKeyEvent *k) { return ccPriorityKeys(k); });
    onKey(e("txtCODInvAmt"), [this](QKeyEvent *k) { return back(k, combo(QStringLiteral("cboBranch"))); });
    // The sender's lines: a filled line 1 brings the company's city into line 2 and goes
    // to the consignee's mobile, as a filled line 2 or 3 and line 5 do; line 4 goes to
    // line 5, or to consignee line 1 when 4 and 5 are empty; line 3 is needed.
    for (int i = 0; i < 5; ++i)
        onKeyBefore(m_from->line(i), [this, i](QKeyEvent *k) {
            if (!isEnter(k)) return false;
            QLineEdit *line = m_from->line(i);
            if (i == 0 && !filled(line)) return true;
            if (i == 2 && !filled(line)) {
                ui::showMessage(QStringLiteral("Enter From Address3"));
                return true;
            }
            if (i == 0) m_from->line(1)->setText(session().gstrCompanyCity);
            if (i == 3) focus(filled(line) || filled(m_from->line(4)) ? m_from->line(4) : m_to->line(0));
            else focus(m_to->line(4));
            return true;
        });
    for (int i = 0; i < 5; ++i) onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) { return consigneeLineKeys(i, k); });
    mobileLineHint(m_to->line(4), this);
    // Consignee lines 2 and 3 take the destination's name as they get the focus.
    for (int i : {1, 2})
        ui::KeyRouter::of(m_to->line(i))->onFocus([this, i] { m_to->line(i)->setText(e("txtDestination")->text().trimmed()); });
    onKeyBefore(e("txtPickup"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) focus(m_to->line(3));
        else if (k->key() == Qt::Key_Escape) CancelEntry();
        else if (isEnter(k)) focus(combo(QStringLiteral("cboCCare")));  // the name is not tested here
        else return k->text() == u"'";
        return true;
    });
    onKeyBefore(e("txtPieces"), [this](QKeyEvent *k) { return piecesEnter(k); });
    // The documents of a concession run: this screen books "Normal" alone, so its Enter
    // sends the operator back to the booking type.
    onKeyBefore(e("txtNoOfDocs"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) CancelEntry();
        else if (isEnter(k)) {
            ui::showMessage(QStringLiteral("Select Correct Booking Type"));
            focus(combo(QStringLiteral("cboBookingType")));
        } else return false;
        return true;
    });
}

// ---- Number, pickup centre, type, mode ---------------------------------------------------

// New: this machine's next number of its series for the mode, or a new series to start.
void ManualBookingWindow::proposeTypedNumber()
{
    seriesNumberFirst();
}

bool ManualBookingWindow::pickupCentreEnter()
{
    if (combo(QStringLiteral("cboPickupCenter"))->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Pickup Centre Name"));
        return true;
    }
    combo(QStringLiteral("cboBookingType"))->setCurrentIndex(0);
    focus(combo(QStringLiteral("cboBookingType")));
    return true;
}

// The type's Enter: the COD amount put away, every mode the rights give, the branches.
void ManualBookingWindow::bookingTypeEnter()
{
    m_cod->showFor(kNormalType);  // hidden at "0"
    fillModes(true);
    e("txtPickup")->hide();
    label(QStringLiteral("lblPickup"))->hide();
    focus(combo(QStringLiteral("cboChoice")));
}

// The mode's Enter checks the number's stock again (a refusal empties it, the walk goes
// on), then the counter's mode step.
bool ManualBookingWindow::modeEnter()
{
    QLineEdit *number = e("txtConsignNo");
    try {
        if (!IsConsignNoIssued(gcnMain(), consignNoValue(number->text()))) {
            ui::showMessage(notIssuedMessage());
            number->clear();
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
    return false;  // the counter's mode step follows
}

// ---- City, postal code, sender, GST id ----------------------------------------------------

// With cash bulk on, the city taken brings back the last weighed booking's sender and the
// consignee's mobile line is next (the postal code is not asked again).
QWidget *ManualBookingWindow::cityTakenField()
{
    m_smsCity = 0;  // the save finds it again
    return m_cashBulk->fillSender(*m_from, e("txtCustGSTId"), e("txtMobileNo")) ? m_to->line(4) : nullptr;
}

// The weight's Enter keeps the sender for cash bulk, then the counter's charge.
void ManualBookingWindow::priceWeight(double weight)
{
    m_cashBulk->keepSender(e("txtMobileNo")->text(), e("txtCustGSTId")->text());
    BookingForm::priceWeight(weight);
}

// ---- Consignee ----------------------------------------------------------------------------

// The consignee's lines. Line 5 (the mobile number, digits and the apostrophe) by the
// counters' rule, with the destination's SMS-city finding. Lines 1 and 4 take F4 (the
// last weighed entry's line), F3 (line 4: the destination's city) and the hot cities.
// A filled line 1 puts the destination's name into line 2 and goes on as line 2's Enter:
// lines 2 and 3 are needed, then CC priority. An empty line 4 shows the pickup staff box.
bool ManualBookingWindow::consigneeLineKeys(int i, QKeyEvent *k)
{
    QLineEdit *line = m_to->line(i);
    if (i == 4 && !isEnter(k)) {  // digits and the apostrophe
        const QString t = k->text();
        if (t == u"'") {
            line->insert(t);
            return true;
        }
        const bool shortcut = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier);  // Alt+H: Search
        return t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit() && !shortcut;
    }
    if (i == 0 || i == 3)
        if (QWidget *next = consigneeRecallKey(*m_to, *m_city, i, k, combo(QStringLiteral("cboCCare")))) {
            focus(next);
            return true;
        }
    if (!isEnter(k)) return false;
    const QString text = line->text().trimmed();
    if (i == 4) {
        consigneeMobileEntered(m_smsCity == 1, combo(QStringLiteral("cboBookingType"))->currentText());
        return true;
    }
    if (i == 0) {
        if (text.isEmpty()) return true;
        m_to->line(1)->setText(e("txtDestination")->text().trimmed());
        return consigneeLineKeys(1, k);
    }
    if (i == 3 && text.isEmpty()) {
        label(QStringLiteral("lblPickup"))->show();
        e("txtPickup")->show();
        focus(e("txtPickup"));
        return true;
    }
    if (text.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter To Address%1").arg(i + 1));
        focus(line);
        return true;
    }
    // A cash or account booking to an SMS city needs line 3 outside the LOCAL region.
    const bool mobileAsked = m_smsCity == 1 && (mode() == charges::kPaid || mode() == charges::kAcctParty)
                             && combo(QStringLiteral("cboBookingType"))->currentText().trimmed() == kNormalType;
    if (i == 1 && mobileAsked && combo(QStringLiteral("cboRegion"))->currentText().trimmed() != u"LOCAL") focus(m_to->line(2));
    else focus(combo(QStringLiteral("cboCCare")));
    return true;
}

// ---- Charge strip -------------------------------------------------------------------------

double ManualBookingWindow::documentLimit() const
{
    return docWeightLimit(combo(QStringLiteral("cboRegion"))->currentText().trimmed());
}

// The pieces of a booking other than "Paid" end the entry: packing "No", Save next.
bool ManualBookingWindow::piecesEnter(QKeyEvent *k)
{
    if (!isEnter(k) || mode() == charges::kPaid) return false;
    if (!piecesEntered()) return true;
    combo(QStringLiteral("cboPacking"))->setCurrentIndex(0);
    e("txtAmount")->setEnabled(false);
    cmdSave->setEnabled(true);
    focus(cmdSave);
    return true;
}

// ---- Save -----------------------------------------------------------------------------------

// The save's finding of the SMS city stays for the consignee's mobile line (a refusal
// sends the operator back there).
void ManualBookingWindow::save()
{
    BookingForm::save();
    m_smsCity = m_manualSaved.smsCity;
}

ManualEntry ManualBookingWindow::manualEntry() const
{
    ManualEntry m;
    static_cast<BookingEntry &>(m) = entry();
    auto text = [this](const char *name) { return edit(QLatin1String(name))->text(); };
    auto current = [this](const char *name) { return combo(QLatin1String(name))->currentText(); };
    m.bookingType = current("cboBookingType");
    m.branchCode = combo(QStringLiteral("cboBranch"))->currentData().toString();
    m.custGstId = text("txtCustGSTId");
    m.empCode = text("txtEmpCode");
    m.ccPriority = current("cboCCare");
    m.packing = current("cboPacking");
    m.packingAmount = text("txtPackingAmount");
    m.tariffMinimum = mdblMinimumRate;
    m.bookingAmount = mdblAmount;
    m.docWeightLimit = mdblDocWeightLimit;
    m.pickupCentre = combo(QStringLiteral("cboPickupCenter"))->currentData().toString();
    return m;
}

const SaveResult &ManualBookingWindow::storeEntry()
{
    ManualContext context = ManualContext::fromSession();
    context.workBranch = m_workBranch;
    m_manualSaved = saveManualBooking(manualEntry(), context);
    return m_manualSaved;
}

// After the commit: each failed step told; the note by the printer type after Yes.
void ManualBookingWindow::afterStored(const SaveResult &)
{
    const ConcessionResult &r = m_manualSaved;
    for (const QString &failure : r.afterCommitFailures)
        ui::showMessage(QStringLiteral("Booking %1 saved; %2").arg(r.row.ConsignmentNo).arg(failure), kCounterBooking,
                        ui::Icon::Warning);
    if (ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    const SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, e("txtSortingCode")->text());
    PrintChoice choice = printChoiceFromSession(r.row.TransactionMode, r.row.BOOKING_TYPE, false);
    choice.noteOnly = true;
    ConcessionPrintControls::printStored(r, values, choice, PodVariant::ManualCounter);
}

QWidget *ManualBookingWindow::nextEntryField() const
{
    return edit(QStringLiteral("txtConsignNo"));
}

}  // namespace booking
