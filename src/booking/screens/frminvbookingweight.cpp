#include "booking/screens/frminvbookingweight.h"

#include "booking/prints/cashnotes.h"
#include "booking/screens/frminvbooking.h"
#include "booking/save/lookups.h"
#include "booking/prints/noteprints.h"
#include "booking/form/pickers.h"
#include "booking/save/scalesave.h"
#include "common/core/check.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

namespace {

const QString kSingle = QStringLiteral("Single");

// The type list stands before the weight in the charge strip: the road asks for it first.
void typeBeforeWeight(QList<FieldDef> &fields)
{
    const FieldDef type = fieldtable::at(fields, QStringLiteral("cboType"));
    fieldtable::drop(fields, {type.name});
    fieldtable::insertBefore(fields, QStringLiteral("txtWeight"), {type});
}

// The type list stands before the weight, so Up from contents line 1, and from the pieces
// of a document, goes back to the type list.
void typeBeforeContents(Road &road)
{
    roadStep(road, QStringLiteral("txtContain1")).back = QStringLiteral("cboType");
}

}  // namespace

// ---- The weigh-scale screen ---------------------------------------------------------------

BookingTraits InvBookingWeightWindow::weighScaleTraits()
{
    BookingTraits t = InvBookingWindow::counterTraits();
    t.objectName = QStringLiteral("frmInvBookingWeight");
    t.blocks.scaleWeight = true;
    t.weightSource = WeightSource::Scale;
    t.checks = weighScaleChecks();
    t.columns = weighScaleColumns(session().gstrCentreCode);
    typeBeforeWeight(t.fields);
    fieldtable::at(t.fields, QStringLiteral("lblTime")).text = QStringLiteral("-");  // until the clock's first tick
    // The place name, the district and the sorting code limit what is typed; a city's name,
    // a district or a sorting code the program puts there shows whole. The district takes
    // any character as typed; the sorting code takes six typed characters.
    fieldtable::change(t.fields, {QStringLiteral("txtDestination"), QStringLiteral("txtPostalName"), QStringLiteral("txtSortingCode")},
                       [](FieldDef &f) { f.lengthTypedOnly = true; });
    fieldtable::at(t.fields, QStringLiteral("txtPostalName")).kind = FieldKind::Plain;
    // The district, pincode and sorting code in a row of their own, each under its caption,
    // the search list right under them; the top pincode's caption stays while its box hides;
    // the contents frame's heading is a label of its own.
    fieldtable::change(t.fields, {QStringLiteral("txtPostalName"), QStringLiteral("txtPinCode"), QStringLiteral("txtSortingCode")},
                       [](FieldDef &f) { f.captionAbove = true; });
    t.blocks.postalCaptionStays = t.blocks.contentsHeadingLabel = true;
    FieldDef &sorting = fieldtable::at(t.fields, QStringLiteral("txtSortingCode"));
    sorting.kind = FieldKind::Plain;
    sorting.maxLength = 6;
    t.prints = notePrints({{QStringLiteral("Paid"), [](const NotePrintData &d) { return cashReceiptLayoutWith(d, kWeighScaleReceipt); },
                            kCashPrinter, QString(), QStringLiteral("Cash Receipt ")},
                           {QString(), creditNoteLayout, kCreditNotePrinter, QStringLiteral("ZVN1"), QStringLiteral("Consignment Note ")}});
    return t;
}

InvBookingWeightWindow::InvBookingWeightWindow(QWidget *parent) : BookingForm(weighScaleTraits(), parent)
{
    Road road = counterRoad();
    typeBeforeContents(road);
    useCounterRoad(road);
    keepFormValuesAcrossOpenings(true);  // every form value outlives the window
    keepPlaces();
}

// ---- The city-rate screen -----------------------------------------------------------------

BookingTraits CityInvBookingWeightWindow::cityRateTraits()
{
    using K = FieldKind;
    BookingTraits t = InvBookingWeightWindow::weighScaleTraits();
    t.objectName = QStringLiteral("frmCityInvBookingWeight");
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid}};
    t.pricing = cityRatePricing();  // "Paid" at the destination's city rate
    t.checks = cityRateChecks();
    t.columns = cityRateColumns(session().gstrCentreCode);
    FieldDef bType = fieldDef(QStringLiteral("cboBType"), QStringLiteral("B Type"), 0, K::Combo, 3, 4);
    bType.keep = bType.helper = true;
    bType.entryKey = QStringLiteral("bType");  // the prints' choice of the cash receipt
    FieldDef paid = fieldDef(QStringLiteral("txtPaidCode"), QStringLiteral("From Party Code"), 40, K::Upper, 5, 0, 2);
    paid.ownEscape = true;  // Esc leaves the focus in the box
    t.fields << bType << paid;
    t.ownLists = {{QStringLiteral("lstPaidCode"), true}};  // the paying party's pick list
    // The paying party's name takes the row beside the region (the account party's code
    // and search box never show here), so a long name neither is cut nor moves a field.
    FieldDef &name = fieldtable::at(t.fields, QStringLiteral("lblname"));
    name.column = 2;
    name.span = 4;
    // The cash receipt of a "Single" B Type only; the note of every booking.
    const BookingPrint receipt{QStringLiteral("Paid"), [](const NotePrintData &d) { return cashReceiptLayoutWith(d, kCityRateReceipt); },
                               kCashPrinter, QString(), QStringLiteral("Cash Receipt ")};
    const NoteForm &form = noteForm(NoteVariant::CityRate);
    const BookingPrint note{QString(), [&form](const NotePrintData &d) { return noteLayout(form, d); }, form.printer, form.paperForm,
                            QStringLiteral("Consignment Note ")};
    t.prints = [single = notePrints({receipt, note}), bulk = notePrints({note})](const StoredForPrint &stored) {
        return stored.entry.extraValue(QStringLiteral("bType")).trimmed() == kSingle ? single(stored) : bulk(stored);
    };
    return t;
}

