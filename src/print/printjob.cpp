#include "print/printjob.h"

#include "common/message.h"
#include "common/paperforms.h"
#include "print/core/cupsqueue.h"
#include "session/session.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>
#include <QUuid>
#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace print {

namespace {

JobCapture *g_capture = nullptr;

// The printer message of the job being opened (set for the length of openJob).
QString g_failureText;
QString g_failureTitle;
ui::Icon g_failureIcon = ui::Icon::Critical;

void printerError()
{
    ui::showMessage(g_failureText.isEmpty() ? kPrinterErrorText : g_failureText,
                    g_failureTitle.isEmpty() ? kPrinterErrorTitle : g_failureTitle, g_failureIcon);
}

struct FailureWording {
    explicit FailureWording(const JobRequest &r)
    {
        g_failureText = r.failureText;
        g_failureTitle = r.failureTitle;
        g_failureIcon = r.failureIcon;
    }
    ~FailureWording()
    {
        g_failureText.clear();
        g_failureTitle.clear();
        g_failureIcon = ui::Icon::Critical;
    }
};

QPageLayout::Orientation qtOrientation(int o)
{
    return o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize formSize(const QString &paperForm)
{
    if (!paperForm.isEmpty())
        if (auto s = common::paperFormPageSize(paperForm)) return *s;
    return QPageSize(QPageSize::A4);
}

// A request's page on a PDF file: its form, else its own paper, else A4.
QPageSize formSize(const JobRequest &req)
{
    if (req.paperForm.isEmpty() && req.ownPaper.isValid() && !req.ownPaper.isEmpty())
        return QPageSize(req.ownPaper, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return formSize(req.paperForm);
}

// Hands a finished file to its printer queue; false when the queue refuses it.
using Submit = std::function<bool(const QString &file)>;

// What is wrong with a PDF file the writer has closed (empty: nothing). The writer does not
// report a write that failed (a full disk): a whole file starts with its header and ends
// with its trailer, whose cross-reference offset points at the table.
QString pdfDamage(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("it cannot be read back");
    const qint64 size = f.size();
    if (size == 0) return QStringLiteral("it is empty");
    if (f.read(5) != "%PDF-") return QStringLiteral("it has no PDF header");
    const qint64 tailFrom = std::max<qint64>(0, size - 1024);
    f.seek(tailFrom);
    const QByteArray tail = f.readAll();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.trimmed().endsWith("%%EOF")) return QStringLiteral("it ends before its trailer (%1 bytes)").arg(size);
    bool ok = false;
    const qint64 table = tail.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || table <= 0 || table >= size || !f.seek(table) || f.read(4) != "xref")
        return QStringLiteral("its cross-reference table is not where its trailer says (%1 bytes)").arg(size);
    return {};
}

// A job's file kept from other prints while it is drawn: an exclusive lock on it that
// ends with the process, however it ends.
class PartLock {
public:
    explicit PartLock(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) release();
    }
    ~PartLock() { release(); }
    PartLock(const PartLock &) = delete;
    PartLock &operator=(const PartLock &) = delete;
    void release()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Files of killed prints (a ".part" file never renamed; a queue's file never sent) in the
// folder of a print that begins: those no live print holds and not touched for a minute.
void removeStaleParts(const QString &folder, const QStringList &patterns)
{
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo &f : QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden)) {
        if (f.lastModified() > old) continue;
        const int fd = ::open(QFile::encodeName(f.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            qInfo("Print left by a stopped job removed: %s", qPrintable(f.filePath()));
            QFile::remove(f.filePath());
        }
        ::close(fd);
    }
}

// Paints on a PDF file, kept in a folder or handed to a printer queue when the job ends.
class DeviceTarget : public PrintTarget {
public:
    DeviceTarget(std::unique_ptr<QPagedPaintDevice> device, double dpi, QSizeF page,
                 QString doc, QString partFile, QString finalFile, Submit submit = {})
        : PrintTarget(page, std::move(doc)), m_device(std::move(device)), m_dpi(dpi),
          m_partFile(std::move(partFile)), m_finalFile(std::move(finalFile)), m_submit(std::move(submit)),
          m_failureText(g_failureText), m_failureTitle(g_failureTitle), m_failureIcon(g_failureIcon)
    {
    }
    ~DeviceTarget() override
    {
        if (!m_done) cancel();
    }
    bool begin()
    {
        if (!m_painter.begin(m_device.get())) return false;
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return true;
    }
    void draw(const PrintItem &item) override
    {
        if (!m_done) paintItem(m_painter, m_dpi, item);
    }
    void newPage() override
    {
        if (m_done) return;
        m_device->newPage();
        ++m_pageIndex;
    }
    bool finish() override
    {
        if (m_done) return false;
        m_done = true;
        const bool ok = m_painter.end();
        m_device.reset();  // a PDF file is complete when its writer goes
        // The job's own printer message (openJob has returned by now).
        const FailureWording wording({.failureText = m_failureText, .failureTitle = m_failureTitle, .failureIcon = m_failureIcon});
        if (!m_partFile.isEmpty()) {
            // Only a whole file takes its name or goes to a queue.
            const QString damage = ok ? pdfDamage(m_partFile) : QStringLiteral("the writer failed");
            if (!damage.isEmpty()) qWarning("Print %s not written whole: %s", qPrintable(m_finalFile), qPrintable(damage));
            if (!damage.isEmpty() || !QFile::rename(m_partFile, m_finalFile)) {
                QFile::remove(m_partFile);
                m_lock.reset();
                printerError();
                return false;
            }
            if (m_submit) {
                const bool sent = m_submit(m_finalFile);
                QFile::remove(m_finalFile);
                m_lock.reset();
                if (!sent) {
                    printerError();
                    return false;
                }
            }
            m_lock.reset();
        }
        if (!ok) printerError();
        return ok;
    }
    void cancel() override
    {
        if (m_done) return;
        m_done = true;
        if (m_painter.isActive()) m_painter.end();
        m_device.reset();
        if (!m_partFile.isEmpty()) QFile::remove(m_partFile);
        m_lock.reset();
    }
    void holdPart(std::unique_ptr<PartLock> lock) { m_lock = std::move(lock); }
    QString fileName() const { return m_finalFile; }

private:
    std::unique_ptr<QPagedPaintDevice> m_device;
    double m_dpi;
    QString m_partFile, m_finalFile;
    Submit m_submit;
    QString m_failureText, m_failureTitle;
    ui::Icon m_failureIcon;
    QPainter m_painter;
    std::unique_ptr<PartLock> m_lock;  // released after the file is renamed, sent or removed
    bool m_done = false;
};

// Records the job into the active capture when it ends.
class CapturedTarget : public RecordingTarget {
public:
    CapturedTarget(QSizeF page, JobRequest req) : RecordingTarget(page, req.documentName), m_req(std::move(req)) {}
    bool finish() override
    {
        if (!g_capture || !g_capture->failFinish) return RecordingTarget::finish();
        // A printer that drops the job at its end: told as a device job tells it.
        RecordingTarget::cancel();
        const FailureWording wording(m_req);
        printerError();
        return false;
    }
    ~CapturedTarget() override
    {
        if (!m_finished && !m_cancelled) m_cancelled = true;
        if (g_capture)
            g_capture->jobs.append({m_req, m_pages, m_pageSize, m_finished, m_cancelled});
    }

private:
    JobRequest m_req;
};

// A job drawn into a PDF file (through a ".part" file renamed at the end).
std::unique_ptr<PrintTarget> pdfJob(const QString &finalFile, const QPageLayout &layout, const JobRequest &req,
                                    Submit submit = {})
{
    const QString partFile = finalFile + QStringLiteral(".part");
    auto lock = std::make_unique<PartLock>(partFile);  // made and held before the writer opens it
    auto writer = std::make_unique<QPdfWriter>(partFile);
    writer->setResolution(1200);
    writer->setTitle(req.documentName);
    writer->setCreator(ui::kProgramTitle);
    writer->setPageLayout(layout);
    const QSizeF page = layout.paintRect(QPageLayout::Inch).size();
    auto t = std::make_unique<DeviceTarget>(std::move(writer), 1200, page, req.documentName, partFile,
                                            finalFile, std::move(submit));
    t->holdPart(std::move(lock));
    if (!t->begin()) {
        t->cancel();
        printerError();
        return nullptr;
    }
    return t;
}

std::unique_ptr<PrintTarget> openPdf(const QString &folder, const JobRequest &req)
{
    if (folder.trimmed().isEmpty() || !QDir().mkpath(folder)) {
        printerError();
        return nullptr;
    }
    removeStaleParts(folder, {QStringLiteral("*.pdf.part")});
    QPageLayout layout(formSize(req), qtOrientation(req.orientation), QMarginsF());
    const QSizeF page = standInPageSize(req);
    if (page != requestPageSize(req)) layout = QPageLayout(QPageSize(page, QPageSize::Inch), QPageLayout::Portrait, QMarginsF());
    return pdfJob(pdfFileName(folder, req.documentName, QDateTime::currentDateTime()), layout, req);
}

// A queue job is drawn on the queue's paper (or the form's) into a private PDF file that
// the queue gets when the job ends, so that a queue refusing it is known and reported.
// A queue that is stopped or refuses new jobs is reported before anything is drawn.
std::unique_ptr<PrintTarget> openQueue(const QString &queue, const JobRequest &req)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull() || !cups::queueState(queue).ready()) {
        printerError();
        return nullptr;
    }
    // A named paper form is the whole page, as on a PDF file; else the queue's own paper.
    QPageLayout layout(formSize(req.paperForm), qtOrientation(req.orientation), QMarginsF());
    if (req.paperForm.isEmpty()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setPageOrientation(qtOrientation(req.orientation));
        layout = printer.pageLayout();
    }
    const cups::JobOptions options{.title = req.documentName, .copies = req.copies, .colorMode = req.colorMode,
                                   .duplex = req.duplex, .quality = req.quality};
    removeStaleParts(QDir::tempPath(), {QStringLiteral("tamsell-job-*.pdf.part"), QStringLiteral("tamsell-job-*.pdf")});
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("tamsell-job-")
                                                         + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".pdf"));
    return pdfJob(file, layout, req, [queue, options](const QString &f) {
        QString error;
        if (cups::submitPdf(queue, f, options, &error) != 0) return true;
        qWarning("Printer queue %s refused the job: %s", qPrintable(queue), qPrintable(error));
        return false;
    });
}

}  // namespace

