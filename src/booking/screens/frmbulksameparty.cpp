#include "booking/screens/frmbulksameparty.h"

#include "booking/form/pickers.h"
#include "booking/form/topartyblock.h"
#include "booking/prints/noteprints.h"
#include "booking/save/chargeentry.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/save/samepartysave.h"
#include "booking/save/scalesave.h"
#include "booking/save/tariffs.h"
#include "common/core/check.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace booking {

namespace {

const QString kAccount = QStringLiteral("Acct. Party");

}  // namespace

BookingTraits BulkSamePartyWindow::samePartyTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmBulkSameParty");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Bulk Booking - Same Party");
    t.title = QStringLiteral("Counter Bulk Booking - Same Party");
    t.titlePicture = QStringLiteral("BulkCounterBooking.jpg");
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid},
               {kAccount, &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {QStringLiteral("I.O.C."), &Session::gblnRightIoc}};
    t.blocks.party = true;
    t.blocks.scaleWeight = session().gblnScaleWeight;
    t.weightSource = t.blocks.scaleWeight ? WeightSource::Scale : WeightSource::Typed;
    t.scaleFollows = true;
    t.scaleKeepsScreen = false;
    t.number = samePartyNumbers();
    t.checks = samePartyChecks();
    // With the columns the sub-branch statements and collection reports read, as the counter stores them.
    t.columns = withColumns(samePartyColumns(), reportColumns(session().gstrCentreCode));
    t.road.regionOfCity = true;
    t.road.partyCodeShownAtLoad = true;  // hidden once a type other than "Acct. Party" is confirmed
    t.road.paidEmpties << QStringLiteral("txtTPartyCode");
    // The save's reset keeps the sender and the party for the next booking of the run (the
    // booking type and the party code are kept fields); an account booking goes on at the
    // consignee party's code.
    t.keptAfterSave.sender = t.keptAfterSave.partyName = true;
    t.nextEntryFocusByMode = {{kAccount, QStringLiteral("txtTPartyCode")}};
    t.ownLists = {{QStringLiteral("lstToParty")}};  // the consignee party's pick list
    // The consignor search left open by Esc stays open, and goes on after New.
    t.cancelKeepsLists = {QStringLiteral("lstPaidParty")};
    t.remembersStoredLines = true;  // the lines of the stored booking come back by their key
    using namespace fieldtable;
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 2, 5), true);
    list.ownEscape = true;
    FieldDef weight = text(field("txtWeight", "Weight :", 9, K::Weight), "0.250");
    weight.unit = QStringLiteral("Kgs.");
    // No region at the load; the save, Esc and New put the list back on its first entry.
    FieldDef region = field("cboRegion", "Region", 0, K::Combo, 5, 0);
    // A consignee code of a repeated booking locks the amount for the amount worked out; the
    // lock outlasts the reset and New, and only Enter in the pieces opens the box again.
    FieldDef amount = text(field("txtAmount", "Amount :", 21, K::Amount), "0.00");
    // Their lengths limit typing only: a weight or amount formatted on Enter stands whole.
    weight.lengthTypedOnly = amount.lengthTypedOnly = true;
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), field("txtConsignNo", "C.N. No :", 14, K::Digits, 0, 2, 2),
                kept(field("cboBranch", "Branch Name", 0, K::Combo, 1, 0)), kept(field("lbldate", "Date :", 0, K::Label, 1, 2)),
                kept(field("lblTime", "Time :", 0, K::Label, 1, 4)), kept(field("cboChoice", "Booking Type", 0, K::Combo, 2, 0)),
                kept(named(field("txtPartyCode", "Party Code", 10, K::PartyCode, 2, 2), "lblAcctCode")),
                field("lblname", "Party Name", 0, K::Label, 2, 4), list, ToPartyBlock::field(3, 0),
                field("txtDestinationCode", "City Code", 10, K::CityCode, 4, 0),
                kept(text(field("lblF1", "", 0, K::Label, 4, 2), "F1 - City List")),
                field("txtDestination", "Destination :", 25, K::CityCode, 4, 3, 2), region, weight,  // the code box's keys
                text(field("txtPieces", "Pieces :", 5, K::Plain), "1"), amount};
    const NoteForm &note = noteForm(NoteVariant::BulkSameParty);
    t.prints = notePrints({{QString(), [](const NotePrintData &d) { return noteLayout(noteForm(NoteVariant::BulkSameParty), d); },
                            note.printer, note.paperForm, QStringLiteral("Consignment Note ")}});
    return t;
}

