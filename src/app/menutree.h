#pragma once

#include "session/screenargs.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>


struct Session;

// The main window's menu tree and what each command does before its screen opens.
namespace app {

enum class MenuKind { TopMenu, Submenu, Command, Separator };
// Operator-name prompt variants (see runNamePrompt).
enum class NamePrompt { None, A, B, C, D };
// Commands that do more than set values and open a screen.
enum class Special { None, NoCommand, Statement, PartyCorrection, BillCancel, MfBookingKeep, About, Exit };

struct MenuEntry {
    QString name;        // the control name, e.g. "mnu_InvoicePrePrinted_Form"
    QString parent;      // empty for a top menu
    MenuKind kind = MenuKind::Command;
    QString caption;
    QString screen;      // the screen the command opens (empty: none)
    bool modal = true;
    NamePrompt prompt = NamePrompt::None;
    bool headOfficeOnly = false;
    bool startHidden = false;
    Special special = Special::None;
    screenargs::ScreenArgs args;  // what the command hands its screen
};

// Every item in menu order (parents before their children). An option of the table
// that names something unknown stops the program at its first use.
const QList<MenuEntry> &menuTree();
// The items of a menu table in its text form; what it names but this program does
// not know goes to errors ("item: what").
QList<MenuEntry> parseMenuTree(const QString &table, QStringList *errors);
// The errors of the program's own menu table (none).
QStringList menuTreeErrors();
const MenuEntry *findMenuEntry(const QString &name);
// Items whose screens write bookings or manifests (the four menus that the change
// of month disables, and everything under them).
bool isBookingOrManifestItem(const QString &name);

struct MenuFlags {
    bool visible = true;
    bool enabled = true;
    bool operator==(const MenuFlags &o) const { return visible == o.visible && enabled == o.enabled; }
};
using MenuState = QHash<QString, MenuFlags>;

// The design-time state of every item.
MenuState designMenuState();
// The visibility rules applied to the design-time state, from the session values
// of the login (office type, rights, settings rows, work branch, head-office mode).
MenuState ApplyMenuRights(const Session &s);

// The four items the change of month enables or disables together.
QStringList monthBoundItems();

// Operator-name prompt: the answer is stored in gstrOperatorName (apostrophes
// removed by variants C and D); true when the variant accepts it.
bool acceptOperatorName(Session &s, NamePrompt variant, const QString &answer);

// The two statement dates: today's day in the open monthly database's month
// ("dd/MMM/yy"), the day clamped to that month's length.
QString statementDefaultDate(const QString &monthDb, const QDate &today);
// That text as the date the statement's pickers start at (invalid when the open database
// names no month).
QDate statementDate(const QString &monthDb, const QDate &today);

// Caption of the main window at load (PC's date).
QString mainWindowCaption(const Session &s, const QDate &today);

}  // namespace app
