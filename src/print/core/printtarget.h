#pragma once

#include "print/core/printfont.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <variant>

class QPainter;

// What a layout draws, and the surfaces it draws on.
//
// Every position and size is in inches from the top-left corner of the
// printable page. A target receives finished items (text, line, rectangle or
// ellipse, picture), page breaks and the end or cancellation of the job; the
// page printer and the line printer both draw through this interface, so a
// layout knows nothing of where its pages go.
namespace print {

// Fill patterns of boxes and circles (the numbering the layouts use).
enum class FillStyle { Solid = 0, Transparent = 1, Horizontal = 2, Vertical = 3, UpDiagonal = 4,
                       DownDiagonal = 5, Cross = 6, DiagonalCross = 7 };

struct TextItem {
    QPointF pos;              // top-left of the text line
    PrintFont font;
    QColor color = Qt::black;
    QString text;
    int degrees = 0;          // counter-clockwise about pos
    QColor background;        // invalid: transparent
};
struct LineItem {
    QPointF from, to;
    QColor color = Qt::black;
    double width = 1.0 / 300;  // pen width in inches
};
struct RectItem {
    QRectF rect;
    QColor line = Qt::black;
    QColor fill;
    FillStyle style = FillStyle::Transparent;
    double width = 1.0 / 300;
    bool ellipse = false;
};
struct ImageItem {
    QRectF rect;
    QImage image;
};
using PrintItem = std::variant<TextItem, LineItem, RectItem, ImageItem>;

struct RecordedPage {
    QList<PrintItem> items;
};

// One line per item, for tests: "T x,y font color [@deg] text", "L x1,y1-x2,y2",
// "R x,y wxh line fill style", "E ...", "I x,y wxh image-size". Positions with
// three decimals.
QString describeItem(const PrintItem &item);

// Paints one item with a painter whose device has `dpi` dots per inch, the
// page's top-left at the painter's origin.
void paintItem(QPainter &p, double dpi, const PrintItem &item);
// A page as a white image of the page size at `dpi`.
QImage renderPage(const RecordedPage &page, QSizeF pageInches, double dpi);

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    PrintTarget(const PrintTarget &) = delete;
    PrintTarget &operator=(const PrintTarget &) = delete;

    // Printable page size in inches.
    QSizeF pageSize() const { return m_pageSize; }
    QString documentName() const { return m_documentName; }

    virtual void draw(const PrintItem &item) = 0;
    // Ends the page and starts the next one.
    virtual void newPage() = 0;
    // Ends the job: the printer prints, the PDF file is written, the preview
    // has its pages. False when the job failed (the caller has been told).
    virtual bool finish() = 0;
    // Drops the job: nothing is printed, no file is left.
    virtual void cancel() = 0;

    // Zero-based index of the page being drawn.
    int pageIndex() const { return m_pageIndex; }

protected:
    PrintTarget(QSizeF pageSize, QString documentName)
        : m_pageSize(pageSize), m_documentName(std::move(documentName)) {}
    QSizeF m_pageSize;
    QString m_documentName;
    int m_pageIndex = 0;
};

// Keeps every item of every page, with position and font.
class RecordingTarget : public PrintTarget {
public:
    explicit RecordingTarget(QSizeF pageSize = QSizeF(8.27, 11.69), QString documentName = {});

    void draw(const PrintItem &item) override;
    void newPage() override;
    bool finish() override;
    void cancel() override;

    const QList<RecordedPage> &pages() const { return m_pages; }
    bool finished() const { return m_finished; }
    bool cancelled() const { return m_cancelled; }
    // Only the text items of a page, one per line: "x,y font|text".
    QStringList texts(int page = -1) const;
    // Every item, pages separated by "--- page n".
    QString toText() const;

protected:
    QList<RecordedPage> m_pages;
    bool m_finished = false;
    bool m_cancelled = false;
};

}  // namespace print
