/*
 * Runs the counter booking screen, from laying out its fields to saving, printing and preparing
 * the next entry. concessionTraits describes the form to BookingForm; the constructor then fills
 * the combos, refreshes the local masters and registers a key handler per control. Those handlers
 * check a box on Enter and move the focus on, which makes them the path through an entry. save
 * gathers the boxes and the state kept beside them into a ConcessionEntry, and a stored booking
 * goes on to afterSave. Whether the consignment number still has to be checked is carried in
 * m_numberChecked, which several steps set or drop.
 */
#include "booking/frmconcessionbooking.h"

#include "booking/automanifest.h"
#include "booking/codblock.h"
#include "booking/frmconcessionprints.h"
#include "booking/lookups.h"
#include "booking/mastercopies.h"
#include "booking/manifestblock.h"
#include "booking/pickers.h"
#include "booking/scaleweight.h"
#include "booking/senderblock.h"
#include "booking/seriesbymode.h"
#include "booking/volumetricblock.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace booking {


// Runs before the base class is built, so it can use the session but no control or member of the
// window. The session has to be filled before the window is created.
BookingTraits ConcessionBookingWindow::concessionTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingConcession");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    // Each mode is paired with the session member that holds the operator's right to it.
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.cod = t.blocks.volumetric = true;
    t.blocks.senderByMobile = t.blocks.consigneeSearch = t.blocks.manifestDestination = true;
    t.numberPolicy = NumberPolicy::ProposedFromSeries;
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.scaleByType = true;
    auto f = [](const char *name, const char *caption, int length, K kind, int row, int column, int span = 1) {
        return fieldDef(QLatin1String(name), QLatin1String(caption), length, kind, row, column, span);
    };
    // Marks a field whose content stays for the next entry, such as the branch, the booking mode
    // or the party code. Fields without the mark belong to one booking.
    auto kept = [](FieldDef d) {
        d.keep = true;
        return d;
    };
    auto text = [](FieldDef d, const char *start) {
        d.text = QLatin1String(start);
        return d;
    };
    FieldDef list = kept(f("txtList", "", 40, K::Upper, 5, 2));
    list.helper = list.ownEscape = true;
    FieldDef f1 = kept(text(f("lblF1", "", 0, K::Label, 3, 7), "F1 - City List/Pincode"));
    FieldDef bulkHint = kept(text(f("lblCashBulk", "", 0, K::Label, 4, 6), "F5 - Enable/Disable Cash Bulk"));
    bulkHint.helper = true;
    FieldDef postal = f("txtPostalCode", "Pincode", 6, K::Digits, 3, 0);
    // The caption gets a name of its own so that code can find it with label(), as the constructor
    // does with lblPickup to hide it.
    postal.captionName = QStringLiteral("lblPostalCode");
    FieldDef party = kept(f("txtPartyCode", "Party Code", 10, K::Upper, 5, 0));
    party.captionName = QStringLiteral("lblAcctCode");
    FieldDef pickup = f("txtPickup", "Pickup Staff Name", 30, K::Upper, 8, 0, 2);
    pickup.captionName = QStringLiteral("lblPickup");
    FieldDef pieces = text(f("txtPieces", "Pieces", 5, K::Plain, -1, 0), "1");
    // The names given here are the keys by which e(), combo() and label() find the controls in the
    // rest of the class. Renaming a field means changing those strings as well, which the compiler
    // does not check.
    t.fields = {kept(f("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), f("txtConsignNo", "Con. No.", 14, K::Digits, 0, 2),
                kept(f("lbldate", "Date :", 0, K::Label, 0, 4)), kept(f("lblTime", "Time :", 0, K::Label, 0, 6)),
                kept(f("txtBranchCode", "Branch Code & Name", 6, K::ReadOnly, 1, 0)), kept(f("cboBranch", "", 0, K::Combo, 1, 2)),
                kept(f("cboBookingType", "Booking Type", 0, K::Combo, 1, 3)), kept(f("cboChoice", "Booking Mode", 0, K::Combo, 1, 5)),
                f("cboPayment", "Payment", 0, K::Combo, 2, 0), f("cboRegion", "Region", 0, K::Combo, 2, 2), CodBlock::field(2, 4),
                kept(text(f("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 2, 6), "1")), postal,
                f("txtDestinationCode", "City Code", 10, K::CityCode, 3, 2), f("txtDestination", "Destination", 25, K::UpperText, 3, 4, 2),
                f1, bulkHint, SenderBlock::field(4, 0), f("txtCustGSTId", "Cust. GST ID", 15, K::Upper, 4, 2), party, list,
                kept(f("txtEmpCode", "Emp Code", 4, K::Upper, 5, 3)), kept(f("lblname", "", 0, K::Label, 5, 5)), pickup,
                f("cboDeliveryType", "Delivery Type", 0, K::Combo, 8, 3), f("txtPaymentRefNo", "Payment Ref No.", 21, K::Plain, 8, 5),
                f("cboCCare", "CC Prty.", 0, K::Combo, -1, 0), f("cboType", "Type", 0, K::Combo, -1, 0),
                text(f("txtWeight", "Weight (Kg.)", 9, K::Weight, -1, 0), "0.250"), pieces,
                f("cboPacking", "Packing", 0, K::Combo, -1, 0), text(f("txtPackingAmount", "Packing Amt", 21, K::Amount, -1, 0), "0"),
                text(f("txtAmount", "Amount :", 21, K::Amount, -1, 0), "0.00"),
                text(f("txtTotalAmt", "Total Amt.", 21, K::ReadOnly, -1, 0), "0"), f("txtPostalName", "District", 30, K::Upper, 9, 0),
                f("txtPinCode", "Pincode", 6, K::Digits, 9, 2), f("txtSortingCode", "Sorting Code", 6, K::ReadOnly, 9, 4),
                kept(f("lblCost", "", 0, K::Label, 9, 6))};
    // No field in the list above uses rows 6 or 7, which leaves them to the volumetric boxes,
    // before the pickup line on row 8.
    t.fields += VolumetricBlock::fields(6, 0);
    t.fields += ManifestBlock::fields(4, 4);
    return t;
}

ConcessionBookingWindow::ConcessionBookingWindow(QWidget *parent) : BookingForm(concessionTraits(), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    QFont big = font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblPreConNo->setFont(big);
    e("txtConsignNo")->setFont(big);
    combo(QStringLiteral("cboBookingType"))->addItem(kNormalType);
    combo(QStringLiteral("cboPayment"))->addItems({QStringLiteral("Cash"), QStringLiteral("UPI")});
    combo(QStringLiteral("cboDeliveryType"))
        ->addItems({QStringLiteral("Next Working Day"), QStringLiteral("Counter Delivery Only"), QStringLiteral("Alternative Days")});
    combo(QStringLiteral("cboPacking"))->addItem(QStringLiteral("No"));
    combo(QStringLiteral("cboCCare"))->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    QComboBox *type = combo(QStringLiteral("cboType"));
    // Emptied first, so that the list holds "Doc" and, where allowed below, "Non", and nothing
    // else.
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    // Stays false when the lookup fails, so a database error does not open parcel booking to a PC
    // without a scale.
    bool exception = false;
    try {
        exception = HasScaleException(gcnConfig(), s.gstrUserBranchCode, db::serverNow(gcnMain()).date());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    // Parcels are offered where the PC has a scale or the branch has an exception for today by the
    // server's date. With neither, "Doc" is the only type.
    if (s.gblnScaleWeight || exception) type->addItem(QStringLiteral("Non"));
    if (m_scale) m_scale->setTypedParcels(exception);  // parcels may be typed too
    if (QComboBox *branch = combo(QStringLiteral("cboBranch")); branch->currentIndex() >= 0)
        e("txtBranchCode")->setText(s.gstrBranchCode);
    m_manifest->setManifesting(s.gintMfBookingStatus == 1);
    cacheMasters();
    // Hidden but still in use: concessionEntry reads the pickup box and printStored the sorting
    // code, so these fields cannot simply be dropped from the traits.
    for (const char *name : {"txtList", "txtPickup", "txtPostalName", "txtPinCode", "txtSortingCode"}) e(name)->hide();
    for (const char *name : {"txtWeight", "txtAmount", "txtTotalAmt", "txtPackingAmount"}) e(name)->setMinimumWidth(80);
    for (const char *name : {"lblPickup", "lblF1"}) label(QLatin1String(name))->hide();
    e("txtConsignNo")->installEventFilter(this);
    e("txtWeight")->installEventFilter(this);
    m_prints = new ConcessionPrintControls(this, cmdNew, cmdExit);
    // Creates chkCashBulk before it puts the event filter on the mode box, because eventFilter
    // uses that check box on every focus change there.
    buildCashBulk();
    registerKeys();
    // The number comes last: ResetEntry drops the checked mark, and the proposal depends on the
    // mode the form now shows.
    ResetEntry();
    EnableEntryFields(true);
    proposeModeNumber();
}

// The load rewrites the local copies of the masters that the lookups read; a failure is
// told and the screen opens with the copies it has.
void ConcessionBookingWindow::cacheMasters()
{
    // Only the folder of this path is used; the file name just serves to find where the copies
    // live.
    const QString folder = QFileInfo(common::masterCopyPath(QStringLiteral("PARTYMASTER.XML"))).absolutePath();
    try {
        // The folder may not exist yet on this PC, so it is made before the copies are written.
        QDir().mkpath(folder);
        // A non-empty result names the copy that could not be written. It is told and the screen
        // carries on.
        const QString failed = CacheMastersToXml(gcnMain(), folder, db::serverNow(gcnMain()).date());
        if (!failed.isEmpty())
            ui::showMessage(QStringLiteral("The local copy ") + failed + QStringLiteral(" could not be written."),
                            session().gstrCompanyName, ui::Icon::Critical);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

// The cash bulk switch: several cash bookings of one sender in a row. Its hint and box
// show while the mode box has the focus, and stay while the switch is on.
void ConcessionBookingWindow::buildCashBulk()
{
    QLabel *hint = label(QStringLiteral("lblCashBulk"));
    chkCashBulk = new QCheckBox(QStringLiteral("Cash Bulk"), this);
    chkCashBulk->setObjectName(QStringLiteral("chkCashBulk"));
    // Takes no keyboard focus, so it does not get into the Enter path between the entry boxes; F5
    // in the mode box works the switch.
    chkCashBulk->setFocusPolicy(Qt::NoFocus);
    // The form has several grids, and the hint's place is known only to the one that holds it.
    // indexOf gives -1 in the others, which are passed over.
    for (QGridLayout *grid : findChildren<QGridLayout *>()) {
        const int at = grid->indexOf(hint);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->addWidget(chkCashBulk, row, column + 1);
    }
    // Both start hidden and are shown by eventFilter once the mode box gets the focus.
    hint->hide();
    chkCashBulk->hide();
    combo(QStringLiteral("cboChoice"))->installEventFilter(this);
}

void ConcessionBookingWindow::switchCashBulk()
{
    // The switch stays as it is in the other modes, so pressing F5 there does not turn a running
    // bulk off either.
    if (mode() != charges::kPaid) {
        info(QStringLiteral("Bulk Booking Option for Cash Only"));
        return;
    }
    m_cashBulk = !m_cashBulk;
    chkCashBulk->setChecked(m_cashBulk);
}

void ConcessionBookingWindow::info(const QString &text, const QString &title)
{
    ui::showMessage(text, title, ui::Icon::Information);
}

void ConcessionBookingWindow::registerKeys()
{
    // Each handler returns true when it has used the key and false to let it take its usual
    // course. The usual way runs from the number through branch, type, mode and payment to the
    // pincode, then destination, sender, consignee, contents and weight.
    onKey(e("txtConsignNo"), [this](QKeyEvent *k) { return onConsignNo(k); });
    onKey(combo(QStringLiteral("cboBranch")), [this](QKeyEvent *k) { return chain(k, combo(QStringLiteral("cboBookingType"))); });
    onKey(combo(QStringLiteral("cboBookingType")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        // Done before the focus moves on, since the booking type just confirmed decides whether
        // the COD entry is shown.
        m_cod->showFor(combo(QStringLiteral("cboBookingType"))->currentText());
        focus(combo(QStringLiteral("cboChoice")));
        return true;
    });
    onKey(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_F5) {
            switchCashBulk();
            return true;
        }
        if (!isEnter(k)) return false;
        choiceEnter();
        return true;
    });
    onKey(combo(QStringLiteral("cboPayment")), [this](QKeyEvent *k) { return chain(k, e("txtPostalCode")); });
    onKey(e("txtPostalCode"), [this](QKeyEvent *k) { return onPostalCode(k); });
    onKey(e("txtDestinationCode"), [this](QKeyEvent *k) { return onCityField(k, false); });
    onKey(e("txtDestination"), [this](QKeyEvent *k) { return onCityField(k, true); });
    onKey(findChild<QListWidget *>(QStringLiteral("lstCity")), [this](QKeyEvent *k) {
        // The list row is taken only on Enter, as the first test cuts the second one off. With no
        // row to take, the key is passed on unused.
        if (!isEnter(k) || !m_city->takeListRow()) return false;
        cityAccepted();
        return true;
    });
    onKey(e("txtMobileNo"), [this](QKeyEvent *k) { return onMobile(k); });
    onKey(e("txtCustGSTId"), [this](QKeyEvent *k) { return onGstId(k); });
    onKey(e("txtPartyCode"), [this](QKeyEvent *k) { return onPartyCode(k); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) { return onEmpCode(k); });
    // The index is captured by value, because the handlers run long after this loop has ended.
    for (int i = 0; i < 5; ++i) {
        onKey(m_from->line(i), [this, i](QKeyEvent *k) { return onAddress(true, i, k); });
        onKey(m_to->line(i), [this, i](QKeyEvent *k) { return onAddress(false, i, k); });
    }
    onKey(e("txtPickup"), [this](QKeyEvent *k) { return chain(k, combo(QStringLiteral("cboCCare"))); });
    onKey(combo(QStringLiteral("cboCCare")), [this](QKeyEvent *k) { return chain(k, combo(QStringLiteral("cboType"))); });
    onKey(combo(QStringLiteral("cboType")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        typeEnter();
        return true;
    });
    for (int i = 0; i < 3; ++i)
        onKey(txtContain[i], [this, i](QKeyEvent *k) { return chain(k, i < 2 ? txtContain[i + 1] : txtContainValue); });
    onKey(txtContainValue, [this](QKeyEvent *k) { return chain(k, e("txtWeight")); });
    onKey(e("txtWeight"), [this](QKeyEvent *k) { return onWeight(k); });
    onKey(e("txtPieces"), [this](QKeyEvent *k) { return chain(k, combo(QStringLiteral("cboVol"))); });
    onKey(combo(QStringLiteral("cboVol")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        volEnter();
        return true;
    });
    onKey(e("txtVolume"), [this](QKeyEvent *k) { return chain(k, e("txtWidth")); });
    onKey(e("txtWidth"), [this](QKeyEvent *k) { return chain(k, e("txtHeight")); });
    onKey(e("txtHeight"), [this](QKeyEvent *k) { return onHeight(k); });
    onKey(combo(QStringLiteral("cboPacking")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        packingEnter();
        return true;
    });
    onKey(e("txtPackingAmount"), [this](QKeyEvent *k) { return onPackingAmount(k); });
    onKey(e("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); });
    onKey(combo(QStringLiteral("cboDeliveryType")), [this](QKeyEvent *k) { return chain(k, cmdSave); });
    onKey(e("txtPaymentRefNo"), [this](QKeyEvent *k) { return chain(k, cmdSave); });
    onKey(e("txtMFDest"), [this](QKeyEvent *k) { return chain(k, combo(QStringLiteral("cboChoice"))); });
}

// Enter moves on to the next control (Save is enabled on the way to it).
bool ConcessionBookingWindow::chain(QKeyEvent *k, QWidget *next)
{
    if (!isEnter(k)) return false;
    // Save is switched off at the start of each save, so a step that leads to it has to switch it
    // on before giving it the focus.
    if (next == cmdSave) cmdSave->setEnabled(true);
    focus(next);
    return true;
}

// ---- Number, mode, pincode, destination -------------------------------------------------

void ConcessionBookingWindow::proposeModeNumber()
{
    const Session &s = session();
    try {
        m_proposed = ProposeNextConsignNo(gcnMain(), s.gstrUserBranchCode, mode(), s.gstrHostName);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        // Zero stands for "no number", both after a failure and when nothing is proposed. The box
        // is then left empty, which choiceEnter takes as its cue to propose again.
        m_proposed = 0;
    }
    e("txtConsignNo")->setText(m_proposed ? QString::number(m_proposed) : QString());
}

bool ConcessionBookingWindow::onConsignNo(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString text = e("txtConsignNo")->text().trimmed();
    // Text that is not a number converts to 0 and is treated like an empty box: the operator is
    // sent to the mode, because the mode decides which series a number comes from.
    if (text.isEmpty() || text.toLongLong() == 0) {
        focus(combo(QStringLiteral("cboChoice")));
        return true;
    }
    const Session &s = session();
    try {
        const ModeConsignNoCheck c =
            checkModeConsignNo(gcnMain(), gcnConfig(), s.gstrUserBranchCode, mode(), text.toLongLong(), m_proposed);
        // A refused number is removed and the focus is not moved, so another one can be typed
        // straight away.
        if (!c.accepted) {
            info(c.message, c.title);
            e("txtConsignNo")->clear();
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    // Set only after the check has passed. The focus then moves off the box, and coming back to it
    // drops the mark again in eventFilter.
    m_numberChecked = true;
    focus(combo(QStringLiteral("cboBranch")));
    return true;
}

void ConcessionBookingWindow::choiceEnter()
{
    // An account party is entered by party and employee code and may not give a GST id; for the
    // other modes it is the reverse.
    const bool account = mode() == charges::kAcctParty;
    for (const char *name : {"txtPartyCode", "txtEmpCode"}) e(name)->setEnabled(account);
    e("txtCustGSTId")->setEnabled(!account);
    // Without a number the mode's series is asked for one, and the focus goes to the number box so
    // that Enter there checks it. With a number already in the box the path goes straight on to
    // the payment.
    if (e("txtConsignNo")->text().trimmed().isEmpty()) {
        proposeModeNumber();
        // The question comes up only when no number could be proposed. Answering No leaves the box
        // empty and the focus on it.
        if (m_proposed == 0
            && ui::showMessage(QStringLiteral("Do You Want to Register New Series"), {}, ui::Icon::Question, ui::Buttons::YesNo)
                   == ui::Answer::Yes) {
            try {
                const QList<NewSeries> series = NewSeriesOfMode(gcnMain(), session().gstrUserBranchCode, mode());
                // With no series to register the booking cannot go on, so the only way offered is
                // Exit.
                if (series.isEmpty()) {
                    info(QStringLiteral("There is No Consignment No Series to Assign Your Branch! Please Contact Main Office"
                                        " Administrator"));
                    focus(cmdExit);
                    return;
                }
                e("txtConsignNo")->setText(QString::number(series.first().startNo));
            } catch (const db::DbError &err) {
                showDbFailure(err.message());
            }
        }
        focus(e("txtConsignNo"));
        return;
    }
    focus(combo(QStringLiteral("cboPayment")));
}

// The six-digit pincode: its serving city (when one origin serves it) and its delivery days.
bool ConcessionBookingWindow::onPostalCode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString pin = e("txtPostalCode")->text().trimmed();
    if (pin.isEmpty()) {
        focus(e("txtDestinationCode"));
        return true;
    }
    // Six characters that do not form a number, and "000000", convert to 0 and are refused along
    // with a wrong length.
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
        // Cleared before the rows are read, so the delivery days of an earlier pincode do not
        // stick to this one.
        m_nonDailyDelivery.clear();
        while (q.next()) {
            if (!origins.contains(q.value(0).toString())) origins << q.value(0).toString();
            const QString days = q.value(1).toString().trimmed();
            // One row with other days is enough to set the mark, and later daily rows do not take
            // it back. Rows with "DAILY" and "MON" give "YES"; an empty value says nothing either
            // way.
            if (!days.isEmpty() && days != u"DAILY" && days != u"DALIY") m_nonDailyDelivery = QStringLiteral("YES");
        }
        // Several rows of one origin still count as a single city. With no origin or more than
        // one, the choice is left to the operator in the city code box.
        if (origins.size() == 1) {
            e("txtDestinationCode")->setText(origins.first());
            // A made-up Enter sends the code down the same road as a typed one, so the city is
            // looked up and accepted in one place.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            onCityField(&enter, false);
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(e("txtDestinationCode"));
    return true;
}

bool ConcessionBookingWindow::onCityField(QKeyEvent *k, bool byName)
{
    // F3 and F4 close packets only from the code box and only while manifesting; in the name box,
    // or without a manifest, they go on to cityKey.
    if (!byName && m_manifest->manifesting() && (k->key() == Qt::Key_F3 || k->key() == Qt::Key_F4)) {
        closePackets(k->key() == Qt::Key_F3);
        return true;
    }
    return cityKey(k, byName, [this] { cityAccepted(); });
}

// A destination taken: its region selected; the sender (or the account party) is next.
void ConcessionBookingWindow::cityAccepted()
{
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    const int i = region->findText(m_city->city().region);
    // An unknown region gives -1 from findText, and the last entry is selected instead. In an
    // empty list that is index -1, which selects nothing.
    region->setCurrentIndex(i >= 0 ? i : region->count() - 1);
    m_docWeightLimit = 0.25;
    focus(mode() == charges::kAcctParty ? e("txtPartyCode") : e("txtMobileNo"));
}

// ---- Sender, GST id, party, employee, addresses -----------------------------------------

bool ConcessionBookingWindow::onMobile(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    // An account party is found by its code, so the mobile lookup is skipped even if a number was
    // typed.
    if (mode() == charges::kAcctParty) {
        focus(e("txtPartyCode"));
        return true;
    }
    try {
        // The sender's check is told whether the payment is UPI. This is read at the moment of
        // Enter, so a payment changed afterwards is not checked again here.
        if (auto refusal = m_sender->enter(gcnConfig(), combo(QStringLiteral("cboPayment"))->currentText() == u"UPI")) {
            info(*refusal);
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(e("txtCustGSTId"));
    return true;
}

bool ConcessionBookingWindow::onGstId(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString id = e("txtCustGSTId")->text();
    if (!id.trimmed().isEmpty()) {
        try {
            // A result here is the reason to stop. It is shown with or without an icon as it asks,
            // and the typed id stays in the box for correction.
            if (auto r = checkCustomerGstId(gcnConfig(), gcnMain(), id, db::serverNow(gcnMain()).date(), session().gstrLoginUser)) {
                ui::showMessage(r->text, {}, r->plain ? ui::Icon::None : ui::Icon::Information);
                return true;
            }
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
            return true;
        }
    }
    // Comes after the id's check and also applies to an empty box, so in this mode Enter here
    // always leads back to the party code.
    if (mode() == charges::kAcctParty) {
        info(QStringLiteral("Acct. Party GST No. is Not Accepted. Please Check the Booking Mode!"));
        e("txtCustGSTId")->clear();
        focus(e("txtPartyCode"));
        return true;
    }
    focus(m_from->line(0));
    return true;
}

bool ConcessionBookingWindow::onPartyCode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const QString code = e("txtPartyCode")->text().trimmed();
    std::optional<PartyAddress> p;
    try {
        p = findParty(gcnMain(), code, session().gstrWorkBranchCode);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    // An unknown party leaves the consignor lines as they were; only the code is removed.
    if (!p) {
        info(QStringLiteral("Enter Correct Concession/Bulk Party Code"));
        e("txtPartyCode")->clear();
        return true;
    }
    label(QStringLiteral("lblname"))->setText(p->name);
    m_from->line(0)->setText(p->name);
    for (int i = 0; i < 4; ++i) m_from->line(i + 1)->setText(p->address[i]);
    // A party booked in the last entry is not asked for its employee code again: the box is a kept
    // field and still holds it. A different code clears the box and asks anew.
    if (mode() == charges::kAcctParty && code != m_lastPartyCode) {
        e("txtEmpCode")->clear();
        focus(e("txtEmpCode"));
    } else {
        focus(m_to->line(4));
    }
    return true;
}

bool ConcessionBookingWindow::onEmpCode(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    QLineEdit *box = e("txtEmpCode");
    const QString code = box->text().trimmed();
    if (!code.isEmpty() && code.size() < 2) {
        info(QStringLiteral("Enter Correct Employee Code"));
        box->clear();
        return true;
    }
    bool digits = !code.isEmpty();
    for (const QChar c : code) digits = digits && c.isDigit();
    // Anything but pure digits becomes "OB": an empty box and "1A" do, while "12" stays as typed.
    // A single character was already refused above.
    if (!digits) box->setText(QStringLiteral("OB"));
    focus(m_to->line(4));
    return true;
}

// Consignor lines 1-5, then the consignee's mobile (line 5) and lines 1-4; Up goes back.
bool ConcessionBookingWindow::onAddress(bool from, int i, QKeyEvent *k)
{
    AddressBlock *block = from ? m_from : m_to;
    // Up is used up even on the first line, where there is nothing to go back to.
    if (k->key() == Qt::Key_Up) {
        if (i > 0) focus(block->line(i - 1));
        return true;
    }
    if (!isEnter(k)) return false;
    if (i < 2 && block->text(i).trimmed().isEmpty()) return true;  // lines 1 and 2 are needed
    if (from) focus(i < 4 ? block->line(i + 1) : m_to->line(4));
    else if (i == 4) focus(m_to->line(0));
    else focus(i < 3 ? block->line(i + 1) : static_cast<QWidget *>(combo(QStringLiteral("cboCCare"))));
    return true;
}

// ---- Entry, save and the next entry ----------------------------------------------------------

void ConcessionBookingWindow::ResetEntry()
{
    // The base class clears the common fields first; the steps below then set this screen's combos
    // and state on top of that.
    BookingForm::ResetEntry();
    for (const char *name : {"cboCCare", "cboVol", "cboPacking", "cboPayment", "cboRegion", "cboType"})
        if (QComboBox *c = combo(QLatin1String(name)); c && c->count()) c->setCurrentIndex(0);
    // No delivery type is preselected, so its text is empty until the operator picks one.
    combo(QStringLiteral("cboDeliveryType"))->setCurrentIndex(-1);
    m_bookingAmount = m_tariffMinimum = 0;  // no amount of a cancelled entry is stored
    m_nonDailyDelivery.clear();
    m_numberChecked = false;
    // Zero means that no destination has been accepted yet. cityAccepted sets the limit, and
    // concessionEntry falls back to 0.25 when it is still zero.
    m_docWeightLimit = 0;
}

ConcessionEntry ConcessionBookingWindow::concessionEntry() const
{
    ConcessionEntry c;
    // Assigns only the base part of the entry, the fields common to all bookings. It has to come
    // first, since the lines below fill in or overrule single values.
    static_cast<BookingEntry &>(c) = entry();
    auto text = [this](const char *name) { return edit(QLatin1String(name))->text(); };
    auto current = [this](const char *name) { return combo(QLatin1String(name))->currentText(); };
    c.bookingType = current("cboBookingType");
    // Cut to 40 characters before trimming, so a cut that lands after a space leaves none at the
    // end.
    c.branchName = current("cboBranch").left(40).trimmed();
    c.deliveryType = current("cboDeliveryType");
    c.postalCodeText = text("txtPostalCode");
    c.consignNoChecked = m_numberChecked;
    c.nonDailyDelivery = m_nonDailyDelivery;
    c.custGstId = text("txtCustGSTId");
    c.payment = current("cboPayment");
    c.paymentRefNo = text("txtPaymentRefNo");
    c.pickup = text("txtPickup");
    c.empCode = text("txtEmpCode");
    c.ccPriority = current("cboCCare");
    c.packing = current("cboPacking");
    c.packingAmount = text("txtPackingAmount");
    c.tariffMinimum = m_tariffMinimum;
    c.bookingAmount = m_bookingAmount;
    c.docWeightLimit = m_docWeightLimit > 0 ? m_docWeightLimit : 0.25;
    return c;
}

void ConcessionBookingWindow::save()
{
    // Off before the work starts, so a second press cannot store the same booking again. It comes
    // back on when chain next leads to Save.
    cmdSave->setEnabled(false);
    const ConcessionResult r = saveConcessionBooking(concessionEntry(), ConcessionContext::fromSession());
    // Notices, corrected field texts, region and work branch are taken over before the outcome is
    // looked at, so they reach the screen for a refused booking too.
    for (const QString &notice : r.notices) info(notice);
    applyFieldTexts(r);
    if (QComboBox *region = combo(QStringLiteral("cboRegion")); !r.region.isEmpty()) {
        const int i = region->findText(r.region);
        if (i >= 0) region->setCurrentIndex(i);
    }
    // findParty searches with this branch, so the change also affects the party lookups of later
    // entries. An empty value keeps the current one.
    if (!r.workBranch.isEmpty()) session().gstrWorkBranchCode = r.workBranch;
    if (r.kind != SaveResult::Kind::Stored) {
        // Only a failure makes the number unchecked. After a plain refusal the check still holds,
        // and the operator can correct the entry and save again.
        if (r.kind == SaveResult::Kind::Failed) m_numberChecked = false;  // the number is checked again
        applyRefusal(r);
        return;
    }
    afterSave(r);
}

// The prints of the stored booking, in the choice's order; a failing print does not
// stop the others, and the booking stays stored whatever happens here.
void ConcessionBookingWindow::printStored(const ConcessionResult &r, bool concessionBillDue)
{
    // The first and last number of the concession run go along for the bill, so this has to run
    // before another booking moves them.
    const SaveValues values =
        ConcessionPrintControls::saveValuesOf(r, m_concessionFirst, m_concessionLast, e("txtSortingCode")->text());
    ConcessionPrintControls::printStored(r, values, printChoiceFromSession(r.row.TransactionMode, r.row.BOOKING_TYPE, concessionBillDue));
}

void ConcessionBookingWindow::afterSave(const ConcessionResult &r)
{
    Session &s = session();
    const qint64 n = r.row.ConsignmentNo;
    mlngBookedNo = n;
    lblPreConNo->setText(QString::number(n));
    // The booking is already committed at this point, so these are warnings about follow-up steps
    // and nothing is undone.
    for (const QString &failure : r.afterCommitFailures)
        ui::showMessage(QStringLiteral("Booking %1 saved; %2").arg(n).arg(failure), kCounterBooking, ui::Icon::Warning);
    if (!r.manifestMessage.isEmpty()) info(r.manifestMessage, r.manifestTitle);
    // The concession run: counted for every booking type, its bill due at the document
    // count; the run ends there whether the bill is printed or not.
    if (m_concessionCount == 0) m_concessionFirst = n;
    m_concessionLast = n;
    bool billDue = false;
    // The count rises only for the type "Concession", because the first test cuts off the
    // increment for others. With 3 documents and bookings 501, 502 and 503 it reaches 3 at the
    // third, the bill covers 501 to 503 and the next run starts from zero.
    if (r.row.BOOKING_TYPE == u"Concession" && ++m_concessionCount == charges::fieldValue(e("txtNoOfDocs")->text())) {
        billDue = true;
        m_concessionCount = 0;
    }
    // Asked before ResetEntry, since printStored still reads the sorting code from its box.
    if (ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        printStored(r, billDue);
    s.gblnNumberBookExhausted = r.seriesClosed;
    // Emptied after a booking in another mode, so the next account party is asked for its employee
    // code even if it was the last one booked.
    m_lastPartyCode = r.row.TransactionMode == charges::kAcctParty ? r.row.PartyCode : QString();
    // Must come before the number is set below, because it drops m_numberChecked, which the next
    // number needs to be true.
    ResetEntry();
    EnableEntryFields(true);
    fraNonDocument->hide();
    e("txtPostalCode")->clear();
    label(QStringLiteral("lbldate"))->setText(QLocale(QLocale::English).toString(r.bookingDate, QStringLiteral("dd-MMM-yyyy")));
    QLineEdit *number = e("txtConsignNo");
    // A used-up series has no next number. The box is opened and emptied for typing, and the
    // checked mark stays off so that the new number goes through onConsignNo.
    if (r.seriesClosed) {
        number->setReadOnly(false);
        number->clear();
        focus(number);
        return;
    }
    // Booking 501 leaves 502 here, also as the proposed number, so a check made on a later visit
    // compares against the right proposal.
    number->setText(QString::number(n + 1));
    m_proposed = n + 1;
    m_numberChecked = true;  // the next number of the series just checked and booked
    // In a cash bulk the mode and payment are skipped and the next booking starts at the pincode.
    // Neither target is the number box, so the checked mark set above survives.
    focus(m_cashBulk ? static_cast<QWidget *>(e("txtPostalCode")) : combo(QStringLiteral("cboChoice")));
}

// The number box: a number visited again is checked again before the save takes it.
bool ConcessionBookingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == e("txtConsignNo")) {
        // The text may be changed during any visit, so the mark is dropped on entry rather than by
        // comparing the number afterwards.
        if (event->type() == QEvent::FocusIn) m_numberChecked = false;
        return false;
    }
    if (watched == combo(QStringLiteral("cboChoice")) && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // On leaving the mode box the hint and check box disappear, unless the bulk is on; then
        // they stay as a reminder.
        const bool shown = event->type() == QEvent::FocusIn || m_cashBulk;
        label(QStringLiteral("lblCashBulk"))->setVisible(shown);
        chkCashBulk->setVisible(shown);
    }
    // The weight box taking the focus (not a window coming back): the amounts wait for it.
    if (watched == e("txtWeight") && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another program or closing a popup also gives the box the focus back, and
        // amounts already worked out must not be lost by that.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            for (const char *name : {"txtAmount", "txtTotalAmt"}) e(name)->setText(QStringLiteral("0"));
            label(QStringLiteral("lblCost"))->setText(QStringLiteral("0"));
        }
    }
    // The mode and weight cases above only react to the event. It still goes to the base class,
    // which may need it for its own handling.
    return BookingForm::eventFilter(watched, event);
}

}  // namespace booking
