#pragma once

#include "app/menutree.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;

namespace app {

// Runs one menu command as the main window does: head-office gate, operator-name
// prompt, session values, then the screen through the registry.
void runMenuCommand(const QString &item, QWidget *parent);
// The main window's two commands that no menu item invokes.
void showPodFormReprint(QWidget *parent);    // frmPODFormReprint, modal
void showComputerManifest(QWidget *parent);  // frmMCManifest as "Computer Manifest", modal

// The main window (mdiInvoice): menu bar, caption and background.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
    static MainWindow *instance();

    // The action of a menu item (a submenu's menu action) by control name.
    QAction *item(const QString &name) const { return m_items.value(name); }
    // Applies visible/enabled flags to the menu items.
    void applyMenuState(const MenuState &state);
    // Enables or disables the four items bound to the current month.
    void setMonthItemsEnabled(bool enabled);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QHash<QString, QAction *> m_items;
};

}  // namespace app
