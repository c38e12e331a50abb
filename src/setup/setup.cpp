/*
 * Sets up an installation's databases and files and fills them with demo content. loadDemo creates
 * the fixed databases, then three months of their own, runs the seed scripts into them, sets the
 * logins' passwords and has statistics gathered last. Every script and file template comes from
 * the program's compiled-in resources, and the files and test images go to folders the caller
 * names. The functions keep no state between calls: the server setting is handed to each that
 * needs it, and failures travel as db::DbError.
 */
#include "setup/setup.h"

#include "setup/demobookings.h"

#include "data/answerwait.h"
#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace setup {

namespace {

// Reads the whole resource as UTF-8. An unreadable path throws, so a missing script or template
// stops the set-up instead of passing as an empty text.
QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Missing resource %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Runs a resource folder's scripts in order of file name, so a script can build on rows of those
// named before it. A folder without scripts runs nothing and raises no error.
void runSeeds(const db::ServerSetting &dbServer, const QString &group, const QString &database,
              const QMap<QString, QString> &vars = {})
{
    QDir dir(QStringLiteral(":/demo/seed/") + group);
    for (const QString &file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QString text = readResource(dir.filePath(file));
        // Plain text replacement, one key after the other. The closing @ is part of each key, so
        // @DAY0@ does not match inside @DAY0_MDY@.
        for (auto it = vars.cbegin(); it != vars.cend(); ++it)
            text.replace(it.key(), it.value());
        db::schema::runScript(dbServer, database, text);
    }
}

// Runs `fn` on a short-lived connection of the layer to `database`.
template <typename Fn>
void withConnection(const db::ServerSetting &dbServer, const QString &database, Fn fn)
{
    // Qt keeps connections by name and a second one of the same name replaces the first; a fresh
    // UUID keeps overlapping calls apart.
    const QString name = QStringLiteral("tamsell_setup_") + QUuid::createUuid().toString(QUuid::Id128);
    const db::AnswerWait setupWait(db::kLongAnswerWait);  // the databases' set-up, not a counter's statement
    try {
        // cn lives only inside the try block, so this copy is gone before db::close on both ways
        // out; Qt wants no copy of a connection left when it is removed. For the same reason fn
        // should not keep its copy.
        QSqlDatabase cn = db::open(name, dbServer, database);
        fn(cn);
    } catch (...) {
        db::close(name);
        throw;
    }
    db::close(name);
}

// Dates of a month's seed rows: its first day, its working day (today in the current
// month, else its last day) and the two days before that, never before the first day.
QMap<QString, QString> monthSeedValues(const QDate &month, const QDate &today)
{
    const QDate first(month.year(), month.month(), 1);
    // The last day is found as the day before the next month's first, which needs no month
    // lengths: for February 2024, 1 March less one day gives the 29th.
    const QDate day0 = (month.year() == today.year() && month.month() == today.month())
        ? today : first.addMonths(1).addDays(-1);
    // Days going back stop at the first of the month, so near its start they coincide: with today
    // 2 June, DAY0 is 2 June and both DAY1 and DAY2 are 1 June. Seed scripts must bear equal
    // dates.
    const auto text = [&](int back) { return std::max(first, day0.addDays(-back)).toString(Qt::ISODate); };
    return {{QStringLiteral("@MONTH_START@"), first.toString(Qt::ISODate)},
            {QStringLiteral("@DAY0@"), text(0)},
            {QStringLiteral("@DAY1@"), text(1)},
            {QStringLiteral("@DAY2@"), text(2)},
            {QStringLiteral("@DAY0_MDY@"), day0.toString(QStringLiteral("MM/dd/yyyy"))}};
}

}  // namespace

// The databases that exist once, whatever the month. loadDemo needs them in place before its seeds
// and passwords.
void createFixedDatabases(const db::ServerSetting &dbServer)
{
    db::schema::createOrUpgrade(dbServer, db::kConfigDb);
    db::schema::createOrUpgrade(dbServer, db::kMobAppsDb);
    db::schema::createOrUpgrade(dbServer, db::kInventoryDb);
}

void createMonthDatabase(const db::ServerSetting &dbServer, const QString &monthDb)
{
    // Checked before anything is created, so a wrong name leaves no stray database on the server.
    if (!db::isMonthDatabaseName(monthDb))
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("Not a monthly database name: %1").arg(monthDb));
    db::schema::createOrUpgrade(dbServer, monthDb);
}

// Answers with an empty text when the place is free, else with a message ready to show. It only
// looks and changes nothing; one settings entry or the configuration database is enough to refuse.
QString installationIn(const QString &dir, const db::ServerSetting &dbServer)
{
    QStringList held;
    for (const char *settings : {"settings-branch", "settings-headoffice"})
        if (QFileInfo::exists(QDir(dir).filePath(QLatin1String(settings)))) held << QDir(dir).filePath(QLatin1String(settings));
    // Looked for even when the folder already holds settings, so the message names everything
    // found at once.
    if (db::databaseExists(dbServer, db::kConfigDb))
        held << QStringLiteral("the configuration database %1 on %2").arg(db::kConfigDb, dbServer.describe());
    if (held.isEmpty()) return {};
    return QStringLiteral("The folder %1 already holds an installation (%2). The demo is made only where there is none:"
                          " nothing was changed.")
        .arg(db::echoed(dir), held.join(QStringLiteral(", ")));
}

