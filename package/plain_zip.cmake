# Run by CPack on the zip it has made, before it writes the SHA-256: packs the entries
# again without the extra field in which CPack keeps the Unix ids of the user who built it,
# so that every builder gives the same bytes.
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND python3 "${CMAKE_CURRENT_LIST_DIR}/plain_zip.py" "${zip}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot pack ${zip} again")
    endif()
endforeach()
