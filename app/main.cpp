// The program: a real window, the embedded assets, the working directory.
#include "app/startup.h"
#include "assets/embedded_assets.h"
#include "media/media.h"

#include <filesystem>

int main() {
    media::AssetCatalogue catalogue;
    assets::registerEmbeddedAssets(catalogue);
    auto media =
        media::Media::createWindowed(std::move(catalogue), std::filesystem::current_path());
    return runProgram(*media);
}
