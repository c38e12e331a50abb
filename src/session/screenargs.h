#pragma once

#include <QDate>
#include <QString>
#include <optional>

// What a menu item hands the screen it opens: parsed once from the menu table into
// one typed value, which the screen takes in its constructor. Each family of screens
// takes its own part: a manifest its mode and type, a booking statement its
// transaction mode (and the date it opens on), a report its scope; each part carries
// the title the screen shows and prints (empty: the screen's own). A screen sets its
// own controls from its part: the menu sets no control of it.
namespace screenargs {

enum class ManifestMode { Unset, Computer, Hotc, Manual };
enum class ManifestType { Unset, Normal, Bulk, ManifestRePrint, MFNoPrint };
struct Manifest {
    ManifestMode mode = ManifestMode::Unset;
    ManifestType type = ManifestType::Unset;
    QString title;
    bool operator==(const Manifest &) const = default;
};

enum class TransactionMode { Unset, Paid, AcctParty, NotPaid, Ioc, ToPay };
struct Statement {
    TransactionMode mode = TransactionMode::Unset;
    bool branchWise = false;  // the account-party statement branch by branch
    QString title;
    // The date both pickers start at, which the menu's statement items give when they open
    // the screen (today's day in the open month); invalid: the screen's own.
    QDate date;
    bool operator==(const Statement &) const = default;
};

// Collection and cancel reports: Overall or Individual; manifest reports: Overall,
// Machine or User.
enum class Scope { Unset, Overall, Individual, Machine, User };
struct Report {
    Scope scope = Scope::Unset;
    QString title;
    bool operator==(const Report &) const = default;
};

struct ScreenArgs {
    QString caption;  // the window's caption (empty: the screen's own)
    Manifest manifest;
    Statement statement;
    Report report;
    bool billCancel = false;           // the counter booking lookup cancels instead of reissuing
    QString correctionMode;            // party correction: "Acct. Party"
    QString mismatchKind;              // consignment mismatch: "I" outgoing manifest, "M" account copy
    std::optional<bool> cashBulkMenu;  // the booking screens' cash bulk menu flag
    // The booking-with-manifest status the item sets in the session before its screen
    // opens (the installation's setting, kept in the session for the items opened later).
    std::optional<int> mfBookingStatus;
    // The booking screen files each booking it saves into the open packet of its manifest
    // destination: the status in force when the menu opens it (not read from the table).
    bool manifestsAtSave = false;
    bool operator==(const ScreenArgs &) const = default;
};

// The system's own words, as stored and compared in the database ("Computer",
// "HOTC", "Acct. Party", ...); empty for Unset.
QString text(ManifestMode mode);
QString text(ManifestType type);
QString text(TransactionMode mode);

// Sets one option of a menu item: a value by the menu table's name (manifestMode,
// transactionMode, collectionScope, ...) or "title" / "caption". Returns
// an error text when the name or the value is unknown, else an empty text.
QString setOption(ScreenArgs &args, const QString &name, const QString &value);
// Once every option of an item is set: hands the title to the one family the item
// names. An error text when a title names no family or several.
QString finish(ScreenArgs &args);

}  // namespace screenargs
