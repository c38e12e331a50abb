#include "booking/screens/frmconcessionbooking.h"

#include "booking/form/codblock.h"
#include "booking/form/consigneeblock.h"
#include "booking/form/manifestblock.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/form/pickers.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The concession screen's own steps of the road: the consignee's mobile line at the top of
// the consignee block with its look-up, the booking type and mode for the branch chosen,
// the manifest destination and the delivery type.
namespace booking {

namespace {

bool printableKey(const QKeyEvent *k)
{
    return k->text().size() == 1 && k->text().at(0).isPrint();
}

// The booking modes the booking type offers: P "Paid" (for the login branch, with the
// right), A "Acct. Party" (with the right), I "I.O.C." (with the right), a "Acct. Party"
// whatever the rights; whether the pickup staff shows (-1: left as it is). A type not
// listed leaves the modes as they are.
struct TypeModes {
    const char *type, *modes;
    int pickup;
};
constexpr TypeModes kTypeModes[] = {{"Normal", "PAI", 0},       {"Concession", "P", 0},     {"Bulk Party", "P", 0},
                                    {"Orvane", "PA", 1},        {"Orv Economic", "PA", -1}, {"International", "PA", -1},
                                    {"COD", "a", -1}};

}  // namespace

// The consignee's mobile line stands at the top of the consignee block, its hint beside it
// while it has the focus; it takes digits only. Its Enter checks the number and looks the
// consignee up. Lines 2 and 3 lead on by consigneeLineEnter(); line 3 shows the
// destination's name whenever it takes the focus.
void ConcessionBookingWindow::buildConsignee()
{
    QLineEdit *mobile = m_to->line(4);
    mobile->setMaxLength(30);  // ten typed digits (onConsigneeMobile); a line filled otherwise keeps its text
    mobileLineHint(mobile, this);
    onKeyBefore(mobile, [this](QKeyEvent *k) { return onConsigneeMobile(k); });
    for (int i : {1, 2}) onKeyBefore(m_to->line(i), [this, i](QKeyEvent *k) { return isEnter(k) && consigneeLineEnter(i); });
    m_to->line(2)->setMaxLength(30);
    m_to->line(2)->installEventFilter(this);
    smsCityOfListPick();
}

// Enter on consignee line 2 (i 1) or 3 (i 2). An empty line 2 takes the destination's name
// and leaves the block; an empty line 3 is refused and takes it. From a filled line the
// premium and COD types walk every line (line 3 giving line 4 the destination's name); a
// "Normal" cash or account booking to a city that asks for the consignee's mobile needs
// line 3 outside the LOCAL region; every other booking goes on to CC priority.
bool ConcessionBookingWindow::consigneeLineEnter(int i)
{
    QLineEdit *line = m_to->line(i);
    const QString destination = e("txtDestination")->text().trimmed();
    QComboBox *ccPriority = combo(QStringLiteral("cboCCare"));
    if (!filled(line)) {
        if (i == 2) ui::showMessage(QStringLiteral("Enter To Address3"));
        line->setText(destination);
        if (i == 1) focus(ccPriority);
        return true;
    }
    const QString type = bookingType();
    if (premiumOrCod(type)) {
        if (i == 2) m_to->line(3)->setText(destination);
        focus(m_to->line(i + 1));
        return true;
    }
    const bool mobileAsked = type == kNormalType && mintSmsCity == 1 && (mode() == charges::kPaid || mode() == charges::kAcctParty);
    const bool line3Needed = i == 1 && mobileAsked && combo(QStringLiteral("cboRegion"))->currentText().trimmed() != u"LOCAL";
    focus(line3Needed ? static_cast<QWidget *>(m_to->line(2)) : ccPriority);
    return true;
}

bool ConcessionBookingWindow::onConsigneeMobile(QKeyEvent *k)
{
    if (printableKey(k) && !k->text().at(0).isDigit()) return true;
    if (QLineEdit *box = m_to->line(4); printableKey(k) && box->text().size() - box->selectedText().size() >= 10) return true;
    if (!isEnter(k)) return false;
    const QString type = bookingType();
    if (!premiumOrCod(type)) {
        consigneeMobileEntered(type);
        return true;
    }
    QLineEdit *box = m_to->line(4);
    const QString no = box->text().trimmed();
    bool numeric = false;
    no.toDouble(&numeric);
    const auto refuse = [&](const QString &text, const QString &title, bool clear) {
        ui::showMessage(text, title);
        if (clear) box->clear();
        focus(box);
        return true;
    };
    if (no.isEmpty()) return refuse(QStringLiteral("Enter Mobile No."), QStringLiteral("Orvane Booking"), false);
    if (no.size() < 10) return refuse(QStringLiteral("Enter 10 digit Mobile No."), {}, false);
    if (!numeric) return refuse(QStringLiteral("Enter Mobile/Phone No"), QStringLiteral("Orvane"), true);
    toAddressHelp();
    return true;
}

// The branch list: in head-office mode every branch, else the user's own (the user's branch
// as the branch master's read finds it: its code compares trimmed and without regard to
// letter case, as the code column does); each entry the name in 40 characters, "|", the code
// in 10. The login branch's name is chosen (its last entry), else the first.
void ConcessionBookingWindow::fillBranches()
{
    QComboBox *branch = combo(QStringLiteral("cboBranch"));
    BranchBox how = loginBranches(BranchTexts::CodeTrimmed);
    how.entry = [](const BranchName &b) {
        return std::pair{b.name.leftJustified(40) + QLatin1Char('|') + b.code.leftJustified(10), b.code.trimmed()};
    };
    try {
        if (!fillBranchBox(branch, branches(gcnConfig()), how)) return;
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    // The entries are padded to their fixed width; the box is as wide as a name.
    branch->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    branch->setMinimumContentsLength(12);
    e("txtBranchCode")->setText(branch->currentData().toString());
}

// The branch box, at Enter and whenever it loses the focus: the entries are made for the
// branch shown (the work branch of the session too).
void ConcessionBookingWindow::takeBranch()
{
    const QString code = combo(QStringLiteral("cboBranch"))->currentData().toString();
    if (code.isEmpty()) return;
    m_workBranch = code;
    session().gstrWorkBranchCode = code;
    e("txtBranchCode")->setText(code);
}

// Enter takes the branch, Page Up too (leaving the box through the number box); the
// booking type is next.
bool ConcessionBookingWindow::branchKey(QKeyEvent *k)
{
    if (!isEnter(k) && k->key() != Qt::Key_PageUp) return false;
    takeBranch();
    focus(combo(QStringLiteral("cboBookingType")));
    return true;
}

// The booking type: the branch checked (outside head-office mode), the COD box for its
// type, the modes the type offers for the branch chosen; the mode is next.
bool ConcessionBookingWindow::bookingTypeEnter()
{
    const Session &s = session();
    const QString type = bookingType();
    if (type.isEmpty()) {
        ui::showMessage(QStringLiteral("Select Booking Type"));
        return true;
    }
    QComboBox *branch = combo(QStringLiteral("cboBranch"));
    if (!s.gblnHeadOffice && branch->currentText().left(40).trimmed() != s.gstrBranchName) {
        ui::showMessage(QStringLiteral("Select Correct Branch Name"));
        focus(branch);
        return true;
    }
    m_cod->showFor(type);
    for (const TypeModes &t : kTypeModes) {
        if (type != QLatin1String(t.type)) continue;
        QComboBox *choice = combo(QStringLiteral("cboChoice"));
        choice->clear();
        for (const char *m = t.modes; *m; ++m) {
            if (*m == 'P' && s.gblnRightPaid && m_workBranch == s.gstrBranchCode) choice->addItem(charges::kPaid);
            if ((*m == 'A' && s.gblnRightAccountParty) || *m == 'a') choice->addItem(charges::kAcctParty);
            if (*m == 'I' && s.gblnRightIoc) choice->addItem(charges::kIoc);
        }
        if (choice->count()) choice->setCurrentIndex(0);
        if (t.pickup >= 0) {
            label(QStringLiteral("lblPickup"))->setVisible(t.pickup == 1);
            e("txtPickup")->setVisible(t.pickup == 1);
        }
    }
    focus(combo(QStringLiteral("cboChoice")));
    return true;
}

// "Paid" is booked for the login branch only: the mode's Enter for another branch is told
// and the branch is chosen again.
bool ConcessionBookingWindow::otherBranchPaid()
{
    if (e("txtConsignNo")->text().trimmed().isEmpty()) return false;  // the number is asked first
    label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
    const Session &s = session();
    if (mode() != charges::kPaid || s.gstrBranchCode == m_workBranch) return false;
    ui::showMessage(QStringLiteral("Other Branch Cash Booking is Not Allowed. Select Correct Branch"));
    focus(combo(QStringLiteral("cboBranch")));
    return true;
}

// A cash booking refused for another branch: the booking type's Enter runs again (the
// modes for that branch), then the branch is chosen again.
// A paid booking to a pincode without daily delivery needs its delivery type; any other
// booking has none. Save is next.
bool ConcessionBookingWindow::deliveryTypeEnter()
{
    QComboBox *delivery = combo(QStringLiteral("cboDeliveryType"));
    if (mode() == charges::kPaid && mstrNoDailyService == u"YES") {
        if (delivery->currentText().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Select Delivery Type"));
            return true;
        }
    } else {
        delivery->setCurrentIndex(-1);
    }
    cmdSave->setEnabled(true);
    focus(cmdSave);
    return true;
}

// The destination boxes. The hint "F1 - City List/Pincode" shows while the city code box
// has the focus (hidden as it is left) and from the pincode box's focus on, and with the
// automatic manifest on the close keys' hints follow the city code box. As either city box
// takes the focus, "Acct. Party" opens both to typing and "Paid" closes both (their keys
// still act, and the screen's own steps still fill them); another mode leaves them as they
// are. The code box's F1 list is in the order of the service cities' copy. A place name
// found by its Enter puts its city code in and goes on to the pincode, which takes the city.
void ConcessionBookingWindow::buildDestinationBoxes()
{
    QLineEdit *code = e("txtDestinationCode"), *name = e("txtDestination"), *postal = e("txtPostalCode");
    m_city->codeListByCityCode = true;  // the code box's F1 list in the copy's order: city code, then place name
    m_manifest->hintsFollowFocusOf(code);
    QLabel *f1 = label(QStringLiteral("lblF1"));
    // (After the boxes' own focus events: the place name's shows and hides it too.)
    connect(qApp, &QApplication::focusChanged, f1, [code, name, postal, f1](QWidget *old, QWidget *now) {
        if (now == code || now == name || now == postal) f1->show();
        else if (old == code || old == name) f1->hide();
    });
    for (QLineEdit *box : {code, name})
        ui::KeyRouter::of(box)->onFocus([this, code, name] {
            const QString m = mode();
            if (m != charges::kAcctParty && m != charges::kPaid) return;
            for (QLineEdit *b : {code, name}) b->setReadOnly(m == charges::kPaid);
        });
    onKeyBefore(name, [this, postal](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        return cityKey(k, true, [this, postal] {
            postal->show();
            label(QStringLiteral("lblPostal"))->show();
            focus(postal);
        });
    });
}

}  // namespace booking
