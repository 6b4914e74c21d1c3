// The picture generator: every picture, the two fonts and the embedding table.
#include "assets/generator/painters.h"
#include "assets/generator/produce.h"
#include "media/png_codec.h"

namespace assets {

// The picture generator claims PNG pictures and fonts; it makes no sounds.
bool makesKind(Kind kind) {
    return kind == Kind::Png || kind == Kind::Font;
}

bool writesEmbeddingTable() {
    return true;
}

bool produceAsset(const Entry& entry, const std::filesystem::path& target,
                  const std::filesystem::path& fontDirectory) {
    if (entry.kind == Kind::Png) {
        const Picture picture = paintPicture(entry, PaintContext{fontDirectory});
        // Rgba is four packed bytes, so the pixel vector is handed over as width × height × 4
        // bytes.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.pixels().data());
        return media::writePngFile(target, picture.width(), picture.height(),
                                   {bytes, picture.pixels().size() * sizeof(Rgba)});
    }
    // Anything that is not a Png is taken as a font and copied unchanged from fontDirectory under
    // its catalogue name, replacing any older copy. Copy errors come back through error_code
    // rather than as exceptions.
    std::error_code error;
    std::filesystem::copy_file(fontDirectory / std::string(entry.name), target,
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

} // namespace assets
