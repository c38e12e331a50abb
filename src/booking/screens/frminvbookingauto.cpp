#include "booking/screens/frminvbookingauto.h"

#include "booking/prints/podcopies.h"
#include "booking/save/scalesave.h"
#include "booking/screens/frminvbooking.h"
#include "data/database.h"
#include "data/procedures/invoicenumbers.h"
#include "session/session.h"

#include <QComboBox>
#include <QLineEdit>

namespace booking {

namespace {

// This machine's highest "Computer" number of the month + 1 (0: none).
qint64 nextMachineNumber(const NumberQuery &q)
{
    const QVariant v = db::scalar(q.main,
                                  QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE MachineID = ?"
                                                 " AND BookingMode = 'Computer' AND MainStatus = 1"),
                                  {q.hostName});
    return v.isNull() ? 0 : v.toLongLong() + 1;
}

// Before the store: the server's time, and the range table reachable on the monthly
// connection (an attach cannot happen inside the store's transaction).
SaveCheck rangeReachable()
{
    SaveCheck c;
    c.name = QStringLiteral("numberRange");
    c.prepare = [](SaveState &s) {
        s.serverNow = db::serverNow(s.ctx.main);
        db::qualified(s.ctx.main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"));
    };
    return c;
}

SaveCheck storedAmount()
{
    SaveCheck c;
    c.name = QStringLiteral("storedAmount");
    c.prepare = [](SaveState &s) {
        if (s.mode == QLatin1String("I.O.C.")) s.result.amount = 0;
        else if (s.mode != QLatin1String("Acct. Party")) s.result.amount = s.entry.amountText.trimmed().toDouble();
    };
    return c;
}

}  // namespace

const NumberSource &autoInvoiceNumbers()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("autoInvoiceNumbers");
        s.propose = nextMachineNumber;
        s.checks = {rangeReachable()};
        s.shownAtNew = true;  // shown only: the save replaces it by the number the server assigns
        s.checkTyped = [](const NumberQuery &q, const QString &typed, qint64) { return bookedNumberEnter(q.main, typed); };
        s.take = [](const SaveContext &ctx) {
            const db::proc::InvoiceLimit r = db::proc::sp_GetInvoiceLimit(ctx.config, ctx.branch);
            return db::proc::sp_AutoInvoiceNo(ctx.main, r.start, r.end, ctx.branch);
        };
        return s;
    }();
    return source;
}

SaveChecks autoSaveChecks()
{
    // The party code stays in its hidden box whatever the mode (the row stores it only for an account booking).
    SaveChecks c = withoutChecks(baseSaveChecks(), {QStringLiteral("pieces"), QStringLiteral("weight"), QStringLiteral("partyCodeOfMode"),
                                                    QStringLiteral("containValue"), QStringLiteral("series"), QStringLiteral("booked"),
                                                    QStringLiteral("pincode"), QStringLiteral("postalCode")});
    c = withCheckAfter(std::move(c), QStringLiteral("customerId"), storedAmount());
    return withChecksAfter(std::move(c), QStringLiteral("storedAmount"), autoInvoiceNumbers().checks);
}

BookingTraits InvBookingAutoWindow::autoTraits()
{
    BookingTraits t = InvBookingWindow::counterTraits();
    t.objectName = QStringLiteral("frmInvBookingAuto");
    t.blocks.pincode = false;
    t.blocks.addressKind = FieldKind::UpperText;  // an address line takes every typed character, upper-cased
    // The labels in front of the fields, by the names the screen gives them.
    for (const auto &[field, caption] : {std::pair{"cboBranch", "lblBranch"}, std::pair{"cboChoice", "lblChoice"},
                                          std::pair{"txtConsignNo", "lblConsignNo"}, std::pair{"lblPreConNo", "lblPreConNoCaption"},
                                          std::pair{"lbldate", "lblDate1"}, std::pair{"lblTime", "lblTime1"},
                                          std::pair{"cboRegion", "lblRegion"}})
        fieldtable::change(t.fields, {QLatin1String(field)}, [caption](FieldDef &f) { f.captionName = QLatin1String(caption); });
    fieldtable::change(t.fields, {QStringLiteral("cboBranch")}, [](FieldDef &f) { f.caption = QStringLiteral("Branch        :"); });
    // A typed place name has the code box's keys: letters (upper-cased) and "/", no blanks or
    // digits; names with blanks come from the city list or the hot keys.
    // A city's name the program puts there shows whole.
    fieldtable::change(t.fields, {QStringLiteral("txtDestination")}, [](FieldDef &f) {
        f.kind = FieldKind::CityCode;
        f.lengthTypedOnly = true;
    });
    // The last number and the party's name show "*" until the first Esc or reset empties them.
    // The clock ticks every hundredth of a second and shows "-" until its first tick.
    t.clockInterval = 10;
    fieldtable::at(t.fields, QStringLiteral("lblTime")).text = QStringLiteral("-");
    fieldtable::change(t.fields, {QStringLiteral("lblPreConNo"), QStringLiteral("lblname")}, [](FieldDef &f) {
        f.text = QStringLiteral("*");
        f.resetText = QString();
    });
    t.number = autoInvoiceNumbers();
    t.showsStoredNumber = true;
    t.cancelKeepsContents = true;  // Esc leaves the contents frame as it is; New hides it
    t.storedNumberBars = QStringLiteral("Picture2");  // the stored number's bars under the buttons
    t.checks = autoSaveChecks();
    // The columns the sub-branch statements and collection reports read, as the counter stores them.
    t.columns = counterColumns(session().gstrCentreCode);
    t.prints = notePrints({{QStringLiteral("Paid"), customerCopyLayout, QString(), QStringLiteral("ZVN1"),
                            QStringLiteral("Customer Copy ")},
                           {QString(), podCopyLayout, QString(), QStringLiteral("ZVN1"), QStringLiteral("POD Copy ")}});
    return t;
}

InvBookingAutoWindow::InvBookingAutoWindow(QWidget *parent) : BookingForm(autoTraits(), parent)
{
    Road road = counterRoad();
    // No pincode here: the destination leads to the booking mode.
    for (const char *name : {"txtDestinationCode", "txtDestination"}) roadStep(road, QLatin1String(name)).next = QStringLiteral("cboChoice");
    roadStep(road, QStringLiteral("txtAmount")).next = QStringLiteral("cmdSave");  // and the pieces of "Acct. Party", "I.O.C."
    useCounterRoad(road);
    for (const char *name : {"txtPostalCode", "txtPostalName", "txtPinCode", "txtSortingCode"}) {
        QLineEdit *box = e(name);
        box->hide();
        if (QLabel *caption = captionOf(QLatin1String(name))) caption->hide();  // the post-office fields' captions too
    }
    // "Non" opens the contents on an empty first line: what the parcel holds is typed.
    onKeyBefore(combo(QStringLiteral("cboType")), [this](QKeyEvent *k) {
        if (!isEnter(k) || combo(QStringLiteral("cboType"))->currentText() != QLatin1String("Non")) return false;
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        focus(txtContain[0]);
        return true;
    });
    QLineEdit *number = e("txtConsignNo");
    number->setReadOnly(true);
    number->clear();
}

void InvBookingAutoWindow::showEvent(QShowEvent *event)
{
    BookingForm::showEvent(event);
    focus(combo(QStringLiteral("cboBranch")));
}

}  // namespace booking
