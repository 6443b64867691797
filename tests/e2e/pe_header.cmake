# The header of Install.exe as objdump reads it: Windows 10 (10.0) as the oldest system
# and subsystem version, which the program's DPI imports need.
#   cmake -D objdump=... -D program=... -P pe_header.cmake
execute_process(COMMAND "${objdump}" -p "${program}" OUTPUT_VARIABLE header
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "objdump cannot read ${program}")
endif()
set(wrong)
foreach(field MajorOSystemVersion=10 MinorOSystemVersion=0 MajorSubsystemVersion=10
              MinorSubsystemVersion=0 Subsystem=00000002)
    string(REPLACE "=" ";" pair "${field}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    if(NOT header MATCHES "\n${name}[ \t]+${value}[ \t\n]")
        string(REGEX MATCH "\n${name}[ \t]+[^\n]*" found "${header}")
        string(STRIP "${found}" found)
        list(APPEND wrong "expected ${name} ${value}, found '${found}'")
    endif()
endforeach()
if(wrong)
    list(JOIN wrong "\n" wrong)
    message(FATAL_ERROR "${program}:\n${wrong}")
endif()
