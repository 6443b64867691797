# Run at every build: writes the time that the build stamps into what it makes into a
# file, SOURCE_DATE_EPOCH from the environment when it is set, else the time of the commit
# that the sources are at, so that one commit gives the same bytes from any folder and a
# new commit a new time in the same folder. The file changes only with the time, so that
# what reads it is made again only then.
#   cmake -D source=<source folder> -D output=<file> -P write_source_date_epoch.cmake
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    # Any user may build a checkout that someone else owns.
    execute_process(COMMAND git -c "safe.directory=${source}" log -1 --format=%ct
                    WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE epoch
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
endif()
if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no commit time: set SOURCE_DATE_EPOCH outside a git checkout")
endif()
file(CONFIGURE OUTPUT "${output}" CONTENT "${epoch}\n")
