// One reading of the settings file per action: start-up reads it once for the five
// captions; installing from the dialog writes and checks the list's captions against that
// reading, without reading the file again; an install without a window reads it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registration/command_switches.h"
#include "registration/silent_run.h"
#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

// The file system of the world, counting the reads of settings files.
class CountingFiles final : public FileSystem {
public:
    explicit CountingFiles(FileSystem& real) : real_(real) {}
    bool PathExists(const std::string& path) const override { return real_.PathExists(path); }
    std::optional<std::uint32_t> ReadAttributes(const std::string& path) const override {
        return real_.ReadAttributes(path);
    }
    bool WriteAttributes(const std::string& path, std::uint32_t attributes) override {
        return real_.WriteAttributes(path, attributes);
    }
    ErrorCode ReadAll(const std::string& path, std::string& bytes) const override {
        if (path.ends_with(".ini")) ++settingsReads;
        return real_.ReadAll(path, bytes);
    }
    ErrorCode WriteAll(const std::string& path, const std::string& bytes) override {
        return real_.WriteAll(path, bytes);
    }

    mutable int settingsReads = 0;

private:
    FileSystem& real_;
};

struct QuietHost final : SilentHost {
    bool TakeLock() override { return true; }
    bool WriteLine(const std::wstring& line) override {
        lines.push_back(line);
        return true;
    }
    std::vector<std::wstring> lines;
};

class SettingsReadingTest : public ::testing::Test {
protected:
    SettingsReadingTest() { world.StageProgramFiles(); }

    DialogWorld world;
    CountingFiles files{*world.files};
    const Services services{world.registry, files,     *world.ansi,  *world.numbers,
                            world.system,   world.app, world.toolkit};
};

// Edited to a file whose encoding cannot be told while the dialog is open, the settings
// file gives no box: the captions written are the list's, as start-up read them.
TEST_F(SettingsReadingTest, TheDialogReadsTheFileOnceAndInstallsTheListsCaptions) {
    HeadlessForm form{FmainLayout()};
    Fmain dialog{services, form, world.account};
    ASSERT_TRUE(form.Load(dialog));
    EXPECT_EQ(files.settingsReads, 1);
    EXPECT_EQ(form.List().ItemText(0), L"Long name");
    world.folder.WriteFile(L"Install.ini", "[Menu1]\r\nTitle=\xC3\xBD\r\n");
    for (int index = 0; index < 5; ++index) form.List().SetChecked(index, true);

    form.Click(ControlId::comInstall0);

    EXPECT_EQ(files.settingsReads, 1);
    EXPECT_EQ(world.LastMessage(), L"インストールに成功しました！");
    EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, L"*\\shell\\Tolvex1"),
              std::string("Long name") + '\0');
}

TEST_F(SettingsReadingTest, AnInstallWithoutAWindowReadsTheFileOnceAndAnUninstallNever) {
    QuietHost host;
    ASSERT_EQ(RunSwitches(services, *ParseSwitches({L"/install"}), world.account, host),
              SilentExit::Done);
    EXPECT_EQ(files.settingsReads, 1);
    EXPECT_EQ(world.probe.Bytes(kHkeyClassesRoot, L"Folder\\shell\\Tolvex5"),
              std::string("Details") + '\0');
    ASSERT_EQ(RunSwitches(services, *ParseSwitches({L"/uninstall"}), world.account, host),
              SilentExit::Done);
    EXPECT_EQ(files.settingsReads, 1);
}

}  // namespace
}  // namespace tolvex::testing
