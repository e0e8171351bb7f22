// What the shapes-file writer uses to choose a row of the key-state table.
#pragma once

#include <cstdint>

namespace k7r {

// The number of rows the writer chooses from (rows 1 to 255).
uint32_t getKeyRowCount();

// The performance counter's value; 0 when the counter cannot be read.
int64_t readPerformanceCounter();

} // namespace k7r
