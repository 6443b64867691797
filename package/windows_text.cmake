# Writes a text file as Windows programs read it: the UTF-8 input with CRLF line ends and
# @PROJECT_VERSION@ filled in, either in code page 932 or in UTF-8 behind a byte-order
# mark (which Notepad needs to tell UTF-8 apart from the ANSI code page).
#   cmake -D input=... -D output=... -D encoding=CP932|UTF-8-BOM -D PROJECT_VERSION=...
#         -P windows_text.cmake
file(READ "${input}" text)
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")

if(encoding STREQUAL "UTF-8-BOM")
    string(ASCII 239 187 191 bom)
    file(WRITE "${output}" "${bom}${text}")
elseif(encoding STREQUAL "CP932")
    file(WRITE "${output}.utf8" "${text}")
    execute_process(COMMAND iconv -f UTF-8 -t CP932 "${output}.utf8" -o "${output}"
                    RESULT_VARIABLE failed)
    file(REMOVE "${output}.utf8")
    if(failed)
        message(FATAL_ERROR "${input} does not convert to code page 932")
    endif()
else()
    message(FATAL_ERROR "unknown encoding '${encoding}'")
endif()
