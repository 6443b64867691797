# The choices of whoever installs, which the package keeps under Software\Tolvex of the
# installation context's root (HKLM for all users, HKCU for one): TARGETS
# as the value Targets, and each installed command N as the value CommandN. They are read
# back (AppSearch) so that a repair, a higher version and the installed package's
# maintenance have them: TARGETS given on the command line, else the kept one, else both;
# the kept commands, unless features are given on the command line; a new TARGETS given to
# the installed package reinstalls it with the new targets.
set(tolvex_choices_key "Software\\Tolvex")
# The Registry root that follows the installation context (-1): wixl writes HKMU as 4,
# which msi_tables.cmake turns into -1.
set(tolvex_context_root "Root=\"HKMU\"")

# The components that keep the choices: "choices" (TARGETS), in every feature, and
# "choiceN" (command N), in command N's feature.
function(choices_components out)
    fixed_guid(guid "component choices")
    set(value "${tolvex_context_root} Type=\"string\" Key=\"${tolvex_choices_key}\"")
    string(CONCAT text "<Component Id=\"choices\" Guid=\"${guid}\" Win64=\"yes\">\n"
                       "  <RegistryValue ${value} Name=\"Targets\" Value=\"[TARGETS]\" KeyPath=\"yes\"/>\n"
                       "</Component>\n")
    foreach(number RANGE 1 5)
        fixed_guid(guid "component choice${number}")
        string(APPEND text "<Component Id=\"choice${number}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                           "  <RegistryValue ${value} Name=\"Command${number}\" Value=\"Command${number}\" KeyPath=\"yes\"/>\n"
                           "</Component>\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The component that clears a command key when TARGETS leaves its target out, as the
# dialog removes the keys of the targets it does not install: it holds only that key's
# RemoveRegistry row (msi_tables.cmake) and its condition.
function(clear_component out target number)
    fixed_guid(guid "component clear_${target}${number}")
    set(${out} "<Component Id=\"clear_${target}${number}\" Guid=\"${guid}\" Win64=\"yes\"/>\n"
        PARENT_SCOPE)
endfunction()

# One custom action that sets a property, and its place in both sequences.
macro(set_property_action id property value sequence condition)
    string(APPEND actions "  <CustomAction Id=\"${id}\" Property=\"${property}\" Value=\"${value}\"/>\n")
    string(APPEND sequenced "    <Custom Action=\"${id}\" Sequence=\"${sequence}\">${condition}</Custom>\n")
endmacro()

# The searches of the kept values of a root into properties named prefix and the value's
# name in upper case.
function(choices_searches out root prefix)
    set(search "Root=\"${root}\" Key=\"${tolvex_choices_key}\" Type=\"raw\" Win64=\"yes\"")
    set(text)
    foreach(name Targets Command1 Command2 Command3 Command4 Command5)
        string(TOUPPER ${name} upper)
        string(APPEND text "  <Property Id=\"${prefix}${upper}\"><RegistrySearch Id=\"${prefix}${name}\" ${search} Name=\"${name}\"/></Property>\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The searches, the custom actions and the two sequences that use them, after AppSearch
# (50) and before LaunchConditions (100). RegLocator has no root that follows the context:
# both roots are searched, and in the per-user context (ALLUSERS empty, to which Windows
# Installer resets ALLUSERS=2 for one user) the user's values replace the machine's.
function(choices_actions out)
    choices_searches(machine HKLM TOLVEX_KEPT_)
    choices_searches(user HKCU TOLVEX_USER_KEPT_)
    set(text "${machine}${user}")
    set(actions)
    set(sequenced)
    set(sequence 51)
    foreach(name Targets Command1 Command2 Command3 Command4 Command5)
        string(TOUPPER ${name} upper)
        set_property_action(TolvexUserKept${name} TOLVEX_KEPT_${upper} "[TOLVEX_USER_KEPT_${upper}]"
                            ${sequence} "NOT ALLUSERS")
        math(EXPR sequence "${sequence} + 1")
    endforeach()
    set_property_action(TolvexKeptTargets TARGETS "[TOLVEX_KEPT_TARGETS]" ${sequence}
                        "NOT TARGETS AND TOLVEX_KEPT_TARGETS")
    math(EXPR sequence "${sequence} + 1")
    set_property_action(TolvexDefaultTargets TARGETS both ${sequence} "NOT TARGETS")
    math(EXPR sequence "${sequence} + 1")
    set_property_action(TolvexKeepCommands TOLVEX_KEEP_COMMANDS 1 ${sequence}
                        "NOT Installed AND NOT ADDLOCAL AND NOT REMOVE AND NOT ADDSOURCE AND NOT ADDDEFAULT AND NOT REINSTALL")
    math(EXPR sequence "${sequence} + 1")
    foreach(number RANGE 1 5)
        set(kept "TOLVEX_KEEP_COMMANDS AND TOLVEX_KEPT_COMMAND${number}")
        set_property_action(TolvexKeptCommand${number}More ADDLOCAL
                            "[ADDLOCAL],[TOLVEX_KEPT_COMMAND${number}]" ${sequence} "${kept} AND ADDLOCAL")
        math(EXPR sequence "${sequence} + 1")
        set_property_action(TolvexKeptCommand${number} ADDLOCAL "[TOLVEX_KEPT_COMMAND${number}]"
                            ${sequence} "${kept} AND NOT ADDLOCAL")
        math(EXPR sequence "${sequence} + 1")
    endforeach()
    set(both_sequences "${sequenced}")
    set_property_action(TolvexNewTargets REINSTALL ALL 70
                        "Installed AND NOT REMOVE AND NOT REINSTALL AND TOLVEX_KEPT_TARGETS AND TARGETS &lt;&gt; TOLVEX_KEPT_TARGETS")
    set_property_action(TolvexInstallLocation ARPINSTALLLOCATION "[INSTALLDIR]" 1001
                        "NOT Installed OR REINSTALL")
    string(CONCAT text "${text}" "${actions}"
        "  <InstallUISequence>\n${both_sequences}  </InstallUISequence>\n"
        "  <InstallExecuteSequence>\n${sequenced}  </InstallExecuteSequence>\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
