/*
 * Turns the words of a menu item's options into typed ScreenArgs fields, and modes and types back
 * into the database's words from the same tables. setOption() takes one option at a time, in no
 * fixed order, so it cannot yet know which family a title belongs to and puts it in all three.
 * finish() has to run after the last option: it leaves the title only in the one family that was
 * named.
 */
#include "session/screenargs.h"

#include <array>
#include <utility>

namespace screenargs {

namespace {

// N has to equal the number of pairs. A larger N would leave a last entry of Unset with a null
// word, which an empty option value would then match.
template <typename E, std::size_t N>
using Words = std::array<std::pair<E, const char *>, N>;

// Unset has no row in these tables, so no word can select it and wordOf() gives an empty text for
// it.
constexpr Words<ManifestMode, 3> kManifestModes{
    {{ManifestMode::Computer, "Computer"}, {ManifestMode::Hotc, "HOTC"}, {ManifestMode::Manual, "Manual"}}};
constexpr Words<ManifestType, 4> kManifestTypes{{{ManifestType::Normal, "Normal"},
                                                 {ManifestType::Bulk, "Bulk"},
                                                 {ManifestType::ManifestRePrint, "ManifestRePrint"},
                                                 {ManifestType::MFNoPrint, "MFNoPrint"}}};
// These words are compared exactly, dots, spaces and letter case included: "Acct. Party" is found,
// "Acct Party" is not.
constexpr Words<TransactionMode, 5> kTransactionModes{{{TransactionMode::Paid, "Paid"},
                                                       {TransactionMode::AcctParty, "Acct. Party"},
                                                       {TransactionMode::NotPaid, "Not Paid"},
                                                       {TransactionMode::Ioc, "I.O.C."},
                                                       {TransactionMode::ToPay, "To Pay"}}};
constexpr Words<Scope, 4> kScopes{
    {{Scope::Overall, "Overall"}, {Scope::Individual, "Individual"}, {Scope::Machine, "Machine"}, {Scope::User, "User"}}};

template <typename E, std::size_t N>
QString wordOf(const Words<E, N> &words, E value)
{
    for (const auto &[e, w] : words)
        if (e == value) return QString::fromLatin1(w);
    return {};
}

// The value named by a word of the list, or nothing.
template <typename E, std::size_t N>
std::optional<E> valueOf(const Words<E, N> &words, const QString &word)
{
    for (const auto &[e, w] : words)
        if (word == QLatin1String(w)) return e;
    return std::nullopt;
}

// Three outcomes: true, false, or nothing for other spellings such as "true" or "1", which
// setOption() then refuses.
std::optional<bool> flag(const QString &word)
{
    if (word == QLatin1String("True")) return true;
    if (word == QLatin1String("False")) return false;
    return std::nullopt;
}

// Sets a field from a word of its list; false when the word is not in it.
template <typename E, std::size_t N>
bool setFrom(E &field, const Words<E, N> &words, const QString &word)
{
    // An unknown word leaves the field as it was.
    const std::optional<E> v = valueOf(words, word);
    if (v) field = *v;
    return v.has_value();
}

}  // namespace

QString text(ManifestMode mode) { return wordOf(kManifestModes, mode); }
QString text(ManifestType type) { return wordOf(kManifestTypes, type); }
QString text(TransactionMode mode) { return wordOf(kTransactionModes, mode); }

QString setOption(ScreenArgs &a, const QString &name, const QString &value)
{
    // A bad value is refused in two ways with the same text. Table words clear ok; for flags and
    // fixed letters the value is part of the condition, so branchWise=yes matches no branch and
    // ends in the last else. Scopes are also limited by option name: collectionScope=Machine is a
    // listed word but still refused. The scope field is written before that second test, so the
    // args are not to be used after an error.
    bool ok = true;
    if (name == QLatin1String("title")) a.report.title = a.statement.title = a.manifest.title = value;
    else if (name == QLatin1String("caption")) a.caption = value;
    else if (name == QLatin1String("manifestMode")) ok = setFrom(a.manifest.mode, kManifestModes, value);
    else if (name == QLatin1String("manifestType")) ok = setFrom(a.manifest.type, kManifestTypes, value);
    else if (name == QLatin1String("transactionMode")) ok = setFrom(a.statement.mode, kTransactionModes, value);
    else if (name == QLatin1String("collectionScope") || name == QLatin1String("cancelScope"))
        ok = setFrom(a.report.scope, kScopes, value) && (a.report.scope == Scope::Overall || a.report.scope == Scope::Individual);
    else if (name == QLatin1String("manifestReportScope"))
        ok = setFrom(a.report.scope, kScopes, value) && a.report.scope != Scope::Individual;
    else if (name == QLatin1String("branchWise") && flag(value)) a.statement.branchWise = *flag(value);
    else if (name == QLatin1String("billCancel") && flag(value)) a.billCancel = *flag(value);
    else if (name == QLatin1String("cashBulkMenu") && flag(value)) a.cashBulkMenu = flag(value);
    else if (name == QLatin1String("correctionMode") && value == QLatin1String("Acct. Party")) a.correctionMode = value;
    else if (name == QLatin1String("mismatchKind") && (value == QLatin1String("I") || value == QLatin1String("M")))
        a.mismatchKind = value;
    else if (name == QLatin1String("mfBookingStatus") && (value == QLatin1String("0") || value == QLatin1String("1")))
        a.mfBookingStatus = value.toInt();
    else return QStringLiteral("unknown value %1=%2").arg(name, value);
    return ok ? QString() : QStringLiteral("unknown value %1=%2").arg(name, value);
}

QString finish(ScreenArgs &a)
{
    // setOption() gave the three parts the same title, so reading one of them is enough. All are
    // cleared first, which means that none keeps a title when an error is returned.
    const QString title = a.report.title;
    a.report.title.clear();
    a.statement.title.clear();
    a.manifest.title.clear();
    if (title.isEmpty()) return {};
    // A family counts as named once its mode, type or scope is set; branchWise or a statement date
    // alone does not name one.
    const bool manifest = a.manifest.mode != ManifestMode::Unset || a.manifest.type != ManifestType::Unset;
    const bool statement = a.statement.mode != TransactionMode::Unset;
    const bool report = a.report.scope != Scope::Unset;
    // Exactly one family may be named. manifestMode with manifestType still counts as 1, while
    // manifestMode with cancelScope gives 2, and a title alone gives 0; the last two are errors.
    if (int(manifest) + int(statement) + int(report) != 1)
        return QStringLiteral("the title \"%1\" names no single screen family").arg(title);
    (manifest ? a.manifest.title : statement ? a.statement.title : a.report.title) = title;
    return {};
}

}  // namespace screenargs
