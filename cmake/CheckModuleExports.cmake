# ctest script: the plug-in module exports its entry points and nothing
# else. Reads the export table of a Windows module with objdump -p, or the
# dynamic symbols of a Linux module with nm -D.
#   cmake -DMODULE=<file> [-DOBJDUMP=<objdump>] [-DNM=<nm>] -P CheckModuleExports.cmake
set(expected MApiVersion initializePlugin uninitializePlugin)
if(OBJDUMP)
  execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  # The name table: "[Ordinal/Name Pointer] Table" followed by "\t[   0] Name" lines.
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t\\[[ 0-9]+\\] [^\n]+\n)*" table "${dump}")
  string(REGEX MATCHALL "\t\\[[ 0-9]+\\] [^\n]+" rows "${table}")
  list(TRANSFORM rows REPLACE "^\t\\[[ 0-9]+\\] " "")
else()
  if(NOT NM)
    set(NM nm)
  endif()
  execute_process(COMMAND ${NM} -D --defined-only --format=just-symbols ${MODULE}
                  OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  string(REGEX MATCHALL "[^\n]+" rows "${dump}")
endif()
if(failed)
  message(FATAL_ERROR "cannot read the exports of ${MODULE}")
endif()
list(SORT rows)
if(NOT rows STREQUAL expected)
  message(FATAL_ERROR "${MODULE} exports:\n  ${rows}\nexpected only:\n  ${expected}")
endif()
message(STATUS "${MODULE} exports only ${expected}")
