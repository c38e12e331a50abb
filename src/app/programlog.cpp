/*
 * Copies messages sent through Qt's logging to a file of limited size and still hands them to the
 * handler that was installed before. openProgramLog installs writeLine as the process's message
 * handler and opens the file. While the file is open, writeLine stamps, writes and flushes each
 * message, and startAnew rolls the file over at its limit. All state sits in one ProgramLog, whose
 * mutex guards the file and its limit because messages can come from several threads.
 */
#include "app/programlog.h"

#include "data/programclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace app {

namespace {

struct ProgramLog {
    std::mutex lock;
    QFile file;
    qint64 maxSize = kProgramLogSize;
    QtMessageHandler next = nullptr;  // standard error (or a test's handler)
};

ProgramLog &programLog()
{
    static ProgramLog log;
    return log;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "error";
    case QtFatalMsg: return "fatal";
    }
    return "";
}

// The file becomes the one before (the older one dropped) and a new one starts.
void startAnew(ProgramLog &log)
{
    const QString path = log.file.fileName();
    log.file.close();
    // QFile::rename refuses to overwrite an existing file, so the older copy has to be gone first.
    QFile::remove(path + QStringLiteral(".1"));
    QFile::rename(path, path + QStringLiteral(".1"));
    log.file.setFileName(path);
    (void)log.file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void writeLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    ProgramLog &log = programLog();
    {
        const std::lock_guard<std::mutex> held(log.lock);
        if (log.file.isOpen()) {
            QByteArray line = appclock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
            line += ' ';
            line += levelName(type);
            line += ' ';
            if (context.category && std::strcmp(context.category, "default") != 0) {
                line += context.category;
                line += ": ";
            }
            // A message of several lines stays one entry: its later lines indented.
            line += message.toUtf8().replace('\n', "\n    ");
            line += '\n';
            log.file.write(line);
            log.file.flush();
            // Checked after the write, so the file can pass the limit by part of one entry, but no
            // entry is split between two files.
            if (log.file.size() >= log.maxSize) startAnew(log);
        }
    }
    // Called after the lock is released, so a handler that itself logs does not wait on a mutex
    // its own thread holds.
    if (log.next) log.next(type, context, message);
}

}  // namespace

QString defaultProgramLogPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("tamsell/tamsell.log"));
}

bool openProgramLog(const QString &path, qint64 maxSize)
{
    ProgramLog &log = programLog();
    {
        const std::lock_guard<std::mutex> held(log.lock);
        // Installed once only: at a second call the handler in place would be writeLine itself,
        // and keeping it as next would make it call itself without end.
        if (!log.next) log.next = qInstallMessageHandler(writeLine);
        log.file.close();
        log.maxSize = maxSize;
        log.file.setFileName(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (log.file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (log.file.size() >= log.maxSize) startAnew(log);
            if (log.file.isOpen()) return true;
        }
    }
    std::fprintf(stderr, "The program's log %s cannot be written: it goes to standard error only.\n", qPrintable(path));
    return false;
}

void closeProgramLog()
{
    ProgramLog &log = programLog();
    const std::lock_guard<std::mutex> held(log.lock);
    log.file.close();
}

QString programLogPath()
{
    ProgramLog &log = programLog();
    const std::lock_guard<std::mutex> held(log.lock);
    return log.file.isOpen() ? log.file.fileName() : QString();
}

QString logSafe(const QString &typed, int width)
{
    // Cut first; the replacements below are one for one, so the length stays within width.
    QString out = typed.left(width);
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = u'?';
    return out;
}

}  // namespace app
