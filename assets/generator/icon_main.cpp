// Paints the game's desktop icon at each size asked for:
//
//   icon_painter <output folder> <size>...
//
// writes <output folder>/<size>x<size>/shadowlords.png for each size.
#include "assets/generator/icon_art.h"
#include "media/png_codec.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // At least a folder and one size are needed, otherwise the program exits with status 2.
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output folder> <size>...\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        // std::stoi throws on an argument that is not a number, ending the program.
        const int size = std::stoi(argv[i]);
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side);
        std::filesystem::create_directories(folder);
        const assets::Picture icon = assets::paintIcon(size);
        // The pixels go to the PNG writer as raw bytes: width × height Rgba values, each
        // sizeof(Rgba) bytes.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(icon.pixels().data());
        if (!media::writePngFile(folder / "shadowlords.png", size, size,
                                 {bytes, icon.pixels().size() * sizeof(assets::Rgba)})) {
            std::cerr << argv[0] << ": could not write the " << side << " pixel icon\n";
            // Stops at the first failed write, and icons already written stay on disk.
            return 1;
        }
    }
    return 0;
}
