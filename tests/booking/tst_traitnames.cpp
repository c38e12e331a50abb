/*
 * Builds booking windows from their own traits and expects no exception, then breaks one name at a
 * time and expects one. Both tests are table driven: a row carries a function object, a window
 * factory in the first and a change to the traits in the second, and the body calls it after the
 * server, the demo data and the booking session are ready. A std::logic_error from a constructor
 * is the signal in both, a failure in the first test and the wanted result in the second.
 */
#include "booking/screens/frmbulksameparty.h"
#include "booking/screens/frmconcessionbooking.h"
#include "booking/screens/frmconcessionbookingmf.h"
#include "booking/screens/frminvbooking.h"
#include "booking/screens/frminvbookingauto.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "booking/screens/frminvbookingweight.h"
#include "booking/screens/frminvbookingweightmf.h"
#include "booking/screens/frminvmassbooking.h"
#include "booking/screens/frminvorvbooking.h"
#include "booking/screens/frmmangobooking.h"
#include "common/message.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace booking;

// The names a screen's traits give (the next entry's fields, the opening field, the fields
// emptied after a save, its own lists, the packet place, the note's booking type key, a
// block's place) are checked when the screen is built: every bound booking screen builds,
// and a misspelt name stops the construction instead of sending the focus nowhere later.
namespace {

using Make = std::function<std::unique_ptr<QWidget>()>;
using Misspell = std::function<void(BookingTraits &)>;

// Returns a factory instead of a window, because the rows are made in the _data slot, before the
// test body has set up the session that the window is built in.
template <typename W, typename... A>
Make make(A... args)
{
    // The arguments are copied into the lambda, since make's own parameters are gone when it is
    // called. The null is the parent, so the unique_ptr is the sole owner:
    // make<ConcessionBookingWindow>(true) ends in new ConcessionBookingWindow(nullptr, true).
    return [=] { return std::unique_ptr<QWidget>(new W(nullptr, args...)); };
}

// The counter with traits as a test gives them, on the counter's road.
class Probe : public BookingForm {
public:
    // An exception from the base constructor or from useCounterRoad() leaves this constructor too,
    // so one try block around a Probe covers both steps.
    explicit Probe(BookingTraits t) : BookingForm(std::move(t)) { useCounterRoad(); }
};

}  // namespace

// QTest::addColumn and QFETCH need both types known to the meta-type system. The macro specialises
// a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Misspell)

class TstTraitNames : public QObject {
    Q_OBJECT
private slots:
    void everyScreenBuilds_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Make>("screen");
        // The last row has its own lambda because that window is built without arguments, while
        // make() passes at least the null parent.
        const std::pair<const char *, Make> screens[] = {
            {"frmInvBooking", make<InvBookingWindow>()},
            {"frmInvBookingAuto", make<InvBookingAutoWindow>()},
            {"frmMangoBooking", make<MangoBookingWindow>()},
            {"frmInvBookingConcession", make<ConcessionBookingWindow>(false)},
            {"frmInvBookingConcession manifesting", make<ConcessionBookingWindow>(true)},
            {"frmInvBookingConcessionMF", make<OlderConcessionBookingWindow>()},
            {"frmInvBookingManualNo", make<ManualBookingWindow>()},
            {"frmInvORVBooking", make<PremiumBookingWindow>(false)},
            {"frmInvORVBooking manifesting", make<PremiumBookingWindow>(true)},
            {"frmInvBookingWeight", make<InvBookingWeightWindow>()},
            {"frmCityInvBookingWeight", make<CityInvBookingWeightWindow>()},
            {"frmInvBookingWeightMF", make<InvBookingWeightMFWindow>()},
            {"frmBulkSameParty", make<BulkSamePartyWindow>()},
            {"frmInvMassBooking", [] { return std::unique_ptr<QWidget>(new InvMassBookingWindow()); }},
        };
        // The engine is part of the row name, which keeps the names distinct: 14 screens on two
        // engines give 28 rows.
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, screen] : screens) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << screen;
    }
    void everyScreenBuilds()
    {
        QFETCH(Make, screen);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Declared before the window, so the folder still exists while the window is being
        // destroyed. The session must hold its path before screen() runs.
        QTemporaryDir xml;  // the concession's local copies
        session().gstrXmlFolder = xml.path();
        ui::MessageCapture messages;
        try {
            const std::unique_ptr<QWidget> w = screen();
            QVERIFY(w);
        } catch (const std::logic_error &e) {
            QFAIL(e.what());
        }
    }

    void misspeltNameStopsTheBuild_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<Misspell>("misspell");
        QTest::addColumn<QString>("named");
        // Each row holds its name, the change to the traits and the name the error must contain.
        // That name need not be a typing slip: the packet place row switches on a place whose
        // label this form lacks.
        const std::tuple<const char *, Misspell, const char *> rows[] = {
            {"next entry field", [](BookingTraits &t) { t.nextEntryFocus = QStringLiteral("txtDestCode"); }, "txtDestCode"},
            {"next field of a mode",
             [](BookingTraits &t) { t.nextEntryFocusByMode = {{QStringLiteral("Paid"), QStringLiteral("txtPartCode")}}; }, "txtPartCode"},
            {"cash bulk next field", [](BookingTraits &t) { t.cashBulkNextFocus = QStringLiteral("txtPostCode"); }, "txtPostCode"},
            {"opening field", [](BookingTraits &t) { t.openingFocus = QStringLiteral("cboBrnch"); }, "cboBrnch"},
            {"field emptied after a save", [](BookingTraits &t) { t.emptiedAfterSave = {QStringLiteral("txtPickUp")}; }, "txtPickUp"},
            {"own list", [](BookingTraits &t) { t.ownLists = {{QStringLiteral("lstToPary")}}; }, "lstToPary"},
            {"packet place without its labels", [](BookingTraits &t) { t.packetPlace.shown = true; }, "lblPacketNo"},
            {"note's booking type key", [](BookingTraits &t) { t.noteBookingTypeKey = QStringLiteral("mangoTyp"); }, "mangoTyp"},
            {"a block's place", [](BookingTraits &t) {
                 t.blocks.cod = true;
                 t.blocks.codAt = {QStringLiteral("cboRegon"), 4, 4};
             }, "cboRegon"},
        };
        for (const auto &[name, misspell, named] : rows)
            QTest::addRow("%s", name) << QStringLiteral("sqlite") << misspell << QString::fromLatin1(named);
    }
    void misspeltNameStopsTheBuild()
    {
        QFETCH(Misspell, misspell);
        QFETCH(QString, named);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        { Probe spelt(InvBookingWindow::counterTraits()); }  // the counter's own names are all there
        // A fresh copy of the traits that built without error just above, so an exception below
        // comes from the row's change.
        BookingTraits t = InvBookingWindow::counterTraits();
        misspell(t);
        try {
            Probe w(std::move(t));
            QFAIL("built with a misspelt name");
        } catch (const std::logic_error &e) {
            // Looks for the name inside the message, so the wording around it may change. A
            // logic_error with another cause fails here and shows its own text.
            QVERIFY2(QString::fromUtf8(e.what()).contains(named), e.what());
        }
    }
};

TAMSELL_TEST(TstTraitNames)
#include "tst_traitnames.moc"
