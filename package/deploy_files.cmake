# Writes the deploy folder of the package: Tolvex.reg, the ten keys for
# C:\Program Files\Tolvex with the example settings file's captions, in UTF-16LE with a
# byte-order mark as regedit writes them, and install.cmd and uninstall.cmd with CR LF
# line ends.
#   cmake -D ini=... -D sources=... -D output=... -P deploy_files.cmake
file(STRINGS "${ini}" titles REGEX "^Title=" ENCODING UTF-8)
list(LENGTH titles count)
if(NOT count EQUAL 5)
    message(FATAL_ERROR "${ini} does not give five captions")
endif()
file(MAKE_DIRECTORY "${output}")
include("${CMAKE_CURRENT_LIST_DIR}/utf16le.cmake")

string(ASCII 13 cr)
set(reg "Windows Registry Editor Version 5.00${cr}\n")
set(program [[\"C:\\Program Files\\Tolvex\\Tolvex.Dll\"]])
set(number 0)
foreach(title IN LISTS titles)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "^Title=" "" caption${number} "${title}")
endforeach()
foreach(target [[*]] Folder)
    foreach(number RANGE 1 5)
        set(key "HKEY_CLASSES_ROOT\\${target}\\shell\\Tolvex${number}")
        string(APPEND reg "${cr}\n[${key}]${cr}\n@=\"${caption${number}}\"${cr}\n${cr}\n"
                          "[${key}\\command]${cr}\n@=\"${program} ${number} \\\"%1\\\"\"${cr}\n")
    endforeach()
endforeach()
# U+FEFF in UTF-8: the byte-order mark once the text is UTF-16LE.
string(ASCII 239 187 191 bom)
write_utf16le("${output}/Tolvex.reg" "${bom}${reg}")
foreach(script install.cmd uninstall.cmd)
    configure_file("${sources}/${script}" "${output}/${script}" @ONLY NEWLINE_STYLE CRLF)
endforeach()
