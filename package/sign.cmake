# Signs a Windows program or a Windows Installer package in place with osslsigncode, with
# the certificate and key of a PKCS#12 file, SHA-256, and the signing time of the commit,
# so that the same inputs give the same signed bytes. The key's password comes from the
# environment variable TOLVEX_SIGN_PASSWORD and reaches osslsigncode on its standard input,
# never on a command line. A signing that fails leaves neither a half-signed file nor the
# unsigned one, so that the next build makes and signs it again.
#   cmake -D file=<.exe or .msi> -D pfx=<PKCS#12 file> -D epoch=<file> -P sign.cmake
find_program(osslsigncode osslsigncode)
if(NOT osslsigncode)
    message(FATAL_ERROR "Signing needs osslsigncode, which is not installed: install Debian's package osslsigncode (apt-get install osslsigncode).")
endif()
file(READ "${epoch}" epoch_seconds)
string(STRIP "${epoch_seconds}" epoch_seconds)
set(signed "${file}.signed")
file(REMOVE "${signed}")
execute_process(
    COMMAND sh -c "printf %s \"$TOLVEX_SIGN_PASSWORD\" | \"$0\" sign -pkcs12 \"$1\" -readpass - -h sha256 -n Tolvex -time \"$2\" -in \"$3\" -out \"$4\""
            "${osslsigncode}" "${pfx}" "${epoch_seconds}" "${file}" "${signed}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
    file(REMOVE "${signed}" "${file}")
    message(FATAL_ERROR "Cannot sign ${file} with ${pfx}: the password in TOLVEX_SIGN_PASSWORD is wrong, or the file is not a PKCS#12 file of a certificate and its key. osslsigncode said:\n${said}")
endif()
file(RENAME "${signed}" "${file}")
