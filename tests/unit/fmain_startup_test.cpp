// Start-up of the set-up dialog: required files, captions, installed state, buttons.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/dialog_world.h"

namespace tolvex::testing {
namespace {

struct InstalledCase {
    const char* name;
    std::vector<std::wstring> keys;
    std::wstring listState;
    bool uninstallEnabled;
};

class InstalledStateTest : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledStateTest, ChecksInstalledCommandsWithTheirTargets) {
    DialogWorld world;
    world.StageProgramFiles();
    for (const std::wstring& key : GetParam().keys) world.probe.Create(kHkeyClassesRoot, key);

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.ListState(), GetParam().listState);
    EXPECT_EQ(world.form.Enabled(ControlId::comInstall1), GetParam().uninstallEnabled);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
    EXPECT_TRUE(world.toolkit.messages.empty());
    EXPECT_EQ(world.registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, InstalledStateTest,
    ::testing::Values(
        InstalledCase{"NothingInstalled", {}, L"1:3 1:3 1:3 1:3 1:3", false},
        InstalledCase{
            "FolderKeyOfCommand2", {L"Folder\\shell\\Tolvex2"}, L"0:3 1:2 0:3 0:3 0:3", true},
        InstalledCase{"BothKeysOfCommand5",
                      {L"*\\shell\\Tolvex5", L"Folder\\shell\\Tolvex5"},
                      L"0:3 0:3 0:3 0:3 1:3",
                      true},
        InstalledCase{"FileKeyOfCommand1", {L"*\\shell\\TOLVEX1"}, L"1:1 0:3 0:3 0:3 0:3", true},
        InstalledCase{"OtherKeysAreNoCommands",
                      {L"*\\shell\\Tolvex6", L"*\\shell\\Tolvex", L"Folder\\Tolvex1"},
                      L"1:3 1:3 1:3 1:3 1:3",
                      false}),
    [](const auto& info) { return info.param.name; });

TEST(Startup, ReadOnlyCommandKeyCountsAsNotInstalled) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex3");
    world.registry.SetReadOnly(kHkeyClassesRoot, "*\\shell\\Tolvex3");

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.ListState(), L"1:3 1:3 1:3 1:3 1:3");
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall1));
}

struct MissingFileCase {
    const char* name;
    bool companion;
    bool settings;
    std::wstring missing;
};

class MissingFileTest : public ::testing::TestWithParam<MissingFileCase> {};

TEST_P(MissingFileTest, NamesTheFirstMissingFileAndCloses) {
    DialogWorld world;
    if (GetParam().companion) world.folder.WriteFile(L"Tolvex.Dll", "MZ");
    if (GetParam().settings) world.folder.WriteFile(L"Install.ini", FiveCaptionsIni());
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex1");
    const std::uint64_t callsBefore = world.registry.CallCount();

    EXPECT_FALSE(world.Start());

    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    const ShownMessage& box = world.toolkit.messages[0];
    EXPECT_EQ(box.text,
              L"次のファイルが存在しません。インストールに必要です\r\n" + GetParam().missing);
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.title, L"Install");
    EXPECT_TRUE(world.form.Closed());
    EXPECT_EQ(world.form.List().ItemCount(), 0);
    EXPECT_EQ(world.registry.CallCount(), callsBefore) << "no key may be probed";
    EXPECT_TRUE(world.app.helpFile.empty());
}

INSTANTIATE_TEST_SUITE_P(Startup, MissingFileTest,
                         ::testing::Values(MissingFileCase{"Both", false, false, L"Tolvex.Dll"},
                                           MissingFileCase{"Companion", false, true, L"Tolvex.Dll"},
                                           MissingFileCase{"Settings", true, false,
                                                           L"Install.ini"}),
                         [](const auto& info) { return info.param.name; });

TEST(Startup, CaptionsComeFromTheSettingsFileOfTheExecutable) {
    DialogWorld world;
    world.StageProgramFiles("[menu3]\r\n title = Copy path \r\n[Menu4]\r\nName=x\r\n");

    ASSERT_TRUE(world.Start());

    const HeadlessCheckList& list = world.form.List();
    ASSERT_EQ(list.ItemCount(), 5);
    const std::vector<std::wstring> expected = {L"", L"", L"Copy path", L"", L""};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(list.ItemText(index), expected[index]);
    EXPECT_EQ(world.app.helpFile, world.folder.ModulePath() + L"\\Tolvex.hlp");
    EXPECT_EQ(world.fmain.AppDir(), world.folder.ModulePath() + L"\\");
}

TEST(Startup, AnotherExecutableNameReadsItsOwnSettingsFile) {
    DialogWorld world;
    world.StageProgramFiles();
    world.folder.WriteFile(L"Setup.ini", "[Menu1]\r\nTitle=Own\r\n");
    world.app.exeBaseName = L"Setup";

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.form.List().ItemText(0), L"Own");
    EXPECT_EQ(world.form.List().ItemText(1), L"");
}

TEST(Startup, JapaneseCaptionsAreReadInTheAnsiCodePage) {
    DialogWorld world;
    world.StageProgramFiles("[Menu1]\r\nTitle=" + world.ansi->ToAnsi(L"ロング名をコピー") + "\r\n");

    ASSERT_TRUE(world.Start());

    EXPECT_EQ(world.form.List().ItemText(0), L"ロング名をコピー");
}

TEST(ListHandling, InstallButtonFollowsTheCheckMarks) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex2");
    ASSERT_TRUE(world.Start());
    HeadlessCheckList& list = world.form.List();

    list.SetChecked(1, false);
    EXPECT_FALSE(world.form.Enabled(ControlId::comInstall0));
    list.SetChecked(3, true);
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall1)) << "uninstall is set at start-up only";
}

TEST(ListHandling, HintFollowsTheCurrentItem) {
    DialogWorld world;
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(world.form.Text(ControlId::lblHint), L" ");

    world.form.List().SelectItem(4);
    EXPECT_EQ(
        world.form.Text(ControlId::lblHint),
        L" ファイルの詳細情報をクリップボードに\r\nコピーします。\r\n おまけみたいなものです");

    world.form.List().SelectItem(0);
    EXPECT_EQ(world.form.Text(ControlId::lblHint),
              L" Windowsでサポートされている\r\nロング形式でファイルの位置＋名前を\r\n"
              L"クリップボードにコピーします。");
}

TEST(ListHandling, SelectAllChecksEveryItem) {
    DialogWorld world;
    world.StageProgramFiles();
    world.probe.Create(kHkeyClassesRoot, L"*\\shell\\Tolvex4");
    ASSERT_TRUE(world.Start());
    world.form.List().SetChecked(3, false);
    ASSERT_FALSE(world.form.Enabled(ControlId::comInstall0));

    world.form.Click(ControlId::comAllSelect);

    EXPECT_EQ(world.ListState(), L"1:3 1:3 1:3 1:1 1:3");
    EXPECT_TRUE(world.form.Enabled(ControlId::comInstall0));
}

TEST(ListHandling, ExitClosesTheDialog) {
    DialogWorld world;
    world.StageProgramFiles();
    ASSERT_TRUE(world.Start());

    world.form.Click(ControlId::comExit);

    EXPECT_TRUE(world.form.Closed());
    EXPECT_TRUE(world.toolkit.messages.empty());
}

}  // namespace
}  // namespace tolvex::testing
