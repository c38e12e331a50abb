#include "common/celldelegate.h"

#include "common/keyrouter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

CellDelegate::CellDelegate(QObject *parent, CharRule rule) : QStyledItemDelegate(parent), m_rule(std::move(rule)) {}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
    // An edit closed while a box has the focus leaves the window without a focused control
    // (the editor had it): the grid has it again when the window is active again.
    if (QWidget *view = parent ? parent->parentWidget() : nullptr; w && view)
        connect(w, &QObject::destroyed, view, [view] {
            QWidget *window = view->window();
            if (!window->isActiveWindow() && !window->focusWidget()) view->setFocus(Qt::OtherFocusReason);
        });
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit && m_rule) {
        const int column = index.column();
        const CharRule rule = m_rule;
        KeyRouter::install(edit)->setCharRule([column, rule](int c) {
            const QChar kept = rule(column, QChar(char16_t(c)));
            return kept.isNull() ? 0 : int(kept.unicode());
        });
    }
    return w;
}

bool CellDelegate::eventFilter(QObject *editor, QEvent *event)
{
    // the window losing the focus to a box is no leaving of the cell
    if (event->type() == QEvent::FocusOut && !focusMovedInWindow(editor, event)) return false;
    if (m_escapeToGrid && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *edit = qobject_cast<QWidget *>(editor);
        QWidget *view = edit && edit->parentWidget() ? edit->parentWidget()->parentWidget() : nullptr;
        emit closeEditor(edit, QAbstractItemDelegate::RevertModelCache);
        if (view) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, static_cast<QKeyEvent *>(event)->modifiers());
            QCoreApplication::sendEvent(view, &escape);
        }
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace ui