BulkSamePartyWindow::~BulkSamePartyWindow() = default;

// The counter road from the branch to the booking type, the party code to the consignee
// code and its list, the consignor's paid-party list after line 1; the charge strip is
// this screen's own (no type, contents or post office).
BulkSamePartyWindow::BulkSamePartyWindow(QWidget *parent) : BookingForm(samePartyTraits(), parent)
{
    m_toParty = std::make_unique<ToPartyBlock>(e("txtTPartyCode"), m_to, this);
    lstPaidParty = new QListWidget(this);
    lstPaidParty->setObjectName(QStringLiteral("lstPaidParty"));
    lstPaidParty->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstPaidParty->resize(420, 150);
    lstPaidParty->hide();

    const QString tParty = QStringLiteral("txtTPartyCode"), toList = QStringLiteral("lstToParty");
    Road road = ui::without(counterRoad(), {QStringLiteral("cboType"), QStringLiteral("txtPostalCode")});
    road = ui::withAfter(std::move(road), QStringLiteral("lstAcctParty"),
                         Road{{tParty, [this](QKeyEvent *k) { return onConsigneeCode(k); }},
                              {toList, [this](QKeyEvent *k) { return onConsigneeList(k); }}});
    road = ui::withAfter(std::move(road), QStringLiteral("txtFAddr1"),
                         RoadStep{lstPaidParty->objectName(), [this](QKeyEvent *k) { return onPaidList(k); }});
    road = replacedSteps(std::move(road), {{QStringLiteral("lstCity"), [this](QKeyEvent *k) { return onCityList(k); }},
                                           {QStringLiteral("txtWeight"), [this](QKeyEvent *k) { return onWeight(k); }},
                                           {QStringLiteral("txtPieces"), [this](QKeyEvent *k) { return onPieces(k); }},
                                           {QStringLiteral("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); }}});
    roadStep(road, QStringLiteral("cboBranch")).next = QStringLiteral("cboChoice");
    roadStep(road, QStringLiteral("cboChoice")).next = QStringLiteral("txtDestinationCode");
    roadStep(road, QStringLiteral("txtPartyCode")).next = tParty;
    roadStep(road, QStringLiteral("txtFAddr1")).back = QStringLiteral("txtDestinationCode");
    roadStep(road, QStringLiteral("txtTAddr5")).next = QStringLiteral("txtWeight");
    roadStep(road, QStringLiteral("txtWeight")).next = QStringLiteral("txtPieces");
    useCounterRoad(road);
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) { return onChoice(k); });
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) { return onCityCodeUp(k); });
    onKeyBefore(e("txtFAddr1"), [this](QKeyEvent *k) { return onConsignorLine1(k); });
    for (int i = 0; i < 5; ++i)
        onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) { return onConsigneeLine(i, k); });
    // The ten lines take 30 typed characters; a party's or a book's line put there stands
    // whole (a party name of 35 characters).
    for (AddressBlock *block : {m_from, m_to})
        for (int i = 0; i < 5; ++i) ui::KeyRouter::of(block->line(i))->setTypedLength(30);
    connect(e("txtTPartyCode"), &QLineEdit::textEdited, this, &BulkSamePartyWindow::refillConsignees);
    connect(e("txtFAddr1"), &QLineEdit::textEdited, this, [this] {
        if (mblnPaidPartySearch) refillPaidList();
    });
    if (e("txtConsignNo")->text() == QLatin1String("0")) e("txtConsignNo")->clear();  // no number of this machine yet
}

