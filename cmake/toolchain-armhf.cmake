# Cross-compiles for 32-bit ARM Linux (armhf) with Debian's cross compiler and
# multiarch packages: g++-arm-linux-gnueabihf, libglib2.0-dev:armhf,
# libgtest-dev:armhf, libstdc++6:armhf and qemu-user. No sysroot: armhf
# headers and libraries live in the multiarch directories of the host.
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
#
# Test binaries run under qemu-arm (CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(QXCORE_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${QXCORE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QXCORE_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QXCORE_CROSS_TRIPLET})

# Programs (pkg-config, nm, sh, python) are the host's; libraries, headers and
# CMake packages are searched in the armhf multiarch directories only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config for armhf: Debian's triplet wrapper when present, else plain
# pkg-config pointed at the armhf .pc directories.
find_program(QXCORE_CROSS_PKG_CONFIG ${QXCORE_CROSS_TRIPLET}-pkg-config)
if(QXCORE_CROSS_PKG_CONFIG)
  set(PKG_CONFIG_EXECUTABLE ${QXCORE_CROSS_PKG_CONFIG} CACHE FILEPATH "pkg-config for armhf")
else()
  set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${QXCORE_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
  unset(ENV{PKG_CONFIG_PATH})
endif()
unset(ENV{PKG_CONFIG_SYSROOT_DIR})

# qemu-arm runs every armhf test binary. "-L /" makes it load the armhf
# dynamic loader of libc6:armhf, the same glibc build as the libc.so.6 that
# loader then finds; the loader of the cross toolchain's own copy
# (/usr/arm-linux-gnueabihf) paired with the multiarch libc crashes in fork().
find_program(QXCORE_QEMU_ARM NAMES qemu-arm qemu-arm-static)
if(QXCORE_QEMU_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QXCORE_QEMU_ARM} -L /)
endif()
