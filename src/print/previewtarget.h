#pragma once

#include "print/printjob.h"

#include <QTemporaryDir>

namespace print {

// The preview target: keeps every page (to print it later at the printer's own
// resolution) and writes each finished page as an image "PPview<n>.png" in a
// private temporary folder of this document, for the preview window. The folder
// goes when the window closes (removePages) or with the target.
class PreviewTarget : public RecordingTarget {
public:
    static constexpr double kPreviewDpi = 120;

    // printTo: where the window's print commands send the pages.
    PreviewTarget(QSizeF pageSize, JobRequest printTo, bool showOnFinish);

    void newPage() override;
    // Writes the last page; with showOnFinish, shows the preview window modally.
    bool finish() override;

    int pageCount() const { return int(m_pages.size()); }
    QString pageFile(int n) const;
    QString folder() const { return m_dir.path(); }
    const JobRequest &printRequest() const { return m_printTo; }
    void removePages();

    // Sends pages first..last (zero-based) to the printer of printRequest as one
    // job; false when the printer is missing (the operator has been told).
    bool printPages(int first, int last) const;

private:
    void writePage(int n);
    JobRequest m_printTo;
    bool m_showOnFinish;
    QTemporaryDir m_dir;
};

}  // namespace print
