# Builds a Windows Installer package for the tests as the msi target does, with the stand-in
# companion; with a version and a settings file in UTF-8 of its own when they are given.
#   cmake <the msi target's -D arguments> -D companion=... -D output=...
#         [-D version=... -D settings=<Install.ini in UTF-8>] -D script=<msi.cmake>
#         -D windows_text=<windows_text.cmake> -P msi_build.cmake
if(settings)
    set(ini "${output}.Install.ini")
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "input=${settings}" -D "output=${ini}"
                            -D encoding=UTF-16LE-BOM -P "${windows_text}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot write ${ini}")
    endif()
endif()
include("${script}")
