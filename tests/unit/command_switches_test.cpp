// The switches of a run without a window, as the command line gives them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "registration/command_switches.h"

namespace tolvex::testing {
namespace {

// One command line, already split into arguments, with the whole result expected from parsing it.
struct SwitchCase {
    const char* name;
    std::vector<std::wstring> arguments;
    SwitchAction action;
    const char* commands;  // commands 1 to 5 chosen for an install, as 0/1 digits
    std::int32_t targets;
    std::wstring refused;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const SwitchCase& value, std::ostream* out) { *out << value.name; }

// Writes command 1 leftmost, so a choice of command 3 alone reads "00100" and a mismatch shows at
// a glance which command differs.
std::string Commands(const CommandSwitches& switches) {
    std::string chosen;
    for (const bool command : switches.commands) chosen += command ? '1' : '0';
    return chosen;
}

class SwitchesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchesTest, ReadsTheActionItsCommandsAndItsTargets) {
    const std::optional<CommandSwitches> parsed = ParseSwitches(GetParam().arguments);
    ASSERT_TRUE(parsed.has_value());
    const CommandSwitches& switches = *parsed;

    EXPECT_EQ(switches.action, GetParam().action);
    EXPECT_EQ(Commands(switches), GetParam().commands);
    EXPECT_EQ(switches.targets, GetParam().targets);
    EXPECT_EQ(switches.refused, GetParam().refused);
}

TEST(NoSwitchesTest, MeanTheDialog) { EXPECT_FALSE(ParseSwitches({}).has_value()); }

constexpr auto Both = kBothTargets;
using enum SwitchAction;

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchesTest,
    ::testing::Values(
        SwitchCase{"InstallAll", {L"/install"}, Install, "11111", Both, L""},
        SwitchCase{
            "AnyCaseAndDash", {L"-InStAlL", L"3", L"/FILES"}, Install, "00100", TargetFiles, L""},
        SwitchCase{"SomeForFolders",
                   {L"/install", L"2", L"4", L"/folders"},
                   Install,
                   "01010",
                   TargetFolders,
                   L""},
        SwitchCase{"TargetBeforeNumbers",
                   {L"/install", L"-folders", L"5", L"1"},
                   Install,
                   "10001",
                   TargetFolders,
                   L""},
        SwitchCase{"SameNumberTwice", {L"/install", L"2", L"2"}, Install, "01000", Both, L""},
        SwitchCase{"Uninstall", {L"/UNINSTALL"}, Uninstall, "00000", Both, L""},
        SwitchCase{"Usage", {L"/?"}, Usage, "00000", Both, L""},
        SwitchCase{"UnknownBeforeAMix", {L"/install", L"-?", L"9"}, Unknown, "00000", Both, L"9"},
        SwitchCase{"UsageWithUnknown", {L"/?", L"/bogus"}, Unknown, "00000", Both, L"/bogus"},
        SwitchCase{"Unknown", {L"/quiet"}, Unknown, "00000", Both, L"/quiet"},
        SwitchCase{"NumberFirst", {L"2", L"/install"}, Mixed, "00000", Both, L"2 /install"},
        SwitchCase{"NoPrefix", {L"install"}, Unknown, "00000", Both, L"install"},
        SwitchCase{"PrefixAlone", {L"/"}, Unknown, "00000", Both, L"/"},
        SwitchCase{"CommandZero", {L"/install", L"0"}, Unknown, "00000", Both, L"0"},
        SwitchCase{"CommandSix", {L"/install", L"1", L"6"}, Unknown, "00000", Both, L"6"},
        SwitchCase{"TwoDigits", {L"/install", L"12"}, Unknown, "00000", Both, L"12"},
        SwitchCase{"LeadingZero", {L"/install", L"03"}, Unknown, "00000", Both, L"03"},
        SwitchCase{"FullWidthDigit", {L"/install", L"２"}, Unknown, "00000", Both, L"２"},
        SwitchCase{"BothTargets",
                   {L"/install", L"/files", L"/folders"},
                   Mixed,
                   "00000",
                   Both,
                   L"/install /files /folders"},
        SwitchCase{"TargetTwice",
                   {L"/install", L"/files", L"/files"},
                   Mixed,
                   "00000",
                   Both,
                   L"/install /files /files"},
        SwitchCase{
            "InstallTwice", {L"/install", L"/install"}, Mixed, "00000", Both, L"/install /install"},
        SwitchCase{
            "UninstallWithNumber", {L"/uninstall", L"2"}, Mixed, "00000", Both, L"/uninstall 2"},
        SwitchCase{
            "UninstallWithUsage", {L"/uninstall", L"/?"}, Mixed, "00000", Both, L"/uninstall /?"},
        SwitchCase{
            "InstallWithUsage", {L"/install", L"2", L"-?"}, Mixed, "00000", Both, L"/install 2 -?"},
        SwitchCase{"UsageTwice", {L"/?", L"/?"}, Mixed, "00000", Both, L"/? /?"},
        SwitchCase{"TargetWithoutInstall", {L"/files"}, Mixed, "00000", Both, L"/files"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScopeSwitchCase {
    const char* name;
    std::vector<std::wstring> arguments;
    SwitchAction action;
    const char* commands;
    ScopeSwitch scope;
    std::wstring refused;
};

void PrintTo(const ScopeSwitchCase& value, std::ostream* out) { *out << value.name; }

class ScopeSwitchesTest : public ::testing::TestWithParam<ScopeSwitchCase> {};

// One scope switch beside /install or /uninstall, anywhere among their arguments, or alone
// for the dialog; never two, never with /?.
TEST_P(ScopeSwitchesTest, StandBesideTheActionOrAloneForTheDialog) {
    const std::optional<CommandSwitches> parsed = ParseSwitches(GetParam().arguments);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->action, GetParam().action);
    EXPECT_EQ(Commands(*parsed), GetParam().commands);
    EXPECT_EQ(parsed->scope, GetParam().scope);
    EXPECT_EQ(parsed->refused, GetParam().refused);
}

using enum ScopeSwitch;

INSTANTIATE_TEST_SUITE_P(
    Scopes, ScopeSwitchesTest,
    ::testing::Values(
        ScopeSwitchCase{"InstallWithout", {L"/install", L"2"}, Install, "01000", None, L""},
        ScopeSwitchCase{"InstallAllUsersLast",
                        {L"/install", L"2", L"/files", L"/AllUsers"},
                        Install,
                        "01000",
                        AllUsers,
                        L""},
        ScopeSwitchCase{
            "CurrentUserFirst", {L"-currentuser", L"/install"}, Install, "11111", CurrentUser, L""},
        ScopeSwitchCase{"CurrentUserAmongNumbers",
                        {L"/install", L"1", L"/currentuser", L"3"},
                        Install,
                        "10100",
                        CurrentUser,
                        L""},
        ScopeSwitchCase{
            "Uninstall", {L"/uninstall", L"/allusers"}, Uninstall, "00000", AllUsers, L""},
        ScopeSwitchCase{"DialogForAllUsers", {L"/allusers"}, Dialog, "00000", AllUsers, L""},
        ScopeSwitchCase{"DialogForOne", {L"/CURRENTUSER"}, Dialog, "00000", CurrentUser, L""},
        ScopeSwitchCase{"Both",
                        {L"/install", L"/allusers", L"/currentuser"},
                        Mixed,
                        "00000",
                        None,
                        L"/install /allusers /currentuser"},
        ScopeSwitchCase{
            "Twice", {L"/allusers", L"/allusers"}, Mixed, "00000", None, L"/allusers /allusers"},
        ScopeSwitchCase{
            "WithUsage", {L"/?", L"/currentuser"}, Mixed, "00000", None, L"/? /currentuser"},
        ScopeSwitchCase{"ABadMixKeepsAllArguments",
                        {L"/allusers", L"/uninstall", L"2"},
                        Mixed,
                        "00000",
                        None,
                        L"/allusers /uninstall 2"},
        ScopeSwitchCase{"WithATargetAlone",
                        {L"/allusers", L"/files"},
                        Mixed,
                        "00000",
                        None,
                        L"/allusers /files"},
        ScopeSwitchCase{
            "Misspelt", {L"/install", L"/alluser"}, Unknown, "00000", None, L"/alluser"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvex::testing
