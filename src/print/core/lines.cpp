/*
 * Turns statements into runs of a LineDocument, building the font afresh for each from the name,
 * size and bold flag then set.
 */
#include "print/core/lines.h"

#include "print/core/linefields.h"

namespace print {

// m_doc must stay declared after the other members: font() reads them while m_doc is being built.
Lines::Lines(LineStyle style) : m_style(std::move(style)), m_name(m_style.fontName), m_doc(font(m_name)) {}

PrintFont Lines::font(const QString &name) const
{
    return PrintFont(name, m_size > 0 ? m_size : m_style.laser ? m_style.laserFontSize : 10, m_bold);
}

void Lines::put(const QString &text, bool end)
{
    m_doc.text(font(m_name), m_style.leftMargin + text);
    if (end) m_doc.newLine();
}

void Lines::centred(const QString &text, int width)
{
    put(print::centred(text, width));
}

}  // namespace print
