#include "data/valuecolumn.h"

#include <QString>
#include <bit>

namespace db {

namespace {
// A text's place in the column's bytes: its offset (40 bits) and its length (24 bits).
constexpr int kLengthBits = 24;
constexpr quint64 kMaxLength = (quint64(1) << kLengthBits) - 1;
constexpr quint64 kMaxOffset = (quint64(1) << (64 - kLengthBits)) - 1;
}  // namespace

void ValueColumn::reserve(qsizetype n)
{
    m_kinds.reserve(n);
    m_words.reserve(n);
}

void ValueColumn::appendNull(QMetaType type)
{
    push(Null, quint64(type.id()));
}

void ValueColumn::appendInt(int v)
{
    push(Int, quint64(qint64(v)));
}

void ValueColumn::appendInt64(qint64 v)
{
    push(Int64, quint64(v));
}

void ValueColumn::appendUInt64(quint64 v)
{
    push(UInt64, v);
}

void ValueColumn::appendBool(bool v)
{
    push(Bool, v ? 1 : 0);
}

void ValueColumn::appendDouble(double v)
{
    push(Double, std::bit_cast<quint64>(v));
}

void ValueColumn::appendUtf8(const char *bytes, qsizetype size)
{
    const auto offset = quint64(m_text.size());
    if (quint64(size) > kMaxLength || offset > kMaxOffset) {
        append(QVariant(QString::fromUtf8(bytes, size)));
        return;
    }
    m_text.append(bytes, size);
    push(Utf8, offset << kLengthBits | quint64(size));
}

void ValueColumn::append(const QVariant &v)
{
    // A null of a type registered with its id is kept as that type alone.
    if (v.isValid() && v.isNull() && QMetaType(v.metaType().id()) == v.metaType()) {
        appendNull(v.metaType());
        return;
    }
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::Int: appendInt(*static_cast<const int *>(v.constData())); return;
    case QMetaType::LongLong: appendInt64(*static_cast<const qlonglong *>(v.constData())); return;
    case QMetaType::ULongLong: appendUInt64(*static_cast<const qulonglong *>(v.constData())); return;
    case QMetaType::Bool: appendBool(*static_cast<const bool *>(v.constData())); return;
    case QMetaType::Double: appendDouble(*static_cast<const double *>(v.constData())); return;
    default:
        push(Other, quint64(m_other.size()));
        m_other.append(v);
    }
}

QVariant ValueColumn::at(qsizetype i) const
{
    const quint64 w = m_words.at(i);
    switch (Kind(m_kinds.at(i))) {
    case Null: return QVariant(QMetaType(int(w)), nullptr);
    case Int: return QVariant(int(qint64(w)));
    case Int64: return QVariant(qlonglong(w));
    case UInt64: return QVariant(qulonglong(w));
    case Bool: return QVariant(w != 0);
    case Double: return QVariant(std::bit_cast<double>(w));
    case Utf8: return QVariant(QString::fromUtf8(m_text.constData() + (w >> kLengthBits), qsizetype(w & kMaxLength)));
    case Other: break;
    }
    return m_other.at(qsizetype(w));
}

}  // namespace db
