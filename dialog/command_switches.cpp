#include "dialog/command_switches.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace tolvex {
namespace {

// The name of a switch in lower case, without its '/' or '-'; no value for an argument
// that is no switch.
std::optional<std::wstring> SwitchName(const std::wstring& argument) {
    if (argument.size() < 2 || (argument[0] != L'/' && argument[0] != L'-')) return std::nullopt;
    std::wstring name = argument.substr(1);
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t letter) {
        return letter >= L'A' && letter <= L'Z' ? static_cast<wchar_t>(letter - L'A' + L'a')
                                                : letter;
    });
    return name;
}

// Command 1 to 5, written as its one digit.
std::optional<int> CommandNumber(const std::wstring& argument) {
    if (argument.size() != 1 || argument[0] < L'1' || argument[0] > L'0' + kCommandCount) {
        return std::nullopt;
    }
    return argument[0] - L'0';
}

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
            install.commands[static_cast<std::size_t>(*command - 1)] = true;
            commandNamed = true;
            continue;
        }
        const std::optional<std::wstring> name = SwitchName(argument);
        if (targetNamed || !name || (*name != L"files" && *name != L"folders")) {
            return Refused(argument);
        }
        install.targets = *name == L"files" ? TargetFiles : TargetFolders;
        targetNamed = true;
    }
    if (!commandNamed) install.commands.fill(true);
    return install;
}

}  // namespace

CommandSwitches ParseSwitches(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return {};
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::wstring& argument) { return SwitchName(argument) == L"?"; })) {
        CommandSwitches usage;
        usage.action = SwitchAction::Usage;
        return usage;
    }
    const std::optional<std::wstring> action = SwitchName(arguments[0]);
    if (action == L"install") return InstallSwitches(arguments);
    if (action == L"uninstall" && arguments.size() == 1) {
        CommandSwitches uninstall;
        uninstall.action = SwitchAction::Uninstall;
        return uninstall;
    }
    return Refused(action == L"uninstall" ? arguments[1] : arguments[0]);
}

}  // namespace tolvex
