# Cross build for 64-bit Windows with mingw-w64, tests run through Wine.
# The posix-thread compilers are used: the win32-thread ones lack std::mutex,
# which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BREZZET_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BREZZET_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BREZZET_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BREZZET_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BREZZET_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link the runtime libraries in, so the programs start under Wine (and on a
# bare Windows) without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here run through Wine, with a prefix inside the build folder.
get_filename_component(BREZZET_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${BREZZET_SOURCE_ROOT}/tools/wine-run.sh --prefix=${CMAKE_BINARY_DIR}/wineprefix)
