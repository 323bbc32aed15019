# Installs the library, its headers, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS vxapi EXPORT vxapi FILE_SET HEADERS)
if(NOT VXAPI_KERNEL_LIBRARY)
  install(TARGETS TarnKernel EXPORT vxapi)
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vxapi)
install(EXPORT vxapi NAMESPACE vxapi:: FILE vxapi-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(vxapi-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vxapi-config-version.cmake DESTINATION ${package_dir})

# The file finds the headers from its own place, so that --prefix works at install time.
file(RELATIVE_PATH libdir_to_includedir
  ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/vxapi.pc.in vxapi.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vxapi.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
