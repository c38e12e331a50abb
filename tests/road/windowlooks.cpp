#include "windowlooks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace testsupport {

namespace {

QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

QString nameOf(const QWidget *w, const QString &caption = {})
{
    return w->objectName().isEmpty() ? caption : w->objectName();
}

// Inside a scrolled view: the view scrolls it into reach.
bool scrolled(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p)) return true;
    return false;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QStringList accessKeysGivenTwice(QWidget *window)
{
    QMap<QChar, QStringList> owners;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window) continue;
        QString caption;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) caption = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) caption = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w)) caption = g->title();
        if (const QChar k = accessKey(caption); !k.isNull()) owners[k] << nameOf(w, caption);
    }
    QStringList twice;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1) twice << QStringLiteral("Alt+%1: %2").arg(it.key()).arg(it.value().join(QLatin1Char(',')));
    return twice;
}

QStringList outOfReach(QWidget *window, QSize screen)
{
    QStringList out;
    const QRect frame = window->frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        out << QStringLiteral("the window (%1x%2) is larger than the screen (%3x%4)")
                   .arg(frame.width()).arg(frame.height()).arg(screen.width()).arg(screen.height());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisible()
            || w->window() != window || scrolled(w))
            continue;
        const QRect at(w->mapTo(window, QPoint()), w->size());
        if (!window->rect().contains(at)) {
            out << QStringLiteral("%1 outside the window (%2 in %3)").arg(w->objectName(), rectText(at), rectText(window->rect()));
            continue;
        }
        const QWidget *holder = w->parentWidget();
        if (holder && holder != window && !holder->rect().contains(w->geometry()))
            out << QStringLiteral("%1 cut by %2 (%3 in %4)").arg(w->objectName(), nameOf(holder, QStringLiteral("its frame")),
                                                                rectText(w->geometry()), rectText(holder->rect()));
    }
    return out;
}

QString cutText(QWidget *control)
{
    QString text;
    int room = 0;
    if (auto *l = qobject_cast<QLabel *>(control); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
        text = l->text();
        room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
    } else if (auto *e = qobject_cast<QLineEdit *>(control); e && e->echoMode() == QLineEdit::Normal) {
        text = e->text();
        // The room a box draws its text in: its contents less its text margins and the
        // two pixels it keeps at either side.
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        room = contents.marginsRemoved(e->textMargins()).width() - 2 * 2;
    } else {
        return {};
    }
    const int needs = control->fontMetrics().horizontalAdvance(text);
    if (text.isEmpty() || needs <= room) return {};
    return QStringLiteral("'%1' needs %2 px, has %3").arg(text).arg(needs).arg(room);
}

int entriesShownWhole(QComboBox *list)
{
    list->showPopup();
    QAbstractItemView *v = list->view();
    const int shown = std::min(list->count(), list->maxVisibleItems());
    int whole = 0;
    for (int i = 0; i < shown; ++i) {
        const QRect r = v->visualRect(v->model()->index(i, list->modelColumn()));
        if (r.isValid() && r.top() >= 0 && r.bottom() < v->viewport()->height()) ++whole;
    }
    list->hidePopup();
    return whole;
}

QStringList listsCut(QWidget *window)
{
    QStringList out;
    for (QComboBox *c : window->findChildren<QComboBox *>()) {
        if (!c->isVisible() || c->window() != window || c->count() == 0) continue;
        const int shown = std::min(c->count(), c->maxVisibleItems());
        if (const int whole = entriesShownWhole(c); whole < shown)
            out << QStringLiteral("%1 shows %2 of %3 entries whole").arg(nameOf(c)).arg(whole).arg(shown);
    }
    return out;
}

}  // namespace testsupport
