/*
 * Switches, clears and rescales the controls of a screen as groups. The group functions get their
 * widgets from controlsOf, which keeps named widgets and skips the inner parts of compound ones.
 * SaveControlLayout must run before ResizeControls has an effect, since the saved layout is the
 * base for the scaling; the layouts live in one table keyed by screen.
 */
#include "common/controls.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

namespace common {

namespace {

// A control of the screen itself: named by the screen, not a part of a
// compound widget (a combo box's editor, a spin box's line edit).
bool isControl(const QWidget *w)
{
    // Names starting with qt_ are given by Qt to its own inner widgets.
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)) return false;
    return true;
}

QList<QWidget *> controlsOf(QWidget *screen)
{
    QList<QWidget *> out;
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (isControl(w)) out << w;
    return out;
}

struct Record {
    // Becomes null when the control is deleted, so ResizeControls can skip it.
    QPointer<QWidget> control;
    QRect geometry;
    double fontSize = 0;
};

struct Layout {
    QList<Record> records;
    QSize inner;
};

QHash<const QWidget *, Layout> &store()
{
    static QHash<const QWidget *, Layout> s;
    return s;
}

}  // namespace

void EnableButtons(QWidget *screen, bool enabled)
{
    for (QWidget *w : controlsOf(screen))
        if (qobject_cast<QPushButton *>(w)) w->setEnabled(enabled);
}

void ClearInputs(QWidget *screen)
{
    for (QWidget *w : controlsOf(screen)) {
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(w)) c->setCurrentIndex(-1);
        else if (auto *l = qobject_cast<QListWidget *>(w)) l->clear();
        else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            // Qt does not let the checked button of an auto-exclusive group be unchecked, so
            // exclusivity is lifted for the moment and then put back as it was.
            const bool exclusive = r->autoExclusive();
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(exclusive);
        } else if (auto *k = qobject_cast<QCheckBox *>(w)) k->setCheckState(Qt::Unchecked);
    }
}

void EnableInputs(QWidget *screen, bool enabled)
{
    for (QWidget *w : controlsOf(screen))
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w)
            || qobject_cast<QListWidget *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QDateTimeEdit *>(w))
            w->setEnabled(enabled);
}

void SaveControlLayout(QWidget *screen)
{
    Layout layout;
    layout.inner = screen->contentsRect().size();
    for (QWidget *w : controlsOf(screen)) layout.records << Record{w, w->geometry(), w->font().pointSizeF()};
    auto &s = store();
    // The clean-up is connected on the first save alone; a later save just replaces the layout.
    // Without the removal, a new screen at the same address could pick up an old layout.
    if (!s.contains(screen))
        QObject::connect(screen, &QObject::destroyed, [screen] { store().remove(screen); });
    s.insert(screen, layout);
}

void ResizeControls(QWidget *screen)
{
    if (screen->isMinimized()) return;
    const auto it = store().constFind(screen);
    // Without a saved layout there is nothing to scale, and an empty inner size would divide by
    // zero.
    if (it == store().constEnd() || it->inner.isEmpty()) return;
    const QSize now = screen->contentsRect().size();
    // Scaling starts from the saved geometry, not the current one, so rounding does not build up
    // over many resizes. From 800 x 600 to 1000 x 900 the factors are 1.25 and 1.5: a control at
    // 80, 60 sized 100 x 20 goes to 100, 90 sized 125 x 30, and an 8 point font becomes 12.
    const double hr = double(now.width()) / it->inner.width();
    const double vr = double(now.height()) / it->inner.height();
    for (const Record &r : it->records) {
        QWidget *w = r.control;
        if (!w) continue;
        const int height = qobject_cast<QComboBox *>(w) ? w->height() : qRound(vr * r.geometry.height());
        w->setGeometry(qRound(hr * r.geometry.x()), qRound(vr * r.geometry.y()), qRound(hr * r.geometry.width()),
                       height);
        // A font set in pixels reports a point size of -1 and is left alone.
        if (r.fontSize > 0) {
            QFont f = w->font();
            f.setPointSizeF(qMax(1.0, vr * r.fontSize));
            w->setFont(f);
        }
    }
}

void ReadOnlyGrid(QAbstractItemView *grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
}

void setRowTexts(QTableWidget *grid, int row, const QStringList &cells)
{
    // The grid takes ownership of the new items and deletes those they replace.
    for (int c = 0; c < cells.size(); ++c) grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

}  // namespace common
