# The Windows Installer package, included by packaging.cmake in the Windows
# build. CMake writes the WiX source msi/brezzet.wxs into the build folder,
# and the target msi_files stages what it names into msi/files/;
# tools/build-msi.sh builds that target and turns the source into
# brezzet-<version>-x64.msi with wixl.
#
# The package carries the version of the project, the maintainer of the
# Debian packages as its manufacturer (the name) and support contact (the
# whole "Name <address>"), and the summary of the CPack description.

set(BREZZET_MSI_DIR ${PROJECT_BINARY_DIR}/msi)
# What `cmake --install --component programs` puts under its prefix: bin/,
# LICENSE.txt and README.md at the top (install.cmake, docs.cmake). wixl reads
# a file's Source relative to the WiX source's folder (an absolute path fails).
set(BREZZET_MSI_FILES ${BREZZET_MSI_DIR}/files)
file(RELATIVE_PATH BREZZET_MSI_SOURCE ${BREZZET_MSI_DIR} ${BREZZET_MSI_FILES})

# Values go into XML attributes: &, <, > and " as entities.
function(brezzet_xml_escape variable text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# "Name <address>" names the manufacturer by its name part, as the programs'
# version resources name their company (windows_resources.cmake).
brezzet_xml_escape(BREZZET_MSI_MANUFACTURER "${BREZZET_MAINTAINER_NAME}")
brezzet_xml_escape(BREZZET_MSI_CONTACT "${BREZZET_MAINTAINER}")
brezzet_xml_escape(BREZZET_MSI_SUMMARY "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/brezzet.wxs.in ${BREZZET_MSI_DIR}/brezzet.wxs @ONLY)

# The programs stripped, as the ZIP holds them, with the license and README;
# staged again only when one of them changed (a strip writes a new time stamp
# into the program's header, so a second staging would change the bytes).
set(staged ${BREZZET_MSI_FILES}/bin/brezzet.exe ${BREZZET_MSI_FILES}/bin/greeting.exe
           ${BREZZET_MSI_FILES}/LICENSE.txt ${BREZZET_MSI_FILES}/README.md)
add_custom_command(OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${BREZZET_MSI_FILES}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${BREZZET_MSI_FILES}
          --component programs --strip
  DEPENDS brezzet greeting ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
  COMMENT "Staging the MSI's files in ${BREZZET_MSI_FILES}"
  VERBATIM)
add_custom_target(msi_files DEPENDS ${staged})
