/*
 * Provides the tests that choose between SDL's software and accelerated renderers. They parse the
 * forcing setting, match OpenGL renderer names drawn by the CPU, spot driverless video and check
 * for a graphics device node, all ignoring letter case.
 */
#include "media/renderer_choice.h"

#include "media/text.h"

#include <filesystem>
#include <string>

namespace media {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view word) {
    // Slides a window of the word's length along the text; for example, "Mesa LLVMpipe" matches
    // "llvmpipe" at offset 5. Writing the bound as an addition means a word longer than the text
    // tries no position.
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (equalsIgnoreCase(text.substr(at, word.size()), word)) return true;
    }
    return false;
}

} // namespace

std::optional<RendererKind> rendererFromSetting(const char* value) {
    // An unset variable arrives as null and leaves the choice open.
    if (!value) return std::nullopt;
    if (equalsIgnoreCase(value, "software")) return RendererKind::Software;
    if (equalsIgnoreCase(value, "accelerated")) return RendererKind::Accelerated;
    return std::nullopt;
}

bool drawsInSoftware(std::string_view openGlRenderer) {
    for (const std::string_view word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (containsIgnoringCase(openGlRenderer, word)) return true;
    }
    return false;
}

bool offscreenVideoDriver(std::string_view driver) {
    return equalsIgnoreCase(driver, "dummy") || equalsIgnoreCase(driver, "offscreen");
}

bool graphicsDevicePresent() {
#ifdef __linux__
    std::error_code error;
    // The error_code overload reports an unreadable path as absent instead of throwing.
    return std::filesystem::exists("/dev/dri", error);
#else
    return true;
#endif
}

} // namespace media
