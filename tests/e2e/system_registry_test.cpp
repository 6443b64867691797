// Starting, installing and uninstalling touch nothing in the registry but the ten command
// keys: whole exports of the registry taken around each step differ only there.
#include <algorithm>
#include <cwctype>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_export.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

// Wine creates this volatile key, empty, at the first button click of a wineserver session,
// whatever the button does (measured with a click of the select-all button, which writes
// nothing). It is Wine's own record of system parameters and no work of the program.
constexpr wchar_t kWineClickKey[] =
    L"\\Software\\Wine\\Temporary System Parameters\\Control Panel\\Mouse";

// Wine's display driver records the video modes of its desktop under these keys when the
// desktop of a session starts, which may happen while the dialog starts.
constexpr const wchar_t* kWineVideoKeys[] = {
    L"hkey_local_machine\\system\\currentcontrolset\\control\\video",
    (L"hkey_local_machine\\system\\currentcontrolset\\hardware profiles\\current\\system\\"
     L"currentcontrolset\\control\\video"),
    L"hkey_local_machine\\hardware\\devicemap\\video",
};

// Wine rewrites its font registry when a process starts in another ANSI code page than the
// last one did: Install.exe runs in UTF-8, the tests and regedit in code page 932, so each
// start of either changes these keys (measured), whatever the program does.
constexpr const wchar_t* kWineFontKeys[] = {
    L"hkey_local_machine\\software\\microsoft\\windows nt\\currentversion\\fontsubstitutes",
    L"hkey_local_machine\\software\\microsoft\\windows nt\\currentversion\\fonts",
    L"hkey_local_machine\\software\\microsoft\\windows\\currentversion\\fonts",
    (L"hkey_local_machine\\software\\wow6432node\\microsoft\\windows nt\\currentversion\\"
     L"fontsubstitutes"),
    L"hkey_local_machine\\software\\wow6432node\\microsoft\\windows nt\\currentversion\\fonts",
    L"hkey_local_machine\\system\\currentcontrolset\\control\\fontassoc",
    L"hkey_local_machine\\system\\currentcontrolset\\hardware profiles\\current\\software\\fonts",
};
constexpr wchar_t kWineUserFontKey[] = L"\\software\\wine\\fonts";

std::wstring Lower(std::wstring text);

bool IsWineOwnKey(const std::wstring& key) {
    if (key.starts_with(L"HKEY_USERS\\") && key.ends_with(kWineClickKey)) return true;
    const std::wstring lower = Lower(key);
    if (lower.starts_with(L"hkey_users\\") && lower.ends_with(kWineUserFontKey)) return true;
    for (const wchar_t* video : kWineVideoKeys) {
        if (lower.starts_with(video)) return true;
    }
    for (const wchar_t* fonts : kWineFontKeys) {
        if (lower == fonts || lower.starts_with(std::wstring(fonts) + L"\\")) return true;
    }
    return false;
}

std::vector<std::wstring> ChangedKeysButWines(const RegistryExport& before,
                                              const RegistryExport& after) {
    std::vector<std::wstring> keys = ChangedKeys(before, after);
    std::erase_if(keys, IsWineOwnKey);
    return keys;
}

