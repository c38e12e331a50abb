// The traits' own helpers: the field table's builders and its edits by name.
#include "booking/form/bookingtraits.h"

#include <stdexcept>
#include <utility>

namespace booking {

// Only these seven members are set; the rest keep the defaults FieldDef declares, such as a reset
// index of 0 and no entry key.
FieldDef fieldDef(const QString &name, const QString &caption, int maxLength, FieldKind kind, int row, int column,
                    int span)
{
    FieldDef f;
    f.name = name;
    f.caption = caption;
    f.maxLength = maxLength;
    f.kind = kind;
    f.row = row;
    f.column = column;
    f.span = span;
    return f;
}

FieldDef districtField(int row, int column)
{
    FieldDef d = fieldDef(QStringLiteral("txtPostalName"), QStringLiteral("District"), 30, FieldKind::Plain, row, column);  // any character
    d.captionName = QStringLiteral("Label2");
    d.fits = QStringLiteral("THIRUVANANTHAPURAM");
    return d;
}

const QString &longestPartyName(PartyListShape shape)
{
    // as wide as the name a pick from the list shows
    static const QString wide = QStringLiteral("KERALA STATE CO-OPERATIVE RUBBER SOCIETY");
    static const QString narrow = QStringLiteral("KERALA STATE CO-OPERATIVE SOCIETY");
    // A shown name of 36 characters or more is measured with the 40-character sample, one of 35 or
    // fewer with the 33-character one. Both are static, so the returned reference stays valid.
    return shape.shownName > 35 ? wide : narrow;
}

FieldDef partyNameField(int row, int column, int span, PartyListShape shape)
{
    FieldDef d = fieldDef(QStringLiteral("lblname"), QString(), 0, FieldKind::Label, row, column, span);
    d.fits = longestPartyName(shape);
    return d;
}

namespace fieldtable {
FieldDef field(const char *name, const char *caption, int length, FieldKind kind, int row, int column, int span)
{
    return fieldDef(QLatin1String(name), QLatin1String(caption), length, kind, row, column, span);
}

// Like the builders below, it changes its own copy and returns it, so calls nest. `helper` is
// written even when left out: a second call without it turns the flag off again.
FieldDef kept(FieldDef d, bool helper)
{
    d.keep = true;
    d.helper = helper;
    return d;
}

FieldDef text(FieldDef d, const char *start)
{
    d.text = QLatin1String(start);
    return d;
}

FieldDef stack(FieldDef d)
{
    d.stacked = true;
    return d;
}

FieldDef named(FieldDef d, const char *caption)
{
    d.captionName = QLatin1String(caption);
    return d;
}

FieldDef keyed(FieldDef d, const char *key, bool byData)
{
    d.entryKey = QLatin1String(key);
    d.entryByData = byData;
    return d;
}

FieldDef resetTo(FieldDef d, const char *text)
{
    d.resetText = QLatin1String(text);
    return d;
}

// Apply it after text(), resetTo() and any change of resetIndex, since it copies their values now.
// With start text "1" and resetTo "0" the saved text is "0"; without resetTo it is "1".
FieldDef keptTillSaved(FieldDef d)
{
    d.keep = true;
    if (d.kind == FieldKind::Combo) d.savedIndex = d.resetIndex;
    else d.savedText = d.resetText.value_or(d.text);
    return d;
}

namespace {
qsizetype indexOf(const Table &table, const QString &name)
{
    // The first field of that name wins.
    for (qsizetype i = 0; i < table.size(); ++i)
        if (table[i].name == name) return i;
    throw std::logic_error("the field table has no field " + name.toStdString());
}
}  // namespace

void insertAfter(Table &table, const QString &name, const Table &more)
{
    const qsizetype at = indexOf(table, name) + 1;
    // Adding `i` keeps the order of `more`: X, Y after A in A, B gives A, X, Y, B.
    for (qsizetype i = 0; i < more.size(); ++i) table.insert(at + i, more[i]);
}

void insertBefore(Table &table, const QString &name, const Table &more)
{
    const qsizetype at = indexOf(table, name);
    for (qsizetype i = 0; i < more.size(); ++i) table.insert(at + i, more[i]);
}

void replace(Table &table, FieldDef f)
{
    // The index is found before the move, which may empty the name.
    const qsizetype i = indexOf(table, f.name);
    table[i] = std::move(f);
}

void drop(Table &table, const QStringList &names)
{
    // Each name is looked up afresh because a removal shifts the later indexes. An unknown name
    // throws with the earlier ones already dropped.
    for (const QString &name : names) table.removeAt(indexOf(table, name));
}

// The reference points into the list, so use it before fields are inserted or removed.
FieldDef &at(Table &table, const QString &name)
{
    return table[indexOf(table, name)];
}

void change(Table &table, const QStringList &names, const std::function<void(FieldDef &)> &how)
{
    for (const QString &name : names) how(at(table, name));
}
}  // namespace fieldtable

}  // namespace booking