// ---- Booking type, destination --------------------------------------------------------

bool BulkSamePartyWindow::onChoice(QKeyEvent *k)
{
    if (k->key() == Qt::Key_PageUp && combo(QStringLiteral("cboChoice"))->currentIndex() <= 0) {
        focus(combo(QStringLiteral("cboBranch")));
        return true;
    }
    return false;
}

bool BulkSamePartyWindow::onCityCodeUp(QKeyEvent *k)
{
    if (k->key() != Qt::Key_Up) return false;
    m_city->closeList();
    QLineEdit *party = e("txtPartyCode");
    focus(mode() == kAccount ? static_cast<QWidget *>(party) : combo(QStringLiteral("cboChoice")));
    return true;
}

// Consignor line 1, or the consignee's line 1 for an account party (and, when
// `repeatCounts`, in the repeat state).
QWidget *BulkSamePartyWindow::consignorOrConsignee(bool repeatCounts) const
{
    return mode() == kAccount || (repeatCounts && repeatBooking()) ? m_to->line(0) : m_from->line(0);
}

// A city taken by its code (an account party's consignor lines read again) or its place
// name.
QWidget *BulkSamePartyWindow::cityTakenField()
{
    selectRegion(m_city->city().region);
    const bool byName = focusWidget() == e("txtDestination");
    if (byName) return consignorOrConsignee(false);
    if (mode() == kAccount) {
        try {
            if (const auto party = findParty(gcnMain(), e("txtPartyCode")->text())) {
                m_from->line(0)->setText(party->name);
                for (int i = 0; i < 4; ++i) m_from->line(i + 1)->setText(party->address[i]);
            }
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
    }
    return consignorOrConsignee(true);
}

bool BulkSamePartyWindow::onCityList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        m_city->closeList();
        focus(e("txtDestination"));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!m_city->takeListRow()) return true;
    m_city->closeList();
    selectRegion(m_city->city().region);
    focus(cityTakenField());
    return true;
}

// The region list takes the first entry equal to the region, the last when none is.
void BulkSamePartyWindow::selectRegion(const QString &region)
{
    QComboBox *box = combo(QStringLiteral("cboRegion"));
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).trimmed() == region) {
            box->setCurrentIndex(i);
            return;
        }
    if (box->count()) box->setCurrentIndex(box->count() - 1);
}

// ---- Consignee from the account party's book ------------------------------------------