bool printLines(const LineDocument &doc, const JobRequest &request, const LinePaintOptions &options)
{
    if (doc.isEmpty()) return true;
    // A layout longer than its form: the form's stand-ins grow to hold its last line (a
    // document that feeds on to the next sheet breaks there instead).
    JobRequest req = request;
    if (!doc.feedsOnToNextSheet()) req.layoutExtent.setHeight(std::max(req.layoutExtent.height(), paintedHeight(doc, options)));
    // A line of cell fonts wider than its form (the TVS note's right-hand column on ZVN7):
    // the stand-ins grow to hold its last character, as they do for its last line.
    req.layoutExtent.setWidth(std::max(req.layoutExtent.width(), paintedWidth(doc, options)));
    auto job = openJob(req);
    if (!job) return false;
    try {
        paintLineDocument(doc, *job, options);
    } catch (...) {
        job->finish();  // what was drawn before the failure goes to the printer
        throw;
    }
    return job->finish();
}

QString &currentPrinter()
{
    static QString current;
    return current;
}

bool selectPrinterIfInstalled(const QString &printerName)
{
    if (resolvePrinter(printerName).kind == ResolvedPrinter::None) return false;
    currentPrinter() = printerName;
    return true;
}

QString printerFor(const QString &deviceName)
{
    selectPrinterIfInstalled(deviceName);
    return currentPrinter();
}

