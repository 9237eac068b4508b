# qxcore_tool_option(OPTION DOC USABLE PROGRAM...): finds each PROGRAM and
# defines OPTION, ON by default when all are found and USABLE is true (the
# build allows the feature). Forced ON while a program is missing, it fails
# the configuration instead of skipping the feature.
function(qxcore_tool_option option doc usable)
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
  set(default OFF)
  if(found AND usable)
    set(default ON)
  endif()
  option(${option} "${doc}" ${default})
  if(${option} AND NOT found)
    message(FATAL_ERROR "${option} needs ${ARGN}")
  endif()
endfunction()
