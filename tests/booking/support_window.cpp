/*
 * Prepares the global session for tests of the booking window and supplies the steps and expected
 * lists they use. s_bookingSteps registers its verbs during static initialisation, so addRoadVerb
 * has to work before main begins. Each verb returns an empty string when its check holds and the
 * quoted actual value when it doesn't.
 */
#include "windowroad.h"

#include "booking/form/bookingform.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/counter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace testsupport {

void setUpBookingSession(const TestServer &server)
{
    openCounterSession(server);
    Session &s = session();
    s.gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    s.gstrCompanyCity = QStringLiteral("KOCHI");
    s.gblnRightIoc = true;
    s.gstrFontWide = QStringLiteral("Sans Serif 5Cpi");
    s.gstrFontNormal = QStringLiteral("Draft 10Cpi");
    s.gstrFontCondensed = QStringLiteral("Draft 12Cpi");
    s.gintLineWidth = 40;
    // Padded to 16 slots so that index 8 exists when it is set below; slots other than 0, 1 and 8
    // stay empty.
    s.gstrCityHotKeys = QStringList{QStringLiteral("COK,KOCHI"), QStringLiteral("TVM,THIRUVANANTHAPURAM")};
    while (s.gstrCityHotKeys.size() < 16) s.gstrCityHotKeys << QString();
    s.gstrCityHotKeys[8] = QStringLiteral("TCR, Thrissur");
}

namespace {

// The booking roads' own steps: the stored booking 50101000's column, and the entry's hub
// code and destination region.
const bool s_bookingSteps = [] {
    addRoadVerb(QStringLiteral("invoice"), [](RoadState &, const QString &arg) -> QString {
        // Only the first '=' splits the argument, so the expected value may contain one:
        // "Amount=75.00" compares the text of Amount with "75.00".
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString value = db::scalar(gcnMain(), QStringLiteral("SELECT ") + arg.left(eq)
                                                         + QStringLiteral(" FROM Invoice WHERE ConsignmentNo = 50101000")).toString();
        return value == arg.mid(eq + 1) ? QString() : QLatin1Char('"') + value + QLatin1Char('"');
    });
    for (const char *verb : {"hub", "region"})
        addRoadVerb(QLatin1String(verb), [verb](RoadState &s, const QString &arg) -> QString {
            // The cast is unchecked, so these two verbs may only run while the road's window is a
            // BookingForm.
            const booking::BookingEntry e = static_cast<booking::BookingForm *>(s.window.data())->entry();
            const QString value = QLatin1String(verb) == QLatin1String("hub") ? e.hubCode : e.destRegion;
            // A lone "-" stands for an empty value: "region -" passes when destRegion is empty.
            return value == (arg == QLatin1String("-") ? QString() : arg) ? QString() : QLatin1Char('"') + value + QLatin1Char('"');
        });
    return true;
}();

}  // namespace

QStringList masterCopiesOfLoad(ui::MessageCapture &messages, const std::function<void()> &open)
{
    QTemporaryDir xml;
    session().gstrXmlFolder = xml.path() + QStringLiteral("/XML");
    open();
    // Cleared because the temporary folder goes away on return, and later loads must not write
    // there.
    session().gstrXmlFolder.clear();
    for (const QString &text : messages.texts())
        if (text.contains(QLatin1String("local copy"))) return {text};
    QStringList written = QDir(xml.path() + QStringLiteral("/XML")).entryList(QDir::Files);
    // Sorting is case-sensitive, which puts COD_Master before CityMaster; partyAndCityCopies lists
    // its names in that same order.
    written.sort();
    return written;
}

QStringList partyAndCityCopies()
{
    return {QStringLiteral("Bulk_PartyMaster.XML"), QStringLiteral("COD_Master.XML"),     QStringLiteral("CityMaster.XML"),
            QStringLiteral("Credit_OrvEconomic.XML"), QStringLiteral("PARTYMASTER.XML"), QStringLiteral("Paid_Concession.XML"),
            QStringLiteral("Paid_OrvEconomic.XML"), QStringLiteral("ServiceCityMaster.XML")};
}

QStringList concessionToMode()
{
    // Each part between semicolons becomes one step, so a step can't contain a semicolon itself.
    return QString::fromLatin1("focus cboBranch;key Return;focus cboBookingType;text txtBranchCode=MO;key Return;focus cboChoice;"
                               "key Return;focus txtConsignNo;answer No;type 50101000;focus cboChoice")
        .split(QLatin1Char(';'));
}

QStringList concessionToType()
{
    return QString::fromLatin1("key Return;key Return;type 686001;key Return;key Return;type A;focus txtTAddr5;key Return;"
                               "type C;type D;focus cboCCare;key Return;focus cboType")
        .split(QLatin1Char(';'));
}

}  // namespace testsupport