namespace {

// The print system's queues, asked at most every few seconds: a run of a thousand pages
// would otherwise ask it once a page.
struct Queues {
    QString defaultName;
    QList<std::pair<QString, QString>> all;  // name, description
};
const Queues &printQueues()
{
    thread_local Queues q;
    thread_local QElapsedTimer age;
    if (!age.isValid() || age.elapsed() > 5000) {
        q = {};
        const QPrinterInfo def = QPrinterInfo::defaultPrinter();
        if (!def.isNull()) q.defaultName = def.printerName();
        for (const QPrinterInfo &p : QPrinterInfo::availablePrinters()) q.all.append({p.printerName(), p.description()});
        age.start();
    }
    return q;
}

}  // namespace

ResolvedPrinter resolvePrinter(const QString &printerName)
{
    const QString name = printerName.trimmed();
    auto direct = [](const QString &n) -> ResolvedPrinter {
        if (n.startsWith(QStringLiteral("pdf:"), Qt::CaseInsensitive))
            return {ResolvedPrinter::PdfFolder, n.mid(4).trimmed()};
        const Queues &queues = printQueues();
        if (n.isEmpty()) {
            if (!queues.defaultName.isEmpty()) return {ResolvedPrinter::Queue, queues.defaultName};
            return {};
        }
        for (const auto &[queue, description] : queues.all)
            if (queue == n) return {ResolvedPrinter::Queue, queue};
        for (const auto &[queue, description] : queues.all)
            if (description.compare(n, Qt::CaseInsensitive) == 0 || queue.compare(n, Qt::CaseInsensitive) == 0)
                return {ResolvedPrinter::Queue, queue};
        return {};
    };
    const QMap<QString, QString> &aliases = session().installation.printers;
    // The empty name (the current printer before any print chose one) is the default
    // printer: the installation's own, "DEFAULT=queue, description or pdf:FOLDER" of
    // [PRINTERS] (the demo's PDF printer), when its settings name one, else the system's.
    if (name.isEmpty()) return direct(aliases.value(QStringLiteral("default")).trimmed());
    ResolvedPrinter r = direct(name);
    if (r.kind != ResolvedPrinter::None) return r;
    const QString alias = aliases.value(name.toLower());
    if (alias.isEmpty()) return {};
    return direct(alias);  // one step only: an alias never names another alias
}

