/*
 * Exercises clsStringBuilder, a text buffer whose capacity grows in whole chunks (8192 characters
 * unless ChunkSize changes it), while Length counts only the text built so far. The tests follow
 * one buffer through append, whole replacement with TheString, insert, remove, search, trimming
 * with HeapMinimize and chunk-size changes. Bad arguments come back as status codes such as
 * OutOfRange, Overflow and InvalidArgument rather than exceptions, and the text must be unchanged
 * after a refusal. S converts results to std::string so that gtest prints readable strings on a
 * mismatch.
 */
#include "clsStringBuilder.h"

#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) {
    return s.toStdString();
}

} // namespace

TEST(StringBuilder, GrowsInWholeChunksAndKeepsPiecesInOrder) {
    clsStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(S(sb.ToString()), "");

    // An empty append allocates nothing. The first non-empty one takes a full chunk, 8192, even
    // for six characters.
    EXPECT_EQ(sb.Append(""), clsStringBuilder::Ok);
    EXPECT_EQ(sb.Capacity(), 0);
    sb.Append("<file ");
    EXPECT_EQ(sb.Capacity(), 8192);

    sb.Clear();
    QString expected;
    // Three thousand pieces of about a dozen characters pass the first chunk several times.
    // Capacity must stay a multiple of the chunk, and the text must match the plain concatenation
    // piece for piece.
    for (int i = 0; i < 3000; ++i) {
        const QString piece = QStringLiteral("<f n=\"%1\"/>").arg(i);
        sb.AppendByVal(piece);
        expected += piece;
    }
    EXPECT_EQ(sb.Length(), expected.size());
    EXPECT_EQ(sb.Capacity() % 8192, 0);
    EXPECT_EQ(sb.ToString(), expected);

    clsStringBuilder big;
    const QString text(20000, QLatin1Char('x'));
    big.Append(text);
    // 20000 characters need ceil(20000 / 8192) = 3 chunks, so capacity is 24576, not an exact fit
    // and not a doubling.
    EXPECT_EQ(big.Capacity(), 24576);
    EXPECT_EQ(big.ToString(), text);
    // Clear gives the storage back as well as the length, so capacity returns to 0.
    big.Clear();
    EXPECT_EQ(big.Capacity(), 0);
    EXPECT_EQ(S(big.ToString()), "");
}

TEST(StringBuilder, ShorterReplacementLeavesNoRemains) {
    clsStringBuilder sb;
    sb.Append("a long first line of the index");
    // The shorter replacement must not leave the tail of the longer text visible. The chunk
    // already held is kept.
    EXPECT_EQ(sb.TheString("short"), clsStringBuilder::Ok);
    EXPECT_EQ(S(sb.ToString()), "short");
    EXPECT_EQ(sb.Capacity(), 8192);
    sb.Append("!");
    EXPECT_EQ(S(sb.ToString()), "short!");
    // Replacing with an empty string frees the storage, as Clear does.
    sb.TheString("");
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.Length(), 0);
}

TEST(StringBuilder, InsertAndRemoveCheckTheirRange) {
    clsStringBuilder sb;
    sb.Append("abcdef");
    EXPECT_EQ(sb.insert(3, "XY"), clsStringBuilder::Ok);
    EXPECT_EQ(S(sb.ToString()), "abcXYdef");
    EXPECT_EQ(sb.insert(0, "<"), clsStringBuilder::Ok);
    // Positions are 0-based and run from 0 to Length inclusive, so inserting at Length appends.
    EXPECT_EQ(sb.InsertByVal(sb.Length(), ">"), clsStringBuilder::Ok);
    EXPECT_EQ(S(sb.ToString()), "<abcXYdef>");
    // Length + 1 and negative positions return OutOfRange, and the check below shows the text
    // untouched.
    EXPECT_EQ(sb.insert(sb.Length() + 1, "z"), clsStringBuilder::OutOfRange);
    EXPECT_EQ(sb.insert(-1, "z"), clsStringBuilder::OutOfRange);
    EXPECT_EQ(S(sb.ToString()), "<abcXYdef>");

    EXPECT_EQ(sb.Remove(4, 2), clsStringBuilder::Ok);
    EXPECT_EQ(S(sb.ToString()), "<abcdef>");
    EXPECT_EQ(sb.Remove(sb.Length() - 1, 1), clsStringBuilder::Ok);
    EXPECT_EQ(S(sb.ToString()), "<abcdef");
    // Remove(start, count) needs start and count non-negative and start + count within Length.
    // With length 7, (5, 3) overruns by one and (8, 0) starts past the end, while (7, 0) is a
    // valid empty removal at the end.
    EXPECT_EQ(sb.Remove(5, 3), clsStringBuilder::OutOfRange);
    EXPECT_EQ(sb.Remove(-1, 1), clsStringBuilder::OutOfRange);
    EXPECT_EQ(sb.Remove(0, -1), clsStringBuilder::OutOfRange);
    EXPECT_EQ(sb.Remove(8, 0), clsStringBuilder::OutOfRange);
    EXPECT_EQ(S(sb.ToString()), "<abcdef");
    EXPECT_EQ(sb.Remove(7, 0), clsStringBuilder::Ok);
    // Removing text does not shrink the buffer; it still holds its first chunk.
    EXPECT_EQ(sb.Capacity(), 8192);

    // Growth while inserting keeps the moved tail whole.
    clsStringBuilder small;
    // With a chunk of 4, inserting 9 characters into "abcd" needs 13, which rounds up to 16. The
    // "cd" after the insertion point must move into the grown buffer intact.
    small.ChunkSize(4);
    small.Append("abcd");
    small.insert(2, "123456789");
    EXPECT_EQ(S(small.ToString()), "ab123456789cd");
    EXPECT_EQ(small.Capacity(), 16);
}

