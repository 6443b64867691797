/*
 * Turns the argument list into one CommandSwitches value. ParseSwitches looks for the usage switch
 * first, then lets the first argument choose the action, and hands the rest to InstallSwitches
 * where they are allowed. Parsing stops at the first argument that does not fit, and the result
 * then carries that argument instead of a partial selection.
 */
#include "dialog/command_switches.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tolvex {
namespace {

// Whether the argument is the switch of that name (in lower case) with its '/' or '-', in
// any case.
bool IsSwitch(const std::wstring& argument, std::wstring_view name) {
    // The length test comes first and also turns away an empty argument, so argument[0] is read
    // only when there is one.
    if (argument.size() != name.size() + 1 || (argument[0] != L'/' && argument[0] != L'-')) {
        return false;
    }
    for (std::size_t index = 0; index < name.size(); ++index) {
        const wchar_t letter = argument[index + 1];
        // Lowers ASCII letters only, so the result does not depend on the locale.
        const wchar_t lower =
            letter >= L'A' && letter <= L'Z' ? static_cast<wchar_t>(letter - L'A' + L'a') : letter;
        if (lower != name[index]) return false;
    }
    return true;
}

// Command 1 to 5, written as its one digit.
std::optional<int> CommandNumber(const std::wstring& argument) {
    // The length test refuses "10" and "01"; the upper bound follows kCommandCount, which must
    // stay below 10 for one digit to be enough.
    if (argument.size() != 1 || argument[0] < L'1' || argument[0] > L'0' + kCommandCount) {
        return std::nullopt;
    }
    return argument[0] - L'0';
}

// Starts from a fresh value, so commands and targets gathered before the bad argument are dropped.
CommandSwitches Refused(const std::wstring& argument) {
    CommandSwitches refused;
    refused.action = SwitchAction::Invalid;
    refused.refused = argument;
    return refused;
}

// The arguments after "/install": command numbers and at most one of "/files" and
// "/folders".
CommandSwitches InstallSwitches(const std::vector<std::wstring>& arguments) {
    CommandSwitches install;
    install.action = SwitchAction::Install;
    bool targetNamed = false;
    bool commandNamed = false;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::wstring& argument = arguments[index];
        if (const std::optional<int> command = CommandNumber(argument)) {
            // Naming a command twice sets the same flag again and is accepted.
            install.commands[static_cast<std::size_t>(*command - 1)] = true;
            commandNamed = true;
            continue;
        }
        const bool files = IsSwitch(argument, L"files");
        // A second target is refused even when it repeats the first, so "/install /files /files"
        // reports the last argument.
        if (targetNamed || (!files && !IsSwitch(argument, L"folders"))) return Refused(argument);
        install.targets = files ? TargetFiles : TargetFolders;
        targetNamed = true;
    }
    // With no number given, as in "/install /files", every command is chosen.
    if (!commandNamed) install.commands.fill(true);
    return install;
}

}  // namespace

CommandSwitches ParseSwitches(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return {};
    // Searches all arguments before any is judged, so "/?" wins even behind an unknown switch.
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::wstring& argument) { return IsSwitch(argument, L"?"); })) {
        CommandSwitches usage;
        usage.action = SwitchAction::Usage;
        return usage;
    }
    if (IsSwitch(arguments[0], L"install")) return InstallSwitches(arguments);
    if (!IsSwitch(arguments[0], L"uninstall")) return Refused(arguments[0]);
    // Uninstalling takes no further arguments, so the first extra one is reported.
    if (arguments.size() > 1) return Refused(arguments[1]);
    CommandSwitches uninstall;
    uninstall.action = SwitchAction::Uninstall;
    return uninstall;
}

}  // namespace tolvex
