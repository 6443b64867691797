# The WiX source of the Windows Installer package, as wixl takes it: wixl drops a
# RegistryKey inside another, so every value names its whole key.
set(tolvex_upgrade_code 7E886225-5191-4EFB-8EF6-650ABBB37D7E)
set(tolvex_product_name Tolvex)
set(tolvex_manufacturer Tolvex)

# A GUID of its own for each name, the same in every build.
function(fixed_guid out name)
    string(UUID guid NAMESPACE ${tolvex_upgrade_code} NAME "${name}" TYPE SHA1 UPPER)
    set(${out} ${guid} PARENT_SCOPE)
endfunction()

function(xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One component of files in a folder: <Component> with a <File> for each name.
function(files_component out id names)
    fixed_guid(guid "component ${id}")
    set(text "<Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n")
    set(key_path " KeyPath=\"yes\"")
    foreach(name IN LISTS names)
        string(MAKE_C_IDENTIFIER "${id}_${name}" file_id)
        string(APPEND text "  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${id}/${name}\"${key_path}/>\n")
        set(key_path)
    endforeach()
    set(${out} "${text}</Component>\n" PARENT_SCOPE)
endfunction()

# The component of one command key: its caption, and its command subkey's command line.
function(key_component out target number path subkey caption)
    fixed_guid(guid "component ${target}${number}")
    xml_text(caption "${caption}")
    set(root "Root=\"HKLM\" Type=\"string\"")
    set(${out}
        "<Component Id=\"${target}${number}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "  <RegistryValue ${root} Key=\"Software\\Classes\\${path}\" Value=\"${caption}\" KeyPath=\"yes\"/>\n"
        "  <RegistryValue ${root} Key=\"Software\\Classes\\${subkey}\" Value=\"&quot;[INSTALLDIR]Tolvex.Dll&quot; ${number} &quot;%1&quot;\"/>\n"
        "</Component>\n" PARENT_SCOPE)
endfunction()

# Writes the source beside the folders "program" and "deploy" of the files; the lists
# command_key_* hold the ten keys (command_keys.cmake).
function(write_msi_source path version captions)
    fixed_guid(product_code "product ${version}")
    files_component(program program
        "Install.exe;Install.ini;ReadMe.txt;LICENSE.txt;CHANGELOG.md;Tolvex.Dll;Tolvex.hlp")
    files_component(deploy deploy "ReadMe.txt;Tolvex.reg")
    # Empty, not unset: an unset name would read the caller's "keys", the header's path.
    set(keys "")
    set(features)
    foreach(number RANGE 1 5)
        set(refs_${number} "    <ComponentRef Id=\"program\"/><ComponentRef Id=\"deploy\"/>\n")
    endforeach()
    foreach(target number key subkey IN ZIP_LISTS command_key_targets command_key_numbers
                                                 command_key_paths command_key_subkeys)
        math(EXPR index "${number} - 1")
        list(GET captions ${index} caption)
        key_component(component ${target} ${number} "${key}" "${subkey}" "${caption}")
        string(APPEND keys "${component}")
        string(APPEND refs_${number} "    <ComponentRef Id=\"${target}${number}\"/>\n")
    endforeach()
    foreach(number RANGE 1 5)
        string(APPEND features "  <Feature Id=\"Command${number}\" Title=\"Tolvex${number}\" Level=\"1\">\n"
                               "${refs_${number}}  </Feature>\n")
    endforeach()
    file(WRITE "${path}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
<Product Id=\"${product_code}\" Name=\"${tolvex_product_name}\" Version=\"${version}\"
         Manufacturer=\"${tolvex_manufacturer}\" UpgradeCode=\"${tolvex_upgrade_code}\"
         Language=\"1041\" Codepage=\"932\">
  <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
           Languages=\"1041\" SummaryCodepage=\"932\" Description=\"${tolvex_product_name} ${version}\"/>
  <MajorUpgrade DowngradeErrorMessage=\"このバージョンより新しい Tolvex がすでにインストールされています。\"/>
  <Media Id=\"1\" Cabinet=\"tolvex.cab\" EmbedCab=\"yes\"/>
  <Property Id=\"TARGETS\" Value=\"both\"/>
  <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
  <Condition Message=\"TARGETS には both、files、folders のどれかを指定してください。\">TARGETS ~= \"both\" OR TARGETS ~= \"files\" OR TARGETS ~= \"folders\"</Condition>
  <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
  <Directory Id=\"ProgramFiles64Folder\">
  <Directory Id=\"INSTALLDIR\" Name=\"Tolvex\">
${program}${keys}<Directory Id=\"DEPLOYDIR\" Name=\"deploy\">
${deploy}</Directory>
  </Directory>
  </Directory>
  </Directory>
${features}</Product>
</Wix>
")
endfunction()
