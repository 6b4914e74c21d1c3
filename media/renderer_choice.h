// Which of SDL's renderers draws the window. A GPU draws fastest through the
// accelerated renderer; but where the only OpenGL is Mesa drawing in software
// (llvmpipe, softpipe, swrast), SDL's own software renderer costs less than
// half the CPU and memory of OpenGL emulated in software.
#pragma once

#include <optional>
#include <string_view>

namespace media {

enum class RendererKind { Software, Accelerated };

// The environment variable that forces a renderer: "software" or
// "accelerated" (any letter case); anything else leaves the choice to us.
inline constexpr const char* rendererVariable = "SHADOWLORDS_RENDERER";

std::optional<RendererKind> rendererFromSetting(const char* value);
// True for the renderer names (GL_RENDERER) of OpenGL drawn by the CPU.
bool drawsInSoftware(std::string_view openGlRenderer);
// Video drivers that have no GPU behind them at all.
bool offscreenVideoDriver(std::string_view driver);
// False when the system shows no graphics device the GPU could be reached
// through (Linux: no /dev/dri); true where it cannot tell.
bool graphicsDevicePresent();

} // namespace media
