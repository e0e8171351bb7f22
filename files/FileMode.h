// How a File is opened. Any other value makes every open fail.
#pragma once

namespace k7r {

enum class FileMode {
    Read = 0,
    Write = 1,
    Append = 2,
};

} // namespace k7r
