# Installation: the library with its SONAME links, the public headers under
# include/qxcore/, pkg-config and CMake package files, the introspection XML,
# the tools, the scenarios and the example sources.
include(CMakePackageConfigHelpers)

set(QXCORE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/QXCore)

install(TARGETS qxcore EXPORT QXCoreTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT devel)
install(FILES dbus/qxcore-dbus.h client/kiv.h client/kiv.hpp client/kiv-qt.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qxcore COMPONENT devel)

# pkg-config: paths relative to the .pc file, so the installed tree can be
# moved and `cmake --install --prefix` works after configuring.
file(RELATIVE_PATH QXCORE_PC_TO_PREFIX
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QXCORE_PC_TO_PREFIX "${QXCORE_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/qxcore.pc.in ${PROJECT_BINARY_DIR}/qxcore.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qxcore.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT devel)

# CMake package: find_package(QXCore) gives QXCore::qxcore.
install(EXPORT QXCoreTargets NAMESPACE QXCore:: DESTINATION ${QXCORE_CMAKE_DIR}
  COMPONENT devel)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QXCoreConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QXCoreConfig.cmake INSTALL_DESTINATION ${QXCORE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QXCoreConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QXCoreConfig.cmake
  ${PROJECT_BINARY_DIR}/QXCoreConfigVersion.cmake
  DESTINATION ${QXCORE_CMAKE_DIR} COMPONENT devel)

install(FILES ${QXCORE_GENERATED_XML}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces COMPONENT devel)

if(TARGET qxcore-sim AND TARGET qxcore-cli)
  install(TARGETS qxcore-sim qxcore-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT tools)
  install(DIRECTORY tools/scenarios/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qxcore/scenarios
    COMPONENT tools FILES_MATCHING PATTERN "*.scenario")
  # The Python test helper (import qxcoresim; its pytest plugin is an entry
  # point of its dist-info), where a package puts it on python3's path (e.g.
  # lib/python3/dist-packages on Debian), its man page, and the
  # python-dbusmock template, which reads share/dbus-1/interfaces/ beside it.
  option(QXCORE_INSTALL_PYTHON "Install the Python test helper and the dbusmock template" ON)
  set(QXCORE_PYTHON_DIR ${CMAKE_INSTALL_DATADIR}/qxcore/python CACHE STRING
    "Where the Python test helper, the package qxcoresim, is installed")
  if(QXCORE_INSTALL_PYTHON)
    install(DIRECTORY tools/python/qxcoresim DESTINATION ${QXCORE_PYTHON_DIR} COMPONENT tools
      FILES_MATCHING PATTERN "*.py" PATTERN "__pycache__" EXCLUDE)
    install(DIRECTORY ${QXCORE_PYTHON_DIST_INFO} DESTINATION ${QXCORE_PYTHON_DIR}
      COMPONENT tools)
    install(FILES ${PROJECT_BINARY_DIR}/share/man/man7/qxcoresim.7
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man7 COMPONENT tools)
    install(FILES tools/dbusmock/qxcore.py DESTINATION ${CMAKE_INSTALL_DATADIR}/qxcore/dbusmock
      COMPONENT tools)
  endif()
endif()
install(FILES examples/headunit.c examples/glib-host.c examples/qt-host.cpp examples/CMakeLists.txt
  examples/Makefile
  DESTINATION ${CMAKE_INSTALL_DATADIR}/qxcore/examples COMPONENT devel)

# The man pages and bash completion that tools/ generates under share/.
if(TARGET qxcore-sim AND TARGET qxcore-cli)
  set(generated ${PROJECT_BINARY_DIR}/share)
  install(FILES ${generated}/man/man1/qxcore-sim.1 ${generated}/man/man1/qxcore-cli.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
  install(FILES ${generated}/bash-completion/completions/qxcore-cli
    ${generated}/bash-completion/completions/qxcore-sim
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT tools)
endif()

# Introspection data for language bindings, where gi finds it, and the HTML
# reference.
if(TARGET qxcore_gir)
  install(FILES ${QXCORE_GIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/gir-1.0 COMPONENT devel)
  install(FILES ${QXCORE_TYPELIB} DESTINATION ${CMAKE_INSTALL_LIBDIR}/girepository-1.0
    COMPONENT runtime)
endif()
if(TARGET qxcore_docs)
  set(docs ${CMAKE_INSTALL_DATADIR}/gtk-doc/html)
  install(DIRECTORY ${QXCORE_REFERENCE_HTML}/ DESTINATION ${docs}/qxcore COMPONENT devel)
  # The links into GLib's reference are relative, as gtk-doc made them, where
  # GLib's reference is installed beside this one (libglib2.0-doc under
  # /usr); elsewhere they go to GLib's online reference (docs/online-links.py;
  # the online place GLib's gtk-doc reference names is gone).
  install(CODE "
    set(docs \"\${CMAKE_INSTALL_PREFIX}/${docs}\")
    if(NOT EXISTS \"\${docs}/glib/glib.devhelp2\")
      execute_process(COMMAND ${QXCORE_DOCS_PYTHON}
                      ${PROJECT_SOURCE_DIR}/docs/online-links.py \"\$ENV{DESTDIR}\${docs}/qxcore\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT devel)
endif()
