# Sanitizer and fuzzing instrumentation for the whole tree.
#
#   -DQXCORE_SANITIZE=address,undefined   ASan + UBSan (UBSan findings abort)
#   -DQXCORE_SANITIZE=thread              TSan
#   -DQXCORE_BUILD_FUZZ=ON                libFuzzer targets (clang only); adds
#                                         coverage instrumentation everywhere
#
# Included before any target exists, so the flags reach the library objects,
# the tests, the tools and the fuzz targets alike.
set(QXCORE_SANITIZE "" CACHE STRING
    "Sanitizers to build with, as for -fsanitize= (e.g. address,undefined or thread)")

if(QXCORE_SANITIZE)
  if(QXCORE_SANITIZE MATCHES "thread" AND QXCORE_SANITIZE MATCHES "address")
    message(FATAL_ERROR "QXCORE_SANITIZE: thread and address cannot be combined")
  endif()
  add_compile_options(-fsanitize=${QXCORE_SANITIZE} -fno-omit-frame-pointer -g)
  if(QXCORE_SANITIZE MATCHES "undefined")
    # Every UBSan finding stops the process, so a test cannot pass over one.
    add_compile_options(-fno-sanitize-recover=all)
  endif()
  add_link_options(-fsanitize=${QXCORE_SANITIZE})
endif()

if(QXCORE_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QXCORE_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# clang links the sanitizer runtime into executables only; a shared library
# built with it leaves the runtime's symbols to the executable that loads it,
# so the library's no-undefined check is relaxed for such builds.
function(qxcore_sanitize_shared_library target)
  if((QXCORE_SANITIZE OR QXCORE_BUILD_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_link_options(${target} PRIVATE "LINKER:-z,undefs")
  endif()
endfunction()
