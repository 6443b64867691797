# Builds the release package in two fresh build folders of different paths and expects
# the same bytes, and the SHA-256 that CPack writes beside each zip to be the zip's. The
# second build runs with the umask 077 and in the zone of Tokyo, so that neither the modes
# of the files made nor the local time can reach the archive. Only what the package holds
# is built: CPack's install step does not build the tests.
#   cmake -D source=... -D folder=... -D toolchain=... -D package=<zip name> -P reproducible.cmake
set(build_one "${folder}/one")
set(build_two "${folder}/a second build folder/two")
# How each build's steps are started: as they are, and through a shell that sets the umask
# and the zone.
set(launcher_one)
set(launcher_two sh -c "umask 077 && TZ=Asia/Tokyo exec \"$@\"" sh)
set(hashes)
foreach(name one two)
    set(build "${build_${name}}")
    set(launcher ${launcher_${name}})
    file(REMOVE_RECURSE "${build}")
    file(MAKE_DIRECTORY "${build}")
    foreach(step
            "${CMAKE_COMMAND};-S;${source};-B;${build};-G;Unix Makefiles;-DCMAKE_BUILD_TYPE=Release;-DCMAKE_TOOLCHAIN_FILE=${toolchain};-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"
            "${CMAKE_COMMAND};--build;${build};--target;Install;package_texts;-j;8"
            "${CMAKE_CPACK_COMMAND};--config;${build}/CPackConfig.cmake")
        execute_process(COMMAND ${launcher} ${step} WORKING_DIRECTORY "${build}"
                        RESULT_VARIABLE failed OUTPUT_QUIET)
        if(failed)
            message(FATAL_ERROR "failed in ${build}: ${step}")
        endif()
    endforeach()
    file(SHA256 "${build}/${package}" hash)
    file(READ "${build}/${package}.sha256" written)
    if(NOT written MATCHES "^${hash}  ${package}")
        message(FATAL_ERROR "${build}/${package}.sha256 is not the zip's SHA-256 ${hash}")
    endif()
    message(STATUS "${build}/${package}: ${hash}")
    list(APPEND hashes ${hash})
endforeach()
list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the two builds give different packages")
endif()
