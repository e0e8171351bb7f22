// Compares the letter case of a path as written with the names stored on
// disk and sends a warning when they differ. Never changes anything.
#pragma once

void checkLetterCase(const char* path);
