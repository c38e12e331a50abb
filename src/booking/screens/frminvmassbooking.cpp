#include "booking/screens/frminvmassbooking.h"

#include "booking/form/pickers.h"
#include "booking/prints/noteprints.h"
#include "booking/save/chargeentry.h"
#include "booking/save/lookups.h"
#include "booking/screens/frminvbooking.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

namespace {

const QString kAutoManifestTitle = QStringLiteral("Auto Manifest");

// Any number of this machine, typed: only a number booked already is refused.
NumberSource massNumbers()
{
    NumberSource n;
    n.name = QStringLiteral("mass");
    n.propose = [](const NumberQuery &q) { return massProposedNumber(q.main, q.hostName, false); };
    n.shownAtNew = true;
    n.checkTyped = [](const NumberQuery &q, const QString &typed, qint64) { return bookedNumberEnter(q.main, typed); };
    return n;
}

}  // namespace

BookingTraits InvMassBookingWindow::massTraits(const QString &manifestType)
{
    BookingTraits t = InvBookingWindow::counterTraits();
    t.objectName = QStringLiteral("frmInvMassBooking");
    t.windowTitle = QStringLiteral("Bulk Counter Booking  and   Auto Manifest");
    t.title = QStringLiteral("Bulk Counter Booking");
    t.titlePicture = QStringLiteral("BulkCounterBooking.jpg");
    t.modes << ModeRight{QStringLiteral("B.O.M."), &Session::gblnRightBom} << ModeRight{QStringLiteral("OFFICE"), &Session::gblnRightOffice};
    t.blocks.pincode = false;
    t.blocks.addressKind = FieldKind::UpperText;  // an apostrophe is taken into an address line as typed
    t.number = massNumbers();
    t.pricing = massPricing(memory()->rates);  // "Acct. Party" by the party's regional rates
    t.askToPrint = false;
    t.nextEntryFocus = QStringLiteral("cboChoice");  // the destination is kept
    t.columns = massColumns(session().gstrCentreCode);
    t.packetPlace.shown = true;  // the packet the booking was filed into
    t.road.partyOfAnyBranch = t.road.unknownPartyListFirst = true;
    t.store = [manifestType](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        const Session &s = session();
        return saveMassBooking(entry, ctx, s.gstrRegionCode, manifestType, s.gstrCentreCode);
    };
    using namespace fieldtable;
    drop(t.fields, {QStringLiteral("cboBranch"), QStringLiteral("txtPostalCode"), QStringLiteral("txtPostalName"),
                    QStringLiteral("txtPinCode"), QStringLiteral("txtSortingCode")});
    at(t.fields, QStringLiteral("txtConsignNo")).maxLength = 9;
    change(t.fields,
           {QStringLiteral("txtDestinationCode"), QStringLiteral("txtDestination"), QStringLiteral("cboRegion"),
            QStringLiteral("cboChoice"), QStringLiteral("txtPartyCode")},
           [](FieldDef &f) { f.keep = true; });  // the next booking goes to the same place
    FieldDef packet = fieldDef(QStringLiteral("lblPacketNo"), QStringLiteral("Packet No  :"), 0, FieldKind::Label, 5, 0);
    FieldDef serial = fieldDef(QStringLiteral("lblDocNo"), QStringLiteral("Doc No  :"), 0, FieldKind::Label, 5, 2);
    FieldDef key = fieldDef(QStringLiteral("lblManifestKey"), QString(), 0, FieldKind::Label, 3, 4);
    key.text = QStringLiteral("F1 - Manifest");
    packet.keep = serial.keep = key.keep = true;
    t.fields << packet << serial << key;
    const NoteForm &note = noteForm(NoteVariant::Mass);
    t.prints = notePrints({{QString(), [&note](const NotePrintData &d) { return noteLayout(note, d); }, note.printer,
                            note.paperForm, QStringLiteral("Consignment Note ")}});
    return t;
}

