# Reads the table of the ten command keys that the program writes from its header, so that
# what the build generates from it holds the very keys the dialog writes: for each key the
# lists command_key_targets ("files" or "folders"), command_key_numbers (1 to 5),
# command_key_paths ("*\shell\Tolvex1") and command_key_subkeys ("*\shell\Tolvex1\command").
function(read_command_keys header)
    file(STRINGS "${header}" rows
         REGEX "^ *{Target(Files|Folders), [1-5], L\"[^\"]+\", L\"[^\"]+\"},$")
    list(LENGTH rows count)
    if(NOT count EQUAL 10)
        message(FATAL_ERROR "${header} does not give the ten command keys")
    endif()
    foreach(list targets numbers paths subkeys)
        set(${list})
    endforeach()
    foreach(row IN LISTS rows)
        string(REGEX MATCH "Target([A-Za-z]+), ([1-5]), L\"([^\"]+)\", L\"([^\"]+)\"" _ "${row}")
        string(TOLOWER "${CMAKE_MATCH_1}" target)
        list(APPEND targets ${target})
        list(APPEND numbers ${CMAKE_MATCH_2})
        # The header's C++ literals double each backslash.
        foreach(part 3 4)
            string(REPLACE "\\\\" "\\" path${part} "${CMAKE_MATCH_${part}}")
        endforeach()
        list(APPEND paths "${path3}")
        list(APPEND subkeys "${path4}")
    endforeach()
    set(command_key_targets ${targets} PARENT_SCOPE)
    set(command_key_numbers ${numbers} PARENT_SCOPE)
    set(command_key_paths ${paths} PARENT_SCOPE)
    set(command_key_subkeys ${subkeys} PARENT_SCOPE)
endfunction()
