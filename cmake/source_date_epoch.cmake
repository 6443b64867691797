# The time that the build stamps into what it makes (the program's header, the package's
# entries): SOURCE_DATE_EPOCH from the environment when it is set, else the time of the
# commit that the sources are at, so that one commit gives the same bytes from any folder.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TOLVEX_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE TOLVEX_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR NOT TOLVEX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "no commit time: set SOURCE_DATE_EPOCH outside a git checkout")
    endif()
endif()
