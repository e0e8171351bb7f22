// What "k7rhost --help" prints.
#pragma once

extern const char* const kHostHelpText;