TEST(StringBuilder, FindOnlyInTheBuiltText) {
    clsStringBuilder sb;
    sb.Append("Closing ABC closing");
    // Find returns a 1-based position, and 0 means no match. The second argument is an inclusive
    // 1-based start. With 1 as the third argument, "closing" also matches "Closing" at position 1.
    EXPECT_EQ(sb.Find("closing"), 13);
    EXPECT_EQ(sb.Find("closing", 0, 1), 1);
    EXPECT_EQ(sb.Find("closing", 2, 1), 13);
    EXPECT_EQ(sb.Find("ABC", 9), 9);
    // Starting at 10, just past the "ABC" at 9, there is no match.
    EXPECT_EQ(sb.Find("ABC", 10), 0);
    EXPECT_EQ(sb.Find("missing"), 0);
    // The spare part is blanks; a match running into it must not count.
    EXPECT_EQ(sb.Find("closing "), 0);
    // After a shorter TheString, the old text beyond the new length is not searched.
    sb.TheString("xyz");
    EXPECT_EQ(sb.Find("ABC"), 0);
}

TEST(StringBuilder, HeapMinimizeKeepsAtMostOneChunkSpare) {
    clsStringBuilder sb;
    sb.Append(QString(8192 * 3, QLatin1Char('a')));
    // 24576 characters fill exactly three chunks. Removing 12288 leaves 12288 in use and 12288
    // spare.
    sb.Remove(0, 8192 + 4096); // 1.5 chunks spare
    sb.HeapMinimize();
    // Used text is rounded up to whole chunks, 12288 to 16384, leaving 4096 spare.
    EXPECT_EQ(sb.Capacity(), 8192 * 2);
    EXPECT_EQ(sb.Length(), 8192 + 4096);
    EXPECT_EQ(sb.ToString(), QString(8192 + 4096, QLatin1Char('a')));

    sb.TheString(QString(8192, QLatin1Char('b'))); // exactly one chunk spare
    sb.HeapMinimize();
    // A spare of exactly one chunk is kept, so capacity stays 16384.
    EXPECT_EQ(sb.Capacity(), 8192 * 2);
    EXPECT_EQ(sb.ToString(), QString(8192, QLatin1Char('b')));
}

TEST(StringBuilder, ChunkSizeLimits) {
    clsStringBuilder sb;
    EXPECT_EQ(sb.ChunkSize(), 8192);
    // With no argument ChunkSize reads the size; with one it sets it and returns a status. Above
    // kMaxChars gives Overflow, and zero or negative gives InvalidArgument. A refused value leaves
    // 8192 in place, and kMaxChars itself is accepted.
    EXPECT_EQ(sb.ChunkSize(clsStringBuilder::kMaxChars + 1), clsStringBuilder::Overflow);
    EXPECT_EQ(sb.ChunkSize(0), clsStringBuilder::InvalidArgument);
    EXPECT_EQ(sb.ChunkSize(-5), clsStringBuilder::InvalidArgument);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.ChunkSize(clsStringBuilder::kMaxChars), clsStringBuilder::Ok);
}
