# The host tool that reads a package's captions, run on settings files in UTF-16 LE: the
# captions by their sections whatever the order, out of their quotes, escaped for formatted
# text and for CMake; the files the program refuses, refused with its reason.
#   cmake -D tool=<msi_captions> -D folder=<scratch folder> -P msi_captions_test.cmake
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
string(ASCII 239 187 191 bom)
string(ASCII 9 tab)

# Writes the text as a settings file in UTF-16 LE with its mark, and runs the tool on it.
function(run_tool name text)
    file(WRITE "${folder}/${name}.utf8" "${bom}${text}")
    execute_process(COMMAND iconv -f UTF-8 -t UTF-16LE "${folder}/${name}.utf8"
                            -o "${folder}/${name}.ini" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "iconv failed on ${name}")
    endif()
    execute_process(COMMAND "${tool}" "${folder}/${name}.ini" "${folder}/${name}.cmake"
                    RESULT_VARIABLE code ERROR_VARIABLE said)
    set(code "${code}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(SEND_ERROR "${what}: \"${actual}\", not \"${expected}\"")
    endif()
endfunction()

run_tool(read "[Menu2]\r\nTitle=Second\r\n[Menu1]\r\nTitle=First\r\n[Menu3]\r\nTitle=[ProgramFilesFolder]x {y}\r\n[Menu4]\r\nTitle=a;b$c\\d\"e\r\n[MENU5]\r\n title = \" \"FIFTH\" \" \r\n[Menu1]\r\nTitle=Not the first section\r\n")
expect_equal("the exit code of a good file" "${code}" "0")
include("${folder}/read.cmake")
set(texts "First" "Second" "[ProgramFilesFolder]x {y}" "a\;b$c\\d\"e" " \"FIFTH\" ")
set(formatted "First" "Second" "[\\[]ProgramFilesFolder[\\]]x [\\{]y[\\}]" "a\;b$c\\d\"e" " \"FIFTH\" ")
foreach(number RANGE 1 5)
    math(EXPR index "${number} - 1")
    list(GET texts ${index} text)
    list(GET formatted ${index} escaped)
    expect_equal("caption ${number}" "${tolvex_caption_${number}}" "${text}")
    expect_equal("formatted caption ${number}" "${tolvex_caption_formatted_${number}}" "${escaped}")
endforeach()

# Each refused file: its text and the reason the tool gives.
set(refused_names indirect control beyond_932)
set(refused_indirect "[Menu1]\r\nTitle=One\r\n[Menu2]\r\nTitle=@shell32.dll,-1\r\n")
set(reason_indirect "Cannot install: the caption of command 2 begins with '@', which the Explorer reads as a reference to a file. Nothing was changed; begin the caption in Install.ini with another character.")
set(refused_control "[Menu3]\r\nTitle=a${tab}b\r\n")
set(reason_control "Cannot install: character 2 of the caption of command 3 (U+0009) is a control character that is not shown, such as a tab, a line break or a direction override. Nothing was changed; remove that character from the caption in Install.ini.")
set(refused_beyond_932 "[Menu4]\r\nTitle=café\r\n")
set(reason_beyond_932 "the caption of command 4 has characters that code page 932, the package's, cannot hold")
foreach(name IN LISTS refused_names)
    run_tool(${name} "${refused_${name}}")
    expect_equal("the exit code of ${name}" "${code}" "1")
    expect_equal("the reason of ${name}" "${said}" "${folder}/${name}.ini: ${reason_${name}}\n")
endforeach()
