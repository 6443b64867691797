# Builds the release package and the Windows Installer package in two fresh build folders
# of different paths and expects the same bytes of each, and the SHA-256 written beside
# each to be its own. The second build runs as another user (when this one may start one),
# with the umask 077 and in the zone of Tokyo, so that neither the builder's ids nor the
# modes of the files made nor the local time can reach a package. Only what the packages
# hold is built, with as many jobs as the machine has processors: CPack's install step does
# not build the tests.
#   cmake -D source=... -D folder=... -D toolchain=... -D companion=<folder>
#         -D packages=<zip name>;<msi name> -P reproducible.cmake
set(build_one "${folder}/one")
set(build_two "${folder}/a second build folder/two")
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
# How each build's steps are started: as they are, and through a shell that sets the umask
# and the zone, as a user of its own when this is root.
set(launcher_one)
set(launcher_two sh -c "umask 077 && TZ=Asia/Tokyo exec \"$@\"" sh)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(other_user 4321)
if(uid STREQUAL "0")
    list(PREPEND launcher_two setpriv --reuid=${other_user} --regid=${other_user}
         --clear-groups env "HOME=${build_two}")
else()
    message(STATUS "not root: the second build runs as this user too")
endif()

file(REMOVE_RECURSE "${folder}")
foreach(name one two)
    file(MAKE_DIRECTORY "${build_${name}}")
endforeach()
if(uid STREQUAL "0")
    execute_process(COMMAND chown -R ${other_user}:${other_user} "${folder}/a second build folder")
endif()

foreach(package IN LISTS packages)
    set(hashes_${package})
endforeach()
foreach(name one two)
    set(build "${build_${name}}")
    set(launcher ${launcher_${name}})
    foreach(step
            "${CMAKE_COMMAND};-S;${source};-B;${build};-G;Unix Makefiles;-DCMAKE_BUILD_TYPE=Release;-DCMAKE_TOOLCHAIN_FILE=${toolchain};-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON;-DTOLVEX_COMPANION_DIR=${companion}"
            "${CMAKE_COMMAND};--build;${build};--target;Install;package_texts;msi;-j;${jobs}"
            "${CMAKE_CPACK_COMMAND};--config;${build}/CPackConfig.cmake")
        execute_process(COMMAND ${launcher} ${step} WORKING_DIRECTORY "${build}"
                        RESULT_VARIABLE failed OUTPUT_QUIET)
        if(failed)
            message(FATAL_ERROR "failed in ${build}: ${step}")
        endif()
    endforeach()
    foreach(package IN LISTS packages)
        file(SHA256 "${build}/${package}" hash)
        file(READ "${build}/${package}.sha256" written)
        if(NOT written MATCHES "^${hash}  ${package}")
            message(FATAL_ERROR "${build}/${package}.sha256 is not the SHA-256 ${hash}")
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
            string(FIND "${text}" "${source}" at_source)
            string(FIND "${text}" "${folder}" at_folder)
            if(NOT at_source EQUAL -1 OR NOT at_folder EQUAL -1 OR text MATCHES "(^|\n) *;")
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
