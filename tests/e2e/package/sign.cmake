# Signing with a certificate that the test makes: Install.exe and the Windows Installer
# package built with it verify with osslsigncode against that certificate, and the
# package's SHA-256 file is of the signed bytes; a wrong password, a file that is no
# certificate and a missing osslsigncode each fail with their message, leave no file behind
# and never show the password.
#   cmake <the msi target's -D arguments> -D companion=... -D script=<msi.cmake>
#         -D windows_text=... -D folder=<scratch folder> -D msi_build=<msi_build.cmake>
#         -D sign=<package/sign.cmake> -P sign.cmake
set(msi_arguments)
foreach(name version texts program icon keys captions_tool epoch companion script windows_text)
    list(APPEND msi_arguments -D "${name}=${${name}}")
endforeach()
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}/empty")
set(password "test password")
execute_process(
    COMMAND openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Tolvex test"
            -keyout "${folder}/key.pem" -out "${folder}/certificate.pem"
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET ERROR_QUIET)
execute_process(
    COMMAND openssl pkcs12 -export -inkey "${folder}/key.pem" -in "${folder}/certificate.pem"
            -out "${folder}/test.pfx" -passout "pass:${password}"
    COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${folder}/not-a-certificate.pfx" "not a certificate\n")

set(failures)
# Whether osslsigncode verifies the file's signature against the test's certificate.
function(verifies out file)
    execute_process(COMMAND osslsigncode verify -CAfile "${folder}/certificate.pem" -in "${file}"
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

# Signs a copy of Install.exe with the certificate and the password, with the PATH given.
function(sign_copy name pfx given_password path)
    file(COPY_FILE "${program}" "${folder}/${name}.exe")
    execute_process(COMMAND env "PATH=${path}" "TOLVEX_SIGN_PASSWORD=${given_password}"
                            "${CMAKE_COMMAND}" -D "file=${folder}/${name}.exe" -D "pfx=${pfx}"
                            -D "epoch=${epoch}" -P "${sign}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(code "${code}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

verifies(unsigned_verifies "${program}")
sign_copy(signed "${folder}/test.pfx" "${password}" "$ENV{PATH}")
verifies(signed_verifies "${folder}/signed.exe")
if(unsigned_verifies OR NOT code EQUAL 0 OR NOT signed_verifies)
    list(APPEND failures "Install.exe signed: ${code}, verifies: ${signed_verifies} (unsigned: ${unsigned_verifies})\n${said}")
endif()

set(bad_names wrong_password not_a_certificate no_osslsigncode)
set(bad_wrong_password "${folder}/test.pfx" "another password" "$ENV{PATH}" "the password in TOLVEX_SIGN_PASSWORD is wrong")
set(bad_not_a_certificate "${folder}/not-a-certificate.pfx" "${password}" "$ENV{PATH}" "is not a PKCS#12 file")
set(bad_no_osslsigncode "${folder}/test.pfx" "${password}" "${folder}/empty" "apt-get install osslsigncode")
foreach(name IN LISTS bad_names)
    list(GET bad_${name} 0 pfx)
    list(GET bad_${name} 1 given)
    list(GET bad_${name} 2 path)
    list(GET bad_${name} 3 message)
    sign_copy(${name} "${pfx}" "${given}" "${path}")
    # CMake wraps a message's lines.
    string(REGEX REPLACE "[ \n]+" " " said "${said}")
    string(FIND "${said}" "${message}" at)
    string(FIND "${said}" "${given}" shown)
    if(code EQUAL 0 OR at EQUAL -1 OR NOT shown EQUAL -1)
        list(APPEND failures "${name}: exit code ${code}, message:\n${said}")
    endif()
    if(name STREQUAL "no_osslsigncode")
        continue()
    endif()
    if(EXISTS "${folder}/${name}.exe" OR EXISTS "${folder}/${name}.exe.signed")
        list(APPEND failures "${name}: a file was left behind")
    endif()
endforeach()

# The package, signed as the msi target signs it.
set(ENV{TOLVEX_SIGN_PASSWORD} "${password}")
set(package "${folder}/signed.msi")
execute_process(COMMAND "${CMAKE_COMMAND}" ${msi_arguments} -D "output=${package}"
                        -D "sign_pfx=${folder}/test.pfx" -P "${msi_build}"
                RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
verifies(package_verifies "${package}")
if(EXISTS "${package}")
    file(SHA256 "${package}" hash)
    file(READ "${package}.sha256" written)
endif()
if(NOT code EQUAL 0 OR NOT package_verifies OR NOT written MATCHES "^${hash}  signed.msi\n$")
    list(APPEND failures "the package signed: ${code}, verifies: ${package_verifies}\n${said}")
endif()
set(ENV{TOLVEX_SIGN_PASSWORD} "another password")
execute_process(COMMAND "${CMAKE_COMMAND}" ${msi_arguments} -D "output=${folder}/refused.msi"
                        -D "sign_pfx=${folder}/test.pfx" -P "${msi_build}"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
file(GLOB left LIST_DIRECTORIES false "${folder}/refused.msi*" "${folder}/refused.msi.files/*.msi*")
if(code EQUAL 0 OR left)
    list(APPEND failures "the package with a wrong password: ${code}, left: ${left}")
endif()

if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
