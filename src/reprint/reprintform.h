#pragma once

#include "common/keyrouter.h"
#include "common/screendialog.h"
#include "data/dberror.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The common frame of the reprint screens: a heading, a grid of captions and values,
// a row of buttons; controls carry the screens' own object names.
namespace reprint {

class ReprintForm : public common::ScreenDialog {
    Q_OBJECT
public:
    // The heading label is named `headingName` ("Label1" on most of these screens).
    ReprintForm(QWidget *parent, const QString &objectName, const QString &caption, const QString &heading,
                const QString &headingName = QStringLiteral("Label1"));

protected:
    // Entry boxes on the key router (focus colour; Enter, Esc and Up through onKey): digits
    // only (wide enough to show its `maxLength` digits whole), or any text.
    QLineEdit *numberBox(const QString &name, int maxLength = 14);
    QLineEdit *textBox(const QString &name);
    QPushButton *button(const QString &caption, const QString &name);
    QLabel *caption(const QString &text, const QString &name = {});
    // The controls' type made bold, their family and size kept.
    static void boldType(const QList<QWidget *> &controls);
    // A status label in bold blue type.
    static void statusType(QLabel *status);
    // Makes the box wide enough to show `chars` characters as wide as `widest` whole, in
    // its font and frame, whatever room its column leaves it.
    static void holdWhole(QLineEdit *box, int chars, QChar widest = QLatin1Char('M'));
    // A value shown read-only, its whole text: wide enough for 30 capitals of average width,
    // and as wide as its text when that is wider (the window widens with it).
    QLabel *value(const QString &name);
    // A caption and a value control on the next row of the grid (two pairs a row).
    void addRow(QLabel *label, QWidget *field, QWidget *label2 = nullptr, QWidget *field2 = nullptr);
    void addWide(QWidget *w);
    void addButtons(const QList<QPushButton *> &buttons);
    // An information message over this screen under `title` (empty: the program's); an
    // empty text shows nothing.
    void tell(const QString &text, const QString &title = {});
    // Runs a read of the screen's own (a list to fill, a day's check); a database failure
    // (the server away) is told with the critical icon and its text, and gives nothing,
    // so that the screen stays as it was.
    template <typename Read>
    auto attempt(Read &&read) -> std::optional<decltype(read())>
    {
        try {
            return read();
        } catch (const db::DbError &e) {
            tellFailure(e);
            return std::nullopt;
        }
    }
    void tellFailure(const db::DbError &e);
    // The server's date; the computer's when the server cannot be asked.
    static QDate serverDayOrToday();
    // Key handler of the entry boxes: return true when the key was taken.
    virtual bool onKey(QLineEdit *box, int key) = 0;

    QGridLayout *m_grid = nullptr;
    int m_row = 0;

private:
    QLineEdit *box(const QString &name, ui::FieldKind kind);
};

}  // namespace reprint
