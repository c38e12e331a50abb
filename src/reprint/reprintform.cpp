#include "reprint/reprintform.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace reprint {

ReprintForm::ReprintForm(QWidget *parent, const QString &objectName, const QString &windowCaption,
                         const QString &heading, const QString &headingName)
    : common::ScreenDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(windowCaption);
    auto *outer = new QVBoxLayout(this);
    auto *title = new QLabel(heading, this);
    title->setObjectName(headingName);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);
    m_grid = new QGridLayout;
    outer->addLayout(m_grid);
}

QLineEdit *ReprintForm::numberBox(const QString &name, int maxLength)
{
    auto *e = box(name, ui::FieldKind::Digits);
    e->setMaxLength(maxLength);
    holdWhole(e, maxLength, QLatin1Char('0'));
    // A pasted text is held to digits too.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

void ReprintForm::holdWhole(QLineEdit *box, int chars, QChar widest)
{
    // the room a box draws its text in: its width less its frame, its text margins and the
    // two pixels it keeps at either side
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins m = box->textMargins();
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(chars, widest)) + 2 * frame + 4 + m.left() + m.right());
}

QLineEdit *ReprintForm::textBox(const QString &name)
{
    return box(name, ui::FieldKind::Plain);
}

QLineEdit *ReprintForm::box(const QString &name, ui::FieldKind kind)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    // Enter, Esc and Up go to the screen's onKey; the keys it leaves reach the box.
    ui::KeyRouter::install(e, kind)->onKeys([this, e](QKeyEvent *k) {
        const int key = k->key();
        return (ui::isEnter(key) || key == Qt::Key_Escape || key == Qt::Key_Up)
            && onKey(e, key);
    });
    return e;
}

QPushButton *ReprintForm::button(const QString &text, const QString &name)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *ReprintForm::caption(const QString &text, const QString &name)
{
    auto *l = new QLabel(text, this);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

void ReprintForm::boldType(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
}

void ReprintForm::statusType(QLabel *status)
{
    boldType({status});
    QPalette p = status->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    status->setPalette(p);
}

namespace {
// A value shown read-only: wide enough for 30 capitals of the font's average width (an
// address line as the booking screens take it, the widest value most bookings show), so
// showing a booking mostly moves no control; and never narrower than its text, so a wider
// value (a line of a bulk booking holds 60) widens the window and shows whole, never cut.
class ValueLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override
    {
        const QSize text = QLabel::minimumSizeHint();
        static const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const int design = fontMetrics().horizontalAdvance(capitals) * kDesignChars / int(capitals.size()) + 2 * frameWidth()
                           + 2 * margin();
        return {qMax(design, text.width()), text.height()};
    }

private:
    static constexpr int kDesignChars = 30;
};
}  // namespace

QLabel *ReprintForm::value(const QString &name)
{
    auto *l = new ValueLabel(this);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

void ReprintForm::addRow(QLabel *label, QWidget *field, QWidget *label2, QWidget *field2)
{
    m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(field, m_row, 1);
    if (label2) m_grid->addWidget(label2, m_row, 2);
    if (field2) m_grid->addWidget(field2, m_row, 3);
    ++m_row;
}

void ReprintForm::addWide(QWidget *w)
{
    m_grid->addWidget(w, m_row++, 0, 1, 4);
}

void ReprintForm::addButtons(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons) row->addWidget(b);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void ReprintForm::tell(const QString &text, const QString &title)
{
    if (!text.isEmpty()) ui::showMessage(text, title, ui::Icon::Information, ui::Buttons::Ok, this);
}

void ReprintForm::tellFailure(const db::DbError &e)
{
    ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
}

QDate ReprintForm::serverDayOrToday()
{
    try {
        return db::serverDay(gcnMain());
    } catch (const db::DbError &) {
        return appclock::today();
    }
}

}  // namespace reprint
