#include "common/programstyle.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace common {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        const Marked m(o);
        QProxyStyle::drawPrimitive(pe, o, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        const Marked m(o);
        QProxyStyle::drawControl(ce, o, p, w);
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *o, QPainter *p, const QWidget *w) const override
    {
        const Marked m(o);
        QProxyStyle::drawComplexControl(cc, o, p, w);
    }

private:
    // For the length of one drawing: a control with the focus draws its focus mark as
    // after a Tab; a default button without it draws as a plain button. The option is
    // the caller's own copy for this drawing, given back unchanged.
    class Marked {
    public:
        explicit Marked(const QStyleOption *o) : m_option(const_cast<QStyleOption *>(o))
        {
            if (!m_option) return;
            m_state = m_option->state;
            if (m_state & State_HasFocus) m_option->state |= State_KeyboardFocusChange;
            if (auto *b = qstyleoption_cast<QStyleOptionButton *>(m_option)) {
                m_button = b;
                m_features = b->features;
                if (!(m_state & State_HasFocus)) b->features &= ~QStyleOptionButton::DefaultButton;
            }
        }
        ~Marked()
        {
            if (!m_option) return;
            m_option->state = m_state;
            if (m_button) m_button->features = m_features;
        }
        Marked(const Marked &) = delete;
        Marked &operator=(const Marked &) = delete;

    private:
        QStyleOption *m_option;
        QStyleOptionButton *m_button = nullptr;
        QStyle::State m_state;
        QStyleOptionButton::ButtonFeatures m_features;
    };
};

}  // namespace

QStyle *programStyle()
{
    return new ProgramStyle;
}

}  // namespace common
