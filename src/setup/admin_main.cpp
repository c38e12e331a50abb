// tamsell-admin: creates databases, loads the demo installation and sets passwords.
#include "data/answerwait.h"
#include "data/database.h"
#include "setup/setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Returns the exit code along with the text, so callers can write "return usage()". Code 2 stands
// for a wrong call or refused input, 1 for work that could not be done.
int usage()
{
    QTextStream(stderr) << "Usage: tamsell-admin --server SERVER COMMAND\n"
                           "  init                       create the configuration, app and inventory databases\n"
                           "  init-month NAME            create a monthly database (e.g. RWKDEC26)\n"
                           "  demo DIR                   demo installation in DIR: data (when SERVER is not given:\n"
                           "                             sqlite:DIR/data), settings-branch, settings-headoffice, prints\n"
                           "  set-password USER          read the new password from standard input\n"
                           "SERVER: sqlite:FOLDER | pg:host=H port=P dbname=D user=U\n";
    return 2;
}

// Takes one line, without its line end. At a terminal the typed text is hidden and a prompt is
// shown; from a pipe or a file neither happens, so scripts can feed the password in.
QString readSecret()
{
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        tcgetattr(STDIN_FILENO, &old);
        // Only the echo flag changes in a copy; the untouched settings in old are what is put back
        // after reading, or the shell would stay without echo.
        termios quiet = old;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        QTextStream(stderr) << "New password: " << Qt::flush;
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        // The Enter key was not echoed either, so the line is ended here.
        QTextStream(stderr) << "\n";
    }
    return line;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const db::AnswerWait adminWait(db::kLongAnswerWait);  // an index of a month's rows takes its time
    QStringList args = app.arguments().mid(1);
    QString serverText;
    // The option may stand anywhere. It is taken out together with its value, so "demo --server X
    // DIR" leaves "demo DIR" and the commands below can count their own arguments.
    const int s = args.indexOf(QStringLiteral("--server"));
    if (s >= 0 && s + 1 < args.size()) {
        serverText = args.at(s + 1);
        args.remove(s, 2);
    }
    if (args.isEmpty()) return usage();
    const QString cmd = args.takeFirst();
    // A DbError from any command ends in the one handler below, with its message and exit code 1.
    try {
        // Handled before the common server parsing because this command alone has a default
        // server, which depends on its folder.
        if (cmd == QLatin1String("demo")) {
            if (args.size() != 1) return usage();
            // Made absolute because the path goes into the default server text and the settings,
            // which must not depend on the current folder.
            const QString dir = QDir(args.at(0)).absolutePath();
            if (serverText.isEmpty()) serverText = QStringLiteral("sqlite:") + dir + QStringLiteral("/data");
            QString err;
            const auto dbServer = db::ServerSetting::parse(serverText, &err);
            if (!dbServer) { QTextStream(stderr) << err << "\n"; return 2; }
            // A demo is made afresh only: over an installation its rows would meet the
            // installation's (and a half-made one would be left behind).
            if (const QString held = setup::installationIn(dir, *dbServer); !held.isEmpty()) {
                QTextStream(stderr) << "tamsell-admin: " << held << "\n";
                return 1;
            }
            setup::loadDemo(*dbServer, QDate::currentDate(), true);
            // The two settings folders share one server, one prints folder and one reports folder;
            // they differ in their own path and the last argument.
            setup::writeDemoSettings(dir + QStringLiteral("/settings-branch"), *dbServer, dir + QStringLiteral("/prints"),
                                     dir + QStringLiteral("/reports"), false);
            setup::writeDemoSettings(dir + QStringLiteral("/settings-headoffice"), *dbServer,
                                     dir + QStringLiteral("/prints"), dir + QStringLiteral("/reports"), true);
            setup::writeDemoImages(dir + QStringLiteral("/images"));
            setup::writeDemoSheets(dir + QStringLiteral("/sheets"));
            QTextStream(stdout) << "Demo installation ready in " << dir << "\n"
                                << "Workbooks for the spreadsheet bookings: " << dir << "/sheets\n";
            return 0;
        }
        QString err;
        // There is no default server for these commands: an empty text goes to the parser as it
        // is.
        const auto dbServer = db::ServerSetting::parse(serverText, &err);
        if (!dbServer) { QTextStream(stderr) << err << "\n"; return 2; }
        // Each command checks its exact number of arguments, so "init extra" falls through to the
        // usage text instead of running.
        if (cmd == QLatin1String("init") && args.isEmpty()) {
            setup::createFixedDatabases(*dbServer);
        } else if (cmd == QLatin1String("init-month") && args.size() == 1) {
            setup::createMonthDatabase(*dbServer, args.at(0));
        } else if (cmd == QLatin1String("set-password") && args.size() == 1) {
            // Asked for only after the server text has parsed, so a mistyped server is reported
            // before the operator types a password.
            const QString pw = readSecret();
            // The login trims what is typed and takes 20 characters: a password it could
            // never match is refused here, not stored.
            if (const QString fault = setup::passwordFault(pw); !fault.isEmpty()) {
                QTextStream(stderr) << "tamsell-admin: password refused: " << fault << "\n";
                return 2;
            }
            setup::setPassword(*dbServer, args.at(0), pw);
        } else {
            return usage();
        }
    } catch (const db::DbError &e) {
        QTextStream(stderr) << "tamsell-admin: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
