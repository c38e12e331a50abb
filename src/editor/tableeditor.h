#pragma once

#include "common/keyrouter.h"
#include "common/screendialog.h"
#include "common/message.h"
#include "editor/core/editorcore.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QDateEdit;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// A list row's values, kept with the row (never read back from its text).
inline constexpr int kCodeRole = Qt::UserRole;
inline constexpr int kNameRole = Qt::UserRole + 1;

// The window half of the table editors: commands, fields with the shared
// field behaviour, the lookup dialog, named control groups and the screen
// states as data. A member screen is its controls, its states and its own
// handlers; its saves are functions of editorcore.h that it calls and shows.
namespace editor {

// Which controls a state switches on and off, and where the focus goes
// (names of controls or of groups; the focus moves only to an enabled control).
struct EditorState {
    QStringList on;
    QStringList off;
    QString focus;
};

// A lookup of the shared pick list: statement, three columns, caption,
// headings, widths in twips and the table the dialog keeps.
struct Lookup {
    QString query;
    QStringList fields;
    QString caption;
    QStringList headings;
    QList<int> widths;
    QString table;
    QVariantList values;
};

// Key handler of a control: true when the key was handled and goes no further.
using KeyHandler = ui::KeyRouter::KeyHandler;
// A text field's own character rule (ui::KeyRouter::setCharRule); the kinds cover the editors' fields.
using CharRule = ui::KeyRouter::CharRule;
using ui::FieldKind;
using ui::isKey;

// One control of an editor's field table: object name, caption (empty: none), kind
// (Combo: a drop-down list, Label: a value, Date: a date picker, List: a list box; the
// rest text fields), maximum length, a list's fixed entries (none chosen at the start),
// the text it starts with, and where Up goes (empty: Up is the control's own).
struct EditorField {
    QString name;
    QString caption;
    FieldKind kind = FieldKind::Plain;
    int maxLength = 0;
    QStringList items = {};
    QString text = {};
    QString up = {};
    bool serverDate = false;  // Date: the server's date on taking the focus
};

class TableEditor : public common::ScreenDialog {
    Q_OBJECT
public:
    explicit TableEditor(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Applies a state: switches its controls and moves the focus.
    void applyState(const EditorState &state);
    // Focus to the named control (or group's first) only when it is enabled.
    void focusControl(const QString &name);
    void focusControl(QWidget *w);
    // Shows the notice (when it has a text) and moves the focus it names.
    void showNotice(const Notice &notice);

protected:
    QPushButton *command(const QString &name, const QString &caption, const std::function<void()> &click);
    // A clickable label: its caption in blue, underlined, a click of the mouse on it runs
    // `click`; as a label, it takes no focus and no Tab stop.
    QLabel *link(const QString &name, const QString &caption, const std::function<void()> &click);
    // The controls of a field table, a caption and a control a row from `row` of `grid`
    // (a field without caption spans both columns' first); each on the key router with
    // its kind, Up to its `up`, Esc to `escape` when given. Returns the controls in order.
    QList<QWidget *> addFields(QGridLayout *grid, const QList<EditorField> &fields,
                               const ui::KeyRouter::Action &escape = {}, int row = 0);
    // One control of a field table (not placed).
    QWidget *createField(const EditorField &field, const ui::KeyRouter::Action &escape = {});
    // A text field with the shared field behaviour, its length and the characters of its kind.
    QLineEdit *textField(const QString &name, int maxLength, FieldKind kind = FieldKind::Plain);
    // The same with a character rule of its own and a handler of its keys.
    QLineEdit *textField(const QString &name, int maxLength, const CharRule &rule, const KeyHandler &keys = {});
    // The key router of a control (installed, Plain, when it has none): its named keys' actions.
    ui::KeyRouter *keys(QWidget *control);
    ui::KeyRouter *keys(const QString &name);
    // A handler of any key of a control (lists, pickers, check boxes, grids).
    void onKeys(QWidget *control, const KeyHandler &keys);
    // A date picker that shows the server's date (the open month's in head office) on taking the focus.
    QDateEdit *serverDatePicker(const QString &name, const KeyHandler &keys = {});
    // Head office: a picker's day outside the open month moves into it (true: it moved,
    // the operator sees the new day before going on). Branches: never moves.
    bool movedToOpenMonth(QDateEdit *picker);
    // A control of the screen by object name (null when it has none of that type).
    template <typename T>
    T *control(const QString &name) const
    {
        return findChild<T *>(name);
    }
    // The screen's heading: bold, four points larger, centred.
    QLabel *heading(const QString &text, const QString &name = {});
    void defineGroup(const QString &name, const QList<QWidget *> &controls);
    void setEnabled(const QStringList &names, bool enabled);

    // Runs the lookup: the three chosen values, or nothing when nothing was
    // chosen. A database failure is shown and counts as nothing chosen.
    std::optional<std::array<QString, 3>> pick(const Lookup &lookup);

private:
    QList<QWidget *> resolve(const QString &name) const;

    QHash<QString, QList<QWidget *>> m_groups;
};

}  // namespace editor
