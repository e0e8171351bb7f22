# Cross build for Windows with Debian's mingw-w64 toolchain. The including
# file sets K7R_MINGW_TRIPLET (x86_64-w64-mingw32 or i686-w64-mingw32).
#
# The -posix variant of the compilers: its runtime has std::thread and
# std::mutex (the win32 variant has neither), which GoogleTest and the
# tests use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${K7R_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${K7R_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${K7R_MINGW_TRIPLET}-windres)

# Libraries and headers come from the toolchain's own tree only; programs
# (the build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${K7R_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine (tools/wine-run.sh makes or reuses a prefix).
get_filename_component(K7R_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${K7R_SOURCE_ROOT}/tools/wine-run.sh)
