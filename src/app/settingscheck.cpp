#include "app/settingscheck.h"

#include "app/startup.h"
#include "session/session.h"

#include <QFile>
#include <QRegularExpression>

namespace app {

namespace {

// What a flag or number key of the settings files may hold: a test of its trimmed text and
// the words that say it. A key that is missing or written empty takes its default.
struct ValueRule {
    const char *section, *key;
    bool (*holds)(const QString &trimmed);
    const char *what;
};

bool wholeNumber(const QString &t, int lowest, int highest)
{
    static const QRegularExpression digits(QStringLiteral("^-?\\d{1,6}$"));
    if (!digits.match(t).hasMatch()) return false;
    const int v = t.toInt();
    return v >= lowest && v <= highest;
}

// The branch file's flags and numbers that the program uses (the keys of no effect are not
// looked at: they may hold anything).
const ValueRule kBranchRules[] = {
    {"SERVER", "HEAD_OFFICE", [](const QString &t) { return t == u"0" || t == u"1"; },
     "1 on a head-office PC, 0 on a branch PC"},
    {"INVOICE", "OMF_COMPORT", [](const QString &t) { return wholeNumber(t, 0, 32767); },
     "the number of the scale's port, a whole number from 0 to 32767"},
    {"INVOICE", "ORV_WEIGHT",
     [](const QString &t) {
         bool number = false;
         t.toDouble(&number);
         return number || t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"false", Qt::CaseInsensitive) == 0;
     },
     "True or False, or a number (0 for False)"},
    {"INVOICE", "MF_BOOKING_STATUS", [](const QString &t) { return wholeNumber(t, -32768, 32767); },
     "a whole number (1: each booking is put into its manifest packet at its save)"},
    {"INVOICE", "SCALE_TYPE", [](const QString &t) { return wholeNumber(t, 0, 32767); },
     "the number of the scale's kind, such as 1 or 2"},
};

}  // namespace

QString settingsFault(const Session &s)
{
    auto failed = [](const QString &file, const QString &why) {
        return QStringLiteral("The program could not start: Reading the settings file %1 failed.\n%2").arg(file, why);
    };
    for (const QString &file : {s.gstrServerIni, s.gstrConfigIni}) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return failed(file, QStringLiteral("The file cannot be read: ") + f.errorString());
    }
    if (s.gstrPrimaryServer.trimmed().isEmpty() && s.gstrAlternateServer.trimmed().isEmpty())
        return failed(s.gstrServerIni, QStringLiteral("It names no server (PRIMARY_SERVER or ALTER_SERVER in [SERVER])."));
    QStringList wrong;
    for (const ValueRule &r : kBranchRules) {
        const QString value = GetIniValue(s.gstrConfigIni, QLatin1String(r.section), QLatin1String(r.key));
        if (value.trimmed().isEmpty() || r.holds(value.trimmed())) continue;
        wrong << QStringLiteral("Its %1 in [%2] is \"%3\": it must be %4.")
                     .arg(QLatin1String(r.key), QLatin1String(r.section), db::echoed(value, 40), QLatin1String(r.what));
    }
    if (!wrong.isEmpty()) return failed(s.gstrConfigIni, wrong.join(u'\n') + QStringLiteral("\nPlease Contact Your Administrator."));
    return {};
}

}  // namespace app
