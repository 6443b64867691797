# Writes the deploy folder of the package from the example settings file's captions:
# Tolvex.reg, the ten keys for C:\Program Files\Tolvex in UTF-16LE with a byte-order
# mark as regedit writes them, and install.cmd and uninstall.cmd with CR LF line ends,
# install.cmd carrying the captions as the UTF-16LE bytes of a registry file.
#   cmake -D ini=... -D sources=... -D output=... -P deploy_files.cmake
file(STRINGS "${ini}" titles REGEX "^Title=" ENCODING UTF-8)
list(LENGTH titles count)
if(NOT count EQUAL 5)
    message(FATAL_ERROR "${ini} does not give five captions")
endif()
file(MAKE_DIRECTORY "${output}")
include("${CMAKE_CURRENT_LIST_DIR}/utf16le.cmake")

# The UTF-16LE bytes of a text with its ending NUL, as the hex pairs "ab,cd,...,00,00" of
# a registry file.
function(utf16_hex text variable)
    write_utf16le("${output}/caption.tmp" "${text}")
    file(READ "${output}/caption.tmp" hex HEX)
    file(REMOVE "${output}/caption.tmp")
    string(REGEX REPLACE "(..)" "\\1," hex "${hex}")
    set(${variable} "${hex}00,00" PARENT_SCOPE)
endfunction()

string(ASCII 13 cr)
set(reg "Windows Registry Editor Version 5.00${cr}\n")
set(program [[\"C:\\Program Files\\Tolvex\\Tolvex.Dll\"]])
set(number 0)
foreach(title IN LISTS titles)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "^Title=" "" caption${number} "${title}")
    utf16_hex("${caption${number}}" CAPTION${number}_HEX)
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
configure_file("${sources}/install.cmd.in" "${output}/install.cmd" @ONLY NEWLINE_STYLE CRLF)
configure_file("${sources}/uninstall.cmd" "${output}/uninstall.cmd" @ONLY NEWLINE_STYLE CRLF)
