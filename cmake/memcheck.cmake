# valgrind memcheck of every client test binary (label memcheck; scripts/test
# valgrind runs them). Memory errors and definite or indirect leaks fail the
# run; GLib's one-time allocations stay reachable and need no suppression.
# Included by tests/CMakeLists.txt once every test directory is added.
option(QXCORE_MEMCHECK "Add memcheck runs of the client tests (needs valgrind)" OFF)
if(NOT QXCORE_MEMCHECK OR QXCORE_SANITIZE)
  return()
endif()
find_program(QXCORE_VALGRIND valgrind REQUIRED)
set(memcheck_args --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect
    --errors-for-leak-kinds=definite,indirect --error-exitcode=97 --num-callers=40
    --child-silent-after-fork=yes)
get_property(client_targets DIRECTORY ${PROJECT_SOURCE_DIR}/tests/client
             PROPERTY BUILDSYSTEM_TARGETS)
# The host-integration tests, the tests of fork, in-flight detach, the
# binding's call errors, and of the opt-in attach modes and shutdown too;
# and the recording format's phone-status test.
get_property(integration_targets DIRECTORY ${PROJECT_SOURCE_DIR}/tests/integration
             PROPERTY BUILDSYSTEM_TARGETS)
list(FILTER integration_targets INCLUDE REGEX "^integration_")
foreach(target ${client_targets} ${integration_targets} reliability_fork_test
        reliability_inflight_detach_test reliability_call_errors_test
        reliability_shutdown_test reliability_survive_test reliability_bounded_attach_test
        reliability_shutdown_inflight_test reliability_attach_cycles_test reliability_bus_address_test
        tools_record_format_test)
  if(NOT TARGET ${target})
    continue()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # memcheck_* tests are added here, in tests/, not next to their binaries.
    add_test(NAME memcheck_${target}
             COMMAND ${QXCORE_VALGRIND} ${memcheck_args} $<TARGET_FILE:${target}>)
    set_tests_properties(memcheck_${target} PROPERTIES LABELS memcheck TIMEOUT 1800
                         ENVIRONMENT "G_SLICE=always-malloc;G_DEBUG=gc-friendly;QXINT_SLOW=1")
  endif()
endforeach()
