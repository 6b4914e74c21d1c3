// Writes every embedded asset into the output folder, then the assembler file
// that embeds them and the table that registers them in catalogue order.
//
//   asset_generator <output folder> <font folder>

#include "assets/generator/catalogue.h"
#include "assets/generator/painters.h"
#include "assets/generator/sounds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace assets;

namespace {

bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool produce(const Entry& entry, const fs::path& out, const PaintContext& context) {
    const fs::path target = out / std::string(entry.name);
    switch (entry.kind) {
    case Kind::Png:
        return writePng(paintPicture(entry, context), target.string());
    case Kind::Ogg:
    case Kind::Wav:
        return writeBytes(target, synthesiseSound(entry));
    case Kind::Font: {
        std::error_code error;
        fs::copy_file(context.fontDirectory / std::string(entry.name), target,
                      fs::copy_options::overwrite_existing, error);
        return !error;
    }
    }
    return false;
}

std::string symbolFor(std::size_t index) {
    return "game_asset_" + std::to_string(index);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: asset_generator <output folder> <font folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    const PaintContext context{argv[2]};
    fs::create_directories(out);

    // Each distinct name once, in first-registration order.
    std::vector<const Entry*> distinct;
    std::map<std::string_view, std::size_t> indexOf;
    for (const Entry& entry : catalogue()) {
        if (indexOf.emplace(entry.name, distinct.size()).second) distinct.push_back(&entry);
    }

    // Sounds take the longest: spread the work over the machine's cores.
    std::vector<int> failed(distinct.size(), 0);
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&, w] {
            for (std::size_t i = w; i < distinct.size(); i += workers)
                failed[i] = produce(*distinct[i], out, context) ? 0 : 1;
        });
    }
    for (std::thread& thread : pool)
        thread.join();
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        if (failed[i]) {
            std::cerr << "asset_generator: could not make " << distinct[i]->name << "\n";
            return 1;
        }
    }

    std::string assembly = "    .section .rodata\n";
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const std::string symbol = symbolFor(i);
        assembly += "    .balign 16\n    .globl " + symbol + "\n" + symbol + ":\n    .incbin \"" +
                    std::string(distinct[i]->name) + "\"\n    .globl " + symbol + "_end\n" +
                    symbol + "_end:\n";
    }
    assembly += "    .section .note.GNU-stack,\"\",@progbits\n";

    std::string table =
        "// Made by asset_generator: registers the embedded assets in catalogue order.\n"
        "#include \"assets/embedded_assets.h\"\n\n#include <cstdint>\n\n"
        "extern \"C\" {\n";
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        table += "extern const std::uint8_t " + symbolFor(i) + "[], " + symbolFor(i) + "_end[];\n";
    }
    table += "}\n\nnamespace assets {\n\nvoid registerEmbeddedAssets(media::AssetCatalogue& "
             "catalogue) {\n";
    for (const Entry& entry : catalogue()) {
        const std::string symbol = symbolFor(indexOf[entry.name]);
        table += "    catalogue.add(\"" + std::string(entry.name) + "\", {" + symbol + ", " +
                 symbol + "_end});\n";
    }
    table += "}\n\n} // namespace assets\n";

    writeText(out / "embedded_assets.S", assembly);
    writeText(out / "embedded_assets.cpp", table);
    return 0;
}
