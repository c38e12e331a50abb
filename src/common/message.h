#pragma once

#include "common/core/icon.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// Every message box and input box of the program goes through here, so that
// tests can capture the exact text and title and answer for the operator.
namespace ui {

struct Notice;  // common/check.h

inline const QString kProgramTitle = QStringLiteral("ZVN-TESSALY");

// The width a window needs so that the window manager shows its whole title.
int titleWidth(const QString &title);

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A modal message; an empty title shows the program title. A text that opens with a
// lower-case letter (a database failure's reason on its own) opens with its capital.
Answer showMessage(const QString &text, const QString &title = {}, Icon icon = Icon::Information,
                   Buttons buttons = Buttons::Ok, QWidget *parent = nullptr);
// A notice as it stands (its message, title and icon); an empty notice shows nothing.
void showNotice(const Notice &notice, QWidget *parent = nullptr);
// A failure as the prints and their screens tell one: the text and four blanks, under
// `title` (the company's name), with the critical icon.
void showFailure(const QString &text, const QString &title, QWidget *parent = nullptr);
// Yes/No question (default button Yes unless defaultNo), with the question icon unless told.
bool askYesNo(const QString &text, const QString &title = {}, bool defaultNo = false, QWidget *parent = nullptr,
              Icon icon = Icon::Question);
// Input box: returns the text typed, or an empty text on Cancel.
QString inputBox(const QString &prompt, const QString &title = {}, const QString &initial = {},
                 QWidget *parent = nullptr);

struct CapturedMessage {
    QString text;
    QString title;  // as shown (the program title when none was given)
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool isInput = false;
    bool defaultNo = false;  // a question whose Enter answers No
};

// While one exists, messages are recorded instead of shown. Each one is answered
// with the next queued answer (or Ok / Yes when none is queued); input boxes take
// the next queued input (empty when none).
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    void queueAnswer(Answer a) { answers << a; }
    void queueInput(const QString &text) { inputs << text; }
    QStringList texts() const;
    CapturedMessage last() const { return messages.isEmpty() ? CapturedMessage{} : messages.last(); }
    void clear() { messages.clear(); }

    QList<CapturedMessage> messages;
    QList<Answer> answers;
    bool answersToQuestionsOnly = false;  // a message with OK alone takes no queued answer
    QStringList inputs;
    // Called with each message as it is recorded, before it is answered (a test acts for
    // the world outside the program there: a server started while the box is up).
    std::function<void(const CapturedMessage &)> seen;

    // Set, the boxes are recorded as above and shown for real, modally: `answerShown` is
    // called as each one opens (before it takes the keys), with the answer it is to get (an
    // input box: with the text to type, or no text for Cancel), and gives it by the keys an
    // operator would press; what the box returns is the answer.
    struct Shown {
        QWidget *box = nullptr;
        Answer wanted = Answer::Ok;
        bool isInput = false;
        std::optional<QString> input;  // the text to type into an input box; none: Cancel
    };
    std::function<void(const Shown &)> answerShown;
};

}  // namespace ui
