# Settings of the Windows builds (cmake/toolchains/mingw-w64-*.cmake, presets
# windows-*). files/, geometry/ and exporter/ compile against the toolchain's
# <windows.h> and <direct.h>; the host stand-in (platform/maya) and k7rhost
# are built for Windows too, and the tests run under Wine.

# The deliverable's name: K7RExporter2009-x64 on 64-bit Windows,
# K7RExporter2009 on 32-bit Windows, which the host serves up to API 2013.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(K7R_WINDOWS_NAME_SUFFIX -x64)
else()
  set(K7R_WINDOWS_NAME_SUFFIX "")
  if(NOT K7R_MAYA_API_VERSION MATCHES "^(2009|2011|2012|2013)$")
    message(FATAL_ERROR "32-bit Windows builds are made for host API 2009 to 2013 only")
  endif()
  # Single precision means single precision on 32-bit x86 too: SSE2
  # arithmetic, not the x87 unit, whose wider registers keep intermediate
  # results that a float cannot hold (a quotient that must underflow to 0
  # stayed a denormal), so the documents would differ from the 64-bit ones.
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# Self-contained modules and programs: the C++ runtime, libgcc and
# winpthreads are linked in, so nothing needs to be shipped beside the module.
add_link_options(-static)

# The scene loader of the host stand-in reads JSON with nlohmann-json, a
# header-only library: Debian's headers are copied into a folder of their own,
# so that no other header of the build machine is on the include path.
find_path(K7R_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${K7R_NLOHMANN_JSON_DIR}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
add_library(nlohmann_json INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)

# A DLL without marked exports (the host stand-in's) exports all its own
# symbols, but none of the runtime that -static linked into it: two modules
# that both export libgcc's unwinder cannot be linked together.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--exclude-libs,ALL")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,--exclude-libs,ALL")
