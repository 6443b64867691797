# The WiX source of the Windows Installer package, as wixl takes it: wixl drops a
# RegistryKey inside another, so every value names its whole key. What wixl cannot write
# (the database's code page, RemoveRegistry, the key removal rows, component conditions and
# attributes) msi_tables.cmake adds to the built database; the choices kept come from
# msi_choices.cmake.
set(tolvex_upgrade_code 7E886225-5191-4EFB-8EF6-650ABBB37D7E)
set(tolvex_product_name Tolvex)
set(tolvex_manufacturer Tolvex)
include("${CMAKE_CURRENT_LIST_DIR}/msi_choices.cmake")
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

# One component of files in a folder: <Component> with a <File> for each name, the first
# its key path.
function(files_component out id folder names)
    fixed_guid(guid "component ${id}")
    set(text "<Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n")
    set(key_path " KeyPath=\"yes\"")
    foreach(name IN LISTS names)
        string(MAKE_C_IDENTIFIER "${id}_${name}" file_id)
        string(APPEND text "  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${folder}/${name}\"${key_path}/>\n")
        set(key_path)
    endforeach()
    set(${out} "${text}</Component>\n" PARENT_SCOPE)
endfunction()

# The component of one command key: its caption (formatted text, escaped), and its command
# subkey's command line.
function(key_component out target number path subkey formatted_caption)
    fixed_guid(guid "component ${target}${number}")
    xml_text(caption "${formatted_caption}")
    set(root "${tolvex_context_root} Type=\"string\"")
    string(CONCAT text
        "<Component Id=\"${target}${number}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "  <RegistryValue ${root} Key=\"Software\\Classes\\${path}\" Value=\"${caption}\" KeyPath=\"yes\"/>\n"
        "  <RegistryValue ${root} Key=\"Software\\Classes\\${subkey}\" Value=\"&quot;[INSTALLDIR]Tolvex.Dll&quot; ${number} &quot;%1&quot;\"/>\n"
        "</Component>\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Command N's feature, titled by its caption (plain text, which msiexec does not format),
# with a description in Japanese.
function(command_feature out number caption refs)
    xml_text(title "${caption}")
    xml_text(about "エクスプローラーの右クリック メニューにコマンド「${caption}」を加えます。")
    set(${out} "  <Feature Id=\"Command${number}\" Title=\"${title}\" Description=\"${about}\" Level=\"1\">\n${refs}  </Feature>\n"
        PARENT_SCOPE)
endfunction()

# Writes the source beside the folders "program" and "deploy" of the files and the icon
# "program/Install.ico"; the lists command_key_* hold the ten keys (command_keys.cmake),
# the variables tolvex_caption_N and tolvex_caption_formatted_N the captions
# (app/msi_captions). ALLUSERS=2 without MSIINSTALLPERUSER installs for all users, with
# MSIINSTALLPERUSER=1 for one; InstallScope="perUser" only keeps wixl from writing
# ALLUSERS=1.
function(write_msi_source path version)
    fixed_guid(product_code "product ${version}")
    files_component(program program program "Install.exe;Install.ini;ReadMe.txt;LICENSE.txt;CHANGELOG.md")
    files_component(companion companion program "Tolvex.Dll;Tolvex.hlp")
    files_component(deploy deploy deploy "ReadMe.txt;Tolvex.reg")
    choices_components(choices)
    set(key_components)
    foreach(number RANGE 1 5)
        string(CONCAT refs_${number} "    <ComponentRef Id=\"program\"/><ComponentRef Id=\"companion\"/>"
                                     "<ComponentRef Id=\"deploy\"/><ComponentRef Id=\"choices\"/>"
                                     "<ComponentRef Id=\"choice${number}\"/>\n")
    endforeach()
    foreach(target number key subkey IN ZIP_LISTS command_key_targets command_key_numbers
                                                 command_key_paths command_key_subkeys)
        key_component(component ${target} ${number} "${key}" "${subkey}"
                      "${tolvex_caption_formatted_${number}}")
        clear_component(clear ${target} ${number})
        string(APPEND key_components "${component}${clear}")
        string(APPEND refs_${number} "    <ComponentRef Id=\"${target}${number}\"/>"
                                     "<ComponentRef Id=\"clear_${target}${number}\"/>\n")
    endforeach()
    set(features)
    foreach(number RANGE 1 5)
        command_feature(feature ${number} "${tolvex_caption_${number}}" "${refs_${number}}")
        string(APPEND features "${feature}")
    endforeach()
    choices_actions(targets_actions)
    file(WRITE "${path}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
<Product Id=\"${product_code}\" Name=\"${tolvex_product_name}\" Version=\"${version}\"
         Manufacturer=\"${tolvex_manufacturer}\" UpgradeCode=\"${tolvex_upgrade_code}\"
         Language=\"1041\" Codepage=\"932\">
  <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perUser\"
           Languages=\"1041\" SummaryCodepage=\"932\" Description=\"${tolvex_product_name} ${version}\"/>
  <MajorUpgrade DowngradeErrorMessage=\"このバージョンより新しい Tolvex がすでにインストールされています。\"/>
  <Media Id=\"1\" Cabinet=\"tolvex.cab\" EmbedCab=\"yes\"/>
  <Icon Id=\"Install.ico\" SourceFile=\"program/Install.ico\"/>
  <Property Id=\"ARPPRODUCTICON\" Value=\"Install.ico\"/>
  <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
  <Property Id=\"ALLUSERS\" Value=\"2\"/>
${targets_actions}  <Condition Message=\"TARGETS には both、files、folders のどれかを指定してください。\">Installed AND REMOVE ~= \"ALL\" OR TARGETS ~= \"both\" OR TARGETS ~= \"files\" OR TARGETS ~= \"folders\"</Condition>
  <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
  <Directory Id=\"ProgramFiles64Folder\">
  <Directory Id=\"INSTALLDIR\" Name=\"Tolvex\">
${program}${companion}${choices}${key_components}<Directory Id=\"DEPLOYDIR\" Name=\"deploy\">
${deploy}</Directory>
  </Directory>
  </Directory>
  </Directory>
${features}</Product>
</Wix>
")
endfunction()
