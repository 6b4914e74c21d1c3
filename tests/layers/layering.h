// The layers of the source tree and the includes each may make: media <- model
// (world/, rules/) <- ui <- app. The model may use only the media services that
// show nothing (random numbers, files and streams, text helpers).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// Whether a file in `folder` may include `header` (a path such as
// "media/media.h"). Headers outside the game's folders (the standard
// library, test support) are not checked.
bool includeAllowed(const std::string& folder, const std::string& header);

// Every include of the game's folders under `root` that looks up or sideways,
// as "folder/file: header".
std::vector<std::string> layeringViolations(const std::filesystem::path& root);

} // namespace layering
