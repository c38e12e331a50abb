#include "common/message.h"

#include "common/core/check.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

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

int titleWidth(const QString &title)
{
    // The window manager draws the title in a bold face, with the window's icon and its
    // buttons beside it; a window narrower than that shows the title elided.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) * 6 / 5 + 150;
}

namespace {

// A box sizes itself to its layout: a row as wide as the title widens it.
void widenForTitle(QLayout *layout, const QString &title)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(new QSpacerItem(titleWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    else if (layout)
        layout->addItem(new QSpacerItem(titleWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

// Shows a message box of the program; `defaultButton` is the button Enter presses.
Answer runBox(const QString &text, const QString &title, Icon icon, Buttons buttons,
              QMessageBox::StandardButton defaultButton, QWidget *parent, std::optional<Answer> shownFor = {})
{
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
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    widenForTitle(box.layout(), title);
    if (shownFor && g_capture && g_capture->answerShown) {
        QPointer<QMessageBox> shown(&box);
        const Answer wanted = *shownFor;
        QTimer::singleShot(0, &box, [shown, wanted] {
            if (shown && g_capture && g_capture->answerShown) g_capture->answerShown({shown, wanted, false, std::nullopt});
        });
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Ok;
    }
}

// The answer a captured message gets: the next queued one, else OK or Yes (Retry).
Answer capturedAnswer(Buttons buttons)
{
    const bool question = buttons != Buttons::Ok;
    if (!g_capture->answers.isEmpty() && (question || !g_capture->answersToQuestionsOnly)) return g_capture->answers.takeFirst();
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    default: return Answer::Ok;
    }
}

// A message recorded, and answered by the capture or by keys on the real box.
Answer present(const QString &text, const QString &title, Icon icon, Buttons buttons, bool defaultNo, QWidget *parent)
{
    const QMessageBox::StandardButton defaultButton =
        buttons == Buttons::YesNo ? (defaultNo ? QMessageBox::No : QMessageBox::Yes) : QMessageBox::NoButton;
    if (!g_capture) return runBox(text, title, icon, buttons, defaultButton, parent);
    g_capture->messages << CapturedMessage{text, title, icon, buttons, false, defaultNo};
    if (g_capture->seen) g_capture->seen(g_capture->messages.last());
    const Answer wanted = capturedAnswer(buttons);
    if (!g_capture->answerShown) return wanted;
    return runBox(text, title, icon, buttons, defaultButton, parent, wanted);
}

}  // namespace

namespace {
// A box's text opens with a capital letter: a database failure's reason shown on its own
// ("the database server ... does not answer: ...", as the data layer words it to go on
// inside a sentence and into the log) opens the box as a sentence does. The program's own
// texts open with a capital, a blank or a figure, and stay as they are.
QString asOpening(const QString &text)
{
    if (text.isEmpty() || !text.front().isLower()) return text;
    QString shown = text;
    shown.front() = shown.front().toUpper();
    return shown;
}
}  // namespace

Answer showMessage(const QString &textIn, const QString &titleIn, Icon icon, Buttons buttons, QWidget *parent)
{
    const QString text = asOpening(textIn);
    const QString title = titleIn.isEmpty() ? kProgramTitle : titleIn;
    if (!g_capture) return runBox(text, title, icon, buttons, QMessageBox::NoButton, parent);
    return present(text, title, icon, buttons, false, parent);
}

void showFailure(const QString &text, const QString &title, QWidget *parent)
{
    showMessage(text + QStringLiteral("    "), title, Icon::Critical, Buttons::Ok, parent);
}

void showNotice(const Notice &notice, QWidget *parent)
{
    if (!notice.isEmpty()) showMessage(notice.message, notice.title, notice.icon, Buttons::Ok, parent);
}

bool askYesNo(const QString &text, const QString &title, bool defaultNo, QWidget *parent, Icon icon)
{
    return present(text, title.isEmpty() ? kProgramTitle : title, icon, Buttons::YesNo, defaultNo, parent) == Answer::Yes;
}

QString inputBox(const QString &prompt, const QString &titleIn, const QString &initial, QWidget *parent)
{
    const QString title = titleIn.isEmpty() ? kProgramTitle : titleIn;
    std::optional<QString> typed;
    if (g_capture) {
        g_capture->messages << CapturedMessage{prompt, title, Icon::None, Buttons::OkCancel, true};
        if (!g_capture->inputs.isEmpty()) typed = g_capture->inputs.takeFirst();
        if (!g_capture->answerShown) return typed.value_or(QString());
    }
    QInputDialog dialog(parent ? parent : QApplication::activeWindow());
    if (g_capture && g_capture->answerShown) {
        QPointer<QInputDialog> shown(&dialog);
        QTimer::singleShot(0, &dialog, [shown, typed] {
            if (shown && g_capture && g_capture->answerShown)
                g_capture->answerShown({shown, typed ? Answer::Ok : Answer::Cancel, true, typed});
        });
    }
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.sizeHint();  // lays the dialog out (its layout is made on first use)
    widenForTitle(dialog.layout(), title);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace ui
