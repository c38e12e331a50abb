/*
 * Turns the one-line server name of the settings into a ServerSetting and back into text, for
 * storing or for messages. The parser tries the "sqlite:" prefix, then "pg:", then a bare host
 * name, and stops at the first fault with a reason that does not repeat what was typed. Values
 * bound for a message pass through echoed(), which keeps them short and on one line.
 */
#include "data/serversetting.h"

#include <QRegularExpression>
#include <QStringList>

namespace db {

namespace {
// Lower case, as parse() lowers a key before looking it up. The list also appears in the message
// about an unknown key, in this order.
const QStringList kPgKeys = {"host", "port", "dbname", "user", "service", "sslmode",
                             "connect_timeout", "application_name"};
}

std::optional<ServerSetting> ServerSetting::parse(const QString &textIn, QString *error)
{
    const QString text = textIn.trimmed();
    auto fail = [&](const QString &why) -> std::optional<ServerSetting> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.isEmpty())
        return fail(QStringLiteral("No server is named."));

    ServerSetting dbServer;
    if (text.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        dbServer.engine = Engine::SQLite;
        // Everything after the seven characters of the prefix is the folder, so it may contain
        // spaces.
        dbServer.folder = text.mid(7).trimmed();
        if (dbServer.folder.isEmpty())
            return fail(QStringLiteral("The sqlite: server names no folder."));
        return dbServer;
    }

    dbServer.engine = Engine::Postgres;
    if (text.startsWith(QLatin1String("pg:"), Qt::CaseInsensitive)) {
        // Values cannot contain white space, as it separates the pairs. A bare "pg:" has no parts
        // and is accepted, leaving just the default database name.
        const QStringList parts = text.mid(3).split(QRegularExpression(QStringLiteral("\\s+")),
                                                    Qt::SkipEmptyParts);
        int partNo = 0;
        for (const QString &part : parts) {
            ++partNo;
            // The first "=" divides the pair, so "service=a=b" has the value "a=b". Zero is
            // refused along with -1, as "=x" has no key.
            const int eq = part.indexOf(QLatin1Char('='));
            if (eq <= 0)  // its text is not repeated: it may be a secret typed by mistake
                return fail(QStringLiteral("Malformed server setting: part %1 has no \"=\" (a pg: setting is key=value pairs).").arg(partNo));
            const QString key = part.left(eq).toLower();
            if (key == QLatin1String("password"))
                return fail(QStringLiteral("A password does not belong in the server setting; "
                                           "use the PostgreSQL password file."));
            if (!kPgKeys.contains(key))  // not named either: a secret typed by mistake may stand before "="
                return fail(QStringLiteral("Part %1 of the pg: setting has an unknown key (the keys are %2).")
                                .arg(partNo)
                                .arg(kPgKeys.join(u' ')));
            // A key given twice keeps its last value: "host=a host=b" means b.
            dbServer.pgParams.insert(key, part.mid(eq + 1));
        }
    } else {
        static const QRegularExpression hostPort(QStringLiteral("^([A-Za-z0-9_.\\-]+)(?::(\\d+))?$"));
        const auto m = hostPort.match(text);
        // Its text is not repeated: it may hold a secret ("host=… pwd=…" without its "pg:").
        if (!m.hasMatch())
            return fail(QStringLiteral("Unrecognised server name: it is neither \"sqlite:FOLDER\", nor \"pg:key=value …\","
                                       " nor a host name with an optional \":port\"."));
        dbServer.pgParams.insert(QStringLiteral("host"), m.captured(1));
        if (!m.captured(2).isEmpty())
            dbServer.pgParams.insert(QStringLiteral("port"), m.captured(2));
    }
    // A service entry can name its own database, and a dbname given here would override it, so the
    // default is added only when neither is set.
    if (!dbServer.pgParams.contains(QStringLiteral("dbname")) && !dbServer.pgParams.contains(QStringLiteral("service")))
        dbServer.pgParams.insert(QStringLiteral("dbname"), QStringLiteral("tamsell"));
    return dbServer;
}

// The pairs come out in key order, not as typed: "pg:port=5433 host=db1 dbname=x" gives
// "pg:dbname=x host=db1 port=5433".
QString ServerSetting::toString() const
{
    if (engine == Engine::SQLite)
        return QStringLiteral("sqlite:") + folder;
    QStringList parts;
    for (auto it = pgParams.cbegin(); it != pgParams.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value();
    return QStringLiteral("pg:") + parts.join(QLatin1Char(' '));
}

QString echoed(const QString &text, int width)
{
    QString shown = text.left(width);
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control) c = u'?';
    // The length told is that of the whole text: 250 characters show as the first 200 and "… (250
    // characters)".
    if (text.size() > width) shown += QStringLiteral("\u2026 (%1 characters)").arg(text.size());
    return shown;
}

// A service hides host and port, since it is what the connection is looked up by. A missing key
// and an empty value read alike, so "host=" counts as the local server.
QString ServerSetting::describe() const
{
    if (engine == Engine::SQLite) return QStringLiteral("the data folder %1").arg(echoed(folder));
    const auto value = [this](const char *key) { return echoed(pgParams.value(QLatin1String(key))); };
    if (!value("service").isEmpty()) return QStringLiteral("the database service %1").arg(value("service"));
    QString where = value("host").isEmpty() ? QStringLiteral("the local database server") : QStringLiteral("the database server %1").arg(value("host"));
    if (!value("port").isEmpty()) where += QStringLiteral(" port %1").arg(value("port"));
    return where + QStringLiteral(" (database %1)").arg(value("dbname"));
}

}  // namespace db
