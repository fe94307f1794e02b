/*
 * Builds text in a QString whose length is the capacity, padded with spaces, of which only the
 * first m_used characters are the text. Capacity grows in whole multiples of m_chunk and never
 * past kMaxChars, and each edit returns a Result code. Removing text keeps the capacity until
 * HeapMinimize gives whole chunks back. Find uses 1-based positions and returns 0 when nothing is
 * found.
 */
#include "clsStringBuilder.h"

#include <algorithm>

clsStringBuilder::Result clsStringBuilder::ChunkSize(qsizetype iChunkSize) {
    if (iChunkSize > kMaxChars) return Overflow;
    if (iChunkSize < 1) return InvalidArgument;
    m_chunk = iChunkSize;
    return Ok;
}

clsStringBuilder::Result clsStringBuilder::growTo(qsizetype needed) {
    if (needed > kMaxChars) return Overflow;
    if (needed <= m_capacity) return Ok;
    // Adds just enough whole chunks: capacity 0, chunk 100 and needed 250 give 3 chunks, so
    // capacity 300.
    const qsizetype chunks = (needed - m_capacity + m_chunk - 1) / m_chunk;
    const qsizetype capacity = m_capacity + chunks * m_chunk;
    if (capacity > kMaxChars) return Overflow;
    // New room is filled with spaces.
    m_buffer.resize(capacity, QLatin1Char(' '));
    m_capacity = capacity;
    return Ok;
}

clsStringBuilder::Result clsStringBuilder::TheString(const QString& sThis) {
    // Setting empty text also frees the buffer.
    if (sThis.isEmpty()) {
        Clear();
        return Ok;
    }
    if (const Result r = growTo(sThis.size()); r != Ok) return r;
    // Capacity never shrinks here; older characters past m_used stay in the buffer but are not
    // part of the text.
    std::copy(sThis.cbegin(), sThis.cend(), m_buffer.begin());
    m_used = sThis.size();
    return Ok;
}

void clsStringBuilder::Clear() {
    // Frees the buffer; m_chunk keeps its value.
    m_buffer = QString();
    m_used = 0;
    m_capacity = 0;
}

clsStringBuilder::Result clsStringBuilder::Append(const QString& sThis) {
    if (sThis.isEmpty()) return Ok;
    if (const Result r = growTo(m_used + sThis.size()); r != Ok) return r;
    std::copy(sThis.cbegin(), sThis.cend(), m_buffer.begin() + m_used);
    m_used += sThis.size();
    return Ok;
}

clsStringBuilder::Result clsStringBuilder::insert(qsizetype iIndex, const QString& sThis) {
    if (iIndex < 0 || iIndex > m_used) return OutOfRange;
    if (sThis.isEmpty()) return Ok;
    if (const Result r = growTo(m_used + sThis.size()); r != Ok) return r;
    const auto begin = m_buffer.begin();
    // The tail moves right first, copied from the back, so its characters are not overwritten
    // before they move.
    std::copy_backward(begin + iIndex, begin + m_used, begin + m_used + sThis.size());
    std::copy(sThis.cbegin(), sThis.cend(), begin + iIndex);
    m_used += sThis.size();
    return Ok;
}

clsStringBuilder::Result clsStringBuilder::Remove(qsizetype iIndex, qsizetype lLen) {
    // iIndex may equal m_used when lLen is 0; comparing lLen with m_used - iIndex avoids adding
    // the two.
    if (iIndex < 0 || lLen < 0 || iIndex > m_used || lLen > m_used - iIndex) return OutOfRange;
    const auto begin = m_buffer.begin();
    // Capacity stays the same.
    std::copy(begin + iIndex + lLen, begin + m_used, begin + iIndex);
    m_used -= lLen;
    return Ok;
}

qsizetype clsStringBuilder::Find(const QString& text, qsizetype start, int compare) const {
    // start is 1-based; any value below 1 searches from the first character.
    const qsizetype from = start >= 1 ? start - 1 : 0;
    if (from > m_used) return 0;
    const QStringView built = QStringView(m_buffer).left(m_used);
    // compare 1 means case-insensitive; any other value is case-sensitive.
    const qsizetype at = built.indexOf(text, from, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return at < 0 ? 0 : at + 1;
}

void clsStringBuilder::HeapMinimize() {
    qsizetype capacity = m_capacity;
    // Drops whole chunks while more than one chunk is free: capacity 500, used 120 and chunk 100
    // stop at 200.
    while (capacity - m_used > m_chunk)
        capacity -= m_chunk;
    if (capacity != m_capacity) {
        m_buffer.truncate(capacity);
        m_buffer.squeeze();
        m_capacity = capacity;
    }
}
