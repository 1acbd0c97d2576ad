# Cross-builds for WebAssembly (wasm32-wasi) with Debian's clang-19 and its wasm32 C and C++
# libraries, for the browser page. The programs built here run under node's WASI, which shows
# them the working directory and nothing else. WASI has no C++ exceptions: they are left out.
#
# Usage: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/wasi.cmake ...
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# GoogleTest without exceptions, threads or the redirection of file descriptors, none of which
# WASI has.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -DGTEST_HAS_STREAM_REDIRECTION=0")
set(gtest_disable_pthreads ON CACHE BOOL "WASI has no threads")
# A stack of 1 MiB, as the tests' own frames need more than wasm-ld's 64 KiB.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,-z,stack-size=1048576)

# The shim comes from the npm packages that the build installs in its own folder.
find_program(PONTOZAS_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PONTOZAS_NODE} --no-warnings
    ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs ${CMAKE_BINARY_DIR}/web/node_modules)
