# Cross-builds for Linux on another CPU with Debian's cross compilers g++-<triplet>. The programs
# built here run under qemu-user, with the cross toolchain's libraries as their root.
#
# Usage: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake -DPONTOZAS_TRIPLET=<triplet> ...
# where <triplet> is one that cmake/cpus.cmake lists.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PONTOZAS_TRIPLET)

# The triplet's line of the CPU list: the CPU for CMAKE_SYSTEM_PROCESSOR, qemu's name for it,
# Debian's architecture, and what the packaging makes for it (PONTOZAS_CPU_PACKAGES).
include(${CMAKE_CURRENT_LIST_DIR}/cpus.cmake)
set(found "")
foreach(cpu IN LISTS PONTOZAS_CPUS)
    string(REGEX REPLACE " +" ";" cpu "${cpu}")
    list(GET cpu 1 triplet)
    if(triplet STREQUAL "${PONTOZAS_TRIPLET}")
        set(found ${cpu})
    endif()
endforeach()
if(NOT found)
    message(FATAL_ERROR "PONTOZAS_TRIPLET: no such cross target in cmake/cpus.cmake: "
        "'${PONTOZAS_TRIPLET}'")
endif()
list(GET found 0 PONTOZAS_DEBIAN_ARCH)
list(GET found 2 CMAKE_SYSTEM_PROCESSOR)
list(GET found 3 qemu_cpu)
list(GET found 4 PONTOZAS_CPU_PACKAGES)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PONTOZAS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PONTOZAS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${PONTOZAS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(PONTOZAS_QEMU qemu-${qemu_cpu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PONTOZAS_QEMU} -L /usr/${PONTOZAS_TRIPLET})
