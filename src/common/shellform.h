#pragma once

#include <QList>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace common {

// The program's forms share one shape: a bold centred title, rows of a caption and a
// field, and a row of buttons on the right, over the installation's background
// picture (the shell's small windows, the booking screens).
struct FormRow {
    QString caption;
    QWidget *field = nullptr;
    QString labelName;  // object name of the caption, when the window names it
};

QLabel *makeFormTitle(QWidget *parent, const QString &text, int growPoints, const QString &objectName = {});
QPushButton *makeFormButton(QWidget *parent, const QString &caption, const QString &objectName);
void layoutShellForm(QWidget *window, QLabel *title, const QList<FormRow> &rows,
                     const QList<QPushButton *> &buttons);
// The folder of the installation's pictures (the backgrounds, the booking screens' title
// pictures): the program's own folder, or the one a test program sets (the source's
// pictures, so that its windows open as the program shows them).
QString pictureFolder();
void setPictureFolder(const QString &folder);
// Puts "BackScreen.jpg" of the picture folder behind the window (by its object
// name and class); false when the installation has no such picture.
bool setBackScreen(QDialog *window);
bool setBackScreen(QWidget *window, const QString &className);

// A window whose controls need more height than `height`: the room between them (the
// layouts' vertical spacing and their top and bottom margins) narrowed step by step, to
// 2 and 4 pixels at the least, until they fit or nothing is left to narrow.
void fitControlsToHeight(QWidget *window, int height);

// A screen's window the first time it shows: centred over the window it opens from (the
// main window), or over the screen when it has none, at the size its layout asks (its
// controls' room narrowed when they need more than the screen's height), and kept whole
// inside the screen's free area, and kept above its owner as a dialog of it. A window
// already placed keeps its place.
void placeOverOwner(QWidget *window);

}  // namespace common