// The one list of the demo's logins. loadDemo passes each to setPassword, so every name here needs
// its LoginMaster row by then and every password must satisfy passwordFault.
QList<DemoUser> demoUsers()
{
    return {{QStringLiteral("ADMIN"), QStringLiteral("admin123"), QStringLiteral("every right")},
            {QStringLiteral("CLERK"), QStringLiteral("clerk123"), QStringLiteral("counter booking and daily reports")},
            {QStringLiteral("MANAGER"), QStringLiteral("manager123"), QStringLiteral("branch administrator")}};
}

void loadDemo(const db::ServerSetting &dbServer, const QDate &today, bool bookings)
{
    // Over an installation the demo's rows would meet its rows: refused before anything is
    // written.
    if (db::databaseExists(dbServer, db::kConfigDb))
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("%1 already holds an installation (its configuration database %2). The demo is loaded"
                                         " only where there is none: nothing was changed.")
                              .arg(dbServer.describe(), db::kConfigDb));
    // Must follow the check above: this call makes the very database the check looks for.
    createFixedDatabases(dbServer);
    runSeeds(dbServer, QStringLiteral("config"), db::kConfigDb, monthSeedValues(today, today));
    runSeeds(dbServer, QStringLiteral("inventory"), db::kInventoryDb);
    for (int back = 2; back >= 0; --back) {
        // addMonths shortens the day where the month is shorter, so no month is skipped: from 31
        // May it gives 31 March, 30 April and 31 May.
        const QDate month = today.addMonths(-back);
        const QString name = db::monthDatabaseName(month);
        createMonthDatabase(dbServer, name);
        runSeeds(dbServer, QStringLiteral("month"), name, monthSeedValues(month, today));
        if (bookings) {
            // The full demo's own rows (a day of outgoing manifests of every kind for the
            // manifest reports), which the tests' demo leaves out as it does the bookings.
            runSeeds(dbServer, QStringLiteral("month_full"), name, monthSeedValues(month, today));
            // today as the last day keeps the current month free of later bookings; for the two
            // earlier months it lies past their end and limits nothing. With the default
            // numbering, 300 rows over a 30-day month come to 10 a day.
            withConnection(dbServer, name, [&](QSqlDatabase cn) { generateDemoBookings(cn, month, 300, today); });
        }
    }
    // Today's app and branch bookings waiting in the work queues.
    if (bookings) runSeeds(dbServer, QStringLiteral("mobapps_full"), db::kMobAppsDb, monthSeedValues(today, today));
    // After the config seeds, because setPassword only updates rows and throws for a user it does
    // not find.
    for (const DemoUser &u : demoUsers())
        setPassword(dbServer, u.name, u.password);
    // Statistics for the planner, so look-ups on the loaded masters use their indexes.
    for (const QString &name : {db::kConfigDb, db::kMobAppsDb, db::kInventoryDb})
        db::schema::analyze(dbServer, name);
    // The names are worked out from the same today as in the loop above, so these are the months
    // just filled. Statistics come after the last rows, as they describe a table as it stands when
    // they are gathered.
    for (int back = 2; back >= 0; --back)
        db::schema::analyze(dbServer, db::monthDatabaseName(today.addMonths(-back)));
}

// Returns an empty text for an acceptable password, else the sentence to show.
QString passwordFault(const QString &password)
{
    // Outer blanks do not count, inner ones do: "  ab c  " is measured as 4 characters.
    // setPassword trims the same way, so what is measured is what gets hashed.
    const QString typed = password.trimmed();
    if (typed.isEmpty()) return QStringLiteral("The password is empty (blanks alone are not a password).");
    if (typed.size() > kPasswordLength)
        return QStringLiteral("The password has %1 characters; the login takes at most %2.").arg(typed.size()).arg(kPasswordLength);
    return {};
}

void setPassword(const db::ServerSetting &dbServer, const QString &user, const QString &password)
{
    // Refused before a connection is opened, so a bad password never reaches the database.
    if (const QString fault = passwordFault(password); !fault.isEmpty()) throw db::DbError(db::ErrorKind::Other, fault);
    withConnection(dbServer, db::kConfigDb, [&](QSqlDatabase cn) {
        // Only the hash is sent, bound as a value like the name.
        const int n = db::execCount(cn, QStringLiteral("UPDATE LoginMaster SET Password = ? WHERE UserName = ?"),
                                    {db::hashPassword(password.trimmed()), user.trimmed()});
        // The update adds no row, so an unknown name counts 0 and throws; withConnection closes
        // the connection and passes the error on.
        if (n != 1)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("No user %1.").arg(user));
    });
}

