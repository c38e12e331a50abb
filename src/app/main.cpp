// The counter program. Until the login and main window are in place, it opens
// the configuration and current monthly databases named by the settings folder
// and shows what it connected to.
#include "data/database.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextStream>

namespace {
QString iniValue(const QString &path, const QString &section, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QString current;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (current.compare(section, Qt::CaseInsensitive) == 0 && line.indexOf(QLatin1Char('=')) > 0
                 && line.left(line.indexOf(QLatin1Char('='))).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(line.indexOf(QLatin1Char('=')) + 1);
    }
    return {};
}
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString dir = qEnvironmentVariable("ZVN_HOME", QStringLiteral("/etc/zvn"));
    const QStringList args = app.arguments();
    const int s = args.indexOf(QStringLiteral("--settings"));
    if (s >= 0 && s + 1 < args.size()) dir = args.at(s + 1);
    const QString server = iniValue(dir + QStringLiteral("/QMSERVER.ini"), QStringLiteral("SERVER"),
                                    QStringLiteral("PRIMARY_SERVER"));
    QString err;
    const auto spec = db::ServerSpec::parse(server, &err);
    if (!spec) {
        QMessageBox::critical(nullptr, QStringLiteral("ZVN-TESSALY"), err);
        return 1;
    }
    try {
        QSqlDatabase cfg = db::open(QStringLiteral("gcnConfig"), *spec, db::kConfigDb);
        const QDateTime now = db::serverNow(cfg);
        const QString month = db::monthDatabaseName(now.date());
        db::open(QStringLiteral("gcnMain"), *spec, month);
        QLabel label(QStringLiteral("Connected to %1 and %2 on %3\nServer time %4")
                         .arg(db::kConfigDb, month, spec->describe(), now.toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss"))));
        label.setWindowTitle(QStringLiteral("ZVN-TESSALY"));
        label.setMargin(24);
        label.show();
        return app.exec();
    } catch (const db::DbError &e) {
        QMessageBox::critical(nullptr, QStringLiteral("ZVN-TESSALY"), e.message());
        return 1;
    }
}
