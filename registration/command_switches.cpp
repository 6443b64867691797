#include "registration/command_switches.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace tolvex {
namespace {

// Whether the argument is the switch of that name (in lower case) with its '/' or '-', in
// any case.
bool IsSwitch(const std::wstring& argument, std::wstring_view name) {
    if (argument.size() != name.size() + 1 || (argument[0] != L'/' && argument[0] != L'-')) {
        return false;
    }
    for (std::size_t index = 0; index < name.size(); ++index) {
        const wchar_t letter = argument[index + 1];
        const wchar_t lower =
            letter >= L'A' && letter <= L'Z' ? static_cast<wchar_t>(letter - L'A' + L'a') : letter;
        if (lower != name[index]) return false;
    }
    return true;
}

constexpr std::wstring_view kSwitchNames[] = {L"install", L"uninstall", L"files",      L"folders",
                                              L"?",       L"allusers",  L"currentuser"};

ScopeSwitch ScopeOf(const std::wstring& argument) {
    if (IsSwitch(argument, L"allusers")) return ScopeSwitch::AllUsers;
    if (IsSwitch(argument, L"currentuser")) return ScopeSwitch::CurrentUser;
    return ScopeSwitch::None;
}

// Command 1 to 5, written as its one digit.
std::optional<int> CommandNumber(const std::wstring& argument) {
    if (argument.size() != 1 || argument[0] < L'1' || argument[0] > L'0' + kCommandCount) {
        return std::nullopt;
    }
    return argument[0] - L'0';
}

// Whether the argument is one of the program's switches or command numbers, wherever it
// stands.
bool Known(const std::wstring& argument) {
    return CommandNumber(argument) ||
           std::any_of(std::begin(kSwitchNames), std::end(kSwitchNames),
                       [&](std::wstring_view name) { return IsSwitch(argument, name); });
}

CommandSwitches WithAction(SwitchAction action, std::wstring refused = {}) {
    CommandSwitches switches;
    switches.action = action;
    switches.refused = std::move(refused);
    return switches;
}

CommandSwitches Mixed(const std::vector<std::wstring>& arguments) {
    std::wstring given;
    for (const std::wstring& argument : arguments) {
        if (!given.empty()) given += L' ';
        given += argument;
    }
    return WithAction(SwitchAction::Mixed, given);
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
        const bool files = IsSwitch(argument, L"files");
        if (targetNamed || (!files && !IsSwitch(argument, L"folders"))) return Mixed(arguments);
        install.targets = files ? TargetFiles : TargetFolders;
        targetNamed = true;
    }
    if (!commandNamed) install.commands.fill(true);
    return install;
}

// The switches without the scope switch, which may stand anywhere among them.
CommandSwitches ActionSwitches(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return WithAction(SwitchAction::Dialog);
    if (IsSwitch(arguments[0], L"install")) return InstallSwitches(arguments);
    if (arguments.size() > 1) return Mixed(arguments);
    if (IsSwitch(arguments[0], L"uninstall")) return WithAction(SwitchAction::Uninstall);
    if (IsSwitch(arguments[0], L"?")) return WithAction(SwitchAction::Usage);
    return Mixed(arguments);
}

}  // namespace

std::optional<CommandSwitches> ParseSwitches(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return std::nullopt;
    // An argument that the program does not know is named before any question of order.
    const auto unknown = std::find_if_not(arguments.begin(), arguments.end(), Known);
    if (unknown != arguments.end()) return WithAction(SwitchAction::Unknown, *unknown);
    std::vector<std::wstring> actions;
    ScopeSwitch scope = ScopeSwitch::None;
    for (const std::wstring& argument : arguments) {
        const ScopeSwitch named = ScopeOf(argument);
        if (named == ScopeSwitch::None) {
            actions.push_back(argument);
            continue;
        }
        if (scope != ScopeSwitch::None) return Mixed(arguments);
        scope = named;
    }
    CommandSwitches switches = ActionSwitches(actions);
    if (switches.action == SwitchAction::Mixed) return Mixed(arguments);
    if (switches.action == SwitchAction::Usage && scope != ScopeSwitch::None) {
        return Mixed(arguments);
    }
    switches.scope = scope;
    return switches;
}

}  // namespace tolvex