// The counter road without the branch and the pincode; the number checks the duplicate
// only, the pieces and the amount lead to Save, F1 in the mode closes packets.
InvMassBookingWindow::InvMassBookingWindow(const screenargs::Manifest &args, QWidget *parent)
    : BookingForm(massTraits(screenargs::text(args.type)), parent), m_manifestType(screenargs::text(args.type))
{
    Road road = ui::without(counterRoad(), {QStringLiteral("cboBranch"), QStringLiteral("txtPostalCode")});
    road = replacedSteps(std::move(road), {{QStringLiteral("txtDestinationCode"), [this](QKeyEvent *k) { return onCityCode(k); }},
                                           {QStringLiteral("cboChoice"), [this](QKeyEvent *k) { return onChoice(k); }},
                                           {QStringLiteral("cboType"), [this](QKeyEvent *k) { return onType(k); }},
                                           {QStringLiteral("txtPieces"), [this](QKeyEvent *k) { return onPieces(k); }},
                                           {QStringLiteral("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); }}});
    roadStep(road, QStringLiteral("txtConsignNo")).next = QStringLiteral("txtDestinationCode");  // no branch list here
    useCounterRoad(road);
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    onKeyBefore(choice, [this](QKeyEvent *k) { return onModeF1(k); });
    m_from->keepMemoryIn(m_memory->from);
    m_to->keepMemoryIn(m_memory->to);
    m_city->keepNameIn(m_memory->mstrCityName);
    // The place name takes letters (in upper case) and "/" only: no digit, no blank.
    ui::KeyRouter::of(e("txtDestination"))->setCharRule([](int c) {
        if (c < 32) return c;
        const QChar ch = QChar(char16_t(c)).toUpper();
        return (ch >= u'A' && ch <= u'Z') || ch == u'/' ? int(ch.unicode()) : 0;
    });
    // The party code takes no digit, apostrophe or double quote; letters in upper case.
    ui::KeyRouter::of(e("txtPartyCode"))->setCharRule([](int c) {
        if (c >= '0' && c <= '9') return 0;
        if (c == '\'' || c == '"') return 0;
        return c < 32 ? c : int(QChar(char16_t(c)).toUpper().unicode());
    });
    // The macro legend, hidden at the load and never shown.
    for (const auto &[name, text] : {std::pair{"lblMacroStatus", "MACRO STATUS :"}, std::pair{"lblPageUp", "PAGE UP"},
                                     std::pair{"lblPageDown", "PAGE DOWN"}, std::pair{"lblAltM", "ALT+M"}, std::pair{"lblF2", "KEY F2"}}) {
        auto *legend = new QLabel(QLatin1String(text), this);
        legend->setObjectName(QLatin1String(name));
        legend->hide();
    }
    QLabel *keyHint = label(QStringLiteral("lblManifestKey"));
    keyHint->hide();
    ui::KeyRouter::of(choice)->onFocus([keyHint] { keyHint->show(); });
    connect(qApp, &QApplication::focusChanged, keyHint, [keyHint, choice](QWidget *, QWidget *now) { keyHint->setVisible(now == choice); });
    try {
        QComboBox *region = combo(QStringLiteral("cboRegion"));
        const QString rates = session().installation.massBooking.rateRegions;
        QStringList names;
        for (int i = 0; i < region->count(); ++i) names << region->itemText(i);
        region->clear();
        region->addItems(massRegionList(rates.split(u','), names));
        region->setCurrentIndex(-1);
        const qint64 next = massProposedNumber(gcnMain(), session().gstrHostName, true);  // "Computer" rows at the load
        e("txtConsignNo")->setText(next ? QString::number(next) : QString());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    keepPlaces();  // the party code showing for an account booking moves no other field
}

// The city code: Enter on an empty code goes to the place name; a code is looked up,
// with the city list open or not; F1 means nothing here.
bool InvMassBookingWindow::onCityCode(QKeyEvent *k)
{
    if (k->key() == Qt::Key_F1) return true;
    if (isEnter(k)) {
        if (!filled(e("txtDestinationCode"))) {
            focus(e("txtDestination"));
            return true;
        }
        m_city->closeList();
    }
    if (k->key() == Qt::Key_Up) {
        m_city->closeList();
        focus(e("txtConsignNo"));
        return true;
    }
    return cityKey(k, false, [this] { takeCity(true); });
}

bool InvMassBookingWindow::onChoice(QKeyEvent *k)
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (isEnter(k)) choiceEnter();
    else if (k->key() == Qt::Key_PageUp && choice->currentIndex() <= 0) focus(e("txtDestination"));
    else return false;
    return true;
}

// Enter in the mode: the destination's region shown; an account booking lists the work
// branch's active parties (none: told, back to the city code), any other mode goes to the
// consignor.
void InvMassBookingWindow::choiceEnter()
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!choice->currentText().isEmpty()) mintChoiceIndex = choice->currentIndex();
    QLineEdit *party = e("txtPartyCode");
    if (mode() == QLatin1String("Paid")) {
        label(QStringLiteral("lblname"))->clear();
        party->clear();
    }
    selectDestRegion();
    QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
    if (mode() != QLatin1String("Acct. Party")) {
        label(QStringLiteral("lblAcctCode"))->hide();
        party->hide();
        party->setEnabled(false);
        parties->hide();
        parties->setEnabled(false);
        focus(m_from->line(0));
        return;
    }
    label(QStringLiteral("lblAcctCode"))->show();
    party->show();
    QList<PartyName> rows;
    try {
        rows = searchParties(gcnMain(), QString(), workBranch());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    if (rows.isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Account Party"), kCounterBooking, ui::Icon::Information);
        focus(e("txtDestinationCode"));
        return;
    }
    fillPartyList(parties, rows);
    parties->setCurrentRow(0);
    party->setEnabled(true);
    focus(party);
}

// The document type: "Doc" clears the contents and goes to the pieces, "Non" opens the
// contents (empty) at their first line; Up from the first entry goes to the weight.
bool InvMassBookingWindow::onType(QKeyEvent *k)
{
    return typeBeforePieces(k);
}

BookingEntry InvMassBookingWindow::entry() const
{
    BookingEntry b = BookingForm::entry();
    const InvoiceRow &booked = lastStoredRow();  // the kept destination
    if (b.hubCode.isEmpty() && b.cityCode.trimmed() == booked.CityCode) b.hubCode = booked.HubCode;
    return b;
}

QWidget *InvMassBookingWindow::cityTakenField()
{
    return combo(QStringLiteral("cboChoice"));
}

bool InvMassBookingWindow::onPieces(QKeyEvent *k)
{
    QLineEdit *pieces = e("txtPieces");
    if (k->key() == Qt::Key_Up) {
        focus(fraNonDocument->isVisible() && fraNonDocument->isEnabled() ? static_cast<QWidget *>(txtContainValue)
                                                                         : combo(QStringLiteral("cboType")));
        return true;
    }
    if (!isEnter(k)) return piecesKeyRefused(k);
    QLineEdit *amount = e("txtAmount");
    if (filled(pieces)) {
        common::setWholeText(pieces, formatPieces(pieces->text().trimmed()));
        const bool priced = mode() == QLatin1String("Acct. Party") || mode() == QLatin1String("I.O.C.");
        amount->setEnabled(!priced);
        cmdSave->setEnabled(priced);
        focus(priced ? static_cast<QWidget *>(cmdSave) : amount);
    }
    if (mode() == QLatin1String("Acct. Party")) amount->setEnabled(false);
    return true;
}

bool InvMassBookingWindow::onAmount(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        e("txtPieces")->selectAll();
        focus(e("txtPieces"));
        return true;
    }
    if (!isEnter(k) || !amountAccepted()) return isEnter(k);
    cmdSave->setEnabled(true);
    focus(cmdSave);
    return true;
}

bool InvMassBookingWindow::onModeF1(QKeyEvent *k)
{
    if (k->key() != Qt::Key_F1) return false;
    closeDestinationPackets();
    return true;
}

// F1 in the mode: this PC's open "Auto" packets of today to the destination, numbered in
// packet order, each told; then the destination boxes emptied.
void InvMassBookingWindow::closeDestinationPackets()
{
    QLineEdit *code = e("txtDestinationCode");
    const QString destination = code->text().trimmed();
    if (destination.isEmpty()) {
        ui::showMessage(QStringLiteral("Destination (or) Destination Code Should not be Empty."), QStringLiteral("Bulk Booking - Auto Manifest"));
        focus(code);
        return;
    }
    const Session &s = session();
    const QDate today = appclock::today();
    const AutoManifestPlan plan = AutoManifestPlan::mass(m_manifestType);
    try {
        const QList<OpenPacket> open = OpenPackets(gcnMain(), s.gstrHostName, plan.mode, today, destination);
        if (open.isEmpty()) {
            ui::showMessage(QStringLiteral("There is No Bulk Booking to take Manifest"), kAutoManifestTitle);
            focus(combo(QStringLiteral("cboChoice")));
            return;
        }
        for (const OpenPacket &p : open) {
            mlngManifestNo = ClosePacket(gcnMain(), gcnConfig(), s.gstrBranchCode, today, p, plan);
            ui::showMessage(closeDestinationMessage(today, mlngManifestNo, p, QStringLiteral("Bulk Booking Manifest Completed.")),
                 kAutoManifestTitle);
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    code->clear();
    e("txtDestination")->clear();
    focus(code);
}

}  // namespace booking
