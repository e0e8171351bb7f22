// Compares the letter case of a path as written with the names stored on
// disk and sends a warning when they differ. Never changes anything.
#pragma once

namespace k7r {

void checkLetterCase(const char* path);

} // namespace k7r
