// The driver's record of the ten places, on which the tests that compare two installs
// rely: a value read whole at any size, a key without a default value told as such, and
// the same contents recorded the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/command_keys.h"
#include "tests/e2e/driver/command_keys.h"

#include <windows.h>

namespace tolvex::e2e {
namespace {

class CommandKeyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveAllCommandKeys(); }
    void TearDown() override { RemoveAllCommandKeys(); }
};

// The record of the place, found by its path.
std::wstring RecordAt(const std::vector<std::wstring>& records, const std::wstring& path) {
    for (const std::wstring& record : records) {
        if (record.starts_with(path + L" ")) return record;
    }
    ADD_FAILURE() << "no record of the place";
    return {};
}

// The key with its "command" subkey, both without a default value; kept keys, so that a
// missing "*\shell" is not made volatile.
void CreateWithoutValues(const std::wstring& key) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, (key + L"\\command").c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(handle);
}

TEST_F(CommandKeyRecordsTest, ReadsAValueWholeAtAnySize) {
    // 1,500 characters and the terminating NUL: 3,002 bytes, past any fixed buffer.
    std::wstring caption;
    for (int index = 0; index < 1500; ++index) caption += static_cast<wchar_t>(L'A' + index % 26);
    RegisterCommand(Target::Files, 3, caption, L"short");
    const std::vector<std::wstring> records = CommandKeyRecords();

    std::wstring bytes;
    for (const wchar_t unit : caption + L'\0') {
        bytes += std::to_wstring(unit & 0xFF) + L"," + std::to_wstring(unit >> 8) + L",";
    }
    EXPECT_EQ(RecordAt(records, CommandKey(Target::Files, 3)),
              CommandKey(Target::Files, 3) + L" 1/1 1:" + bytes);
    EXPECT_EQ(RecordAt(records, CommandKey(Target::Files, 3) + L"\\command"),
              CommandKey(Target::Files, 3) + L"\\command 0/1 1:115,0,104,0,111,0,114,0,116,0,0,0,");
}

TEST_F(CommandKeyRecordsTest, TellsAKeyWithoutADefaultValueTheSameEachTime) {
    CreateWithoutValues(CommandKey(Target::Files, 1));
    CreateWithoutValues(CommandKey(Target::Folders, 2));
    const std::vector<std::wstring> first = CommandKeyRecords();
    EXPECT_EQ(CommandKeyRecords(), first);
    EXPECT_EQ(RecordAt(first, CommandKey(Target::Files, 1)),
              CommandKey(Target::Files, 1) + L" 1/0 no default value");
    EXPECT_EQ(RecordAt(first, CommandKey(Target::Folders, 2) + L"\\command"),
              CommandKey(Target::Folders, 2) + L"\\command 0/0 no default value");
    EXPECT_EQ(RecordAt(first, CommandKey(Target::Files, 2)),
              CommandKey(Target::Files, 2) + L" absent");
}

}  // namespace
}  // namespace tolvex::e2e