namespace {
// The demo's files of that pattern from a resource folder into `folder`, each replacing
// the one there, writable by its owner only.
void copyDemoFiles(const QString &resources, const QString &pattern, const QString &folder)
{
    const QDir from(resources);
    for (const QString &name : from.entryList({pattern}, QDir::Files)) {
        const QString target = QDir(folder).filePath(name);
        // QFile::copy does not overwrite. The result of the removal is not needed: there may be no
        // old file, and one that could not be removed makes the copy below fail.
        QFile::remove(target);
        if (!QFile::copy(from.filePath(name), target))
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Cannot write %1").arg(target));
        // A file copied out of Qt's resources arrives read-only; without this its owner could not
        // edit it.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}
}  // namespace

void writeDemoSettings(const QString &dir, const db::ServerSetting &dbServer, const QString &printFolder,
                       const QString &reportFolder, bool headOffice)
{
    // Opening or copying a file does not create its folder. mkpath makes missing parents too and
    // accepts a folder that already exists.
    QDir().mkpath(dir);
    QDir().mkpath(printFolder);
    QDir().mkpath(reportFolder);
    // The installation's RTF templates go to its report folder.
    copyDemoFiles(QStringLiteral(":/demo/reports"), QStringLiteral("*.rtf"), reportFolder);
    for (const char *name : {"QMSERVER.ini", "ZVN_RWK_CONFIG.ini"}) {
        QString text = readResource(QStringLiteral(":/demo/settings/branch/") + QLatin1String(name));
        text.replace(QLatin1String("@SERVER@"), dbServer.toString());
        text.replace(QLatin1String("@PRINTS@"), printFolder);
        text.replace(QLatin1String("@REPORTS@"), reportFolder);
        // The fake scale of ./run.sh links its terminal there.
        text.replace(QLatin1String("@SCALE@"), QDir::cleanPath(QDir(printFolder).absoluteFilePath(QStringLiteral("../scale-port"))));
        // Taken relative to printFolder, which therefore has to lie directly in the installation's
        // folder: /demo/prints gives /demo/images. cleanPath resolves the ".." in the text alone,
        // whether or not the folder exists.
        text.replace(QLatin1String("@IMAGES@"), QDir::cleanPath(QDir(printFolder).absoluteFilePath(QStringLiteral("../images"))));
        // The upload file of the manifest conversion goes to the installation's own folder.
        text.replace(QLatin1String("@PROGRAM@"), QDir::cleanPath(QDir(printFolder).absoluteFilePath(QStringLiteral(".."))));
        text.replace(QLatin1String("@HEADOFFICE@"), headOffice ? QStringLiteral("1") : QStringLiteral("0"));
        QFile out(QDir(dir).filePath(QLatin1String(name)));
        // Truncate keeps the tail of a longer earlier file from staying behind the new text.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Cannot write %1").arg(out.fileName()));
    }
}

// Replaces sheets of the same name and leaves other files in the folder alone.
void writeDemoSheets(const QString &folder)
{
    QDir().mkpath(folder);
    copyDemoFiles(QStringLiteral(":/demo/sheets"), QStringLiteral("*.xls"), folder);
}

// Draws one PNG per reference, named after it. Nothing is random, so each run draws the same
// pictures.
void writeDemoImages(const QString &folder)
{
    QDir().mkpath(folder);
    const QStringList names{QStringLiteral("APP2610001"), QStringLiteral("APP2610002"), QStringLiteral("APP2610003"),
                            QStringLiteral("APP2610005"), QStringLiteral("77100001"), QStringLiteral("77100002")};
    for (const QString &name : names) {
        // A form scanned on its side: a frame, the heading band, ruled lines and the
        // reference as a row of bars.
        QImage form(760, 520, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        form.fill(Qt::white);
        QPainter p(&form);
        p.setPen(QPen(Qt::darkBlue, 3));
        p.drawRect(10, 10, 740, 500);
        p.fillRect(10, 10, 740, 60, QColor(200, 220, 255));
        p.setPen(QPen(Qt::gray, 1));
        // Ten lines, at y = 110, 150 and so on to 470, inside the frame that ends at 510.
        for (int y = 110; y < 480; y += 40) p.drawLine(40, y, 720, y);
        int x = 60;
        for (const QChar c : name) {
            // Bars are 2 to 8 pixels wide by character code: "A" is 65, 65 % 7 = 2, so 4 wide, and
            // with the gap of 4 the next bar starts at 68. The row is decoration that differs by
            // name, not a readable barcode.
            const int width = 2 + c.unicode() % 7;
            p.fillRect(x, 20, width, 40, Qt::black);
            x += width + 4;
        }
        p.setPen(QPen(Qt::darkRed, 2));
        p.drawEllipse(600, 380, 110, 90);
        // Painting is ended before the image is read for saving.
        p.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file extension to tell it by.
        form.save(&buffer, "PNG");
        // The last app booking's download broke off half way.
        if (name == QLatin1String("APP2610005")) png.truncate(png.size() / 2);
        QFile out(QDir(folder).filePath(name + QStringLiteral(".png")));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(png) < 0)
            throw db::DbError(db::ErrorKind::Other, QStringLiteral("Cannot write %1").arg(out.fileName()));
    }
}

}  // namespace setup
