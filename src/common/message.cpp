#include "common/message.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {
MessageCapture *g_capture = nullptr;

QMessageBox::Icon toQt(Icon i)
{
    switch (i) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

MessageCapture::MessageCapture()
{
    g_capture = this;
}

MessageCapture::~MessageCapture()
{
    if (g_capture == this) g_capture = nullptr;
}

QStringList MessageCapture::texts() const
{
    QStringList l;
    for (const auto &m : messages) l << m.text;
    return l;
}

Answer showMessage(const QString &text, const QString &titleIn, Icon icon, Buttons buttons, QWidget *parent)
{
    const QString title = titleIn.isEmpty() ? kProgramTitle : titleIn;
    if (g_capture) {
        g_capture->messages << CapturedMessage{text, title, icon, buttons, false};
        if (!g_capture->answers.isEmpty()) return g_capture->answers.takeFirst();
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        default: return Answer::Ok;
        }
    }
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Ok;
    }
}

bool askYesNo(const QString &text, const QString &title, bool defaultNo, QWidget *parent)
{
    if (g_capture)
        return showMessage(text, title, Icon::Question, Buttons::YesNo, parent) == Answer::Yes;
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? kProgramTitle : title, text,
                    QMessageBox::Yes | QMessageBox::No, parent ? parent : QApplication::activeWindow());
    box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString inputBox(const QString &prompt, const QString &titleIn, const QString &initial, QWidget *parent)
{
    const QString title = titleIn.isEmpty() ? kProgramTitle : titleIn;
    if (g_capture) {
        g_capture->messages << CapturedMessage{prompt, title, Icon::None, Buttons::OkCancel, true};
        return g_capture->inputs.isEmpty() ? QString() : g_capture->inputs.takeFirst();
    }
    bool ok = false;
    const QString text = QInputDialog::getText(parent ? parent : QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    return ok ? text : QString();
}

}  // namespace ui
