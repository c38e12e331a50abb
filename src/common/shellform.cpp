#include "common/shellform.h"

#include <algorithm>

#include <QCoreApplication>

#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace common {

QLabel *makeFormTitle(QWidget *parent, const QString &text, int growPoints, const QString &objectName)
{
    auto *title = new QLabel(text, parent);
    if (!objectName.isEmpty()) title->setObjectName(objectName);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + growPoints);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QPushButton *makeFormButton(QWidget *parent, const QString &caption, const QString &objectName)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

void layoutShellForm(QWidget *window, QLabel *title, const QList<FormRow> &rows,
                     const QList<QPushButton *> &buttons)
{
    auto *grid = new QGridLayout;
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].caption, window);
        if (!rows[i].labelName.isEmpty()) label->setObjectName(rows[i].labelName);
        grid->addWidget(label, i, 0);
        grid->addWidget(rows[i].field, i, 1);
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton *b : buttons) buttonRow->addWidget(b);
    auto *outer = new QVBoxLayout(window);
    outer->addWidget(title);
    outer->addLayout(grid);
    outer->addLayout(buttonRow);
}

namespace {
QString g_pictureFolder;  // empty: the program's folder
}  // namespace

QString pictureFolder()
{
    return g_pictureFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_pictureFolder;
}

void setPictureFolder(const QString &folder)
{
    g_pictureFolder = folder;
}

bool setBackScreen(QDialog *window)
{
    return setBackScreen(window, QStringLiteral("QDialog"));
}

bool setBackScreen(QWidget *window, const QString &className)
{
    const QString picture = pictureFolder() + QStringLiteral("/BackScreen.jpg");
    if (!QFile::exists(picture)) return false;
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(QStringLiteral("%1#%2 { border-image: url(%3); }").arg(className, window->objectName(), picture));
    return true;
}

void fitControlsToHeight(QWidget *window, int height)
{
    QLayout *top = window ? window->layout() : nullptr;
    if (!top) return;
    const auto needed = [&] {
        for (QLayout *l : window->findChildren<QLayout *>()) l->invalidate();
        top->activate();
        return window->minimumSizeHint().height();
    };
    if (needed() <= height) return;
    const QList<QLayout *> layouts = window->findChildren<QLayout *>();
    for (int room : {4, 3, 2}) {
        for (QLayout *l : layouts) {
            if (auto *grid = qobject_cast<QGridLayout *>(l)) {
                if (grid->verticalSpacing() > room) grid->setVerticalSpacing(room);
            } else if (auto *box = qobject_cast<QBoxLayout *>(l)) {
                const bool vertical = box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop;
                if (vertical && box->spacing() > room) box->setSpacing(room);
            }
            QMargins m = l->contentsMargins();
            m.setTop(std::min(m.top(), 2 * room));
            m.setBottom(std::min(m.bottom(), 2 * room));
            l->setContentsMargins(m);
        }
        if (needed() <= height) return;
    }
}

void placeOverOwner(QWidget *window)
{
    if (!window || !window->isWindow()) return;
    // The window manager keeps the screen above the window it belongs to (the main window):
    // a click on the main window's menu bar does not hide it behind, where no task bar
    // would bring it back. It keeps a window so only when the window is a dialog of its
    // owner (an X window manager is told the owner of dialogs alone); the screen keeps its
    // minimise and maximise buttons.
    if (window->parentWidget() && window->windowType() == Qt::Window && !window->isVisible())
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                               | Qt::WindowCloseButtonHint);
    if (window->testAttribute(Qt::WA_Moved)) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen) return;
    // The window manager's frame around the window (title bar and border) is not in its
    // geometry before it shows: leave room for it.
    constexpr int kFrame = 8, kTitleBar = 30;
    const QRect free = screen->availableGeometry();
    fitControlsToHeight(window, free.height() - kTitleBar - kFrame);
    QSize size = window->size().expandedTo(window->minimumSizeHint());
    size = size.boundedTo(QSize(free.width() - 2 * kFrame, free.height() - kTitleBar - kFrame));
    window->resize(size);
    size = window->size();  // a window whose controls need more keeps what they need
    const QRect over = owner ? owner->frameGeometry() : free;
    const QSize outer(size.width() + 2 * kFrame, size.height() + kTitleBar + kFrame);
    QPoint at(over.center().x() - outer.width() / 2, over.center().y() - outer.height() / 2);
    at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - outer.width())));
    at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - outer.height())));
    window->move(at);
}

}  // namespace common
