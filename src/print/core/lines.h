#pragma once

#include "print/core/linedocument.h"

#include <QString>

// The statement writer of the character-cell layouts: each statement prints the margin
// prefix and its text in the font in force, and ends the line or stays on it; gaps are
// vertical steps in twips before the next line.
//
//     print::Lines p({.fontName = d.fontNormal, .laser = laser, .leftMargin = margin});
//     p.bold(true);
//     p.put("Consign. No.: ", false);   // stays on the line
//     p.setFont(d.fontWide);
//     p.put(region + leftNumber(no, 12));
//     p.gap(40);
//     print::LineDocument doc = p.take();
namespace print {

struct LineStyle {
    QString fontName = QStringLiteral("Draft 10Cpi");  // the font in force at the start
    bool laser = false;       // a laser printer: the faces print at laserFontSize points
    int laserFontSize = 10;
    QString leftMargin;       // prefix of every statement
};

class Lines {
public:
    explicit Lines(LineStyle style);

    // The named face at the style's size, bold as set now.
    PrintFont font(const QString &name) const;
    void setFont(const QString &name)
    {
        m_name = name;
        m_size = 0;
    }
    // A face at its own size (a barcode font), until the next setFont.
    void setFont(const QString &name, double size)
    {
        m_name = name;
        m_size = size;
    }
    void bold(bool on) { m_bold = on; }
    void gap(int twips) { m_doc.feed(twips); }
    // Ends the open line, if any, and starts a page.
    void newPage() { m_doc.newPage(); }
    int pageTwips() const { return m_doc.pageTwips(); }
    // One statement: the margin prefix and the text; `end` ends the line.
    void put(const QString &text, bool end = true);
    // The text centred in `width` columns (see centreSpaces), ending the line.
    void centred(const QString &text, int width);
    LineDocument take() const { return m_doc; }

private:
    LineStyle m_style;
    QString m_name;
    bool m_bold = false;
    double m_size = 0;  // 0: the style's size
    LineDocument m_doc;
};

}  // namespace print
