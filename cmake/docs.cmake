# The license and the package documents, included by install.cmake.
#
# Every package carries the MIT license: the Debian packages as the
# machine-readable /usr/share/doc/<package>/copyright with a Debian changelog
# beside it, the Windows ZIP as LICENSE.txt beside README.md at its top.
# Manual pages go in gzip-compressed on Linux, as Debian installs them.

set(brezzet_doc_dir ${PROJECT_BINARY_DIR}/package-docs)

if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . COMPONENT programs)
  install(FILES ${PROJECT_SOURCE_DIR}/man/brezzet.1 ${PROJECT_SOURCE_DIR}/man/greeting.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
  return()
endif()

# copyright: the license text as the paragraph of the "Expat" license, each
# line indented by one blank and an empty line written as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(REMOVE_AT license_lines 0 1 2) # "MIT License", a blank, the copyright line
set(BREZZET_LICENSE_PARAGRAPH "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND BREZZET_LICENSE_PARAGRAPH " .\n")
  else()
    string(APPEND BREZZET_LICENSE_PARAGRAPH " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" BREZZET_LICENSE_PARAGRAPH "${BREZZET_LICENSE_PARAGRAPH}")
string(REGEX REPLACE "\n$" "" BREZZET_LICENSE_PARAGRAPH "${BREZZET_LICENSE_PARAGRAPH}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${brezzet_doc_dir}/copyright @ONLY)

# The newest changelog entry names the version being built.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${brezzet_doc_dir}/changelog @ONLY)
file(STRINGS ${brezzet_doc_dir}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^brezzet \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog.in must begin with an entry for ${PROJECT_VERSION}")
endif()

# gzip -9n: no name or time stamp in the header, so the bytes repeat.
find_program(BREZZET_GZIP gzip REQUIRED)
set(compressed "")
foreach(source ${brezzet_doc_dir}/changelog ${PROJECT_SOURCE_DIR}/man/brezzet.1
               ${PROJECT_SOURCE_DIR}/man/greeting.1)
  get_filename_component(name ${source} NAME)
  set(copy ${brezzet_doc_dir}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${BREZZET_GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(brezzet_package_docs ALL DEPENDS ${compressed})

install(FILES ${brezzet_doc_dir}/compressed/brezzet.1.gz ${brezzet_doc_dir}/compressed/greeting.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
foreach(component_doc programs:brezzet development:brezzet-dev)
  string(REPLACE ":" ";" pair ${component_doc})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${brezzet_doc_dir}/copyright ${brezzet_doc_dir}/compressed/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

if(BREZZET_STATIC)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME brezzet
          COMPONENT programs)
endif()
