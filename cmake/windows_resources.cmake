# The Windows programs' resources, included by the top-level CMakeLists.txt in
# a Windows build and compiled by windres:
#
# - an application manifest (windows/program.manifest.in): the program is
#   written for Windows 10 and 11 (one supportedOS entry stands for both), so
#   the compatibility shims kept for older programs stay off; it is
#   longPathAware, so that on Windows 10 and later with long paths enabled
#   every file API takes paths beyond 260 characters (platform/win32.cpp
#   extends long paths itself as well, for systems without that setting);
#   and it runs with the rights of the user who starts it (asInvoker). A
#   program carries one manifest (resource 1 of type RT_MANIFEST).
# - a version resource (windows/program.rc.in): what Explorer's Details tab,
#   (Get-Item brezzet.exe).VersionInfo and software inventories show. File
#   and product version come from project(VERSION), as the MSI's version does
#   (msi.cmake); the company is the maintainer's name, as the MSI's
#   manufacturer; the copyright is the license's copyright line.

set(brezzet_windows_templates ${CMAKE_CURRENT_LIST_DIR}/windows)

# 0.1.0 -> 0.1.0.0 (the four numbers of a Windows file version), and
# 0,1,0,0 as the version resource's fixed part writes them.
set(numbers "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  list(APPEND numbers ${number})
endforeach()
list(JOIN numbers "." BREZZET_FILE_VERSION)
list(JOIN numbers "," BREZZET_FILE_VERSION_COMMAS)

file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE BREZZET_COPYRIGHT_LINE REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT BREZZET_COPYRIGHT_LINE)
  message(FATAL_ERROR "LICENSE has no line that begins with \"Copyright \"")
endif()

# A text inside an .rc string: a backslash starts an escape, a quote is
# written twice.
function(brezzet_rc_escape variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# brezzet_manifest(MANIFEST_FILE NAME RC_VARIABLE [UTF8_CODE_PAGE]): writes
# the application manifest named NAME to MANIFEST_FILE and sets RC_VARIABLE
# to the .rc lines that embed it. UTF8_CODE_PAGE makes UTF-8 the process's
# ANSI code page (activeCodePage), the form in which the C runtime then hands
# main its arguments.
function(brezzet_manifest manifest manifest_name rc_variable)
  cmake_parse_arguments(M "UTF8_CODE_PAGE" "" "" ${ARGN})
  set(manifest_code_page "")
  if(M_UTF8_CODE_PAGE)
    string(CONCAT manifest_code_page "\n      <activeCodePage "
      "xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>")
  endif()
  configure_file(${brezzet_windows_templates}/program.manifest.in ${manifest} @ONLY)
  # windres reads the manifest while it compiles the .rc, which the build
  # does not see: the manifest's digest makes the .rc change with it.
  file(SHA256 ${manifest} digest)
  set(${rc_variable} [[
// The application manifest (cmake/windows/program.manifest.in), whose
// SHA-256 is @digest@.
// 1 = the process's manifest, 24 = RT_MANIFEST.
1 24 "@manifest@"
]])
  string(CONFIGURE "${${rc_variable}}" text @ONLY)
  set(${rc_variable} "${text}" PARENT_SCOPE)
endfunction()

# brezzet_manifest_resource(RC_FILE NAME [UTF8_CODE_PAGE]): writes RC_FILE,
# which embeds the manifest that brezzet_manifest writes beside it.
function(brezzet_manifest_resource rc_file manifest_name)
  string(REGEX REPLACE "\\.rc$" ".manifest" manifest "${rc_file}")
  brezzet_manifest(${manifest} ${manifest_name} text ${ARGN})
  file(CONFIGURE OUTPUT ${rc_file} CONTENT "${text}" @ONLY)
endfunction()

# brezzet_version_resource(TARGET DESCRIPTION text [MANIFEST]): compiles one
# .rc into the program TARGET: its version resource, with the description as
# FileDescription, and with MANIFEST an application manifest without a code
# page setting, for a program that links nothing of the platform layer (the
# programs that do carry its UTF-8 manifest, platform/CMakeLists.txt).
function(brezzet_version_resource target)
  cmake_parse_arguments(V "MANIFEST" "DESCRIPTION" "" ${ARGN})
  set(program ${target})
  set(program_file ${target}.exe)
  brezzet_rc_escape(rc_company "${BREZZET_MAINTAINER_NAME}")
  brezzet_rc_escape(rc_description "${V_DESCRIPTION}")
  brezzet_rc_escape(rc_copyright "${BREZZET_COPYRIGHT_LINE}")
  set(rc_manifest "")
  if(V_MANIFEST)
    brezzet_manifest(${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest "${PROJECT_NAME}.${target}"
                     rc_manifest)
  endif()
  configure_file(${brezzet_windows_templates}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc
                 @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
