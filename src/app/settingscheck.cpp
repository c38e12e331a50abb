#include "app/settingscheck.h"

#include "session/session.h"

#include <QFile>

namespace app {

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
    return {};
}

}  // namespace app