// The keys in which the exports differ, one per line, for a failure message.
std::string Differences(const RegistryExport& before, const RegistryExport& after) {
    std::string lines;
    for (const std::wstring& key : ChangedKeysButWines(before, after)) lines += ToUtf8(key) + "\n";
    return lines;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// The path below HKEY_CLASSES_ROOT, in lower case, of a key that the export shows in one of
// the stores that the classes root is made of: the machine's classes and a user's.
std::optional<std::wstring> ClassesPath(const std::wstring& exportedKey) {
    const std::wstring key = Lower(exportedKey);
    const std::wstring classes = L"\\software\\classes\\";
    const std::size_t at = key.find(classes);
    if (at == std::wstring::npos) return std::nullopt;
    const std::wstring store = key.substr(0, at);
    const std::wstring users = L"hkey_users\\";
    const bool user = store.starts_with(users) && store.find(L'\\', users.size()) == store.npos;
    if (store != L"hkey_local_machine" && !user) return std::nullopt;
    return key.substr(at + classes.size());
}

std::set<std::wstring> AllCommandKeys() {
    std::set<std::wstring> keys;
    for (Target target : {Target::Files, Target::Folders}) {
        for (int command = 1; command <= 5; ++command) {
            keys.insert(Lower(CommandKey(target, command)));
            keys.insert(Lower(CommandKey(target, command) + L"\\command"));
        }
    }
    return keys;
}

// The changed keys as paths below HKEY_CLASSES_ROOT; the test fails for every changed key
// that is not a command key or its "command" subkey.
std::set<std::wstring> ChangedCommandKeys(const RegistryExport& before,
                                          const RegistryExport& after) {
    const std::set<std::wstring> commandKeys = AllCommandKeys();
    std::set<std::wstring> changed;
    for (const std::wstring& key : ChangedKeysButWines(before, after)) {
        const auto path = ClassesPath(key);
        if (path && commandKeys.contains(*path)) {
            changed.insert(*path);
        } else {
            ADD_FAILURE() << "changed outside the command keys: " << ToUtf8(key);
        }
    }
    return changed;
}

// An export as regedit writes it: default and named values, a quote in a name, hex data
// continued on further lines.
constexpr wchar_t kExport[] =
    L"Windows Registry Editor Version 5.00\r\n\r\n"
    L"[HKEY_LOCAL_MACHINE\\Software\\A]\r\n"
    L"@=\"caption\"\r\n"
    L"\"say \\\"hi\\\"\"=dword:00000001\r\n"
    L"\"Blob\"=hex:01,02,\\\r\n  03,04\r\n\r\n"
    L"[HKEY_LOCAL_MACHINE\\Software\\A\\B]\r\n\r\n";

TEST(RegistryExportTest, ReadsKeysValuesAndContinuedData) {
    const RegistryExport keys = ParseRegistryExport(kExport);
    ASSERT_EQ(keys.size(), 2u);
    const ExportedValues& values = keys.at(L"HKEY_LOCAL_MACHINE\\Software\\A");
    EXPECT_EQ(values.at(L"@"), L"\"caption\"");
    EXPECT_EQ(values.at(L"say \\\"hi\\\""), L"dword:00000001");
    EXPECT_EQ(values.at(L"Blob"), L"hex:01,02,\\\n  03,04");
    EXPECT_TRUE(keys.at(L"HKEY_LOCAL_MACHINE\\Software\\A\\B").empty());
}

TEST(RegistryExportTest, ChangedKeysFindAddedRemovedAndChangedValues) {
    const RegistryExport before = ParseRegistryExport(kExport);
    RegistryExport after = before;
    after.at(L"HKEY_LOCAL_MACHINE\\Software\\A").at(L"Blob") = L"hex:01";
    after.erase(L"HKEY_LOCAL_MACHINE\\Software\\A\\B");
    after[L"HKEY_USERS\\New"];
    EXPECT_EQ(ChangedKeys(before, before), std::vector<std::wstring>{});
    EXPECT_EQ(
        ChangedKeys(before, after),
        (std::vector<std::wstring>{L"HKEY_LOCAL_MACHINE\\Software\\A",
                                   L"HKEY_LOCAL_MACHINE\\Software\\A\\B", L"HKEY_USERS\\New"}));
}

// The shell keys of the two classes, which Windows always has; a new Wine prefix lacks
// the one for files, and installing creates it on the way to its command keys.
void EnsureShellKeys() {
    for (const wchar_t* path : {L"*\\shell", L"Folder\\shell"}) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
}

TEST_F(DialogTest, InstallAndUninstallChangeNothingButTheCommandKeys) {
    EnsureShellKeys();
    const RegistryExport notStarted = ExportWholeRegistry();
    const DialogDriver dialog = StartDialog();
    const RegistryExport shown = ExportWholeRegistry();
    dialog.Click(comAllSelect);
    dialog.Sync();
    const RegistryExport control = ExportWholeRegistry();
    ExpectSuccessBox(dialog, process_->Id(), comInstall0, kInstalled);
    const RegistryExport installed = ExportWholeRegistry();
    ExpectSuccessBox(dialog, process_->Id(), comInstall1, kUninstalled);
    const RegistryExport uninstalled = ExportWholeRegistry();

    EXPECT_EQ(Differences(notStarted, shown), "") << "start-up only reads the registry";
    EXPECT_EQ(Differences(shown, control), "") << "a click that writes nothing";
    EXPECT_EQ(ChangedCommandKeys(control, installed), AllCommandKeys());
    EXPECT_EQ(ChangedCommandKeys(installed, uninstalled), AllCommandKeys());
    EXPECT_EQ(Differences(control, uninstalled), "")
        << "uninstalling leaves the registry as before";
}

}  // namespace
}  // namespace tolvex::e2e
