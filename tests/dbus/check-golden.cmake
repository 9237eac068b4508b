# The checked-in file EXPECTED equals the generated file ACTUAL; on a
# difference, prints it line by line (diff -u), so the member that changed
# shows by name.
file(READ "${EXPECTED}" expected)
file(READ "${ACTUAL}" actual)
string(REPLACE "\r\n" "\n" expected "${expected}")
if(expected STREQUAL actual)
  return()
endif()
find_program(DIFF diff)
if(DIFF)
  execute_process(COMMAND ${DIFF} -u --strip-trailing-cr "${EXPECTED}" "${ACTUAL}")
endif()
message(FATAL_ERROR "${EXPECTED} differs from the generated ${ACTUAL}: copy the generated one over it")
