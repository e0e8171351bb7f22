# Collects the sources of a folder. New files are picked up at build time, so
# adding a source never needs an edit of a CMakeLists.txt.
function(k7r_glob_sources out_var)
  set(result)
  foreach(pattern IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${pattern})
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# A library whose folder may still be empty: an empty source keeps CMake happy.
function(k7r_library name kind)
  set(sources ${ARGN})
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// ${name} has no sources yet.\n")
    endif()
    set(sources ${stub})
  endif()
  add_library(${name} ${kind} ${sources})
endfunction()

# The sources of a folder and of every folder below it, so that a new
# subfolder (exporter/scene/, ...) compiles without an edit here.
function(k7r_glob_sources_recursive out_var directory)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(SORT found)
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Code that goes into the plug-in module keeps its symbols to itself: only
# what is marked PLUGIN_EXPORT (the entry points) leaves the module.
function(k7r_hide_symbols)
  set_target_properties(${ARGN} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
