// Runs one command line as the host does: the first word names a
// registered command, the others are its arguments.
#pragma once

#include <string>
#include <vector>

// Creates the command through its registered creator, calls doIt once and
// deletes the command. True when doIt returned kSuccess. An unknown command
// or an exception from the command shows an error and gives false.
bool runCommand(const std::vector<std::string>& words);
