/*
 * Each Canvas call only bumps its matching DrawCounts counter; every argument is ignored and
 * nothing is drawn.
 */
#include "media/recording_canvas.h"

namespace media {

void RecordingCanvas::clear() {
    ++counts_.clears;
}

void RecordingCanvas::blit(const ImageData&, const SourceRect&, float, float, const Paint&) {
    ++counts_.blits;
}

void RecordingCanvas::fillRect(float, float, float, float, const Paint&) {
    ++counts_.fills;
}

void RecordingCanvas::line(float, float, float, float, const Paint&) {
    ++counts_.lines;
}

void RecordingCanvas::present() {
    ++counts_.presents;
}

} // namespace media
