# Run by cpack after it made a package: packs the tarball and the zip again from the staging
# folder, because cpack's archives record the user who built them. The new ones hold the same
# files with owner 0 (the tarball) or no owner (the zip), in name order, each with the time
# SOURCE_DATE_EPOCH, compressed without a name or a time of their own: the same sources give
# the same bytes, whoever builds them, where and when.
get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
set(epoch $ENV{SOURCE_DATE_EPOCH})
if(CPACK_GENERATOR STREQUAL "TGZ")
    execute_process(
        COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
                --mtime=@${epoch} -cf - ${top}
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
else()
    return()
endif()
if(NOT status MATCHES "^0(;0)*$")
    message(FATAL_ERROR "could not pack ${CPACK_PACKAGE_FILES} again: ${status}")
endif()
