# Cross-builds for Linux on another CPU with Debian's cross compilers g++-<triplet>. The programs
# built here run under qemu-user, with the cross toolchain's libraries as their root.
#
# Usage: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake -DPONTOZAS_TRIPLET=<triplet> ...
# where <triplet> is one of aarch64-linux-gnu, arm-linux-gnueabihf, i686-linux-gnu,
# powerpc64le-linux-gnu, riscv64-linux-gnu and s390x-linux-gnu.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PONTOZAS_TRIPLET)

# For each triplet: the CPU as uname -m names it, qemu's name for it, and Debian's architecture.
set(cpus aarch64-linux-gnu aarch64 aarch64 arm64
         arm-linux-gnueabihf armv7l arm armhf
         i686-linux-gnu i686 i386 i386
         powerpc64le-linux-gnu ppc64le ppc64le ppc64el
         riscv64-linux-gnu riscv64 riscv64 riscv64
         s390x-linux-gnu s390x s390x s390x)
list(FIND cpus "${PONTOZAS_TRIPLET}" at)
if(at EQUAL -1 OR NOT PONTOZAS_TRIPLET MATCHES "-linux-gnu")
    message(FATAL_ERROR "PONTOZAS_TRIPLET: no such cross target: '${PONTOZAS_TRIPLET}'")
endif()
math(EXPR at_cpu "${at} + 1")
math(EXPR at_qemu "${at} + 2")
math(EXPR at_deb "${at} + 3")
list(GET cpus ${at_cpu} CMAKE_SYSTEM_PROCESSOR)
list(GET cpus ${at_qemu} qemu_cpu)
list(GET cpus ${at_deb} PONTOZAS_DEBIAN_ARCH)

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
