# Tests of the Windows builds. The Windows programs run under Wine
# (CMAKE_CROSSCOMPILING_EMULATOR: tools/wine-run.sh).
#   files_*     the file-layer and geometry test programs (tests/files/,
#   geometry_*  tests/geometry/), built with this toolchain and GoogleTest
#               from Debian's source package: the Windows calls and the
#               single-precision arithmetic as Windows does them. A program
#               that needs nettle (the cipher's oracle) or libxml2 (the XML
#               check), which are not built for Windows, is left out.
#   exports     the module exports its entry points and nothing else.
#   twin_e2e_*  the Linux build's end-to-end programs (K7R_LINUX_BUILD_DIR,
#               same host API version), with K7R_TWIN_HOST naming this
#               build's k7rhost.exe: every export they make runs through both
#               hosts, and the documents must be the same byte for byte
#               (tests/support/WindowsTwin.cpp).

set(K7R_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources (Debian's googletest package)")
set(K7R_LINUX_BUILD_DIR "" CACHE PATH
    "Linux build of the same host API version, whose end-to-end programs compare their exports with this build's")

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${K7R_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Newer GoogleTest sources make the GTest:: names themselves.
foreach(target IN ITEMS gtest gtest_main gmock)
  if(NOT TARGET GTest::${target})
    add_library(GTest::${target} ALIAS ${target})
  endif()
endforeach()

# Every tests/<folder>/<name>_test.cpp of the folders below is one program,
# <folder>_<name>, as in the Linux build.
foreach(folder IN ITEMS files geometry)
  k7r_glob_sources(test_sources ${CMAKE_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  foreach(source IN LISTS test_sources)
    get_filename_component(stem ${source} NAME_WE)
    string(REGEX REPLACE "_test$" "" stem ${stem})
    set(target ${folder}_${stem})
    # nettle and libxml2 (the XML check) are not built for Windows.
    file(STRINGS ${source} linuxOnly REGEX "#include (<nettle/|\"support/XmlCheck.h\")")
    if(linuxOnly)
      message(STATUS "${target}: left out of the Windows build (needs nettle or libxml2)")
      continue()
    endif()
    add_executable(${target} ${source})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
      K7R_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      K7R_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(${target} PRIVATE k7r_${folder} GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS ${folder} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endforeach()
endforeach()

add_test(NAME exports COMMAND ${CMAKE_COMMAND}
  -DMODULE=$<TARGET_FILE:K7RExporter> -DOBJDUMP=${CMAKE_OBJDUMP}
  -P ${CMAKE_SOURCE_DIR}/cmake/CheckModuleExports.cmake)
set_tests_properties(exports PROPERTIES LABELS exports)

if(K7R_LINUX_BUILD_DIR)
  k7r_glob_sources(e2e_tests ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.cpp)
  foreach(source IN LISTS e2e_tests)
    get_filename_component(stem ${source} NAME_WE)
    string(REGEX REPLACE "_test$" "" stem ${stem})
    add_test(NAME twin_e2e_${stem} COMMAND ${K7R_LINUX_BUILD_DIR}/bin/e2e_${stem})
    set_tests_properties(twin_e2e_${stem} PROPERTIES
      LABELS e2e
      WORKING_DIRECTORY ${K7R_LINUX_BUILD_DIR}
      ENVIRONMENT "K7R_TWIN_HOST=$<TARGET_FILE:k7rhost>;K7R_TWIN_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}")
  endforeach()
endif()
