#pragma once

// The text sharing of the bulk reader's sources (db::BulkRead::Source): the data layer's
// own (bulkread.cpp holds the SQLite and Qt sources, bulkreadpostgres.cpp libpq's).

#include "data/valuecolumn.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstring>
#include <vector>

namespace db {

namespace bulk {

// A result's column names (UTF-8, as the engine gives them), looked up without case as
// QString compares them: two ASCII names (every statement's) by their characters, any
// other as texts. A read looks up each of its columns, up to 30, among as many names.
class ColumnNames {
public:
    bool isEmpty() const { return m_names.empty(); }
    void add(const char *utf8)
    {
        const qsizetype size = utf8 ? qsizetype(std::strlen(utf8)) : 0;
        Name n{int(m_text.size()), int(size), true};
        for (qsizetype i = 0; i < size; ++i) {
            const char c = utf8[i];
            if (static_cast<unsigned char>(c) >= 0x80) n.ascii = false;
        }
        for (qsizetype i = 0; i < size; ++i) {
            const char c = utf8[i];
            m_text.append(n.ascii && c >= 'A' && c <= 'Z' ? char(c + 32) : c);
        }
        m_names.push_back(n);
    }
    // The first column of that name, or -1.
    int indexOf(const QString &name) const
    {
        // Its characters as they stand: utf16() would write a literal's text anew, and the
        // name may be looked up on several threads at once (a report's parts).
        const auto *key = reinterpret_cast<const char16_t *>(name.constData());
        const qsizetype size = name.size();
        bool ascii = true;
        for (qsizetype i = 0; i < size; ++i) ascii = ascii && key[i] < 0x80;
        const char *text = m_text.constData();
        const Name *names = m_names.data();
        for (int i = 0, count = int(m_names.size()); i < count; ++i) {
            const Name &n = names[i];
            if (ascii && n.ascii) {
                if (n.size != size) continue;
                qsizetype j = 0;
                while (j < size && (key[j] >= 'A' && key[j] <= 'Z' ? key[j] + 32 : key[j]) == char16_t(text[n.at + j])) ++j;
                if (j == size) return i;
            } else if (name.compare(QString::fromUtf8(text + n.at, n.size), Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return -1;
    }

private:
    struct Name {
        int at, size;  // its place in m_text
        bool ascii;
    };
    QByteArray m_text;  // the names one after the other: an ASCII one in lower case, any other as given
    std::vector<Name> m_names;
};

// A column's texts shared between rows while it holds few distinct ones (branch codes,
// modes, destinations): a month's statement then keeps one copy of "MO" instead of
// 290,000, which is most of what building and dropping its grid costs.
class ColumnTexts {
public:
    // The text of these UTF-8 bytes.
    QVariant fromUtf8(const char *bytes, int size)
    {
        if (!m_open) return QString::fromUtf8(bytes, size);
        // A column's rows often repeat the text of the row before (one branch, one mode).
        if (m_lastKey.size() == size && !m_lastKey.isNull() && std::memcmp(m_lastKey.constData(), bytes, size_t(size)) == 0)
            return m_lastValue;
        const auto it = m_bytes.constFind(QByteArray::fromRawData(bytes, size));
        if (it != m_bytes.constEnd()) {
            m_lastKey = it.key();
            m_lastValue = *it;
            return *it;
        }
        const QByteArray key(bytes, size);
        const QVariant v = QString::fromUtf8(bytes, size);
        keep(m_bytes, key, v);
        m_lastKey = key;
        m_lastValue = v;
        return v;
    }
    // The same text as a string.
    QString textOf(const char *bytes, int size)
    {
        if (!m_open) return QString::fromUtf8(bytes, size);
        const QVariant v = fromUtf8(bytes, size);
        return *static_cast<const QString *>(v.constData());
    }
    // The value, or an equal text read before.
    QVariant shared(const QVariant &v)
    {
        if (!m_open || v.isNull() || v.typeId() != QMetaType::QString) return v;
        const QString &text = *static_cast<const QString *>(v.constData());
        const auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd()) return *it;
        keep(m_texts, text, v);
        return v;
    }

private:
    template <typename Key>
    void keep(QHash<Key, QVariant> &seen, const Key &key, const QVariant &v)
    {
        if (seen.size() < 512) seen.insert(key, v);
        else m_open = false;
    }

    QHash<QByteArray, QVariant> m_bytes;
    QHash<QString, QVariant> m_texts;
    QByteArray m_lastKey;  // the text read last, as its bytes, and its value
    QVariant m_lastValue;
    bool m_open = true;
};

}  // namespace bulk
}  // namespace db
