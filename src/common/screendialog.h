#pragma once

#include <QDialog>

class QKeyEvent;

namespace common {

// The window of a screen. Esc goes only where the screen's own controls send it (Exit,
// the previous field, cancelling the entry): a plain dialog would close on an Esc that
// no control took, throwing away an entry in progress from a field whose Esc the screen
// leaves alone. The close box and Exit still close the window. The window is never
// narrower than its title, so the window manager shows the title whole, nor than its
// controls need.
class ScreenDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fitTitle();
};

}  // namespace common
