#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "common/core/icon.h"

// One check of an entry before it is saved or acted on, shared by every screen family
// (booking saves, table editors, reprint and correction screens). Widget-free: a screen
// shows the notice of the first refusal (common/message.h) and moves the focus.
namespace ui {

// A message for the operator and where the focus goes after it (a control's object
// name; empty: stays where it is). An empty title is the program's title.
struct Notice {
    QString message;
    QString title;
    Icon icon = Icon::Information;
    QString focus;

    bool isEmpty() const { return message.isEmpty(); }
    // An information notice under the program's title, the focus going to `focus`.
    static Notice info(const QString &message, const QString &focus = {}) { return {message, {}, Icon::Information, focus}; }
};

// A named check: `refuses` true stops the run with `notice`; `text`, when given, builds
// the notice's message from the state (a number or name in it).
template <typename State>
struct Check {
    QString name;
    std::function<bool(const State &)> refuses;
    Notice notice;
    std::function<QString(const State &)> text = {};

    Notice noticeFor(const State &state) const
    {
        Notice n = notice;
        if (text) n.message = text(state);
        return n;
    }
};
template <typename State>
using Checks = std::vector<Check<State>>;

// The notice of the first check that refuses, in list order; nothing when all pass.
template <typename State>
std::optional<Notice> firstRefusal(const Checks<State> &checks, const State &state)
{
    for (const Check<State> &c : checks)
        if (c.refuses && c.refuses(state)) return c.noticeFor(state);
    return std::nullopt;
}

// Editing a list of named steps (checks, road steps): the list with `more` placed right
// after the step named `after` (at the end when none has that name), and the list
// without the named steps. Any type with a `name` member.
template <typename List>
List withAfter(List list, const QString &after, const List &more)
{
    auto at = std::find_if(list.begin(), list.end(), [&](const auto &s) { return s.name == after; });
    list.insert(at == list.end() ? list.end() : std::next(at), more.begin(), more.end());
    return list;
}
template <typename List, typename Step>
List withAfter(List list, const QString &after, Step step)
{
    return withAfter(std::move(list), after, List{std::move(step)});
}
template <typename List>
List without(List list, const QStringList &names)
{
    std::erase_if(list, [&](const auto &s) { return names.contains(s.name); });
    return list;
}

}  // namespace ui
