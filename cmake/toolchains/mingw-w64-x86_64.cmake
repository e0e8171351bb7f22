# 64-bit Windows (the -x64 deliverables).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(K7R_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