void BulkSamePartyWindow::refillConsignees()
{
    try {
        m_toParty->refill(gcnMain(), m_workBranch, e("txtPartyCode")->text());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

void BulkSamePartyWindow::takeConsignee(const ToParty &p)
{
    m_toParty->fill(p);
    e("txtDestination")->setText(p.destination);
    e("txtDestinationCode")->setText(p.cityCode);
    if (const auto city = findCityByCode(gcnMain(), p.cityCode)) {
        m_city->setCity(*city);
        e("txtDestination")->setText(city->name);
        selectRegion(city->region);
    }
}

void BulkSamePartyWindow::accountAmount()
{
    if (mode() != kAccount) return;
    mdblAmount = GetPartyAmount(gcnMain(), e("txtPartyCode")->text().trimmed(),
                                combo(QStringLiteral("cboRegion"))->currentText().trimmed(),
                                e("txtWeight")->text().trimmed().toDouble(), appclock::now(), QString(), QString())
                     .amount;
}

void BulkSamePartyWindow::toSave()
{
    cmdSave->setEnabled(true);
    focus(cmdSave);
}

bool BulkSamePartyWindow::onConsigneeCode(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Down) {
        if (m_toParty->list()->isVisible()) focus(m_toParty->list());
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focus(e("txtPartyCode"));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!filled(e("txtTPartyCode"))) return true;
    try {
        const auto p = findToParty(gcnMain(), m_workBranch, e("txtPartyCode")->text(), e("txtTPartyCode")->text());
        if (!p) {
            m_toParty->notFound();
            return true;
        }
        takeConsignee(*p);
        if (firstBooking()) {
            focus(e("txtWeight"));
            return true;
        }
        accountAmount();
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    e("txtAmount")->setReadOnly(true);  // the repeat books the amount worked out
    toSave();
    return true;
}

bool BulkSamePartyWindow::onConsigneeList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        m_toParty->hideList();
        focus(e("txtTPartyCode"));
        return true;
    }
    if (!isEnter(k)) return false;
    const QString code = m_toParty->listCode();
    try {
        const auto p = findToParty(gcnMain(), m_workBranch, e("txtPartyCode")->text(), code);
        if (!p) {
            m_toParty->notFound();
            focus(m_to->line(0));
            return true;
        }
        takeConsignee(*p);
        e("txtTPartyCode")->setText(code);
        if (firstBooking()) {
            focus(e("txtWeight"));
            return true;
        }
        accountAmount();
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(e("txtAmount"));
    return true;
}

// ---- Address lines ----------------------------------------------------------------------

void BulkSamePartyWindow::refillPaidList()
{
    QList<PartyName> rows;
    try {
        rows = searchPaidParties(gcnMain(), m_from->line(0)->text().trimmed(), true);  // F1 in an empty line: by name
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    lstPaidParty->clear();
    for (const PartyName &p : rows) {
        auto *item = new QListWidgetItem(p.name.left(30).leftJustified(30) + QLatin1Char(' ') + p.code.left(10).leftJustified(10),
                                         lstPaidParty);
        item->setData(Qt::UserRole, p.code);
    }
    if (!rows.isEmpty()) lstPaidParty->setCurrentRow(0);
}

// Consignor line 1: F1 starts the paid-party search (the list follows the line's text),
// Enter with the search on goes into the list; else Enter looks the text up as a paid
// party's code (found: the consignor lines, on to the consignee).
bool BulkSamePartyWindow::onConsignorLine1(QKeyEvent *k)
{
    QLineEdit *line = m_from->line(0);
    if (k->key() == Qt::Key_F1) {
        mblnPaidPartySearch = true;
        lstPaidParty->setEnabled(true);
        lstPaidParty->move(line->mapTo(this, QPoint(0, line->height())));
        lstPaidParty->show();
        lstPaidParty->raise();
        refillPaidList();
        return true;
    }
    if (!isEnter(k)) return false;
    if (mblnPaidPartySearch) {
        mblnPaidPartySearch = false;
        focus(lstPaidParty);
        return true;
    }
    if (!filled(line)) return true;
    try {
        const auto party = findPaidParty(gcnMain(), line->text());
        if (!party) {
            focus(m_from->line(1));
            return true;
        }
        line->setText(party->name.isEmpty() ? QStringLiteral("-") : party->name);
        m_from->line(1)->setText(party->address[0].isEmpty() ? QStringLiteral("-") : party->address[0]);
        for (int i = 2; i < 5; ++i) m_from->line(i)->setText(party->address[i - 1]);
        focus(m_to->line(0));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

bool BulkSamePartyWindow::onPaidList(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        mblnPaidPartySearch = false;
        lstPaidParty->setEnabled(false);
        lstPaidParty->hide();
        focus(m_from->line(0));
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstPaidParty->currentItem();
    const QString code = item ? item->data(Qt::UserRole).toString() : QString();
    try {
        const auto party = findPaidParty(gcnMain(), code);
        const QString lines[4] = {party ? party->name : QString(), party ? party->address[0] : QString(),
                                  party ? party->address[1] : QString(), party ? party->address[2] : QString()};
        for (int i = 0; i < 4; ++i) {
            m_from->line(i)->setText(lines[i]);
            m_from->setRemembered(i, lines[i]);
        }
        lstPaidParty->setEnabled(false);
        lstPaidParty->hide();
        focus(party ? static_cast<QWidget *>(m_to->line(0)) : m_from->line(0));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    return true;
}

// The consignee lines: line 1 looks a typed code up in every book (the first row); F3 in
// lines 2 to 5 puts the destination box's text; Up from line 1 goes to the destination for
// an account party and in the repeat state; past the last line the repeat goes to Save
// (account party, I.O.C.) or the amount.
bool BulkSamePartyWindow::onConsigneeLine(int i, QKeyEvent *k)
{
    QLineEdit *line = m_to->line(i);
    if (k->key() == Qt::Key_F3 && i > 0) {
        line->setText(e("txtDestination")->text().trimmed());
        return true;
    }
    if (k->key() == Qt::Key_Up && i == 0) {
        focus(mode() == kAccount || repeatBooking() ? static_cast<QWidget *>(e("txtDestinationCode")) : m_from->lastFilled());
        return true;
    }
    if (!isEnter(k)) return false;
    if (i == 0) {
        if (!filled(line)) return true;
        try {
            const auto p = findToPartyByCode(gcnMain(), line->text());
            if (!p) {
                focus(m_to->line(1));
                return true;
            }
            line->setText(p->nullName ? QStringLiteral("-") : p->name);
            m_to->line(1)->setText(p->nullAddress1 ? QStringLiteral("-") : p->address[0]);
            for (int j = 2; j < 5; ++j) m_to->line(j)->setText(p->address[j - 1]);
            focus(firstBooking() ? e("txtWeight") : e("txtAmount"));
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
        return true;
    }
    QWidget *next = m_to->enterTarget(i, e("txtWeight"));
    if (!next) return true;
    if (next == e("txtWeight")) endOfConsignee();
    else focus(next);
    return true;
}

void BulkSamePartyWindow::endOfConsignee()
{
    if (!repeatBooking()) {
        focus(e("txtWeight"));
        return;
    }
    if (mode() == kAccount || mode() == QLatin1String("I.O.C.")) {
        try {
            mdblAmount = GetPartyAmount(gcnMain(), e("txtPartyCode")->text().trimmed(),
                                        combo(QStringLiteral("cboRegion"))->currentText().trimmed(),
                                        e("txtWeight")->text().trimmed().toDouble(), appclock::now(), QString(),
                                        QString())
                             .amount;
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
            return;
        }
        if (mode() != kAccount) mdblAmount = 0;  // I.O.C. books nothing to charge
        toSave();
        return;
    }
    focus(e("txtAmount"));
}

// ---- Weight, pieces, amount -------------------------------------------------------------

bool BulkSamePartyWindow::onPieces(QKeyEvent *k)
{
    QLineEdit *pieces = e("txtPieces"), *amount = e("txtAmount");
    if (k->key() == Qt::Key_Up) {
        focus(e("txtWeight"));
        return true;
    }
    if (!isEnter(k)) return piecesKeyRefused(k);
    if (filled(pieces)) {
        common::setWholeText(pieces, formatPieces(pieces->text()));
        if (mode() == QLatin1String("I.O.C.") || mode() == kAccount) {
            amount->setEnabled(false);
            toSave();
        } else {
            amount->setEnabled(true);
            amount->setReadOnly(false);
            focus(amount);
        }
    }
    if (mode() == kAccount) amount->setEnabled(false);
    return true;
}

bool BulkSamePartyWindow::onAmount(QKeyEvent *k)
{
    QLineEdit *amount = e("txtAmount");
    if (k->key() == Qt::Key_Up) {
        if (filled(e("txtPieces"))) e("txtPieces")->selectAll();
        focus(e("txtPieces"));
        return true;
    }
    if (!isEnter(k)) return false;
    if (!amountAccepted()) return true;
    mdblAmount = amount->text().toDouble();
    if (belowMinimum(amount, QCoreApplication::applicationName())) return true;
    toSave();
    return true;
}

}  // namespace booking
