# Read by cpack before each package it makes. Every file in the packages carries the time
# SOURCE_DATE_EPOCH, which cpack's Debian and archive generators take from the environment; a
# cross build's Debian package gets its Depends from the cross toolchain's libraries.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PONTOZAS_SOURCE_DATE_EPOCH})
if(CPACK_PONTOZAS_LIBRARIES)
    include(${CMAKE_CURRENT_LIST_DIR}/cpack-cross-depends.cmake)
endif()
