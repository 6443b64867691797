// Install.exe for one user, with /currentuser, under Wine's real registry: the same ten
// keys as for all users, byte for byte, under HKEY_CURRENT_USER\Software\Classes and
// nowhere else; each scope's uninstall leaves the other's keys; a link or a volatile key
// in the user's Classes refused with nothing changed, the system's own link to the user's
// classes hive taken to that hive.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/dialog_fixture.h"
#include "tests/e2e/driver/registry_export.h"
#include "tests/e2e/driver/registry_link.h"
#include "tests/e2e/driver/switch_run.h"
#include "tests/support/win32_user_key.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

using enum ControlId;

std::vector<std::wstring> Absent() {
    std::vector<std::wstring> absent;
    for (const std::wstring& record : CommandKeyRecords(Branch::User)) {
        absent.push_back(record.substr(0, record.find(L' ')) + L" absent");
    }
    return absent;
}

// The user's identifier, as HKEY_USERS names the user's hives.
std::wstring UserSid() {
    const std::wstring path = testing::CurrentUserKeyPath(L"");
    const std::wstring prefix = L"\\Registry\\User\\";
    return path.substr(prefix.size(), path.size() - prefix.size() - 1);
}

class UserScopeTest : public DialogTest {
protected:
    SwitchRunResult Run(const std::wstring& switches) {
        SCOPED_TRACE(switches);
        return RunWithSwitches(folder_.FilePath(L"Install.exe"), switches);
    }
    void ExpectRun(const std::wstring& switches, DWORD exitCode, const std::wstring& lineStart) {
        const SwitchRunResult result = Run(switches);
        EXPECT_EQ(result.exitCode, exitCode) << switches << ": " << result.output;
        EXPECT_EQ(result.output.find(lineStart), 0u) << switches << ": " << result.output;
    }
};

TEST_F(UserScopeTest, CurrentUserWritesTheMachinesKeysByteForByteInTheUsersBranchAlone) {
    const std::vector<std::wstring> none = Absent();
    const RegistryExport before = ExportWholeRegistry();

    ExpectRun(L"/install /currentuser", 0,
              L"Installed commands 1 2 3 4 5 for files and folders for the user ");

    // The whole export names the user's keys by the user's hive.
    const std::wstring userClasses = L"HKEY_USERS\\" + UserSid() + L"\\Software\\Classes\\";
    const std::vector<std::wstring> changed = ChangedKeys(before, ExportWholeRegistry());
    EXPECT_GE(changed.size(), 20u);
    for (const std::wstring& key : changed) {
        EXPECT_EQ((key + L"\\").rfind(userClasses, 0), 0u) << key << " changed";
    }
    const std::vector<std::wstring> user = CommandKeyRecords(Branch::User);
    EXPECT_NE(user, none);
    ExpectRun(L"/install /allusers", 0,
              L"Installed commands 1 2 3 4 5 for files and folders for all users");
    EXPECT_EQ(CommandKeyRecords(Branch::Machine), user);

    ExpectRun(L"/uninstall /currentuser", 0, L"Uninstalled for the user ");
    EXPECT_EQ(CommandKeyRecords(Branch::User), none);
    EXPECT_EQ(CommandKeyRecords(Branch::Machine), user);

    ExpectRun(L"/install 3 /currentuser", 0, L"Installed commands 3 ");
    ExpectRun(L"/uninstall", 0, L"Uninstalled for all users");
    EXPECT_EQ(CommandKeyRecords(Branch::Machine), none);
    EXPECT_NE(CommandKeyRecords(Branch::User), none);
}

