#pragma once

#include "print/printjob.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace print {
class PreviewTarget;
}

// The page printer: layouts place text, rules, boxes and pictures at positions
// in inches from the top-left corner of the printable page, fonts in points,
// colours as RGB integers with red in the low byte; −1 stands for "not given".
//
// One object serves one document. Before pStartDoc the caller chooses the
// target (SendToPrinter: the printer, or a preview), the printer
// (setPrinterName: any name print::openJob takes, empty for the default
// printer), the paper form, the orientation and the copies. pStartDoc opens the
// job (a missing printer has been reported then, and the drawing calls of that
// document draw nothing); pNewPage between pages; pEndDoc sends the job or finishes
// the preview document, which the screen that asked for the preview takes
// (takePreview) and shows (print::showPreview, the preview window's).
class clsMultiPgPreview {
public:
    clsMultiPgPreview();
    ~clsMultiPgPreview();
    clsMultiPgPreview(const clsMultiPgPreview &) = delete;
    clsMultiPgPreview &operator=(const clsMultiPgPreview &) = delete;

    // Where the job goes (empty: the system's default printer).
    void setPrinterName(const QString &name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }
    void setPaperForm(const QString &form) { m_paperForm = form; }
    QString paperForm() const { return m_paperForm; }
    // How far the layout reaches past the form (inches), for the form's stand-ins (see
    // JobRequest::layoutExtent).
    void setLayoutExtent(QSizeF extent) { m_layoutExtent = extent; }
    // A print that selects no paper form but is drawn for the paper its printer holds
    // (inches): the page of its stand-ins (see JobRequest::ownPaper).
    void setOwnPaper(QSizeF paper) { m_ownPaper = paper; }
    void setDuplex(int duplex) { m_duplex = duplex; }
    void setPrintQuality(int quality) { m_quality = quality; }  // -1 draft, -3 normal, -4 best
    // The message a failing job shows (empty: the printing layer's own).
    void setFailureMessage(const QString &text, const QString &title, ui::Icon icon = ui::Icon::Critical)
    {
        m_failureText = text;
        m_failureTitle = title;
        m_failureIcon = icon;
    }
    // Draw the next document on this target instead of opening a job (tests,
    // or a caller that opened the job itself).
    void setTarget(std::unique_ptr<print::PrintTarget> target);
    print::PrintTarget *target() const { return m_target.get(); }
    // Server date and time text for pPrintedDate; the default asks the server
    // on gcnStartup, or takes the PC's clock when it is not open.
    static void setDateTimeSource(std::function<QString()> source);

    // Document and pages.
    void pStartDoc();
    void pNewPage();
    // False when the job failed or there was none (the operator has been told).
    bool pEndDoc();
    // The preview document the last pEndDoc finished, handed over once; none when the
    // document went to a printer or to a JobCapture.
    std::shared_ptr<print::PreviewTarget> takePreview() { return std::move(m_preview); }
    bool pEndOfPage(float Less = 0, bool SaveRoomForFooter = true);
    void pHeader(const QString &MainTitle = {}, std::optional<QString> SubTitle = std::nullopt,
                 std::optional<bool> ItalicMain = std::nullopt);
    void pFooter(const QString &FooterText = {});
    void pPrintedDate(bool PrintCentered = false, float LeftMargin = -1, bool SameLine = false);
    void pCancled();
    bool isCancelled() const { return m_failed; }

    // Text.
    void pPrint(const QString &PrintVar = {}, float LeftMargin = -1, bool SameLine = false);
    void pCenter(const QString &PrintVar, bool SameLine = false, float ColWidth = -1, float LeftMargin = 0);
    void pRightJust(const QString &PrintVar, float RightMargin = -1, bool SameLine = false);
    void pRightTab(const QString &PrintVar, float xFromRight = 0.1f, bool SameLine = false);
    void pMultiline(const QString &PrintVar, float LeftMargin = -1, float RightMargin = -1,
                    const QString &IndentChar = {}, bool SameLine = false, bool UsePageBreaks = true);
    void pCenterMultiline(const QString &PrintVar, float LeftMargin = 0, float RightMargin = -1,
                          bool RemoveCrLf = true, bool SameLine = false);
    void pHalfSpace();
    void pQuarterSpace();
    void p15Space();
    void pSpaces(float RightMargin = -1, float LeftMargin = -1, bool UseSymbol = false);
    void pDots(float RightMargin, float LeftMargin = 0);
    void pBullet(float LeftMargin = -1);
    static QString GetFormalCase(const QString &TextString);
    static QString GetStripQuotes(const QString &TextString);
    static QString GetRemoveCRLF(const QString &TextString);

