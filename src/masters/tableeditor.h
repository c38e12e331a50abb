#pragma once

#include "masters/editorcore.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The window half of the table editors: commands, fields with the shared
// field behaviour, the lookup dialog, named control groups and the screen
// states as data. A member screen is its controls, its states and its own
// handlers; its saves are functions of editorcore.h that it calls and shows.
namespace masters {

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
using KeyHandler = std::function<bool(QKeyEvent *)>;
// Character rule of a text field: the character code that reaches the field
// (0 drops the key); control characters never reach it.
using CharRule = std::function<int(int)>;

class TableEditor : public QDialog {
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
    // A text field with the shared focus behaviour, its length, its character rule and keys.
    QLineEdit *textField(const QString &name, int maxLength, const CharRule &rule = {}, const KeyHandler &keys = {});
    // Keys of any other control (lists, pickers, check boxes, grids).
    void onKeys(QWidget *control, const KeyHandler &keys);
    // A date picker that shows the server's date (the open month's in head office) on taking the focus.
    QDateEdit *serverDatePicker(const QString &name, const KeyHandler &keys = {});
    void defineGroup(const QString &name, const QList<QWidget *> &controls);
    void setEnabled(const QStringList &names, bool enabled);

    // Runs the lookup: the three chosen values, or nothing when nothing was
    // chosen. A database failure is shown and counts as nothing chosen.
    std::optional<std::array<QString, 3>> pick(const Lookup &lookup);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> resolve(const QString &name) const;

    QHash<QString, QList<QWidget *>> m_groups;
    QHash<QObject *, KeyHandler> m_keys;
    QList<QObject *> m_serverDate;
};

// Character rules shared by the screens.
int upperLetters(int key);       // letters to upper case, everything else kept
int digitsOnly(int key);         // digits only
bool isKey(const QKeyEvent *e, int key);  // Qt key without modifiers, Enter counting as Return

}  // namespace masters
