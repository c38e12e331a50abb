#pragma once

#include "session/screenargs.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>


// The one place where a menu item meets the screen it opens. Screens are bound
// in src/app/screenbindings.cpp, either by screen name (every item that opens
// that screen) or by the item's control name (that item alone):
//
//     app::ScreenRegistry::instance().bindScreen("frmBookingReport",
//         [](QWidget *parent, const screenargs::ScreenArgs &a) {
//             return new reports::BookingReportWindow(a.statement, parent); });
//
// The menu command has already asked the operator's name; the registry loads the
// screen with the command's argument (a screen is a single instance, created on
// first use and reused while the argument stays the same), sets the window caption
// and shows it, modal or modeless; the screen sets its own controls from the
// argument. An item without a bound screen says so and opens nothing.
namespace app {

using ScreenFactory = std::function<QWidget *(QWidget *parent, const screenargs::ScreenArgs &args)>;

inline const QString kScreenNotAvailable = QStringLiteral("This screen is not available in this version.");

class ScreenRegistry {
public:
    static ScreenRegistry &instance();

    void bindScreen(const QString &screen, ScreenFactory factory);
    void bindItem(const QString &item, ScreenFactory factory);
    bool isBound(const QString &item, const QString &screen) const;

    // Loads and shows the screen of a menu item. A loaded instance is reused when
    // its argument is the same, or when it is on show (it is brought forward);
    // otherwise the screen is loaded anew with this argument. Returns the screen, or
    // nullptr when none is bound.
    QWidget *open(const QString &item, const QString &screen, bool modal, const screenargs::ScreenArgs &args,
                  QWidget *parent);

    // The loaded instance of a screen, if any.
    QWidget *loaded(const QString &screen) const;
    // Items whose screens are open now (shown and not closed).
    QStringList openItems() const;

    // Tests: replaces how a screen is shown (default: exec/show).
    using ShowHook = std::function<void(QWidget *screen, bool modal)>;
    void setShowHook(ShowHook hook) { m_showHook = std::move(hook); }
    // Tests: forgets every binding and instance.
    void reset();

private:
    QHash<QString, ScreenFactory> m_byScreen;
    QHash<QString, ScreenFactory> m_byItem;
    QHash<QString, QPointer<QWidget>> m_instances;  // by screen name (or item when bound by item)
    QHash<QString, QString> m_lastItem;              // screen name -> item that opened it last
    QHash<QString, screenargs::ScreenArgs> m_args;   // the argument each instance was loaded with
    ShowHook m_showHook;
};

}  // namespace app
