/*
 * Tests line and field reading and line writing on streams opened through FileSystem over a
 * temporary directory. The fixture writes the content to a file, opens it for reading and collects
 * readLine results until eof, so each case compares a whole file with its expected lines. The
 * other tests cover the line length limit, CRLF endings on writing, mixed reading and writing, and
 * calls on a closed stream.
 */
#include "media/file_system.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

namespace media {
namespace {

struct StreamTest : ::testing::Test {
    testing_support::TempDir dir;
    FileSystem files{dir.path()};

    std::vector<std::string> readAllLines(const std::string& content) {
        dir.write("lines.txt", content);
        auto stream = files.open("lines.txt", true, false);
        std::vector<std::string> lines;
        // A failed open gives a null stream and ends the loop at once; an empty file gives no
        // lines either, since eof already holds before the first read.
        while (stream && !stream->eof())
            lines.push_back(stream->readLine());
        return lines;
    }
};

TEST_F(StreamTest, ReadLineSplitsAtLineFeedAndZeroAndSkipsCarriageReturns) {
    // Carriage returns are dropped anywhere in a line, not only before the feed, so "c\ra\rr"
    // reads as "car"; a NUL byte ends a line just as a line feed does.
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"a,b\r\nc\r\n", {"a,b", "c"}},
        {"last line has no feed", {"last line has no feed"}},
        {std::string("one\0two\n", 8), {"one", "two"}},
        {"c\ra\rr\n\r\n", {"car", ""}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAllLines(c.content), c.lines) << c.content;
}

TEST_F(StreamTest, OverlongLineKeepsItsStartAndDropsTheRest) {
    const std::string longLine(Stream::maxLineLength + 100, 'x');
    const auto lines = readAllLines(longLine + "\nnext\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(Stream::maxLineLength, 'x'));
    EXPECT_EQ(lines[1], "next");
}

TEST_F(StreamTest, FieldsLineCutsEachFieldAndKeepsTheFieldsAfterIt) {
    const std::string huge(Stream::maxLineLength * 2, 'x');
    // Each field is cut to a width of 3: "abcdef" becomes "abc", empty fields stay empty, the huge
    // field becomes "xxx", and the trailing comma and carriage return leave an empty last field.
    dir.write("fields.txt", "abcdef,," + huge + ",12,\r\nnext\n");
    auto stream = files.open("fields.txt", true, false);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->readFieldsLine(3), "abc,,xxx,12,");
    EXPECT_EQ(stream->readFieldsLine(3), "nex");
}

TEST_F(StreamTest, WriteLineEndsWithCarriageReturnLineFeed) {
    auto stream = files.open("out.txt", false, true);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->writeLine("1,2"));
    EXPECT_TRUE(stream->writeLine(""));
    stream->close();
    EXPECT_EQ(dir.read("out.txt"), "1,2\r\n\r\n");
}

TEST_F(StreamTest, ReadThenWriteOnTheSameStream) {
    dir.write("both.txt", "first\r\n");
    auto stream = files.open("both.txt", true, true);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->readLine(), "first");
    EXPECT_TRUE(stream->writeLine("second"));
    stream->close();
    EXPECT_EQ(dir.read("both.txt"), "first\r\nsecond\r\n");
}

TEST_F(StreamTest, ClosedStreamIsSafe) {
    dir.write("x.txt", "x\n");
    auto stream = files.open("x.txt", true, true);
    stream->close();
    EXPECT_TRUE(stream->eof());
    EXPECT_EQ(stream->readLine(), "");
    EXPECT_FALSE(stream->writeLine("y"));
    stream->close();
}

} // namespace
} // namespace media
