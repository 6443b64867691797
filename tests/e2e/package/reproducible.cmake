# Builds the release package in two fresh build folders of different paths and expects
# the same bytes, and the SHA-256 that CPack writes beside each zip to be the zip's. Only
# what the package holds is built: CPack's install step does not build the tests.
#   cmake -D source=... -D folder=... -D toolchain=... -D package=<zip name> -P reproducible.cmake
set(builds "${folder}/one" "${folder}/a second build folder/two")
set(hashes)
foreach(build IN LISTS builds)
    file(REMOVE_RECURSE "${build}")
    file(MAKE_DIRECTORY "${build}")
    foreach(step
            "${CMAKE_COMMAND};-S;${source};-B;${build};-G;Unix Makefiles;-DCMAKE_BUILD_TYPE=Release;-DCMAKE_TOOLCHAIN_FILE=${toolchain};-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"
            "${CMAKE_COMMAND};--build;${build};--target;Install;package_texts;-j;8"
            "${CMAKE_CPACK_COMMAND};--config;${build}/CPackConfig.cmake")
        execute_process(COMMAND ${step} WORKING_DIRECTORY "${build}" RESULT_VARIABLE failed
                        OUTPUT_QUIET)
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
