# Builds the Windows Installer package Tolvex-Install-<version>-win64.msi with wixl from a
# source that it writes here: the package's files and the companion's into
# [ProgramFiles64Folder]Tolvex (the user's programs folder when installed for one user),
# and the ten command keys of the program's own table, under the context's Software\Classes, with
# the captions of the Install.ini that it installs, read by the host tool msi_captions as
# the program reads them, one feature per command, the property TARGETS (both, files or
# folders) choosing the keys of each. The same inputs give the same bytes: the files'
# times, the summary's times and the package code come from the commit and the contents,
# not from the clock or the paths; a SHA-256 file is written beside it.
#   cmake -D version=... -D texts=<folder of the package's texts> -D program=<Install.exe>
#         -D icon=<Install.ico> -D companion=<folder> -D keys=<command_keys.h>
#         -D captions_tool=<msi_captions> -D epoch=<file> -D output=<.msi>
#         [-D ini=<another Install.ini>] [-D sign_pfx=<PKCS#12 file>] -P msi.cmake
# With sign_pfx the package is signed once built (sign.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/command_keys.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/msi_source.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/msi_tables.cmake")

foreach(file Tolvex.Dll Tolvex.hlp)
    if(NOT EXISTS "${companion}/${file}")
        message(FATAL_ERROR "${file} is not in the companion's folder \"${companion}\"")
    endif()
endforeach()
if(NOT ini)
    set(ini "${texts}/Install.ini")
endif()
file(READ "${epoch}" epoch_seconds)
string(STRIP "${epoch_seconds}" epoch_seconds)

# A failed build leaves no package of an earlier one behind.
file(REMOVE "${output}" "${output}.sha256")
get_filename_component(output_name "${output}" NAME)
set(work "${output}.files")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/program" "${work}/deploy")
set(sources
    "program/Install.exe=${program}" "program/Install.ini=${ini}"
    "program/ReadMe.txt=${texts}/ReadMe.txt" "program/LICENSE.txt=${texts}/LICENSE.txt"
    "program/CHANGELOG.md=${texts}/CHANGELOG.md" "program/Tolvex.Dll=${companion}/Tolvex.Dll"
    "program/Tolvex.hlp=${companion}/Tolvex.hlp" "program/Install.ico=${icon}"
    "deploy/ReadMe.txt=${texts}/msi/ReadMe.txt" "deploy/Tolvex.reg=${texts}/deploy/Tolvex.reg")
# The cabinet holds each file's time: the copies carry the commit's.
set(contents "${version}")
foreach(pair IN LISTS sources)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    file(COPY_FILE "${CMAKE_MATCH_2}" "${work}/${CMAKE_MATCH_1}")
    execute_process(COMMAND touch -d "@${epoch_seconds}" "${work}/${CMAKE_MATCH_1}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot set the time of ${work}/${CMAKE_MATCH_1}")
    endif()
    file(SHA256 "${work}/${CMAKE_MATCH_1}" hash)
    string(APPEND contents " ${CMAKE_MATCH_1}=${hash}")
endforeach()

read_command_keys("${keys}")
execute_process(COMMAND "${captions_tool}" "${ini}" "${work}/captions.cmake"
                RESULT_VARIABLE failed ERROR_VARIABLE said)
if(NOT failed STREQUAL "0")
    message(FATAL_ERROR "The package cannot take the captions of ${ini}:\n${said}")
endif()
include("${work}/captions.cmake")
write_msi_source("${work}/Tolvex.wxs" "${version}")
file(SHA256 "${work}/Tolvex.wxs" hash)
string(APPEND contents " Tolvex.wxs=${hash}")

# wixl and msibuild stamp the summary with the clock: it is held at the commit's time, in
# UTC. wixl reads non-ASCII text only with a Windows language in its environment.
set(ENV{SOURCE_DATE_EPOCH} "${epoch_seconds}")
string(TIMESTAMP clock "%Y-%m-%d %H:%M:%S" UTC)
set(at_commit env TZ=UTC WINDOWS_LANGUAGE=ja faketime -f "${clock}")
set(built "${work}/${output_name}")
execute_process(COMMAND ${at_commit} wixl -a x64 -o "${built}" "${work}/Tolvex.wxs"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
# wixl goes on past what it cannot take, and may end with 0 over a broken package.
if(failed OR said MATCHES "CRITICAL|WARNING|[Ww]arning|ERROR|[Ee]rror")
    message(FATAL_ERROR "wixl failed on ${work}/Tolvex.wxs:\n${said}")
endif()

msi_table_arguments(tables secure_query hash "${work}" "${built}")
string(APPEND contents " tables=${hash}")
string(UUID package_code NAMESPACE ${tolvex_upgrade_code} NAME "package ${contents}" TYPE SHA1 UPPER)
execute_process(COMMAND ${at_commit} msibuild "${built}" ${tables} -q "${secure_query}"
                        -s "${tolvex_product_name}" "${tolvex_manufacturer}" "x64;1041" "{${package_code}}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT said STREQUAL "")
    message(FATAL_ERROR "msibuild failed on ${built}:\n${said}")
endif()

if(sign_pfx)
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "file=${built}" -D "pfx=${sign_pfx}"
                            -D "epoch=${epoch}" -P "${CMAKE_CURRENT_LIST_DIR}/sign.cmake"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${output_name} is not built: it could not be signed")
    endif()
endif()
file(RENAME "${built}" "${output}")
file(SHA256 "${output}" hash)
file(WRITE "${output}.sha256" "${hash}  ${output_name}\n")
message(STATUS "${output}: ${hash}")
