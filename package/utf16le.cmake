# Writes a text as UTF-16LE into a file, through iconv; a byte-order mark is written only
# when the text starts with U+FEFF, which iconv's UTF-16LE does not add by itself.
function(write_utf16le path text)
    file(WRITE "${path}.utf8" "${text}")
    execute_process(COMMAND iconv -f UTF-8 -t UTF-16LE "${path}.utf8" -o "${path}"
                    RESULT_VARIABLE failed)
    file(REMOVE "${path}.utf8")
    if(failed)
        message(FATAL_ERROR "cannot write ${path} in UTF-16LE")
    endif()
endfunction()
