# Unpacks the release package into a fresh folder and puts the stand-in companion
# program beside it as Tolvex.Dll, as whoever ships the program does.
#   cmake -D archive=... -D folder=... -D companion=... -P unpack.cmake
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${archive}"
                WORKING_DIRECTORY "${folder}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot unpack ${archive}")
endif()
file(COPY_FILE "${companion}" "${folder}/Tolvex.Dll")
