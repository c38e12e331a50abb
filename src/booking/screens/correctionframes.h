#pragma once

#include "common/core/check.h"
#include "common/keyrouter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db {
class DbError;
}
namespace ui {
struct Notice;
}

// The grid and the frames over it that both correction screens (the billing correction
// and the manual entry's edit mode) are built from: the screens differ by their columns,
// frames and commands, not by how a frame opens, closes or takes its keys.
namespace booking {

// The grid: corrected in place on any key, a double click or the edit key, one cell
// selected, each column as wide as `twipsOf` says (setCorrectionColumnWidth).
QTableView *correctionGrid(QWidget *parent, QAbstractItemModel *model, int columns, const std::function<int(int)> &twipsOf,
                           int dateColumn);

// A frame over the grid, hidden, its controls side by side; the controls added in order,
// or each after its caption.
QGroupBox *correctionFrame(QWidget *parent, const char *name, const QString &title);
void addToFrame(QGroupBox *frame, std::initializer_list<QWidget *> controls);
void addCaptioned(QGroupBox *frame, std::initializer_list<std::pair<const char *, QWidget *>> controls);
QLineEdit *correctionLine(QWidget *parent, const char *name);
QComboBox *correctionList(QWidget *parent, const char *name, bool typed = false);
// A change frame that F2 opens on a column: its value (a list, or a day picker when `day`),
// the action and the way back, side by side, each by its name and caption.
struct ChangeFrameNames {
    const char *frame;
    QString title;
    const char *value;
    const char *actionCaption, *action;
    const char *cancelCaption, *cancel;
    bool day = false;
};
struct ChangeFrame {
    QGroupBox *frame = nullptr;
    QComboBox *list = nullptr;
    QDateEdit *day = nullptr;
    QPushButton *action = nullptr, *cancel = nullptr;
};
ChangeFrame changeFrame(QWidget *parent, const ChangeFrameNames &names);

// The character a number box keeps: the codes 33 to 46 and 58 to 126 are dropped (digits,
// "/" and space pass).
int correctionNumberChar(int c);

// The keys of a frame's control, whatever the modifiers: Esc runs `escape` (none: Esc is
// left to the control); a key of `back` gives the focus to its control; Enter runs `enter`
// and is taken. Every other key is the control's.
struct FrameKeys {
    std::function<void()> escape;
    std::vector<std::pair<int, QWidget *>> back;
    std::function<void()> enter;
};
ui::KeyRouter *wireFrameKeys(QWidget *control, ui::FieldKind kind, FrameKeys keys);
// The usual ends of those keys: `to` takes the focus; `action` is enabled and takes it.
std::function<void()> focusOn(QWidget *to);
std::function<void()> enableAndFocus(QPushButton *action);

// A list's entries replaced, none chosen.
void replaceItems(QComboBox *list, const QStringList &items);
// F2's lists: the entries, the row's value chosen (not listed: the last entry). The party
// list keeps its entries when the branch has no active party, which `none` tells.
void offerChoices(QComboBox *list, const QStringList &items, const QString &current);
void offerParties(QComboBox *list, const QStringList &parties, const QString &current, const ui::Notice &none);

// A frame opened over the grid: its action disabled until Enter, the frame enabled and
// shown, `focus` focused.
void showCorrectionFrame(QGroupBox *frame, QWidget *focus, QPushButton *action);
// The grid takes the focus before the frame hides: a focused frame that hides hands the
// focus along the chain, and a date picker taking it would be set to the server's day.
void closeCorrectionFrame(QTableView *grid, QGroupBox *frame);
// F3: the find frame with both days at today's in the open month, Find disabled until
// Enter, From focused.
void openCorrectionFind(QGroupBox *frame, QPushButton *find, QDateEdit *from, QDateEdit *to, const QString &monthDb);

// The find frame left: the number and the name emptied, no destination or party chosen.
void clearCorrectionFind(QLineEdit *number, QLineEdit *name, QComboBox *destination, QComboBox *partyCode);

// A read or write that failed, under "Consignment Entry".
void showCorrectionFailure(const db::DbError &e);
// The range delete's question.
bool confirmRangeDelete();

}  // namespace booking
