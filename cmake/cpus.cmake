# Every CPU that the Linux packages are cross-built for, each named once here: Debian's
# architecture (which names the CPU's presets, test-<arch> and package-<arch>), the GNU triplet
# of Debian's cross compiler, the CPU as `uname -m` names it (and the tarball's name with it),
# qemu-user's name for it, what it is packaged as: deb (a Debian package and a tarball) or
# tarball (Debian 12 has no riscv64 release to make a package for), and, to the end of the line,
# the CPU in words, for the presets' names.
#
# Included, it sets PONTOZAS_CPUS, a list of such lines. Run as a script,
# `cmake -P cmake/cpus.cmake` prints them, one CPU a line, for .ci/run and scripts/release. The
# CPUs' presets, cmake/presets-cpus.json, are made from it by cmake/cpu-presets.cmake.
set(PONTOZAS_CPUS
    "arm64   aarch64-linux-gnu     aarch64 aarch64 deb     64-bit ARM"
    "armhf   arm-linux-gnueabihf   armv7l  arm     deb     32-bit ARM"
    "i386    i686-linux-gnu        i686    i386    deb     32-bit x86"
    "ppc64el powerpc64le-linux-gnu ppc64le ppc64le deb     64-bit little-endian POWER"
    "riscv64 riscv64-linux-gnu     riscv64 riscv64 tarball 64-bit RISC-V"
    "s390x   s390x-linux-gnu       s390x   s390x   deb     IBM Z, big-endian")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(cpu IN LISTS PONTOZAS_CPUS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${cpu}")
    endforeach()
endif()
