#include "common/shellform.h"

#include <QCoreApplication>

#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

bool setBackScreen(QDialog *window)
{
    return setBackScreen(window, QStringLiteral("QDialog"));
}

bool setBackScreen(QWidget *window, const QString &className)
{
    const QString picture = QCoreApplication::applicationDirPath() + QStringLiteral("/BackScreen.jpg");
    if (!QFile::exists(picture)) return false;
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(QStringLiteral("%1#%2 { border-image: url(%3); }").arg(className, window->objectName(), picture));
    return true;
}

}  // namespace common
