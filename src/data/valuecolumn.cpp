/*
 * Keeps a column's values as pairs of a kind and a 64-bit word, and rebuilds a variant from a pair
 * on reading. The appends end in push(), which calls startBlock(), spread() or grow() when the
 * last block needs a new shape, while text bytes that outgrow the last buffer go through
 * moreText(). For a text the word is a packed place and length, for a value held whole its index
 * in m_other. m_kinds and m_words must follow the last block through each of these steps, since
 * push() writes through them unchecked.
 */
#include "data/valuecolumn.h"

#include <QString>
#include <algorithm>

namespace db {

// A block's kinds lie in the allocation of its words, so one free covers both; a block still
// holding one value has null words, which free() ignores.
ValueColumn::~ValueColumn()
{
    for (qsizetype i = 0; i < m_blocks.size; ++i) std::free(m_blocks.data[i].words);
    std::free(m_blocks.data);
    for (qsizetype i = 0; i < m_texts.size; ++i) std::free(m_texts.data[i]);
    std::free(m_texts.data);
}

// The null m_words tells push() to compare the next value with the last one instead of storing it.
void ValueColumn::startBlock(Kind kind, quint64 word)
{
    m_blocks.append(Block{nullptr, nullptr, word, kind});
    m_kinds = nullptr;
    m_words = nullptr;
}

// Called on the first value that differs, so `at` is at least 1. In the first block, at = 40 gives
// bit_ceil(41) = 64 places, at = 5 the minimum of 32.
void ValueColumn::spread(Block &b, qsizetype at, Kind kind, quint64 word)
{
    // One allocation: the words, then the kinds. The first block takes room for its values
    // so far and as many again (grow() makes more), every later one a block's.
    const qsizetype room = m_blocks.size == 1 ? qMin(kBlock, qsizetype(std::bit_ceil(quint64(qMax(at + 1, kFirstRoom))))) : kBlock;
    void *p = std::malloc(size_t(room) * (sizeof(quint64) + sizeof(quint8)));
    if (!p) throw std::bad_alloc();
    b.words = static_cast<quint64 *>(p);
    // The words come first because they need 8-byte alignment; the kinds are single bytes and can
    // start anywhere.
    b.kinds = reinterpret_cast<quint8 *>(b.words + room);
    m_room = room;
    std::fill(b.words, b.words + at, b.word);
    std::memset(b.kinds, b.kind, size_t(at));
    b.kinds[at] = kind;
    b.words[at] = word;
    m_kinds = b.kinds;
    m_words = b.words;
}

// The kinds start right after the words, so their offset changes with the room and each part is
// copied by itself. The old memory is freed only after both copies, so a failed allocation leaves
// the block intact.
void ValueColumn::grow(Block &b)
{
    const qsizetype room = qMin(kBlock, m_room * 2);
    void *p = std::malloc(size_t(room) * (sizeof(quint64) + sizeof(quint8)));
    if (!p) throw std::bad_alloc();
    auto *words = static_cast<quint64 *>(p);
    auto *kinds = reinterpret_cast<quint8 *>(words + room);
    std::memcpy(words, b.words, size_t(m_room) * sizeof(quint64));
    std::memcpy(kinds, b.kinds, size_t(m_room));
    std::free(b.words);
    b.words = words;
    b.kinds = kinds;
    m_room = room;
    m_kinds = kinds;
    m_words = words;
}

quint64 ValueColumn::moreText(const char *bytes, qsizetype size)
{
    if (m_texts.size == 1 && m_textUsed + size > m_textRoom && m_textRoom < kTextBuffer) {
        // The first buffer grows (its texts' places are offsets: they stay) up to its full size.
        const qsizetype room = qMin(kTextBuffer, qsizetype(std::bit_ceil(quint64(m_textUsed + size))));
        if (m_textUsed + size <= room) {
            void *p = std::realloc(m_texts.data[0], size_t(room));
            if (!p) throw std::bad_alloc();
            m_texts.data[0] = static_cast<char *>(p);
            m_textBase = m_texts.data[0];
            m_textRoom = room;
        }
    }
    if (m_texts.size == 0 || m_textUsed + size > m_textRoom) {
        const qsizetype room = m_texts.size == 0 ? qMax(kFirstTextRoom, qsizetype(std::bit_ceil(quint64(size)))) : kTextBuffer;
        char *buffer = static_cast<char *>(std::malloc(size_t(room)));
        if (!buffer) throw std::bad_alloc();
        m_texts.append(buffer);
        m_textBase = buffer;
        m_textUsed = 0;
        m_textRoom = room;
    }
    std::memcpy(m_textBase + m_textUsed, bytes, size_t(size));
    // A 5-byte text at place 100 of the second buffer has offset 65536 + 100 = 65636; textAt()
    // splits it again into buffer 1, place 100.
    const quint64 offset = quint64(m_texts.size - 1) << kTextBits | quint64(m_textUsed);
    m_textUsed += size;
    return offset << kLengthBits | quint64(size);
}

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
    // Nulls that did not qualify above, an invalid variant among them, are sent to the default
    // branch and kept whole.
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::Int: appendInt(*static_cast<const int *>(v.constData())); return;
    case QMetaType::LongLong: appendInt64(*static_cast<const qlonglong *>(v.constData())); return;
    case QMetaType::ULongLong: appendUInt64(*static_cast<const qulonglong *>(v.constData())); return;
    case QMetaType::Bool: appendBool(*static_cast<const bool *>(v.constData())); return;
    case QMetaType::Double: appendDouble(*static_cast<const double *>(v.constData())); return;
    default:
        // The index is taken before the append, so it names the entry about to be added.
        push(Other, quint64(m_other.size()));
        m_other.append(v);
    }
}

