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
    bool writeLine(std::string_view text);
    bool eof();
    void close();

  private:
    std::FILE* file_;
};

} // namespace media
