#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

namespace db {

// One column of a large read held compactly: a whole number or a real in 8 bytes, a text
// as its UTF-8 bytes in one buffer of the column, a null as its type. A month's million
// rows then cost a few growing buffers instead of a list for every row and a string for
// every text (which, made and freed, cost more than the query itself). at() gives each
// value back as it was appended: the same type, the same null, the same text.
class ValueColumn {
public:
    qsizetype size() const { return m_kinds.size(); }
    void reserve(qsizetype n);

    void appendNull(QMetaType type);  // a null value of that type
    void appendInt(int v);
    void appendInt64(qint64 v);
    void appendUInt64(quint64 v);
    void appendBool(bool v);
    void appendDouble(double v);
    void appendUtf8(const char *bytes, qsizetype size);  // a text (as QString::fromUtf8 reads it)
    void append(const QVariant &v);                     // any value

    QVariant at(qsizetype i) const;

private:
    enum Kind : quint8 { Null, Int, Int64, UInt64, Bool, Double, Utf8, Other };
    void push(Kind kind, quint64 word)
    {
        m_kinds.append(kind);
        m_words.append(word);
    }

    QList<quint8> m_kinds;
    QList<quint64> m_words;  // the number, the double's bits, the null's type, the text's place
    QByteArray m_text;
    QList<QVariant> m_other;
};

}  // namespace db
