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
    s.gstrCityHotKeys = QStringList{QStringLiteral("COK,KOCHI"), QStringLiteral("TVM,THIRUVANANTHAPURAM")};
    while (s.gstrCityHotKeys.size() < 16) s.gstrCityHotKeys << QString();
    s.gstrCityHotKeys[8] = QStringLiteral("TCR, Thrissur");
}

namespace {

QString shown(QWidget *window, const QString &name)
{
    QObject *o = window->findChild<QObject *>(name);
    if (auto *e = qobject_cast<QLineEdit *>(o)) return e->text();
    if (auto *l = qobject_cast<QLabel *>(o)) return l->text();
    if (auto *c = qobject_cast<QComboBox *>(o)) return c->currentText();
    return QStringLiteral("<no control %1>").arg(name);
}

}  // namespace

QString runRoad(QWidget *window, ui::MessageCapture &messages, const QStringList &steps)
{
    qsizetype before = messages.messages.size();
    for (const QString &step : steps) {
        const qsizetype blank = step.indexOf(QLatin1Char(' '));
        const QString verb = step.left(blank), arg = step.mid(blank + 1);
        QString found;
        // What was found, quoted, unless it is what the step wants (an empty text found
        // where another was wanted is a miss too).
        const auto expect = [&found](const QString &value, bool holds) {
            if (!holds) found = QLatin1Char('"') + value + QLatin1Char('"');
        };
        if (verb == QLatin1String("type")) typeEnter(arg);
        else if (verb == QLatin1String("keys")) QTest::keyClicks(focused(), arg);
        else if (verb == QLatin1String("key")) press(arg);
        else if (verb == QLatin1String("mark")) before = messages.messages.size();
        else if (verb == QLatin1String("answer")) messages.queueAnswer(arg == QLatin1String("No") ? ui::Answer::No : ui::Answer::Yes);
        else if (verb == QLatin1String("focus")) {
            const QString name = focused() ? focused()->objectName() : QStringLiteral("<none>");
            expect(name, name == arg);
        } else if (verb == QLatin1String("text")) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            const QString value = shown(window, arg.left(eq));
            expect(value, value == arg.mid(eq + 1));
        } else if (verb == QLatin1String("shown") || verb == QLatin1String("hidden")) {
            auto *w = window->findChild<QWidget *>(arg);
            if (!w || w->isVisible() != (verb == QLatin1String("shown"))) found = w ? QStringLiteral("the other") : QStringLiteral("none");
        } else if (verb == QLatin1String("message")) {
            const QString text = messages.last().text;
            expect(text, text == arg);
        } else if (verb == QLatin1String("messages")) {
            expect(QString::number(messages.messages.size() - before) + QLatin1Char(' ') + messages.texts().join(QLatin1Char('|')),
                   messages.messages.size() - before == arg.toInt());
        }
        else if (verb == QLatin1String("click")) {
            if (auto *w = window->findChild<QWidget *>(arg)) w->setFocus();
        } else if (verb == QLatin1String("sql")) {
            db::exec(gcnMain(), arg);
        } else if (verb == QLatin1String("starts")) {
            const QString text = messages.last().text;
            expect(text, text.startsWith(arg));
        } else if (verb == QLatin1String("rows")) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            const QString count = db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM ") + arg.left(eq)).toString();
            expect(count, count == arg.mid(eq + 1));
        } else if (verb == QLatin1String("invoice")) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            const QString value = db::scalar(gcnMain(), QStringLiteral("SELECT ") + arg.left(eq)
                                                             + QStringLiteral(" FROM Invoice WHERE ConsignmentNo = 50101000")).toString();
            expect(value, value == arg.mid(eq + 1));
        } else if (verb == QLatin1String("hub") || verb == QLatin1String("region")) {
            const booking::BookingEntry e = static_cast<booking::BookingForm *>(window)->entry();
            const QString value = verb == QLatin1String("hub") ? e.hubCode : e.destRegion;
            expect(value, value == (arg == QLatin1String("-") ? QString() : arg));
        }
        if (!found.isEmpty()) return step + QStringLiteral(" -> ") + found;
    }
    return {};
}

QStringList masterCopiesOfLoad(ui::MessageCapture &messages, const std::function<void()> &open)
{
    QTemporaryDir xml;
    session().gstrXmlFolder = xml.path() + QStringLiteral("/XML");
    open();
    session().gstrXmlFolder.clear();
    for (const QString &text : messages.texts())
        if (text.contains(QLatin1String("local copy"))) return {text};
    QStringList written = QDir(xml.path() + QStringLiteral("/XML")).entryList(QDir::Files);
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
    return QString::fromLatin1("key Return;focus cboChoice;key Return;focus grdPick;key Return;focus txtConsignNo;"
                               "text txtConsignNo=50101000;key Return;focus cboBranch;"
                               "key Return;focus cboBookingType;text txtBranchCode=MO;key Return;focus cboChoice")
        .split(QLatin1Char(';'));
}

QStringList concessionToType()
{
    return QString::fromLatin1("key Return;key Return;type 686001;key Return;key Return;type A;focus txtTAddr5;key Return;"
                               "type C;type D;focus cboCCare;key Return;focus cboType")
        .split(QLatin1Char(';'));
}

}  // namespace testsupport
