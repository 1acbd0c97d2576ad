# Cross-builds for 64-bit Windows with MinGW-w64's posix-thread compilers, linked statically so
# that pontozas.exe needs no DLL beside it. The programs built here run under Wine, in a Wine
# prefix of the build's own and without Wine's debug messages.
#
# Usage: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package puts the program and its server outside PATH. wine-run.sh starts the
# server once for the whole build and runs Wine with a fixed memory layout, so that no program
# ends without output by chance.
find_program(PONTOZAS_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
get_filename_component(wine_folder ${PONTOZAS_WINE64} DIRECTORY)
find_program(PONTOZAS_WINESERVER wineserver HINTS ${wine_folder} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${PONTOZAS_WINESERVER} ${PONTOZAS_WINE64})
