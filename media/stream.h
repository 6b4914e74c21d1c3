// Line-oriented byte streams over files. Lines are single-byte text: reading
// stops at a line feed, a zero byte or the end; carriage returns are skipped
// wherever they occur. Written lines end with carriage return and line feed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace media {

class Stream {
  public:
    // Longest line kept; the rest of an over-long line is read and dropped so a
    // damaged file cannot exhaust memory.
    static constexpr std::size_t maxLineLength = 64 * 1024;

    explicit Stream(std::FILE* file) : file_(file) {}
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    std::string readLine();
    // A line of ","-separated fields with each field cut to its first
    // `longestField` characters: an over-long field loses its own end instead
    // of pushing the fields after it past the line's limit.
    std::string readFieldsLine(std::size_t longestField);
    bool writeLine(std::string_view text);
    bool eof();
    void close();

  private:
    std::string readLineCutting(std::size_t longestField);

    std::FILE* file_;
};

} // namespace media
