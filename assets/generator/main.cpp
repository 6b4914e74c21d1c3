// Writes this program's kinds of embedded asset into the output folder and,
// for the picture generator, the assembler file that embeds every asset and
// the table that registers them in catalogue order. A stamp file marks a
// finished run.
//
//   picture_generator <output folder> <font folder>
//   sound_generator <output folder> <font folder>

#include "assets/generator/catalogue.h"
#include "assets/generator/produce.h"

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

// Opens in binary mode so every "\n" in the generated text is written unchanged on any platform;
// the temporary stream is flushed and closed at the end of the statement.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The index is a position in the list of distinct names, not in the catalogue, so every
// registration sharing a name uses one symbol: index 3 gives "game_asset_3".
std::string symbolFor(std::size_t index) {
    return "game_asset_" + std::to_string(index);
}

} // namespace

// Returns 2 on a wrong argument count, 1 as soon as any asset of this executable's kinds fails,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <output folder> <font folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path fontDirectory = argv[2];
    fs::create_directories(out);

    // Each distinct name once, in first-registration order.
    std::vector<const Entry*> distinct;
    // emplace inserts only on a name's first sighting, so a later duplicate keeps the first index
    // and adds nothing to `distinct`.
    std::map<std::string_view, std::size_t> indexOf;
    for (const Entry& entry : catalogue()) {
        if (indexOf.emplace(entry.name, distinct.size()).second) distinct.push_back(&entry);
    }
    // Keeps catalogue order but only the kinds this executable makes, so each generator writes its
    // own share of the output folder.
    std::vector<const Entry*> mine;
    for (const Entry* entry : distinct) {
        if (makesKind(entry->kind)) mine.push_back(entry);
    }

    // Spread the work over the machine's cores.
    std::vector<int> failed(mine.size(), 0);
    // hardware_concurrency may report 0 when unknown, so at least one worker runs.
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&, w] {
            // Worker w takes every workers-th asset from w: with 4 workers and 10 assets, worker 1
            // makes 1, 5 and 9. Each slot of `failed` is written by exactly one thread, and it is
            // read only after every join.
            for (std::size_t i = w; i < mine.size(); i += workers) {
                const fs::path target = out / std::string(mine[i]->name);
                failed[i] = produceAsset(*mine[i], target, fontDirectory) ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : pool)
        thread.join();
    // Reports only the first failure in catalogue order and stops before any embedding file is
    // written.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (failed[i]) {
            std::cerr << argv[0] << ": could not make " << mine[i]->name << "\n";
            return 1;
        }
    }

    if (writesEmbeddingTable()) {
        std::string assembly = "    .section .rodata\n";
        // Embeds every distinct name, including kinds this executable did not make, each as a
        // 16-byte aligned blob between a start label and an "_end" label.
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            const std::string symbol = symbolFor(i);
            assembly += "    .balign 16\n    .globl " + symbol + "\n" + symbol +
                        ":\n    .incbin \"" + std::string(distinct[i]->name) + "\"\n    .globl " +
                        symbol + "_end\n" + symbol + "_end:\n";
        }
        // Marks the object as not needing an executable stack, which GNU linkers otherwise assume
        // for assembler input.
        assembly += "    .section .note.GNU-stack,\"\",@progbits\n";

        std::string table =
            "// Made by the picture generator: registers the embedded assets in catalogue "
            "order.\n#include \"assets/embedded_assets.h\"\n\n#include <cstdint>\n\n"
            "extern \"C\" {\n";
        // Declared inside extern "C" so the names match the unmangled assembler labels.
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            table +=
                "extern const std::uint8_t " + symbolFor(i) + "[], " + symbolFor(i) + "_end[];\n";
        }
        table += "}\n\nnamespace assets {\n\nvoid registerEmbeddedAssets(media::AssetCatalogue& "
                 "catalogue) {\n";
        // Walks the full catalogue, duplicates included, so every registration is added; a
        // repeated name reuses its first symbol through indexOf.
        for (const Entry& entry : catalogue()) {
            const std::string symbol = symbolFor(indexOf[entry.name]);
            table += "    catalogue.add(\"" + std::string(entry.name) + "\", {" + symbol + ", " +
                     symbol + "_end});\n";
        }
        table += "}\n\n} // namespace assets\n";
        writeText(out / "embedded_assets.S", assembly);
        writeText(out / "embedded_assets.cpp", table);
    }
    return 0;
}
