/*
 * Reads and writes lines on a C file that Stream owns and closes. A read consumes bytes up to the
 * line's end however long the line is. It keeps only what the line and field limits allow, so the
 * next read always starts on the next line.
 */
#include "media/stream.h"

namespace media {

Stream::~Stream() {
    close();
}

std::string Stream::readLine() {
    // Passing the line cap as the field cap means only the line cap applies.
    return readLineCutting(maxLineLength);
}

std::string Stream::readFieldsLine(std::size_t longestField) {
    return readLineCutting(longestField);
}

std::string Stream::readLineCutting(std::size_t longestField) {
    std::string line;
    if (!file_) return line;
    std::size_t fieldLength = 0;
    // A zero byte ends the line like a line feed; the ending byte is consumed and not kept.
    for (int c = std::getc(file_); c != EOF && c != '\n' && c != '\0'; c = std::getc(file_)) {
        // Past the line cap, bytes are still read so the rest of the line is skipped. Within it,
        // commas reset the field count and are kept: with longestField 3, "abcde,fg" reads as
        // "abc,fg".
        if (c == '\r' || line.size() >= maxLineLength) continue;
        if (c == ',') {
            fieldLength = 0;
        } else if (fieldLength++ >= longestField) {
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

bool Stream::writeLine(std::string_view text) {
    if (!file_) return false;
    // A positioning call is required between reading and writing the same
    // stream; flushing afterwards makes a following read legal too.
    std::fseek(file_, 0, SEEK_CUR);
    const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size() &&
                         std::fputs("\r\n", file_) >= 0;
    return std::fflush(file_) == 0 && written;
}

bool Stream::eof() {
    if (!file_) return true;
    // Peeks one byte and pushes it back, so the end is reported as soon as no byte is left, not
    // only after a read has failed.
    const int c = std::getc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

void Stream::close() {
    if (file_) std::fclose(file_);
    // Nulled so a second close, and the destructor after it, do nothing.
    file_ = nullptr;
}

} // namespace media
