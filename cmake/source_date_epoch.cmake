# The time that the build stamps into what it makes (the program's header, the package's
# entries), taken at build time into the file TOLVEX_SOURCE_DATE_EPOCH_FILE by the target
# source_date_epoch (write_source_date_epoch.cmake).
set(TOLVEX_SOURCE_DATE_EPOCH_FILE ${CMAKE_BINARY_DIR}/source_date_epoch)
add_custom_target(source_date_epoch ALL
    COMMAND ${CMAKE_COMMAND} -D source=${CMAKE_SOURCE_DIR} -D output=${TOLVEX_SOURCE_DATE_EPOCH_FILE}
            -P ${CMAKE_CURRENT_LIST_DIR}/write_source_date_epoch.cmake
    BYPRODUCTS ${TOLVEX_SOURCE_DATE_EPOCH_FILE}
    VERBATIM)