// What stands in the user's Classes: a link that names the victim, or a volatile key.
TEST_F(UserScopeTest, ALinkOrAVolatileKeyInTheUsersClassesChangesNothing) {
    ExpectRun(L"/install 1 /currentuser", 0, L"Installed");
    CreateVictim();
    const std::wstring victim = VictimContents();
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\*");
    PlantLink(L"*", testing::CurrentUserKeyPath(kVictimKey), Branch::User);
    const std::vector<std::wstring> held = CommandKeyRecords(Branch::User);

    ExpectRun(L"/install /currentuser", 1, L"Failed: a registry key");
    ExpectRun(L"/uninstall /currentuser", 1, L"Failed: a registry key");
    EXPECT_EQ(VictimContents(), victim);
    EXPECT_EQ(CommandKeyRecords(Branch::User), held);
    RemoveLink(L"*", Branch::User);
    RemoveVictim();

    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Folder");
    HKEY folder = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes\\Folder", 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &folder, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(folder);
    const std::vector<std::wstring> beforeVolatile = CommandKeyRecords(Branch::User);
    ExpectRun(L"/install /currentuser", 1, L"Failed: a registry key");
    EXPECT_EQ(CommandKeyRecords(Branch::User), beforeVolatile);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Folder");
}

// Windows makes HKEY_CURRENT_USER\Software\Classes a link to HKEY_USERS\<SID>_Classes; the
// program reads that link and opens the hive's key itself, and refuses any other link there.
TEST_F(UserScopeTest, TheUsersClassesLinkIsTakenOnlyToTheUsersOwnHive) {
    const std::wstring hive = UserSid() + L"_Classes";
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes");
    HKEY hiveKey = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_USERS, hive.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &hiveKey, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(hiveKey);
    PlantLink(L"", L"\\REGISTRY\\USER\\" + hive, Branch::User);

    ExpectRun(L"/install 2 /currentuser", 0, L"Installed commands 2 ");
    HKEY command = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_USERS, (hive + L"\\Folder\\shell\\Tolvex2\\command").c_str(), 0,
                            KEY_READ, &command),
              ERROR_SUCCESS);
    if (command != nullptr) RegCloseKey(command);
    RemoveLink(L"", Branch::User);

    CreateVictim();
    const std::wstring victim = VictimContents();
    PlantLink(L"", testing::CurrentUserKeyPath(kVictimKey), Branch::User);
    ExpectRun(L"/install 2 /currentuser", 1, L"Failed: a registry key");
    EXPECT_EQ(VictimContents(), victim);
    RemoveLink(L"", Branch::User);
    RemoveVictim();
    RegDeleteTreeW(HKEY_USERS, hive.c_str());
    RegDeleteKeyW(HKEY_USERS, hive.c_str());
}

// The shown dialog of another process than this one's and the one given; null when none
// shows within the time.
HWND OtherDialog(DWORD besides) {
    for (int attempt = 0; attempt < 150; ++attempt) {
        for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, kDialogCaption);
             window != nullptr; window = FindWindowExW(nullptr, window, nullptr, kDialogCaption)) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != besides && IsWindowVisible(window)) return window;
        }
        Sleep(100);
    }
    return nullptr;
}

// The button for all users starts the program again with "runas" (under Wine without a
// prompt, its process as elevated as every other), closes this dialog and hands the lock
// over: the new copy shows the dialog for all users once the old one has let the lock go.
TEST_F(UserScopeTest, TheButtonForAllUsersHandsTheDialogOver) {
    const DialogDriver forOne = StartDialog(L"Install.exe", L"/currentuser");
    EXPECT_EQ(forOne.Text(lblScope).find(L"このユーザー（"), 0u);

    forOne.Click(comAllUsers);

    EXPECT_TRUE(process_->WaitForExit());
    HWND forAll = OtherDialog(process_->Id());
    ASSERT_NE(forAll, nullptr) << "no dialog for all users came up";
    DWORD id = 0;
    GetWindowThreadProcessId(forAll, &id);
    const DialogDriver dialog(forAll, id);
    EXPECT_EQ(dialog.Text(lblScope),
              L"このコンピューターのすべてのユーザーの\r\nメニューに追加します");
    EXPECT_EQ(dialog.Control(comAllUsers), nullptr);
    const HANDLE started = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    ASSERT_NE(started, nullptr);
    dialog.Click(comExit);
    EXPECT_EQ(WaitForSingleObject(started, 10000), WAIT_OBJECT_0);
    TerminateProcess(started, 1);
    CloseHandle(started);
}

}  // namespace
}  // namespace tolvex::e2e
