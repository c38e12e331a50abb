#pragma once

#include "data/answerwait.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The notice a screen shows while its read waits for a database server that is slow to
// answer (db::SlowAnswerNotice): a small window over the screen saying so, with Cancel.
// It is modal while it shows: the screen takes no key or click meanwhile, the notice does
// (Cancel, Esc or its close box cancel the statement waited for).
namespace common {

class SlowServerNotice final : public db::SlowAnswerView {
public:
    // Over `screen` (its window's title on the notice).
    explicit SlowServerNotice(QWidget *screen);
    ~SlowServerNotice() override;
    SlowServerNotice(const SlowServerNotice &) = delete;
    SlowServerNotice &operator=(const SlowServerNotice &) = delete;

    void showSlow(const QString &connectionName) override;
    bool cancelled() const override { return m_cancelled; }
    void hideSlow() override;

    // The notice's window while it shows (null otherwise), its text and its button.
    QDialog *window() const { return m_window; }
    QString text() const;
    QPushButton *cancelButton() const { return m_cancel; }

    // Called as each notice opens, with it (a test answers for the operator there).
    static void setShownHook(std::function<void(SlowServerNotice &)> hook);

private:
    QPointer<QWidget> m_screen;
    QPointer<QDialog> m_window;
    QLabel *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_cancelled = false;
};

// A read of `screen` in whose waits the notice shows (its scope, as db::SlowAnswerNotice's).
class SlowServerWatch {
public:
    explicit SlowServerWatch(QWidget *screen) : m_notice(screen), m_watch(m_notice) {}

private:
    SlowServerNotice m_notice;
    db::SlowAnswerNotice m_watch;
};

// The text of the notice for the server of a connection.
QString slowServerText(const QString &connectionName);

}  // namespace common
