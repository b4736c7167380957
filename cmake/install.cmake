# Install rules, included by the top-level CMakeLists.txt after every folder has
# defined its targets.
#
# Component "programs": brezzet and greeting in bin/, their man pages and the
# license (docs.cmake).
# Component "development": the format engine as the CMake package `brezzet`:
# find_package(brezzet) gives brezzet::format (with brezzet::lang,
# brezzet::platform and brezzet::text behind it) and the public headers
# <brezzet/format.h>, <brezzet/value.h> and <brezzet/language.h>.

include(CMakePackageConfigHelpers)

set(BREZZET_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/brezzet
    CACHE STRING "Folder under the prefix for the brezzet CMake package files")

install(TARGETS brezzet greeting RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
# The man pages, the license and the package documents.
include(${CMAKE_CURRENT_LIST_DIR}/docs.cmake)

# The engine's static libraries, each with the short name it has in the
# package (brezzet_format -> brezzet::format). They link one another, so all
# four go into the export set.
set(brezzet_library_targets brezzet_text brezzet_platform brezzet_lang brezzet_format)
foreach(target ${brezzet_library_targets})
  string(REPLACE "brezzet_" "" export_name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
endforeach()

# Inside the tree each library offers its own include/ folder; an installed
# consumer sees the prefix's include/, where the public headers are
# <brezzet/format.h>, <brezzet/value.h>, <brezzet/language.h> and the
# <brezzet/string.h> they share. Nothing else of the tree is installed.
target_include_directories(brezzet_text INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS ${brezzet_library_targets} EXPORT brezzetTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/format/include/brezzet/format.h
              ${PROJECT_SOURCE_DIR}/format/include/brezzet/value.h
              ${PROJECT_SOURCE_DIR}/lang/include/brezzet/language.h
              ${PROJECT_SOURCE_DIR}/text/include/brezzet/string.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/brezzet COMPONENT development)

install(EXPORT brezzetTargets NAMESPACE brezzet:: DESTINATION ${BREZZET_INSTALL_CMAKEDIR}
        COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/brezzetConfig.cmake.in
  ${PROJECT_BINARY_DIR}/brezzetConfig.cmake INSTALL_DESTINATION ${BREZZET_INSTALL_CMAKEDIR})
# Before 1.0 a minor release may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/brezzetConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/brezzetConfig.cmake ${PROJECT_BINARY_DIR}/brezzetConfigVersion.cmake
        DESTINATION ${BREZZET_INSTALL_CMAKEDIR} COMPONENT development)
