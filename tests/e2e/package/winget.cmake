# The Windows package manager's manifests of the tests' package: without the URL of the
# release folder the target's script says so and writes nothing; with it, the manifests
# hold to the rules of their version and to the package (winget_check.py).
#   cmake -D script=<package/winget.cmake> -D version=... -D msi=<.msi> -D epoch=<file>
#         -D folder=<scratch folder> -D python=<python3> -D checker=<winget_check.py>
#         -P winget.cmake
file(REMOVE_RECURSE "${folder}")
set(arguments -D "version=${version}" -D "msi=${msi}" -D "epoch=${epoch}" -D "output=${folder}")
execute_process(COMMAND "${CMAKE_COMMAND}" ${arguments} -P "${script}"
                RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
string(REGEX REPLACE "[ \n]+" " " said "${said}")
string(FIND "${said}" "configure with -DTOLVEX_RELEASE_URL=https://<host>/<folder>." told)
if(code EQUAL 0 OR told EQUAL -1 OR EXISTS "${folder}")
    message(FATAL_ERROR "without a URL: exit code ${code}, message: ${said}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" ${arguments}
                        "-Durl=https://downloads.example/tolvex/${version}/" -P "${script}"
                COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND "${python}" "${checker}" "${folder}/Tolvex.Tolvex/${version}" "${msi}"
                        ja-JP en-US
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the manifests do not hold to their rules")
endif()
