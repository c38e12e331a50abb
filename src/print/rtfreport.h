#pragma once

#include "common/core/icon.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The RTF report: a document built section by section from an RTF template and
// printed on a named printer.
//
// Template (our own format, still plain RTF that any reader opens): an RTF file
// whose named sections are marked by comment groups that readers skip:
//
//     {\rtf1\ansi{\fonttbl{\f0\fmodern Courier New;}{\f1\fnil Code 39;}}\f0\fs20
//     {\*\tmsection TITLE 3}\qc\b COURIER MANIFEST\b0\par\par\ql\par
//     {\*\tmsection BODY1 1}<<1>> <<2>> ... \par
//     {\*\tmend}}
//
// "{\*\tmsection NAME LINES}" opens a section that runs to the next marker;
// LINES is what adding it adds to the page line count. "{\*\tmend}" ends the last
// section; what comes before the first section is the document's prolog, what
// follows the end its epilogue. "<<n>>" is the section's n-th value (1-20),
// escaped for RTF when filled. Text in a font whose name holds "Code 39" or
// "3 of 9" is printed as Code 39 bars ("*TEXT*", the form such a font prints).
//
// The filled document (prolog, sections, "\page" at each new page, epilogue) is
// written to the output path (the ".prt" file), then printed straight to the
// named printer through the page printer (clsMultiPgPreview), or previewed.
namespace print {

class RtfError : public std::runtime_error {
public:
    explicit RtfError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct RtfTemplate {
    struct Section {
        QString body;
        int lines = 0;
    };
    QString prolog;
    QString epilogue;
    QMap<QString, Section> sections;  // by upper-case name

    // Throws RtfError: no section, a marker without a name or line count.
    static RtfTemplate parse(const QString &text);
    // Throws RtfError when the file cannot be read (the path and the cause).
    static RtfTemplate load(const QString &path);
};

// A value as RTF text: "\", "{" and "}" escaped, characters above 127 as \uN?,
// line breaks as blanks; a value can never add control words.
QString rtfEscape(const QString &value);
// A section body with its "<<n>>" placeholders filled (missing values: empty).
QString fillSection(const QString &body, const QStringList &values);

// One paragraph of a filled document as the page printer draws it.
struct RtfRun {
    QString text;
    QString font;
    double size = 10;
    bool bold = false;
    bool operator==(const RtfRun &) const = default;
};
struct RtfParagraph {
    QList<RtfRun> runs;
    int align = 0;          // 0 left, 1 centre, 2 right
    QList<double> tabStops; // inches from the left margin (\txN); a tab without one: next half inch
    bool newPage = false;   // a page break comes before it
};
// The paragraphs of an RTF text (the subset our templates use: \par, \line,
// \page, \pard, \plain, \ql \qc \qr, \b, \fN, \fsN, \tab, \'hh, \uN, escapes;
// other control words and "\*" groups are skipped).
QList<RtfParagraph> rtfParagraphs(const QString &rtf);
// The top page margin that the document declares (\margtN, twips), in inches; 0 when
// it declares none.
double rtfTopMargin(const QString &rtf);

class RtfReport {
public:
    virtual ~RtfReport() = default;

    // Set-up: loads the template and begins an empty document. scalePercent
    // scales the printed fonts (98 manifests, 95 notes, 90 receipts).
    // Throws RtfError for a template that cannot be read.
    void setup(const QString &templatePath, const QString &outputPath, int scalePercent = 100);
    // Appends a section with its values. Throws RtfError for a section the
    // template does not have, or before setup().
    void addSection(const QString &name, const QStringList &values = {});
    // The lines added to the current page (the sections' declared counts).
    int pageLineCount() const { return m_pageLines; }
    void newPage();
    void setPrinterName(const QString &name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }
    // The message a failing printer shows (empty: the printing layer's own).
    void setFailureMessage(const QString &text, const QString &title, ui::Icon icon = ui::Icon::Critical)
    {
        m_failureText = text;
        m_failureTitle = title;
        m_failureIcon = icon;
    }

    // Writes the output file and prints on the named printer; false (after the
    // printer message) when nothing was printed. Throws RtfError when the output
    // file cannot be written.
    virtual bool print(int copies = 1);
    // Writes the output file and shows the pages in the preview window.
    virtual void preview();

    // The filled document as RTF text.
    QString document() const;
    // Sections added so far, in order, with their values ("\page" entries for new pages).
    struct Added {
        QString name;
        QStringList values;
        bool operator==(const Added &) const = default;
    };
    const QList<Added> &added() const { return m_added; }

protected:
    void writeOutput() const;
    bool draw(bool toPrinter, int copies);

private:
    RtfTemplate m_template;
    QString m_outputPath;
    QString m_printerName;
    QString m_failureText, m_failureTitle;
    ui::Icon m_failureIcon = ui::Icon::Critical;
    int m_scale = 100;
    int m_pageLines = 0;
    bool m_ready = false;
    QString m_body;
    QList<Added> m_added;
};

// The test double: builds the document like the real report (the template's
// sections and line counts) and records what would be printed or previewed.
class RecordingRtfReport : public RtfReport {
public:
    bool print(int copies = 1) override;
    void preview() override { ++previews; }

    int prints = 0;
    int previews = 0;
    QString printedOn;        // the printer name at the print
    bool printResult = true;  // what print() answers
};

}  // namespace print
