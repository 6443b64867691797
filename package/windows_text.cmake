# Writes a text file as Windows programs read it: the UTF-8 input with CRLF line ends and
# @PROJECT_VERSION@ filled in, in UTF-8 behind a byte-order mark (which Notepad needs to
# tell UTF-8 apart from the ANSI code page) or in UTF-16 LE behind a byte-order mark (which
# the profile calls read whatever the ANSI code page), or as it is when it is ASCII, which
# every code page reads alike.
#   cmake -D input=... -D output=... -D encoding=UTF-8-BOM|UTF-16LE-BOM|ASCII
#         -D PROJECT_VERSION=... -P windows_text.cmake
include("${CMAKE_CURRENT_LIST_DIR}/utf16le.cmake")
file(READ "${input}" text)
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")

string(ASCII 239 187 191 bom)
if(encoding STREQUAL "UTF-8-BOM")
    file(WRITE "${output}" "${bom}${text}")
elseif(encoding STREQUAL "UTF-16LE-BOM")
    # The mark in UTF-8 before the text becomes the UTF-16 LE mark.
    write_utf16le("${output}" "${bom}${text}")
elseif(encoding STREQUAL "ASCII")
    if(NOT text MATCHES "^[\t\r\n -~]*$")
        message(FATAL_ERROR "${input} is not ASCII")
    endif()
    file(WRITE "${output}" "${text}")
else()
    message(FATAL_ERROR "unknown encoding '${encoding}'")
endif()
