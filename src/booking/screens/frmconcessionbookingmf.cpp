#include "booking/screens/frmconcessionbookingmf.h"

#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/prints/partybill.h"
#include "booking/save/olderconcessionsave.h"
#include "booking/screens/frmconcessionbooking.h"
#include "booking/screens/frmconcessionprints.h"
#include "data/database.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
namespace booking {

namespace {

const QString kOrvane = QStringLiteral("Orvane");
const QString kConcession = QStringLiteral("Concession");

QString trimmedText(const QComboBox *c)
{
    return c->currentText().trimmed();
}

}  // namespace

BookingTraits ConcessionBookingWindow::olderTraits(std::shared_ptr<ConcessionRun> run)
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingConcessionMF");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = t.blocks.manifestDestination = true;
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.resetEnablesSender = true;  // a party's code locked them
    t.number = machineNumbers();
    t.pricing = olderConcessionPricing();  // by mode and booking type, on the PC's day
    t.checks = olderConcessionSaveChecks();
    t.columns = olderConcessionColumns();
    t.emptiedAfterSave = {QStringLiteral("txtPickup")};  // the pickup staff of one booking
    using namespace fieldtable;
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 5, 4), true);
    list.ownEscape = true;
    FieldDef weight = text(field("txtWeight", "Weight :", 9, K::Weight, -1, 0), "0.250");
    weight.unit = QStringLiteral("Kgs.");
    FieldDef pinCode = field("txtPinCode", "Pincode", 6, K::Digits, -1, 0);
    pinCode.fits = QStringLiteral("000000");  // the six digits shown whole in the charge strip
    FieldDef pickup = named(field("txtPickup", "Pickup Staff Name", 30, K::Upper, 7, 0, 2), "lblPickup");
    pickup.helper = true;
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), field("txtConsignNo", "Con. No. :", 14, K::Digits, 0, 2),
                kept(field("lbldate", "Date:", 0, K::Label, 0, 4)), kept(field("lblTime", "Time:", 0, K::Label, 0, 6)),
                kept(field("cboBookingType", "Booking Type", 0, K::Combo, 1, 0), true), kept(field("cboBranch", "Branch", 0, K::Combo, 1, 2)),
                // the three key hints in a column between the code box and the name box
                field("txtDestinationCode", "City Code", 10, K::CityCode, 2, 0),
                kept(text(field("lblF1", "", 0, K::Label, 2, 2), "F1 - City List")),
                stack(kept(text(field("lblManifestKey", "", 0, K::Label, 2, 2), "F4 - Manifest Close"))),
                stack(kept(text(field("lblF3ManifestKey", "", 0, K::Label, 2, 2), "F3 - All MF Close"))),
                field("txtDestination", "Destination :", 25, K::CityName, 2, 3, 2),  // letters, the blank, "." and "/"
                kept(named(field("txtPostalCode", "Pincode", 6, K::Digits, 3, 0), "lblPostal"), true),
                kept(field("cboChoice", "Booking Mode", 0, K::Combo, 3, 2)), field("cboRegion", "Region", 0, K::Combo, 3, 4),
                kept(named(field("txtPartyCode", "Party Code :", 10, K::PartyCode, 4, 0), "lblAcctCode")),
                kept(partyNameField(4, 2, 2)), list,
                kept(named(text(field("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 5, 0), "1"), "lblNoofDoc"), true),
                kept(field("txtEmpCode", "Enter Emp Code", 4, K::Plain, 5, 2), true), pickup,  // letters keep their case
                field("cboType", "Type :", 0, K::Combo, -1, 0), weight, text(field("txtPieces", "Pieces :", 5, K::Plain, -1, 0), "1"),
                text(field("txtAmount", "Amount :", 21, K::Amount, -1, 0), "0.00"), districtField(-1, 0),
                pinCode, field("txtSortingCode", "Sorting Code", 10, K::ReadOnly, -1, 0)};
    t.blocks.manifestAt = {QString(), 6, 0};  // after the charge strip
    addBlockFields(t);  // its destination is edited below
    // The close keys' hints are the pair by the city code alone: the manifest destination
    // shows none of its own (the block takes the screen's pair).
    t.fields.removeIf([](const FieldDef &f) { return f.name == u"lblMFClose" || f.name == u"lblMFCloseAll"; });
    FieldDef &destination = at(t.fields, QStringLiteral("txtMFDest"));
    destination.caption = QStringLiteral("Manifest Destination");
    destination.helper = destination.ownEscape = true;  // Esc goes to Exit, the entry kept
    // The save's own fields by their entry keys (the branch by its code).
    const QHash<QString, const char *> keys{{QStringLiteral("cboBookingType"), "bookingType"},
                                            {QStringLiteral("cboBranch"), "branchCode"},
                                            {QStringLiteral("txtPickup"), "pickup"},
                                            {QStringLiteral("txtEmpCode"), "empCode"},
                                            {QStringLiteral("txtNoOfDocs"), "noOfDocs"}};  // the concession run's count
    for (auto k = keys.cbegin(); k != keys.cend(); ++k) {
        FieldDef &d = at(t.fields, k.key());
        d = keyed(d, k.value(), d.name == u"cboBranch");
    }
    t.store = [run = std::move(run)](const BookingEntry &entry, const SaveContext &ctx) -> StoredBooking {
        ConcessionContext context = ConcessionContext::fromSession();
        context.workBranch = ctx.workBranch;
        ConcessionResult r = saveOlderConcessionBooking(olderConcessionEntryOf(entry), context);
        countInRun(*run, r, entry);
        return r;
    };
    t.prints = olderConcessionPrintPlan();  // the prints of the mode and type
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.regionOfCity = true;
    return t;
}

QStringList OlderConcessionBookingWindow::modesOfType(const QString &type, bool atBranch)
{
    const QString t = type.trimmed();
    if (t == u"Normal")
        return {charges::kPaid, charges::kAcctParty, QStringLiteral("Not Paid"), QStringLiteral("To Pay"), charges::kIoc};
    if (t == kOrvane || t == u"Orv Economic" || t == u"International") return {charges::kPaid, charges::kAcctParty};
    if (t == kConcession || atBranch) return {charges::kPaid};
    return {};
}

OlderConcessionBookingWindow::OlderConcessionBookingWindow(QWidget *parent)
    : OlderConcessionBookingWindow(std::make_shared<ConcessionRun>(), parent)
{
}

OlderConcessionBookingWindow::OlderConcessionBookingWindow(std::shared_ptr<ConcessionRun> run, QWidget *parent)
    : BookingForm(ConcessionBookingWindow::olderTraits(run), parent), m_run(std::move(run))
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    QComboBox *types = combo(QStringLiteral("cboBookingType"));
    types->addItem(QStringLiteral("Normal"));
    if (s.gblnConcessionBooking) types->addItem(kConcession);
    if (s.gblnOrvBooking) types->addItems({kOrvane, QStringLiteral("Orv Economic")});
    types->addItems({QStringLiteral("Bulk Party"), QStringLiteral("International")});
    types->setCurrentIndex(-1);
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    if (s.gblnScaleWeight) type->addItem(QStringLiteral("Non"));
    type->setCurrentIndex(0);
    m_manifest->setManifesting(true);
    for (const char *name : {"lblPickup", "lblNoofDoc", "lblF1", "lblManifestKey", "lblF3ManifestKey"}) label(QLatin1String(name))->hide();
    // The city hints keep their room while hidden: showing them widens no window.
    for (const char *name : {"lblF1", "lblManifestKey", "lblF3ManifestKey"}) {
        QLabel *hint = label(QLatin1String(name));
        QSizePolicy p = hint->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        hint->setSizePolicy(p);
    }
    // The city hints: F1 while the code or the name box has the focus, the packet keys
    // while the code box has it.
    {
        const QPointer<QWidget> codeBox = e("txtDestinationCode"), nameBox = e("txtDestination");
        const QPointer<QLabel> f1 = label(QStringLiteral("lblF1")), f4 = label(QStringLiteral("lblManifestKey")),
                               f3 = label(QStringLiteral("lblF3ManifestKey"));
        connect(qApp, &QApplication::focusChanged, f1, [codeBox, nameBox, f1, f4, f3](QWidget *, QWidget *now) {
            if (!f1 || !f4 || !f3) return;  // the window is going
            const bool code = codeBox && now == codeBox;
            f1->setVisible(code || (nameBox && now == nameBox));
            f4->setVisible(code);
            f3->setVisible(code);
        });
    }
    for (const char *name : {"txtPickup", "txtNoOfDocs", "txtList"}) e(name)->hide();

    useOlderRoad();
    // "Concession &Print": the bill of any range of a party's concession bookings.
    ConcessionRangeFrame range;
    range.fromCaption = QStringLiteral("From Consignment No");
    range.toCaption = QStringLiteral("To Consignment No.");
    range.anyPartyOfPcDay = true;
    range.podAndReprint = false;
    range.print = [this](qint64 first, qint64 last, const QString &party) {
        printRangeBill(gcnMain(), first, last, party, mstrBookingTime, m_workBranch);
    };
    new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::Booking, std::move(range));
    ResetEntry();
    EnableEntryFields(true);
    proposeNumber();
    e("txtConsignNo")->setText(QString::number(nextConsignNo()));
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
}

QString OlderConcessionBookingWindow::bookingType() const
{
    return trimmedText(combo(QStringLiteral("cboBookingType")));
}

bool OlderConcessionBookingWindow::modeOffered(const QString &mode) const
{
    const QStringList offered = modesOfType(bookingType(), true);
    return offered.contains(mode);
}

// The first number of a series takes the first booking type.
void OlderConcessionBookingWindow::numberStartsSeries()
{
    QComboBox *types = combo(QStringLiteral("cboBookingType"));
    if (types->count()) types->setCurrentIndex(0);
}

}  // namespace booking
