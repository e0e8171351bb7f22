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
