# Writes the Windows package manager's manifests of the Windows Installer package, of
# manifest version 1.6.0, into output/Tolvex.Tolvex/<version>: the version manifest, the
# default locale ja-JP, the locale en-US and the installer manifest, whose product code,
# upgrade code and hash are read from the built package and whose release date is the
# commit's (the SOURCE_DATE_EPOCH of the build). It installs for all users (Scope machine) or,
# with MSIINSTALLPERUSER=1, for one user (Scope user).
#   cmake -D version=... -D msi=<.msi> -D url=<https URL of the release folder>
#         -D epoch=<file> -D output=<folder> -P winget.cmake
if(NOT url MATCHES "^https://[^/ ]+")
    message(FATAL_ERROR "The winget target needs the https URL of the release folder, which holds the .msi: configure with -DTOLVEX_RELEASE_URL=https://<host>/<folder>.")
endif()
string(REGEX REPLACE "/+$" "" url "${url}")
if(NOT EXISTS "${msi}")
    message(FATAL_ERROR "${msi} is not built")
endif()

execute_process(COMMAND msiinfo export "${msi}" Property OUTPUT_VARIABLE properties
                RESULT_VARIABLE failed ERROR_VARIABLE said)
foreach(name ProductCode UpgradeCode ProductName Manufacturer ProductVersion)
    if(failed OR NOT properties MATCHES "\n${name}\t([^\r\n]+)\r?\n")
        message(FATAL_ERROR "cannot read the property ${name} of ${msi}:\n${said}")
    endif()
    set(${name} "${CMAKE_MATCH_1}")
endforeach()
if(NOT ProductVersion STREQUAL version)
    message(FATAL_ERROR "${msi} is version ${ProductVersion}, not ${version}")
endif()
file(SHA256 "${msi}" hash)
string(TOUPPER "${hash}" hash)
file(READ "${epoch}" epoch_seconds)
string(STRIP "${epoch_seconds}" epoch_seconds)
set(ENV{SOURCE_DATE_EPOCH} "${epoch_seconds}")
string(TIMESTAMP release_date "%Y-%m-%d" UTC)
get_filename_component(msi_name "${msi}" NAME)

set(id Tolvex.Tolvex)
set(folder "${output}/${id}/${version}")
file(REMOVE_RECURSE "${folder}")
set(schema "# yaml-language-server: $schema=https://aka.ms/winget-manifest")
set(head "PackageIdentifier: ${id}\nPackageVersion: ${version}\n")
set(tail "ManifestVersion: 1.6.0\n")
file(WRITE "${folder}/${id}.yaml" "${schema}.version.1.6.0.schema.json
${head}DefaultLocale: ja-JP
ManifestType: version
${tail}")
# A locale's manifest: the default locale's or another one's.
function(write_locale type locale description)
    file(WRITE "${folder}/${id}.locale.${locale}.yaml" "${schema}.${type}.1.6.0.schema.json
${head}PackageLocale: ${locale}
Publisher: ${Manufacturer}
PackageName: ${ProductName}
License: MIT
ShortDescription: ${description}
ManifestType: ${type}
${tail}")
endfunction()
write_locale(defaultLocale ja-JP
             "エクスプローラーの右クリック メニューに、ファイル名やパス名をコピーするコマンドを加えます。")
write_locale(locale en-US
             "Adds commands that copy file names and paths to the context menu of the Explorer.")
file(WRITE "${folder}/${id}.installer.yaml" "${schema}.installer.1.6.0.schema.json
${head}InstallerType: msi
ProductCode: '${ProductCode}'
ReleaseDate: ${release_date}
AppsAndFeaturesEntries:
- DisplayName: ${ProductName}
  Publisher: ${Manufacturer}
  DisplayVersion: ${version}
  ProductCode: '${ProductCode}'
  UpgradeCode: '${UpgradeCode}'
Installers:
- Architecture: x64
  Scope: machine
  InstallerUrl: ${url}/${msi_name}
  InstallerSha256: ${hash}
- Architecture: x64
  Scope: user
  InstallerUrl: ${url}/${msi_name}
  InstallerSha256: ${hash}
  InstallerSwitches:
    Custom: MSIINSTALLPERUSER=1
ManifestType: installer
${tail}")
message(STATUS "${folder}: the manifests of ${msi_name}")
