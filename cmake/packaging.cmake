# CPack: Debian packages on Linux (`cpack -G DEB`), a ZIP archive for the
# Windows build (`cpack -G ZIP`). The Windows build's MSI comes from wixl, not
# CPack (msi.cmake, tools/build-msi.sh).
#
# The DEB generator makes one package per install component:
#   brezzet      the programs and their man pages (section utils)
#   brezzet-dev  the format engine's static libraries, headers and CMake
#                package (section libdevel)
# The ZIP archive holds everything in one tree: bin/, share/man/, lib/, include/,
# with LICENSE.txt and README.md at its top.

set(CPACK_PACKAGE_NAME brezzet)
set(CPACK_PACKAGE_VENDOR "brezzet")
set(CPACK_PACKAGE_CONTACT "${BREZZET_MAINTAINER}") # CMakeLists.txt
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "date-time stamps for file names and log lines")
# Lines of at most 80 characters, as the Debian description field wants them.
set(CPACK_PACKAGE_DESCRIPTION [[
brezzet prints the current local date and time as one line, shaped by
printf-like format texts with month and weekday names, roman numerals,
choices of a text by number and grouped numbers. greeting prints two fixed
lines.]])
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

# ZIP: one archive, all components.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# DEB: one package per component, named and filed the Debian way
# (brezzet_0.1.0_amd64.deb).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME brezzet)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME brezzet-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)

# The programs' dependencies are computed from the shared libraries they link
# (dpkg-shlibdeps needs dpkg-dev and file); without those tools a fixed list
# stands in that matches what the programs link on Debian 12 with g++ 12.
find_program(BREZZET_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(BREZZET_FILE_PROGRAM file)
if(BREZZET_DPKG_SHLIBDEPS AND BREZZET_FILE_PROGRAM)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12)")
endif()

include(CPack)

cpack_add_component(programs DISPLAY_NAME "Programs" DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
cpack_add_component(development DISPLAY_NAME "Format engine library"
  DESCRIPTION [[
The brezzet format engine as static libraries with headers and a CMake
package: find_package(brezzet) gives brezzet::format.]])

# The MSI of the Windows build (tools/build-msi.sh makes it).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
endif()
