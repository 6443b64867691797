# Builds the release package and the Windows Installer package in two fresh build folders
# of different paths and expects the same bytes of each, and the SHA-256 written beside
# each to be its own. The second build runs as another user (when this one may start one),
# with the umask 077 and in the zone of Tokyo, so that neither the builder's ids nor the
# modes of the files made nor the local time can reach a package. Only what the packages
# hold is built, with as many jobs as the machine has processors: CPack's install step does
# not build the tests.
# The sources are built as a checkout below a folder that no other user may enter (as a
# clone in root's home is): the first build from a copy of them there, the second from its
# own copy, with the companion's, in a folder that its user owns. Both builds take the time
# of the checkout's commit.
#   cmake -D source=... -D folder=... -D toolchain=... -D companion=<folder>
#         -D packages=<zip name>;<msi name> -P reproducible.cmake
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(other_user 4321)
file(RELATIVE_PATH toolchain_in_source "${source}" "${toolchain}")
if(toolchain_in_source MATCHES "^\\.\\./")
    message(FATAL_ERROR "the toolchain file ${toolchain} is not in ${source}")
endif()
execute_process(COMMAND git -c "safe.directory=${source}" log -1 --format=%ct
                WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no commit time in ${source}")
endif()

# The second build's own folder, outside the first build's tree; removed at the end and
# on any failure.
execute_process(COMMAND mktemp -d /tmp/tolvex-reproducible.XXXXXX OUTPUT_VARIABLE own_folder
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "no folder for the second build in /tmp")
endif()
macro(stop text)
    file(REMOVE_RECURSE "${own_folder}")
    message(FATAL_ERROR "${text}")
endmacro()

# Copies the sources as a build sees them: everything but the build trees and the history.
function(copy_sources from to)
    file(GLOB entries LIST_DIRECTORIES true "${from}/*" "${from}/.*")
    list(FILTER entries EXCLUDE REGEX "/(build|\\.git)$")
    file(MAKE_DIRECTORY "${to}")
    file(COPY ${entries} DESTINATION "${to}")
endfunction()

set(private "${folder}/private")
set(source_one "${private}/checkout")
set(source_two "${own_folder}/sources")
set(build_one "${folder}/one")
set(build_two "${own_folder}/a second build folder/two")
set(companion_one "${companion}")
set(companion_two "${own_folder}/companion")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${private}" "${build_one}" "${build_two}")
file(CHMOD "${private}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
copy_sources("${source}" "${source_one}")
copy_sources("${source_one}" "${source_two}")
file(COPY "${companion}/" DESTINATION "${companion_two}")

# How each build's steps are started: as they are, and through a shell that sets the umask
# and the zone, as a user of its own when this is root.
set(launcher_one)
set(launcher_two sh -c "umask 077 && TZ=Asia/Tokyo exec \"$@\"" sh)
if(uid STREQUAL "0")
    list(PREPEND launcher_two setpriv --reuid=${other_user} --regid=${other_user}
         --clear-groups env "HOME=${build_two}")
    execute_process(COMMAND chown -R ${other_user}:${other_user} "${own_folder}"
                    RESULT_VARIABLE failed)
    if(failed)
        stop("${own_folder} could not be given to the user ${other_user}")
    endif()
else()
    message(STATUS "not root: the second build runs as this user too")
endif()

foreach(package IN LISTS packages)
    set(hashes_${package})
endforeach()
foreach(name one two)
    set(build "${build_${name}}")
    set(launcher ${launcher_${name}} env SOURCE_DATE_EPOCH=${epoch})
    foreach(step
            "${CMAKE_COMMAND};-S;${source_${name}};-B;${build};-G;Unix Makefiles;-DCMAKE_BUILD_TYPE=Release;-DCMAKE_TOOLCHAIN_FILE=${source_${name}}/${toolchain_in_source};-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON;-DTOLVEX_COMPANION_DIR=${companion_${name}}"
            "${CMAKE_COMMAND};--build;${build};--target;Install;package_texts;msi;-j;${jobs}"
            "${CMAKE_CPACK_COMMAND};--config;${build}/CPackConfig.cmake")
        execute_process(COMMAND ${launcher} ${step} WORKING_DIRECTORY "${build}"
                        RESULT_VARIABLE failed OUTPUT_QUIET)
        if(failed)
            stop("failed in ${build}: ${step}")
        endif()
    endforeach()
    foreach(package IN LISTS packages)
        file(SHA256 "${build}/${package}" hash)
        file(READ "${build}/${package}.sha256" written)
        if(NOT written MATCHES "^${hash}  ${package}")
            stop("${build}/${package}.sha256 is not the SHA-256 ${hash}")
        endif()
        message(STATUS "${build}/${package}: ${hash}")
        list(APPEND hashes_${package} ${hash})
    endforeach()
endforeach()
# The package's generated source names no folder of either build and has no stray lines,
# and is the same from both: what would make two packages differ shows there first.
set(sources)
foreach(name one two)
    foreach(package IN LISTS packages)
        if(package MATCHES "\\.msi$")
            set(wxs "${build_${name}}/${package}.files/Tolvex.wxs")
            file(READ "${wxs}" text)
            set(names_a_folder FALSE)
            foreach(machine_folder "${source}" "${folder}" "${own_folder}")
                string(FIND "${text}" "${machine_folder}" at)
                if(NOT at EQUAL -1)
                    set(names_a_folder TRUE)
                endif()
            endforeach()
            if(names_a_folder OR text MATCHES "(^|\n) *;")
                message(SEND_ERROR "${wxs} names a folder of the machine or has stray lines")
            endif()
            file(SHA256 "${wxs}" hash)
            list(APPEND sources ${hash})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES sources)
list(LENGTH sources count)
if(count GREATER 1)
    message(SEND_ERROR "the two builds write different sources of the Windows Installer package")
endif()
file(REMOVE_RECURSE "${own_folder}")
foreach(package IN LISTS packages)
    list(REMOVE_DUPLICATES hashes_${package})
    list(LENGTH hashes_${package} count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "the two builds give different ${package}")
    endif()
endforeach()

# The time is taken when the build runs, not when the folder was configured: another time
# (as after a new commit) built in the first folder gives other packages.
foreach(step "${CMAKE_COMMAND};--build;${build_one};--target;Install;package_texts;msi;-j;${jobs}"
             "${CMAKE_CPACK_COMMAND};--config;${build_one}/CPackConfig.cmake")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1000000000 ${step}
                    WORKING_DIRECTORY "${build_one}" RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "failed in ${build_one}: ${step}")
    endif()
endforeach()
foreach(package IN LISTS packages)
    file(SHA256 "${build_one}/${package}" hash)
    if(hash STREQUAL hashes_${package})
        message(FATAL_ERROR "${package} built at another time keeps the time of the first build")
    endif()
endforeach()
