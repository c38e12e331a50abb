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

// Whether the `size` bytes at a and b are the same. A short run (most texts and stamps down
// a column: a code, a day) is compared in place by words, without a call: a month's read
// compares each of its values with the one before; a long text, rarer, by the same words.
Q_ALWAYS_INLINE bool sameBytes(const char *a, const char *b, size_t size)
{
    const auto load8 = [](const char *p) {
        quint64 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const auto load4 = [](const char *p) {
        quint32 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    if (size >= 8) {
        for (size_t i = 0; i + 8 < size; i += 8)
            if (load8(a + i) != load8(b + i)) return false;
        return load8(a + size - 8) == load8(b + size - 8);  // the last eight, over the words compared
    }
    if (size >= 4) return load4(a) == load4(b) && load4(a + size - 4) == load4(b + size - 4);
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

// One column of a large read held compactly: a whole number or a real in 8 bytes, a text
// as its UTF-8 bytes in the column's own buffers, a null as its type. A month's million
// rows then cost a few buffers instead of a list for every row and a string for every
// text (which, made and freed, cost more than the query itself). at() gives each value
// back as it was appended: the same type, the same null, the same text.
// The values lie in blocks of 4,096: a block whose values are all one (a column of nulls
// or empty texts, the same branch or day down the rows) holds that value once, and the
// block takes its place for each value only when another one comes; a text that repeats
// the one before is held once. The first block and the first buffer of texts start small
// and grow to their full size (a read of a few rows, a live search's, takes a few hundred
// bytes a column, not 100 kB of fresh pages); past them nothing is moved as the column
// grows (each page of memory touched once).
class ValueColumn {
public:
    ValueColumn() = default;
    ValueColumn(ValueColumn &&o) noexcept { swap(o); }
    ValueColumn &operator=(ValueColumn &&o) noexcept
    {
        swap(o);
        return *this;
    }
    ValueColumn(const ValueColumn &) = delete;
    ValueColumn &operator=(const ValueColumn &) = delete;
    ~ValueColumn();

    qsizetype size() const { return m_size; }

    // Inline in every build, as push() is: a month's read appends each of its values here.
    void appendNull(QMetaType type) { push(Null, quint64(type.id())); }  // a null value of that type
    Q_ALWAYS_INLINE void appendNull(int typeId) { push(Null, quint64(typeId)); }  // the same by the type's id
    Q_ALWAYS_INLINE void appendInt(int v) { push(Int, quint64(qint64(v))); }
    Q_ALWAYS_INLINE void appendInt64(qint64 v) { push(Int64, quint64(v)); }
    Q_ALWAYS_INLINE void appendUInt64(quint64 v) { push(UInt64, v); }
    Q_ALWAYS_INLINE void appendBool(bool v) { push(Bool, v ? 1 : 0); }
    Q_ALWAYS_INLINE void appendDouble(double v) { push(Double, std::bit_cast<quint64>(v)); }
    // A text (as QString::fromUtf8 reads it).
    Q_ALWAYS_INLINE void appendUtf8(const char *bytes, qsizetype size)
    {
        if (size == 0) return push(Utf8, 0);  // every empty text is one
        if (size == qsizetype(m_lastText & kMaxLength) && sameBytes(textAt(m_lastText), bytes, size_t(size)))
            return push(Utf8, m_lastText);
        if (size > kLongText) return appendLongText(bytes, size);
        push(Utf8, keepText(bytes, size));
    }
    void append(const QVariant &v);  // any value
    // The value appended last, once more (the column is not empty).
    void appendRepeat() { push(Kind(m_lastKind), m_lastWord); }
    // Another column's value i, as at() gives it there (its type, its null, its text).
    void appendFrom(const ValueColumn &from, qsizetype i);

    QVariant at(qsizetype i) const;
    // The value appended last as a number, without making its variant: true for a whole
    // number (of int or 64 bits) or a real, set in `out` as a double.
    bool lastNumber(double &out) const
    {
        if (m_size == 0) return false;
        switch (m_lastKind) {
        case Int:
        case Int64: out = double(qint64(m_lastWord)); return true;
        case Double: out = std::bit_cast<double>(m_lastWord); return true;
        default: return false;
        }
    }

private:
    enum Kind : quint8 { Null, Int, Int64, UInt64, Bool, Double, Utf8, Other };
    static constexpr int kBlockBits = 12;
    static constexpr qsizetype kBlock = qsizetype(1) << kBlockBits;
    // A text's place: its offset in the column's texts (40 bits: its buffer and its place
    // there) and its length (24 bits). A text longer than kLongText is held as a value.
    static constexpr int kLengthBits = 24;
    static constexpr quint64 kMaxLength = (quint64(1) << kLengthBits) - 1;
    static constexpr int kTextBits = 16;  // each buffer of texts holds 64 kB
    static constexpr qsizetype kTextBuffer = qsizetype(1) << kTextBits;
    static constexpr qsizetype kLongText = 4096;
    // The room the first block and the first buffer of texts start with.
    static constexpr qsizetype kFirstRoom = 32, kFirstTextRoom = 1024;

    // A block: its values' kinds and words, or (kinds null) the one value of all of them.
    struct Block {
        quint8 *kinds;
        quint64 *words;
        quint64 word;
        quint8 kind;
    };
    // A growing array of plain entries (the blocks, the text buffers).
    template <typename T>
    struct Plain {
        static_assert(std::is_trivially_copyable_v<T>);
        T *data = nullptr;
        qsizetype size = 0, capacity = 0;
        void append(const T &v)
        {
            if (size == capacity) {
                const qsizetype grown = capacity < 16 ? 16 : capacity * 2;
                void *p = std::realloc(data, size_t(grown) * sizeof(T));
                if (!p) throw std::bad_alloc();
                data = static_cast<T *>(p);
                capacity = grown;
            }
            data[size++] = v;
        }
    };

    // Inline in every build: a month's read appends each of its values here. The last
    // block's places are kept at hand (m_kinds, m_words), so a value is two stores, or
    // none where the block still holds one value (the value appended last, m_lastKind and
    // m_lastWord) and this is it again.
    Q_ALWAYS_INLINE void push(Kind kind, quint64 word)
    {
        const qsizetype at = m_size & (kBlock - 1);
        if (at == 0) {
            startBlock(kind, word);
        } else if (m_words) {
            if (at == m_room) grow(m_blocks.data[m_blocks.size - 1]);
            m_kinds[at] = kind;
            m_words[at] = word;
        } else if (m_lastKind != kind || m_lastWord != word) {
            spread(m_blocks.data[m_blocks.size - 1], at, kind, word);
        }
        ++m_size;
        m_lastKind = kind;
        m_lastWord = word;
        if (kind == Utf8) m_lastText = word;
    }
    // A block begun with this value (every 4,096th).
    void startBlock(Kind kind, quint64 word);
    // The block takes a place for each value: the first `at` its one value, then this.
    void spread(Block &b, qsizetype at, Kind kind, quint64 word);
    // The first block, full: room for twice its values (at most a block's).
    void grow(Block &b);
    // The text's bytes copied into the last buffer where they fit, else into a buffer
    // grown or begun for them (moreText).
    Q_ALWAYS_INLINE quint64 keepText(const char *bytes, qsizetype size)
    {
        if (m_textUsed + size > m_textRoom) return moreText(bytes, size);
        std::memcpy(m_textBase + m_textUsed, bytes, size_t(size));
        const quint64 offset = quint64(m_texts.size - 1) << kTextBits | quint64(m_textUsed);
        m_textUsed += size;
        return offset << kLengthBits | quint64(size);
    }
    quint64 moreText(const char *bytes, qsizetype size);
    Q_ALWAYS_INLINE const char *textAt(quint64 word) const
    {
        const quint64 offset = word >> kLengthBits;
        return m_texts.data[offset >> kTextBits] + (offset & (kTextBuffer - 1));
    }
    void appendLongText(const char *bytes, qsizetype size);
    void swap(ValueColumn &o) noexcept
    {
        std::swap(m_blocks, o.m_blocks);
        std::swap(m_texts, o.m_texts);
        std::swap(m_textUsed, o.m_textUsed);
        std::swap(m_textRoom, o.m_textRoom);
        std::swap(m_room, o.m_room);
        std::swap(m_other, o.m_other);
        std::swap(m_size, o.m_size);
        std::swap(m_lastWord, o.m_lastWord);
        std::swap(m_lastText, o.m_lastText);
        std::swap(m_lastKind, o.m_lastKind);
        std::swap(m_kinds, o.m_kinds);
        std::swap(m_words, o.m_words);
        std::swap(m_textBase, o.m_textBase);
    }

    Plain<Block> m_blocks;
    Plain<char *> m_texts;       // buffers of kTextBuffer bytes
    qsizetype m_textUsed = 0;    // bytes used in the last buffer
    qsizetype m_textRoom = 0;    // the last buffer's size
    qsizetype m_room = kBlock;   // the values the last block's places hold (once spread)
    QList<QVariant> m_other;
    qsizetype m_size = 0;
    quint64 m_lastWord = 0;      // the value appended last
    quint64 m_lastText = 0;      // the place of the text appended last (0: none yet)
    quint8 m_lastKind = Null;
    quint8 *m_kinds = nullptr;   // the last block's places (null while it holds one value)
    quint64 *m_words = nullptr;
    char *m_textBase = nullptr;  // the last buffer of texts
};

}  // namespace db
