#pragma once

#include "common/core/icon.h"
#include "print/core/linedocument.h"
#include "print/core/printtarget.h"

#include <QMap>
#include <QString>
#include <memory>

// Opening a print job: the one way every screen reaches a printer.
//
//     auto job = print::openJob({.printerName = session().gstrBookingPrinter,
//                                .paperForm = "ZVN1", .documentName = "Consignment Note"});
//     if (!job) return;                 // the operator has been told; nothing printed
//     print::paintLineDocument(doc, *job);   // or draw through clsMultiPgPreview
//     job->finish();
//
// (print::printLines(doc, request) does these steps for a character-cell document.)
//
// A printer name is looked up, in this order, as
//   1. "pdf:FOLDER": each job becomes a PDF file in FOLDER, named by document and time;
//   2. a printer queue of that name;
//   3. a printer queue whose description is that name (the counters' device names
//      hold blanks, queue names cannot);
//   4. the section [PRINTERS] of the branch settings file (Session::installation),
//      "device name=queue, description or pdf:FOLDER".
// An empty name is the default printer: "DEFAULT=…" of [PRINTERS] when the settings
// name one (the demo's PDF printer), else the system's. A name that resolves to nothing,
// or a printer that refuses the job, shows "Printer Not Connected. Please Contact
// Your Administrator." titled "Printer Error" with the critical icon (or the request's
// own message, title and icon) and gives no job.
namespace print {

struct JobRequest {
    QString printerName;
    QString paperForm;       // named paper form; empty: the printer's own paper (A4 for PDF files)
    // A print with no paper form that has a size of its own (a sticker, inches): a PDF file,
    // which has no paper of its own, gets a page of that size instead of A4; a printer
    // queue keeps the paper it is set up with.
    QSizeF ownPaper;
    int orientation = 1;     // 1 portrait, 2 landscape
    int copies = 1;
    int colorMode = 2;       // 1 grey, 2 colour
    int duplex = 1;          // 1 single sided, 2 long edge, 3 short edge
    int quality = 0;         // 0 the printer's own; -1 draft, -3 normal, -4 best (its resolutions)
    QString documentName;    // job title and PDF file name
    // A page printer's preview (clsMultiPgPreview) recorded by a JobCapture, which tells it
    // from a print; a job opens no preview window (a screen shows the page printer's own
    // preview document), so outside a capture the request prints to printerName.
    bool preview = false;
    // How far the layout reaches (inches; 0: within the form). Where it passes the form, the
    // form's stand-ins (a PDF file, a captured or previewed job) grow to hold it, so that
    // no character or border is cut; a printer queue's job keeps the form, as its paper does.
    QSizeF layoutExtent;
    // The message of a missing or failing printer, where a print has its own wording;
    // empty: kPrinterErrorText titled kPrinterErrorTitle. Its icon: the print's own
    // (critical unless the screen's printer message names another).
    QString failureText;
    QString failureTitle;
    ui::Icon failureIcon = ui::Icon::Critical;
};

inline const QString kPrinterErrorText =
    QStringLiteral("Printer Not Connected. Please Contact Your Administrator.");
inline const QString kPrinterErrorTitle = QStringLiteral("Printer Error");

// A new job, or nothing (after the printer message).
std::unique_ptr<PrintTarget> openJob(const JobRequest &request);

// Opens a job, draws the document and ends the job: the one road of a character-cell
// print. An empty document prints nothing (true); false when the printer is missing or
// the job's finish failed (the operator has been told once).
bool printLines(const LineDocument &doc, const JobRequest &request, const LinePaintOptions &options = {});

// Where a printer name leads.
struct ResolvedPrinter {
    enum Kind { None, Queue, PdfFolder } kind = None;
    QString target;  // queue name or folder
};
ResolvedPrinter resolvePrinter(const QString &printerName);

// The program's current printer for the device-named prints (notes, receipts, labels):
// empty is the default printer (see above). A print names its device; when that device is not
// installed it goes to the printer these prints used last.
QString &currentPrinter();
// Makes that device the current printer when it is installed; false (and the current
// printer unchanged) when it is not.
bool selectPrinterIfInstalled(const QString &printerName);
// The printer a print of that device goes to: the device when installed (it becomes
// current), else the current printer.
QString printerFor(const QString &deviceName);

// The file name a PDF job of that document gets in a folder at that time.
QString pdfFileName(const QString &folder, const QString &documentName, const QDateTime &when);

// The page size (inches, printable) a job of that request would have on a PDF file.
QSizeF formPageSize(const QString &paperForm, int orientation);
QSizeF requestPageSize(const JobRequest &request);
// The page of the form's stand-ins: the request's, grown to the request's layout extent.
QSizeF standInPageSize(const JobRequest &request);

// While one exists, every job is recorded here instead of printed or shown
// (tests of screens that print); previews too unless capturePreviews is false.
class JobCapture {
public:
    struct Job {
        JobRequest request;
        QList<RecordedPage> pages;
        QSizeF pageSize;
        bool finished = false;
        bool cancelled = false;
        QString toText() const;
    };
    JobCapture();
    ~JobCapture();
    JobCapture(const JobCapture &) = delete;
    JobCapture &operator=(const JobCapture &) = delete;

    QList<Job> jobs;
    bool capturePreviews = true;
    bool failFinish = false;  // every job's finish fails (with the printer message), as a dropped job does
};
// True while a JobCapture takes jobs of that kind.
bool jobsCaptured(bool preview);

}  // namespace print