// The counter road with the B type after the branch and the paying party's code after
// the mode (its list beside it); Up from consignor line 1 goes back to the party code.
CityInvBookingWeightWindow::CityInvBookingWeightWindow(QWidget *parent) : BookingForm(cityRateTraits(), parent)
{
    lstPaidCode = new QListWidget(this);
    lstPaidCode->setObjectName(QStringLiteral("lstPaidCode"));
    lstPaidCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstPaidCode->resize(420, 140);
    lstPaidCode->hide();
    const QString bType = QStringLiteral("cboBType"), paid = QStringLiteral("txtPaidCode");
    Road road = ui::withAfter(counterRoad(), QStringLiteral("cboBranch"),
                              RoadStep{bType, [this](QKeyEvent *k) { return onBType(k); }});
    road = ui::withAfter(std::move(road), QStringLiteral("cboChoice"),
                         Road{{paid, [this](QKeyEvent *k) { return onPaidCode(k); }},
                              {lstPaidCode->objectName(), [this](QKeyEvent *k) { return onPaidList(k); }}});
    roadStep(road, QStringLiteral("cboBranch")).next = bType;
    roadStep(road, QStringLiteral("cboChoice")).next = paid;
    roadStep(road, QStringLiteral("txtFAddr1")).back = paid;
    typeBeforeContents(road);
    // The paid-party box searches at every key released in it, the release of the key
    // that brought the focus there included (Enter in the mode, Esc or Up in the list, Up
    // from consignor line 1): it then lists the parties its text begins with.
    for (const QString &step : {QStringLiteral("cboChoice"), paid, lstPaidCode->objectName(), QStringLiteral("txtFAddr1")}) {
        RoadStep &s = roadStep(road, step);
        s.keys = [this, keys = s.keys](QKeyEvent *k) {
            const bool handled = keys(k);
            if (handled && focusWidget() == e("txtPaidCode")) refillPaidList();
            return handled;
        };
    }
    useCounterRoad(road);
    combo(QStringLiteral("cboBType"))->addItems({QStringLiteral("Bulk"), kSingle});
    m_city->cityRateOnly = true;
    QLabel *name = label(QStringLiteral("lblname"));
    name->setText(QStringLiteral("--"));  // until a party is first taken
    name->setSizePolicy(QSizePolicy::Ignored, name->sizePolicy().verticalPolicy());
    connect(e("txtPaidCode"), &QLineEdit::textEdited, this, &CityInvBookingWeightWindow::refillPaidList);
    keepFormValuesAcrossOpenings(true);  // every form value outlives the window
    keepPlaces();
}

bool CityInvBookingWeightWindow::onBType(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (combo(QStringLiteral("cboBType"))->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Bulk or Single Booking Type"));
        return true;
    }
    focus(e("txtDestinationCode"));
    return true;
}

// The paid-party box searches the paid parties by name as it is typed; Enter goes on to
// the consignor lines without a look-up.
bool CityInvBookingWeightWindow::onPaidCode(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Down) {
        if (lstPaidCode->isVisible()) focus(lstPaidCode);
        return true;
    }
    if (k->key() == Qt::Key_Escape) return true;
    if (!isEnter(k)) return false;
    lstPaidCode->hide();
    focus(m_from->line(0));
    return true;
}

void CityInvBookingWeightWindow::refillPaidList()
{
    QList<PartyName> rows;
    try {
        rows = searchPaidParties(gcnMain(), e("txtPaidCode")->text());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    if (rows.isEmpty()) return;  // the list keeps the last parties that matched
    fillPartyList(lstPaidCode, rows);
    QLineEdit *box = e("txtPaidCode");
    lstPaidCode->move(box->mapTo(this, QPoint(0, box->height())));
    lstPaidCode->show();
    lstPaidCode->raise();
}

bool CityInvBookingWeightWindow::onPaidList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_Up && lstPaidCode->currentRow() <= 0)) {
        focus(e("txtPaidCode"));
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstPaidCode->currentItem();
    const QString code = item ? item->data(Qt::UserRole).toString() : QString();
    label(QStringLiteral("lblname"))->setText(partyListName(item));
    e("txtPaidCode")->setText(code);
    lstPaidCode->hide();
    try {
        const auto party = findPaidParty(gcnMain(), code);
        if (!party) {
            focus(m_from->line(0));
            return true;
        }
        m_from->line(0)->setText(party->name);
        for (int i = 0; i < 3; ++i) m_from->line(i + 1)->setText(party->address[i]);
        focus(m_to->line(0));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

}  // namespace booking
