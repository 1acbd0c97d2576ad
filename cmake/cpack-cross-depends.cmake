# Read by cpack in a cross build: sets the Debian package's Depends from dpkg-shlibdeps run on the
# program with the cross toolchain's libraries. Their shlibs files name the target's packages as
# <name>:<arch> or <name>-<arch>-cross; both stand for <name> on the target.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(work ${CPACK_PACKAGE_DIRECTORY}/_shlibdeps)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work}/debian)
    file(TOUCH ${work}/debian/control)
    execute_process(
        COMMAND dpkg-shlibdeps -O -l${CPACK_PONTOZAS_LIBRARIES} ${CPACK_PONTOZAS_PROGRAM}
        WORKING_DIRECTORY ${work}
        OUTPUT_VARIABLE depends
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    file(REMOVE_RECURSE ${work})
    if(NOT status EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=")
        message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
    endif()
    string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" depends "${depends}")
    set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
    string(REPLACE ":${arch}" "" depends "${depends}")
    string(REPLACE "-${arch}-cross" "" depends "${depends}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
endif()
