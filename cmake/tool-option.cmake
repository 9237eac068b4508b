# qxcore_tool_option(OPTION DOC PROGRAM...): finds each PROGRAM and defines
# OPTION, ON by default when all are found. The features behind it run a
# program against the built library on the build machine, which neither a
# cross-built library nor a sanitizer or fuzzing build allows: there OPTION
# is OFF. Forced ON while a program is missing, it fails the configuration
# instead of skipping the feature.
function(qxcore_tool_option option doc)
  set(found ON)
  foreach(program ${ARGN})
    string(MAKE_C_IDENTIFIER "QXCORE_${program}" var)
    string(TOUPPER ${var} var)
    find_program(${var} ${program})
    if(NOT ${var})
      set(found OFF)
    endif()
    set(${var} ${${var}} PARENT_SCOPE)
  endforeach()
  if(CMAKE_CROSSCOMPILING OR QXCORE_SANITIZE OR QXCORE_BUILD_FUZZ)
    # Not an option here, whatever an earlier configuration cached.
    set(${option} OFF PARENT_SCOPE)
    qxcore_summary_add("${doc}" OFF ${option})
    return()
  endif()
  option(${option} "${doc}" ${found})
  if(${option} AND NOT found)
    message(FATAL_ERROR "${option} needs ${ARGN}")
  endif()
  qxcore_summary_add("${doc}" "${${option}}" ${option})
endfunction()