    // Drawing.
    void pLine(float LeftMargin = -1, float RightMargin = -1, int LineWidth = 1, bool IncludeSpace = true);
    void pDoubleLine(float LeftPos = 0, float RightPos = -1, int LineWidth = 1, bool IncludeSpace = true);
    void pVerticalLine(float LeftPos = -1, float TopPos = -1, float BottomPos = -1, int LineWidth = 0);
    void pBox(float bLeft = -1, float bTop = -1, float bWidth = -1, float bHeight = -1, int ColorLine = -1,
              int ColorFill = -1, int FilledBox = 1);
    void pCircle(float bLeft, float bTop, float bRadius, int ColorLine = -1, int ColorFill = -1,
                 int FilledCircle = 1, float AspectRatio = 1.0f);
    void pPrintPicture(const QImage &NewPic, float LeftMargin = -1, float TopMargin = -1, float pWidth = 0,
                       float pHeight = 0, bool ScaleToFit = false, bool MaintainRatio = true);
    void pPrintRotate(const QString &PrintVar = {}, int Degree = 0, float LeftMargin = -1);

    // Properties.
    int PrintCopies() const { return m_copies; }
    void setPrintCopies(int n) { m_copies = n; }
    QString FontName() const { return m_font.name; }
    void setFontName(const QString &name) { m_font.name = name; }
    void pFontName(const QString &name = QStringLiteral("Times New Roman")) { setFontName(name); }
    int FontSize() const;
    void setFontSize(int size) { m_font.size = size; }
    bool FontBold() const { return m_font.bold; }
    void setFontBold(bool v) { m_font.bold = v; }
    bool FontItalic() const { return m_font.italic; }
    void setFontItalic(bool v) { m_font.italic = v; }
    bool FontUnderline() const { return m_font.underline; }
    void setFontUnderline(bool v) { m_font.underline = v; }
    bool FontStrikethru() const { return m_font.strikeout; }
    void setFontStrikethru(bool v) { m_font.strikeout = v; }
    int ForeColor() const { return m_foreColor; }
    void setForeColor(int c) { m_foreColor = c; }
    int BackColor() const { return m_backColor; }
    void setBackColor(int c);
    bool FontTransparent() const { return m_transparent; }
    void setFontTransparent(bool v) { m_transparent = v; }
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w <= 0 ? 1 : w; }
    float CurrentX() const { return m_x; }
    void setCurrentX(float x) { m_x = x; }
    float CurrentY() const { return m_y; }
    void setCurrentY(float y) { m_y = y; }
    int Orientation() const { return m_orientation; }
    void setOrientation(int o) { m_orientation = o; }
    int ColorMode() const { return m_colorMode; }
    void setColorMode(int mode);  // 0-255, else std::overflow_error
    bool SendToPrinter() const { return m_sendToPrinter; }
    void setSendToPrinter(bool v) { m_sendToPrinter = v; }
    QString ReportTitle() const { return m_title; }
    void setReportTitle(const QString &t) { m_title = t; }
    QString ReportSubTitle() const { return m_subTitle; }
    void setReportSubTitle(const QString &t) { m_subTitle = t; }
    int GetPage() const { return m_pageIndex + 1; }
    float GetPaperWidth() const { return m_paperW; }
    float GetPaperHeight() const { return m_paperH; }
    float GetTextWidth(const QString &TextString) const;
    float GetTextHeight(const QString &TextString = QStringLiteral("Sample Text")) const;

private:
    void printText(const QString &text, bool sameLine);
    void draw(const print::PrintItem &item);
    QColor color(int rgb) const;
    double penWidth() const { return m_drawWidth / 600.0; }
    print::PrintFont fontOfSize(double size) const;
    QString piece(const QString &t, int start, int len, bool hasBreaks) const;
    // Where a wrapped line that starts at s ends, searching from index from (1-based).
    int fullAt(const QString &T, int from, int s, float A, float indentW, bool crBreaks) const;
    static int lastBlank(const QString &T, int from, int to, int c, int none);

    bool m_sendToPrinter = true;
    QString m_printerName;
    QString m_paperForm;
    QSizeF m_layoutExtent;
    QSizeF m_ownPaper;
    int m_duplex = 1;
    int m_quality = 0;
    int m_copies = 1;
    int m_orientation = 1;
    int m_colorMode = 2;
    QString m_title, m_subTitle;
    QString m_failureText, m_failureTitle;
    ui::Icon m_failureIcon = ui::Icon::Critical;
    bool m_italicTitle = true;

    std::shared_ptr<print::PrintTarget> m_target;
    std::unique_ptr<print::PrintTarget> m_injected;
    std::shared_ptr<print::PreviewTarget> m_preview;
    bool m_failed = false;
    int m_pageIndex = 0;

    float m_paperW = 0, m_paperH = 0;
    float m_x = 0, m_y = 0;
    print::PrintFont m_font;
    int m_foreColor = 0;
    int m_backColor = 0xffffff;
    bool m_transparent = true;
    int m_drawWidth = 1;
};
