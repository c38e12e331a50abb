#include "data/valuecolumn.h"

#include <QString>

namespace db {

void ValueColumn::appendLongText(const char *bytes, qsizetype size)
{
    append(QVariant(QString::fromUtf8(bytes, size)));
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
    const quint64 w = m_words[i];
    switch (Kind(m_kinds[i])) {
    case Null: return QVariant(QMetaType(int(w)), nullptr);
    case Int: return QVariant(int(qint64(w)));
    case Int64: return QVariant(qlonglong(w));
    case UInt64: return QVariant(qulonglong(w));
    case Bool: return QVariant(w != 0);
    case Double: return QVariant(std::bit_cast<double>(w));
    case Utf8: {
        // An empty text is an empty string, not a null one, before the column holds any bytes too.
        const char *bytes = m_text.data() ? m_text.data() + (w >> kLengthBits) : "";
        return QVariant(QString::fromUtf8(bytes, qsizetype(w & kMaxLength)));
    }
    case Other: break;
    }
    return m_other.at(qsizetype(w));
}

}  // namespace db
