#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace ui {

// The cell editor of the program's editable grids. Its edit stays open while a message
// box (or another window, or a list's popup) has the focus: a commit that shows a refusal
// is not made a second time by the box taking the focus, and the operator comes back to
// the grid (also when the cell's edit closed meanwhile). With a rule, the editor keeps
// only the characters its column takes (the rule gives the character kept for the one
// typed, or a null one to drop it).
class CellDelegate : public QStyledItemDelegate {
public:
    using CharRule = std::function<QChar(int column, QChar typed)>;
    explicit CellDelegate(QObject *parent, CharRule rule = {});

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Esc in the editor drops the edit and goes on to the grid as the grid's own key: a
    // grid whose Esc leaves it is left from a cell being typed over too (off: Esc only puts
    // the cell's old value back).
    void passEscapeToGrid(bool on = true) { m_escapeToGrid = on; }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    CharRule m_rule;
    bool m_escapeToGrid = false;
};

}  // namespace ui
