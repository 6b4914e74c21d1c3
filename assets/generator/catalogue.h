// The asset list shared by the generator and the tests.
#pragma once

#include <string_view>
#include <vector>

namespace assets {

enum class Kind { Png, Ogg, Wav, Font };

struct Entry {
    std::string_view name;
    Kind kind;
    int width; // whole picture, 0 for sounds and fonts
    int height;
    int cellWidth; // width of one animation cell
    int cells;
};

// Every entry in registration order, names offered twice included.
const std::vector<Entry>& catalogue();

} // namespace assets
