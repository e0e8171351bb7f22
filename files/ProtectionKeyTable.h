// The key-state table of the enciphering filter: 256 rows of 16 words,
// each a whole Salsa20 input block. The table is a setting, not part of the
// code: a 16,384-byte file K7RExporter.keys next to the plug-in module, or
// the file that the environment variable K7R_KEY_TABLE names. Its contents
// are never logged or printed.
#pragma once

#include <cstdint>
#include <string>

namespace k7r {

constexpr uint32_t protectionKeyRows = 256;
constexpr uint32_t protectionKeyTableBytes = protectionKeyRows * 64;
constexpr const char* protectionKeyTableVariable = "K7R_KEY_TABLE";
constexpr const char* protectionKeyTableFileName = "K7RExporter.keys";

// Loads the table from the configured file. On failure error says what is
// wrong and the previously loaded table, if any, stays in use.
bool loadProtectionKeyTable(std::string& error);

// Loads the table from the file at path (UTF-8, Windows view).
bool loadProtectionKeyTableFile(const char* path, std::string& error);

// The 16 words of a row; null when no table is loaded or row is outside it.
const uint32_t* getProtectionKeyRow(int32_t row);

// Wipes the loaded table; rows are unavailable until the next load.
void clearProtectionKeyTable();

} // namespace k7r