QString pdfFileName(const QString &folder, const QString &documentName, const QDateTime &when)
{
    // Only letters, digits, '-', '_' and '.' from the document's name: it can
    // never leave the folder or form a hidden file.
    QString base;
    for (const QChar c : documentName.trimmed()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') base += c;
        else if (c.isSpace()) base += u'_';
    }
    while (base.startsWith(u'.')) base.remove(0, 1);
    base = base.left(60);
    if (base.isEmpty()) base = QStringLiteral("Document");
    const QString stem = QDir(folder).filePath(base + u'_' + when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString file = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(file) || QFileInfo::exists(file + QStringLiteral(".part")); ++n)
        file = stem + QStringLiteral("-%1.pdf").arg(n);
    return file;
}

QSizeF formPageSize(const QString &paperForm, int orientation)
{
    const QSizeF s = formSize(paperForm).size(QPageSize::Inch);
    return orientation == 2 ? s.transposed() : s;
}

QSizeF requestPageSize(const JobRequest &request)
{
    const QSizeF s = formSize(request).size(QPageSize::Inch);
    return request.orientation == 2 ? s.transposed() : s;
}

QSizeF standInPageSize(const JobRequest &request)
{
    return requestPageSize(request).expandedTo(request.layoutExtent);
}

std::unique_ptr<PrintTarget> openJob(const JobRequest &request)
{
    const FailureWording wording(request);
    JobRequest req = request;
    if (req.documentName.trimmed().isEmpty()) req.documentName = QStringLiteral("Document");
    req.copies = qBound(1, req.copies, 999);
    if (jobsCaptured(req.preview))
        return std::make_unique<CapturedTarget>(standInPageSize(req), req);
    const ResolvedPrinter r = resolvePrinter(req.printerName);
    switch (r.kind) {
    case ResolvedPrinter::PdfFolder: return openPdf(r.target, req);
    case ResolvedPrinter::Queue: return openQueue(r.target, req);
    case ResolvedPrinter::None: break;
    }
    printerError();
    return nullptr;
}

QString JobCapture::Job::toText() const
{
    QString out;
    for (int i = 0; i < pages.size(); ++i) {
        out += QStringLiteral("--- page %1\n").arg(i + 1);
        for (const PrintItem &item : pages.at(i).items) out += describeItem(item) + QLatin1Char('\n');
    }
    return out;
}

bool jobsCaptured(bool preview)
{
    return g_capture && (!preview || g_capture->capturePreviews);
}

JobCapture::JobCapture()
{
    g_capture = this;
}

JobCapture::~JobCapture()
{
    if (g_capture == this) g_capture = nullptr;
}

}  // namespace print
