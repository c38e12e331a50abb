/*
 * Records the drawn pages and saves each one as a PNG in a temporary folder when it is complete.
 * newPage and finish write the page just ended; printing replays the recorded items, not the
 * images, into a job opened from the stored request.
 */
#include "print/previewtarget.h"

#include <QDir>

namespace print {

// The base class is initialised first, so documentName is read before printTo is moved from.
PreviewTarget::PreviewTarget(QSizeF pageSize, JobRequest printTo)
    : RecordingTarget(pageSize, printTo.documentName), m_printTo(std::move(printTo)),
      m_dir(QDir(QDir::tempPath()).filePath(QStringLiteral("tamsell-preview-XXXXXX")))
{
}

QString PreviewTarget::pageFile(int n) const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("PPview%1.png").arg(n));
}

void PreviewTarget::writePage(int n)
{
    if (!m_dir.isValid() || n < 0 || n >= m_pages.size()) return;
    // Light compression: pages are written while the layout draws, and read back once or twice.
    renderPage(m_pages.at(n), m_pageSize, kPreviewDpi).save(pageFile(n), "PNG", 80);
}

void PreviewTarget::newPage()
{
    // The image is written first, while the page just finished is still the last in m_pages.
    writePage(int(m_pages.size()) - 1);
    RecordingTarget::newPage();
}

bool PreviewTarget::finish()
{
    if (m_finished) return true;
    writePage(int(m_pages.size()) - 1);
    RecordingTarget::finish();
    return true;
}

void PreviewTarget::removePages()
{
    m_dir.remove();
}

bool PreviewTarget::printPages(int first, int last) const
{
    first = qMax(0, first);
    last = qMin(last, int(m_pages.size()) - 1);
    // A range left empty by the clamping counts as success and opens no job: 3..9 of a two-page
    // document becomes 3..1.
    if (first > last) return true;
    auto job = openJob(m_printTo);
    if (!job) return false;
    for (int n = first; n <= last; ++n) {
        if (n > first) job->newPage();
        for (const PrintItem &item : m_pages.at(n).items) job->draw(item);
    }
    return job->finish();
}

bool PreviewTarget::print(const PreviewChoice &choice) const
{
    switch (choice.kind) {
    case PreviewChoice::PrintAll: return printPages(0, pageCount() - 1);
    case PreviewChoice::PrintRange: return printPages(choice.first, choice.last);
    case PreviewChoice::Closed:
    case PreviewChoice::Exit: break;
    }
    return true;
}

}  // namespace print
