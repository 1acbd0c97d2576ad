# Run by cpack after it made a package, so that the same sources give the same bytes whoever
# builds them, where, when and under what umask:
# - the tarball and the zip are packed again from the staging folder, because cpack's archives
#   record the user who built them: the new ones hold the same files with owner 0 (the
#   tarball) or no owner (the zip), in name order, each with the time that
#   cmake/cpack-staging.cmake gave it, compressed without a name or a time of their own;
# - the Debian package's three members are put in a new ar archive in deterministic mode
#   (owner 0, mode 644, time 0), because cpack gives them the modes the umask leaves.
get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
if(CPACK_GENERATOR STREQUAL "TGZ")
    execute_process(
        COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner -cf - ${top}
        COMMAND gzip -9n
        WORKING_DIRECTORY ${staging}
        OUTPUT_FILE ${CPACK_PACKAGE_FILES}
        RESULTS_VARIABLE status)
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    file(REMOVE ${CPACK_PACKAGE_FILES})
    execute_process(
        COMMAND find ${top}
        COMMAND env LC_ALL=C sort
        COMMAND env TZ=UTC zip -X -9 -q -@ ${CPACK_PACKAGE_FILES}
        WORKING_DIRECTORY ${staging}
        RESULTS_VARIABLE status)
elseif(CPACK_GENERATOR STREQUAL "DEB")
    set(members ${staging}/deb-members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members})
    execute_process(COMMAND ar t ${CPACK_PACKAGE_FILES} OUTPUT_VARIABLE order
        RESULT_VARIABLE listed)
    string(REGEX REPLACE "\n$" "" order "${order}")
    string(REPLACE "\n" ";" order "${order}")
    if(NOT listed EQUAL 0 OR NOT order MATCHES "^debian-binary;control\\.tar")
        message(FATAL_ERROR "${CPACK_PACKAGE_FILES} does not look like a Debian package")
    endif()
    execute_process(COMMAND ar x ${CPACK_PACKAGE_FILES} WORKING_DIRECTORY ${members})
    file(REMOVE ${CPACK_PACKAGE_FILES})
    execute_process(COMMAND ar rcD ${CPACK_PACKAGE_FILES} ${order}
        WORKING_DIRECTORY ${members}
        RESULTS_VARIABLE status)
    file(REMOVE_RECURSE ${members})
else()
    return()
endif()
if(NOT status MATCHES "^0(;0)*$")
    message(FATAL_ERROR "could not pack ${CPACK_PACKAGE_FILES} again: ${status}")
endif()
