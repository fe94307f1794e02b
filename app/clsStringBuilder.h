#pragma once
// Builds a long text from many small pieces in a buffer that grows in whole chunks, so that
// appending costs one copy per piece and one reallocation per chunk.
#include <QString>

class clsStringBuilder {
public:
    // Run-time error numbers the members report, as the callers' error handlers know them.
    enum Result { Ok = 0, InvalidArgument = 5, Overflow = 6, OutOfRange = 9 };

    // Characters are counted as two bytes in 32-bit signed byte counts.
    static constexpr qsizetype kMaxChars = 1073741823;
    static constexpr qsizetype kDefaultChunk = 8192;

    qsizetype Length() const { return m_used; }
    qsizetype Capacity() const { return m_capacity; }
    qsizetype ChunkSize() const { return m_chunk; }
    // A step below 1 would stop growth from making room (InvalidArgument); above the
    // character limit, Overflow. Either way the step stays as it was.
    Result ChunkSize(qsizetype iChunkSize);

    // Exactly the pieces appended, in order.
    QString ToString() const { return m_buffer.left(m_used); }
    // Replaces the whole content; "" releases the buffer, any other text keeps the capacity.
    Result TheString(const QString& sThis);
    void Clear();

    Result Append(const QString& sThis);
    Result AppendByVal(QString sThis) { return Append(sThis); }
    // Before position iIndex (0-based, 0..Length); OutOfRange and no change outside that.
    Result insert(qsizetype iIndex, const QString& sThis);
    Result InsertByVal(qsizetype iIndex, QString sThis) { return insert(iIndex, sThis); }
    // lLen characters from iIndex; OutOfRange and no change when they are not all in the text.
    Result Remove(qsizetype iIndex, qsizetype lLen);
    // 1-based position of text in the built text from start (1-based; 0 or less: from the first
    // character), compare mode 0 exact, 1 ignoring case; 0 when absent. Only matches lying
    // wholly within the built text count.
    qsizetype Find(const QString& text, qsizetype start = 0, int compare = 0) const;
    // Gives back whole chunks of spare capacity, keeping at most one chunk spare.
    void HeapMinimize();

private:
    Result growTo(qsizetype needed);

    QString m_buffer; // size() == m_capacity; the part behind m_used never reaches a caller
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
    qsizetype m_chunk = kDefaultChunk;
};
