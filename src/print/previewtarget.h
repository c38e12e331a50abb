#pragma once

#include "print/printjob.h"

#include <QTemporaryDir>

namespace print {

// What the operator chose in the preview window of a document: pages to print (all of
// them, or first..last, zero-based), or the window closed, by Exit or otherwise. The one
// who opened the window acts on it (PreviewTarget::print).
struct PreviewChoice {
    enum Kind {
        Closed,      // closed without Exit or Print All (Esc, the window's own close)
        Exit,        // Exit: the document is not to be printed
        PrintAll,    // every page; the window closes
        PrintRange,  // pages first..last (the current page, or a range); the window stays open
    };
    Kind kind = Closed;
    int first = 0;
    int last = -1;

    static PreviewChoice range(int first, int last) { return {PrintRange, first, last}; }
    bool operator==(const PreviewChoice &) const = default;
};

// The preview target: keeps every page (to print it later at the printer's own
// resolution) and writes each finished page as an image "PPview<n>.png" in a
// private temporary folder of this document, for the preview window. The folder
// goes when the window closes (removePages) or with the target. A finished one is
// what a screen shows in the preview window.
class PreviewTarget : public RecordingTarget {
public:
    static constexpr double kPreviewDpi = 120;

    // printTo: where the pages go when the operator prints them.
    PreviewTarget(QSizeF pageSize, JobRequest printTo);

    void newPage() override;
    // Writes the last page.
    bool finish() override;

    int pageCount() const { return int(m_pages.size()); }
    QString pageFile(int n) const;
    QString folder() const { return m_dir.path(); }
    const JobRequest &printRequest() const { return m_printTo; }
    void removePages();

    // Sends pages first..last (zero-based) to the printer of printRequest as one
    // job; false when the printer is missing (the operator has been told).
    bool printPages(int first, int last) const;
    // Prints the pages the operator chose (nothing for a closed window).
    bool print(const PreviewChoice &choice) const;

private:
    void writePage(int n);
    JobRequest m_printTo;
    QTemporaryDir m_dir;
};

}  // namespace print
