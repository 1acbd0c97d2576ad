# Sets PONTOZAS_SOURCE_DATE_EPOCH, the time that every file in the packages carries, so that the
# same sources give the same package bytes whenever they are built: SOURCE_DATE_EPOCH from the
# environment if it is set, else the time of the commit checked out, else (in sources without
# git) the time of the newest release in CHANGELOG.md, "## VERSION (YYYY-MM-DD HH:MM UTC)".
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(PONTOZAS_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    return()
endif()
find_package(Git QUIET)
if(Git_FOUND AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        OUTPUT_VARIABLE PONTOZAS_SOURCE_DATE_EPOCH
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    if(PONTOZAS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        return()
    endif()
endif()
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md newest REGEX "^## [0-9]" LIMIT_COUNT 1)
if(NOT newest MATCHES "\\(([0-9]+)-([0-9]+)-([0-9]+) ([0-9]+):([0-9]+) UTC\\)")
    message(FATAL_ERROR "CHANGELOG.md: the newest release has no time: ${newest}")
endif()
# Days since 1970-01-01 of a date in the proleptic Gregorian calendar, counted from 1 March of
# year 0 so that leap days fall at the end of each year.
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
math(EXPR minutes "${CMAKE_MATCH_4} * 60 + ${CMAKE_MATCH_5}")
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
else()
    math(EXPR month "${month} - 3")
endif()
math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
    + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
math(EXPR PONTOZAS_SOURCE_DATE_EPOCH "${days} * 86400 + ${minutes} * 60")
