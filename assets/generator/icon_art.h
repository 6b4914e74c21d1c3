// The game's desktop icon: the legions' shield before crossed spears on a
// dark round badge, painted at any square size.
#pragma once

#include "assets/generator/picture.h"

namespace assets {

Picture paintIcon(int size);

} // namespace assets
