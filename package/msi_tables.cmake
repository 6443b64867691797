# What the package's database gets after wixl built it, through msibuild: the code page
# 932 of its strings (wixl writes them in code page 932 but leaves the code page 0, which
# a system of another code page reads as its own); the RemoveRegistry rows that clear each
# command key whole before the package writes it, as the dialog does, and that clear it
# when TARGETS leaves its target out (its clear_ component); the Registry rows that remove
# each whole command key with the package; each command key's component and its clear_
# component standing only for their targets (wixl takes no component condition) and
# transitive, so that a reinstall with other targets swaps them; TARGETS secure, so that a
# managed install passes it to the server side. Every key's root is -1, which follows the
# installation context: HKLM for all users, HKCU for one.

# A table of the database as msiinfo exports it.
function(exported_table out database table)
    # Its strings are read in code page 932 before the code page is set.
    execute_process(COMMAND env WINDOWS_LANGUAGE=ja msiinfo export "${database}" ${table}
                    OUTPUT_VARIABLE rows
                    RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(failed OR NOT said STREQUAL "")
        message(FATAL_ERROR "msiinfo cannot export ${table} of ${database}:\n${said}")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# The query that gives the component its condition and makes it transitive
# (msidbComponentAttributesTransitive), keeping its other attributes; components is the
# Component table as msiinfo exports it.
function(transitive_update out components component condition)
    if(NOT components MATCHES "\n${component}\t[^\t]*\t[^\t]*\t([0-9]+)\t")
        message(FATAL_ERROR "the component ${component} is not in the package")
    endif()
    math(EXPR attributes "${CMAKE_MATCH_1} | 64")
    set(${out} "UPDATE `Component` SET `Condition` = '${condition}', `Attributes` = ${attributes} WHERE `Component` = '${component}'"
        PARENT_SCOPE)
endfunction()

# Writes the tables to import into folder and sets out to msibuild's arguments for them and
# for the queries on the database that wixl built, secure_query to the query that makes
# TARGETS secure, digest to the SHA-256 of what they all hold.
function(msi_table_arguments out secure_query digest folder database)
    exported_table(attributes "${database}" Component)
    exported_table(properties "${database}" Property)
    set(crlf "\r\n")
    file(WRITE "${folder}/_ForceCodepage.idt" "${crlf}${crlf}932\t_ForceCodepage${crlf}")
    set(remove_rows "RemoveRegistry\tRoot\tKey\tName\tComponent_${crlf}s72\ti2\tl255\tL255\ts72${crlf}RemoveRegistry\tRemoveRegistry${crlf}")
    # wixl writes the root HKMU as 4, which Windows Installer does not know.
    set(queries -q "UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4")
    foreach(target number key IN ZIP_LISTS command_key_targets command_key_numbers command_key_paths)
        set(component ${target}${number})
        set(clear clear_${component})
        foreach(id ${component} ${clear})
            string(APPEND remove_rows "Tolvex_${id}\t-1\tSoftware\\Classes\\${key}\t-\t${id}${crlf}")
        endforeach()
        list(APPEND queries -q "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('TolvexRemove_${component}', -1, 'Software\\Classes\\${key}', '-', '${component}')")
        if(target STREQUAL "files")
            set(other folders)
        else()
            set(other files)
        endif()
        transitive_update(update "${attributes}" ${component} "NOT (TARGETS ~= \"${other}\")")
        list(APPEND queries -q "${update}")
        transitive_update(update "${attributes}" ${clear} "TARGETS ~= \"${other}\"")
        list(APPEND queries -q "${update}")
    endforeach()
    file(WRITE "${folder}/RemoveRegistry.idt" "${remove_rows}")
    if(NOT properties MATCHES "\nSecureCustomProperties\t([^\r\n]+)\r?\n")
        message(FATAL_ERROR "${database} has no SecureCustomProperties")
    endif()
    # A query of its own, which msibuild takes as one quoted argument: a list would cut it at
    # the value's ';'.
    set(${secure_query} "UPDATE `Property` SET `Value` = 'TARGETS;${CMAKE_MATCH_1}' WHERE `Property` = 'SecureCustomProperties'" PARENT_SCOPE)
    string(SHA256 hash "${remove_rows}${queries}${CMAKE_MATCH_1}")
    set(${digest} ${hash} PARENT_SCOPE)
    set(${out} -i "${folder}/_ForceCodepage.idt" -i "${folder}/RemoveRegistry.idt" ${queries}
        PARENT_SCOPE)
endfunction()
