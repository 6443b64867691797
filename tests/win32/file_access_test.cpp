// The access list of a real file and folder as the program folder's check reads it: access
// lists made by the test, set on files under Wine, read back as entries, and weighed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/file_access.h"
#include "registration/folder_access.h"
#include "tests/support/temp_folder.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace tolvex::testing {
namespace {

struct Ace {
    const wchar_t* sid;  // in the text form, or an SDDL alias ("BU", "AU", "WD", "IU")
    bool allows;
    DWORD mask;
    BYTE flags;
};

// An access list of these entries, in their order.
class TestAcl {
public:
    explicit TestAcl(const std::vector<Ace>& aces) : buffer_(1024) {
        EXPECT_TRUE(InitializeAcl(Get(), static_cast<DWORD>(buffer_.size()), ACL_REVISION));
        for (const Ace& ace : aces) {
            PSID sid = nullptr;
            EXPECT_TRUE(ConvertStringSidToSidW(ace.sid, &sid)) << ace.sid;
            const BOOL added =
                ace.allows ? AddAccessAllowedAceEx(Get(), ACL_REVISION, ace.flags, ace.mask, sid)
                           : AddAccessDeniedAceEx(Get(), ACL_REVISION, ace.flags, ace.mask, sid);
            LocalFree(sid);
            EXPECT_TRUE(added);
        }
    }
    PACL Get() { return reinterpret_cast<PACL>(buffer_.data()); }

private:
    std::vector<BYTE> buffer_;
};

void SetAccess(const std::wstring& path, const std::vector<Ace>& aces) {
    TestAcl acl(aces);
    std::wstring object = path;
    ASSERT_EQ(SetNamedSecurityInfoW(object.data(), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, acl.Get(), nullptr),
              static_cast<DWORD>(ERROR_SUCCESS));
}

constexpr DWORD kModify = 0x001301BF;
constexpr DWORD kRead = 0x001200A9;
constexpr const wchar_t* kStandardUser = L"S-1-5-21-7-8-9-1005";

TEST(AccessEntriesTest, ReadEachEntryAsTheListHoldsIt) {
    TestAcl acl({{L"BA", true, FILE_ALL_ACCESS, 0},
                 {L"BU", true, kRead, 0},
                 {L"AU", false, kModify, 0},
                 {L"WD", true, GENERIC_WRITE, INHERIT_ONLY_ACE | OBJECT_INHERIT_ACE},
                 {L"IU", true, WRITE_DAC, 0},
                 {kStandardUser, true, FILE_WRITE_DATA, 0}});

    const std::vector<AccessEntry> entries = EntriesOf(acl.Get(), kStandardUser);
    ASSERT_EQ(entries.size(), 6u);
    const std::vector<Trustee> trustees = {
        Trustee::Other,    Trustee::Users,       Trustee::AuthenticatedUsers,
        Trustee::Everyone, Trustee::Interactive, Trustee::SignedInUser};
    const std::vector<DWORD> masks = {FILE_ALL_ACCESS, kRead,     kModify,
                                      GENERIC_WRITE,   WRITE_DAC, FILE_WRITE_DATA};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(entries[index].trustee, trustees[index]);
        EXPECT_EQ(entries[index].mask, masks[index]);
        EXPECT_EQ(entries[index].allows, index != 2);
        EXPECT_EQ(entries[index].inheritOnly, index == 3);
    }
    // Without the signed-in user's identifier, his entry is nobody's in particular.
    EXPECT_EQ(EntriesOf(acl.Get(), L"").back().trustee, Trustee::Other);
}

TEST(AccessEntriesTest, ANullListAllowsEverythingToEveryone) {
    const std::vector<AccessEntry> entries = EntriesOf(nullptr, L"");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].trustee, Trustee::Everyone);
    EXPECT_TRUE(OthersMayChange(entries));
}

// Wine keeps of a file's access list what the file's Unix mode can hold: the entry for
// everyone's writing, which the check must find.
class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.WriteFile(L"Tolvex.Dll", "MZ");
        file = folder.ModulePath() + L"\\Tolvex.Dll";
    }
    TempFolder folder;
    std::wstring file;
};

TEST_F(FileAccessTest, AFileThatEveryoneMayWriteIsOpenAndOneTheyMayReadIsClosed) {
    SetAccess(file, {{L"BA", true, FILE_ALL_ACCESS, 0}, {L"WD", true, kRead, 0}});
    ASSERT_TRUE(ReadFileAccess(file, L"").has_value());
    EXPECT_FALSE(OthersMayChange(*ReadFileAccess(file, L"")));

    SetAccess(file, {{L"BA", true, FILE_ALL_ACCESS, 0}, {L"WD", true, kModify, 0}});
    const auto entries = ReadFileAccess(file, L"");
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(OthersMayChange(*entries));
    EXPECT_TRUE(std::any_of(entries->begin(), entries->end(), [](const AccessEntry& entry) {
        return entry.trustee == Trustee::Everyone && (entry.mask & FILE_WRITE_DATA) != 0;
    }));
}

TEST_F(FileAccessTest, TheFolderIsReadWithItsBackslashAndAMissingFileIsUnreadable) {
    const std::wstring appDir = folder.ModulePath() + L"\\";
    SetAccess(folder.ModulePath(), {{L"BA", true, FILE_ALL_ACCESS, 0}, {L"WD", true, kModify, 0}});
    ASSERT_TRUE(ReadFileAccess(appDir, L"").has_value());
    EXPECT_TRUE(OthersMayChange(*ReadFileAccess(appDir, L"")));
    SetAccess(folder.ModulePath(), {{L"BA", true, FILE_ALL_ACCESS, 0}, {L"WD", true, kRead, 0}});
    EXPECT_FALSE(OthersMayChange(*ReadFileAccess(appDir, L"")));
    EXPECT_FALSE(ReadFileAccess(appDir + L"missing.dll", L"").has_value());
}

}  // namespace
}  // namespace tolvex::testing