// Value 5000 is in block 5000 >> 12 = 1 at place 904. Words of texts and whole variants refer to
// the source's own storage, so those are appended anew; other words are copied as they are.
void ValueColumn::appendFrom(const ValueColumn &from, qsizetype i)
{
    const Block &b = from.m_blocks.data[i >> kBlockBits];
    const qsizetype in = i & (kBlock - 1);
    const quint64 w = b.kinds ? b.words[in] : b.word;
    const Kind kind = Kind(b.kinds ? b.kinds[in] : b.kind);
    switch (kind) {
    case Utf8: {
        const qsizetype size = qsizetype(w & kMaxLength);
        // An empty text has no bytes stored, and the source may have no buffer for textAt() to
        // look in.
        if (size == 0) return push(Utf8, 0);
        return appendUtf8(from.textAt(w), size);
    }
    case Other: return append(from.m_other.at(qsizetype(w)));
    default: return push(kind, w);
    }
}

QVariant ValueColumn::at(qsizetype i) const
{
    const Block &b = m_blocks.data[i >> kBlockBits];
    const qsizetype in = i & (kBlock - 1);
    const quint64 w = b.kinds ? b.words[in] : b.word;
    switch (Kind(b.kinds ? b.kinds[in] : b.kind)) {
    case Null: return QVariant(QMetaType(int(w)), nullptr);
    // appendInt() widened the sign, so cutting back to int returns negative numbers unchanged.
    case Int: return QVariant(int(qint64(w)));
    case Int64: return QVariant(qlonglong(w));
    case UInt64: return QVariant(qulonglong(w));
    case Bool: return QVariant(w != 0);
    case Double: return QVariant(std::bit_cast<double>(w));
    case Utf8: {
        // An empty text is an empty string, not a null one.
        const qsizetype size = qsizetype(w & kMaxLength);
        return QVariant(size == 0 ? QString::fromUtf8("", 0) : QString::fromUtf8(textAt(w), size));
    }
    case Other: break;
    }
    return m_other.at(qsizetype(w));
}

}  // namespace db
