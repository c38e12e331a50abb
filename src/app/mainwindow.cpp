#include "app/mainwindow.h"

#include "app/screenregistry.h"
#include "app/shell.h"
#include "common/message.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QProcess>
#include <QScreen>

namespace app {

namespace {
MainWindow *g_main = nullptr;
}

void runMenuCommand(const QString &name, QWidget *parent)
{
    const MenuEntry *e = findMenuEntry(name);
    if (!e || e->kind != MenuKind::Command) return;
    Session &s = session();
    switch (e->special) {
    case Special::NoCommand: return;
    case Special::Exit:
        endProgram({QStringLiteral("gcnConfig"), QStringLiteral("gcnMain")});
        return;
    case Special::About: {
        const QString about = programFolder() + QStringLiteral("/About us");
        if (!QFileInfo(about).isExecutable()) {
            ui::showMessage(QStringLiteral("EXE not Available."), QStringLiteral("File Missing Error"),
                            ui::Icon::Information, ui::Buttons::Ok, parent);
            return;
        }
        QProcess::startDetached(about, {});
        return;
    }
    default: break;
    }
    if (e->headOfficeOnly && !s.gblnHeadOffice) return;
    // A screen not in this version: said, and nothing else happens.
    if (!ScreenRegistry::instance().isBound(e->name, e->screen)) {
        ui::showMessage(kScreenNotAvailable, {}, ui::Icon::Information, ui::Buttons::Ok, parent);
        return;
    }
    if (e->special == Special::PartyCorrection) {
        if (s.gblnHeadOffice) {
            ui::showMessage(QStringLiteral("This option for Branch only"), {}, ui::Icon::Information, ui::Buttons::Ok,
                            parent);
            return;
        }
        if (!s.gblnPartyCorrectionAllowed) {
            ui::showMessage(QStringLiteral("Party Correction is Not Possible. Please Contact HO Administrator"), {},
                            ui::Icon::Information, ui::Buttons::Ok, parent);
            return;
        }
    }
    if (e->prompt != NamePrompt::None) {
        const QString answer = ui::inputBox(QStringLiteral("Enter Your Name"), QStringLiteral("Enter Your Name"), {}, parent);
        if (!acceptOperatorName(s, e->prompt, answer)) {
            ui::showMessage(QStringLiteral("Enter the Your Name"), {}, ui::Icon::Information, ui::Buttons::Ok, parent);
            return;
        }
    }
    if (e->special == Special::MfBookingKeep) s.gintMfBookingStatus = s.gintMfBookingStatus == 1 ? 1 : 0;
    if (e->args.mfBookingStatus) s.gintMfBookingStatus = *e->args.mfBookingStatus;
    screenargs::ScreenArgs args = e->args;
    args.manifestsAtSave = s.gintMfBookingStatus == 1;
    if (e->special == Special::Statement) args.statement.date = statementDate(s.gstrMonthDb, appclock::today());
    ScreenRegistry::instance().open(e->name, e->screen, e->modal, args, parent);
}

void showPodFormReprint(QWidget *parent)
{
    ScreenRegistry::instance().open({}, QStringLiteral("frmPODFormReprint"), true, {}, parent);
}

void showComputerManifest(QWidget *parent)
{
    auto &reg = ScreenRegistry::instance();
    if (!reg.isBound({}, QStringLiteral("frmMCManifest"))) {
        ui::showMessage(kScreenNotAvailable, {}, ui::Icon::Information, ui::Buttons::Ok, parent);
        return;
    }
    screenargs::ScreenArgs args;
    args.manifest = {screenargs::ManifestMode::Computer, screenargs::ManifestType::Unset, QStringLiteral("Computer Manifest")};
    reg.open({}, QStringLiteral("frmMCManifest"), true, args, parent);
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    g_main = this;
    setObjectName(QStringLiteral("mdiInvoice"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    const Session &s = session();
    setWindowTitle(mainWindowCaption(s, appclock::today()));

    QHash<QString, QMenu *> menus;
    for (const MenuEntry &e : menuTree()) {
        QMenu *parentMenu = menus.value(e.parent);
        QAction *action = nullptr;
        switch (e.kind) {
        case MenuKind::TopMenu:
        case MenuKind::Submenu: {
            QMenu *m = parentMenu ? parentMenu->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            m->setObjectName(e.name);
            menus.insert(e.name, m);
            action = m->menuAction();
            break;
        }
        case MenuKind::Separator: action = parentMenu->addSeparator(); break;
        case MenuKind::Command:
            action = parentMenu ? parentMenu->addAction(e.caption) : menuBar()->addAction(e.caption);
            connect(action, &QAction::triggered, this, [this, name = e.name] { runMenuCommand(name, this); });
            break;
        }
        action->setObjectName(e.name);
        m_items.insert(e.name, action);
    }

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Picture1"));
    background->setAlignment(Qt::AlignCenter);
    const QString picture = programFolder() + QStringLiteral("/MainScreen.jpg");
    if (QFileInfo::exists(picture)) {
        background->setPixmap(QPixmap(picture));
        background->setScaledContents(true);
    }
    background->setStyleSheet(QStringLiteral("background: #20466e;"));
    setCentralWidget(background);
    if (QScreen *screen = QGuiApplication::primaryScreen()) resize(screen->availableSize());

    applyMenuState(ApplyMenuRights(s));
}

MainWindow::~MainWindow()
{
    if (g_main == this) g_main = nullptr;
}

MainWindow *MainWindow::instance()
{
    return g_main;
}

void MainWindow::applyMenuState(const MenuState &state)
{
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (QAction *a = m_items.value(it.key())) {
            a->setVisible(it.value().visible);
            a->setEnabled(it.value().enabled);
        }
    }
}

void MainWindow::setMonthItemsEnabled(bool enabled)
{
    for (const QString &name : monthBoundItems())
        if (QAction *a = m_items.value(name)) a->setEnabled(enabled);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The concession booking screen releases its scale port before the end.
    if (QWidget *concession = ScreenRegistry::instance().loaded(QStringLiteral("frmInvBookingConcession")))
        if (concession->metaObject()->indexOfMethod("closeScalePort()") >= 0)
            QMetaObject::invokeMethod(concession, "closeScalePort");
    event->accept();
    endProgram();
}

}  // namespace app
