// What a name in the working directory stands for.
#pragma once

namespace media {

enum class FileType { None = 0, File = 1, Directory = 2 };

} // namespace media
