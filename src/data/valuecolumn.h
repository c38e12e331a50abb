#pragma once

#include <QList>
#include <QVariant>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace db {

// One column of a large read held compactly: a whole number or a real in 8 bytes, a text
// as its UTF-8 bytes in one buffer of the column, a null as its type. A month's million
// rows then cost a few growing buffers instead of a list for every row and a string for
// every text (which, made and freed, cost more than the query itself). at() gives each
// value back as it was appended: the same type, the same null, the same text.
class ValueColumn {
    // A growing array of plain values (grown in place by realloc where it can be),
    // appended to inline: a column takes a value for every row of a month.
    template <typename T>
    class Plain {
        static_assert(std::is_trivially_copyable_v<T>);

    public:
        Plain() = default;
        Plain(Plain &&o) noexcept
            : m_data(std::exchange(o.m_data, nullptr)), m_size(std::exchange(o.m_size, 0)),
              m_capacity(std::exchange(o.m_capacity, 0))
        {
        }
        Plain &operator=(Plain &&o) noexcept
        {
            std::swap(m_data, o.m_data);
            std::swap(m_size, o.m_size);
            std::swap(m_capacity, o.m_capacity);
            return *this;
        }
        ~Plain() { std::free(m_data); }

        qsizetype size() const { return m_size; }
        const T &operator[](qsizetype i) const { return m_data[i]; }
        // Inlined even where the build does not inline by itself: a column takes a value a
        // row, and a call a value costs a large read about as much as the copy.
        [[gnu::always_inline]] void append(T v)
        {
            if (m_size == m_capacity) grow(m_capacity < 64 ? 64 : m_capacity * 2);
            m_data[m_size++] = v;
        }
        [[gnu::always_inline]] void append(const T *values, qsizetype n)
        {
            if (m_size + n > m_capacity) grow(qMax(m_size + n, m_capacity < 64 ? 64 : m_capacity * 2));
            if (n > 0) std::memcpy(m_data + m_size, values, size_t(n) * sizeof(T));
            m_size += n;
        }
        const T *data() const { return m_data; }
        void reserve(qsizetype n)
        {
            if (n > m_capacity) grow(n);
        }

    private:
        void grow(qsizetype capacity)
        {
            void *p = std::realloc(m_data, size_t(capacity) * sizeof(T));
            if (!p) throw std::bad_alloc();
            m_data = static_cast<T *>(p);
            m_capacity = capacity;
        }

        T *m_data = nullptr;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
    };

public:
    qsizetype size() const { return m_kinds.size(); }
    // Room for `rows` more values (their texts' bytes aside).
    void reserve(qsizetype rows)
    {
        m_kinds.reserve(m_kinds.size() + rows);
        m_words.reserve(m_words.size() + rows);
    }

    void appendNull(QMetaType type) { push(Null, quint64(type.id())); }  // a null value of that type
    void appendInt(int v) { push(Int, quint64(qint64(v))); }
    void appendInt64(qint64 v) { push(Int64, quint64(v)); }
    void appendUInt64(quint64 v) { push(UInt64, v); }
    void appendBool(bool v) { push(Bool, v ? 1 : 0); }
    void appendDouble(double v) { push(Double, std::bit_cast<quint64>(v)); }
    // A text (as QString::fromUtf8 reads it).
    [[gnu::always_inline]] void appendUtf8(const char *bytes, qsizetype size)
    {
        const auto offset = quint64(m_text.size());
        if (quint64(size) > kMaxLength || offset > kMaxOffset) return appendLongText(bytes, size);
        m_text.append(bytes, size);
        push(Utf8, offset << kLengthBits | quint64(size));
    }
    void append(const QVariant &v);  // any value

    QVariant at(qsizetype i) const;

private:
    // A text's place in the column's bytes: its offset (40 bits) and its length (24 bits).
    static constexpr int kLengthBits = 24;
    static constexpr quint64 kMaxLength = (quint64(1) << kLengthBits) - 1;
    static constexpr quint64 kMaxOffset = (quint64(1) << (64 - kLengthBits)) - 1;

    void appendLongText(const char *bytes, qsizetype size);
    enum Kind : quint8 { Null, Int, Int64, UInt64, Bool, Double, Utf8, Other };
    [[gnu::always_inline]] void push(Kind kind, quint64 word)
    {
        m_kinds.append(kind);
        m_words.append(word);
    }

    Plain<quint8> m_kinds;
    Plain<quint64> m_words;  // the number, the double's bits, the null's type, the text's place
    Plain<char> m_text;
    QList<QVariant> m_other;
};

}  // namespace db
