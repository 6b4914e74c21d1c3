// The assets compiled into the program, registered in their fixed order.
#pragma once

#include "media/asset_catalogue.h"

namespace assets {

// Registers every embedded asset; a name offered twice keeps its first bytes.
void registerEmbeddedAssets(media::AssetCatalogue& catalogue);

} // namespace assets
