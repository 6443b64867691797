// Installing writes no caption that is not the settings file's text or that the Explorer
// must not be given: it shows a box and changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/portable/utf8_codec.h"
#include "tests/support/dialog_world.h"
#include "tests/support/encoding_box.h"
#include "tests/support/utf16_file.h"

namespace tolvex::testing {
namespace {

// The boxes of a caption refused for one character, whole.
constexpr const wchar_t* kCafeUnder932Box =
    L"コマンド 2 の名前の 4 文字目（U+00E9）は、\r\n"
    L"この環境で扱えない文字です。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前のこの文字をほかの文字に\r\n"
    L"替えてから、Install.exe をもう一度起動してください。";
constexpr const wchar_t* kSecondIsControlBox =
    L"コマンド 2 の名前の 2 文字目（U+0001）は、\r\n"
    L"タブや改行、文字の向きを変える文字などの、\r\n"
    L"表示されない制御文字です。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前からこの文字を除いてから、\r\n"
    L"Install.exe をもう一度起動してください。";

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::wstring Repeat(const std::wstring& text, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

constexpr const char* kHiraganaA932 = "\x82\xA0";

struct CaptionCase {
    const char* name;
    bool utf8;             // the code page is UTF-8, else 932
    std::string settings;  // the settings file's bytes
    // The box; none when installing writes the captions.
    std::optional<std::wstring> box;
    // Without a box, the caption that command 5 gets.
    std::wstring fifth = {};
};

void PrintTo(const CaptionCase& value, std::ostream* out) { *out << value.name; }

class CaptionCheckTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionCheckTest, InstallsOnlyCaptionsAsTheFileHoldsThem) {
    const CaptionCase& c = GetParam();
    DialogWorld world(c.utf8 ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
    world.StageProgramFiles(c.settings);
    world.probe.Create(kHkeyClassesRoot, L"Folder\\shell\\Tolvex5");
    ASSERT_TRUE(world.Start());
    for (int index = 0; index < 5; ++index) world.form.List().SetChecked(index, true);
    const std::uint64_t callsBefore = world.registry.CallCount();

    world.form.Click(ControlId::comInstall0);

    ASSERT_EQ(world.toolkit.messages.size(), 1u);
    const ShownMessage& shown = world.toolkit.messages[0];
    if (c.box) {
        EXPECT_EQ(shown.text, *c.box);
        EXPECT_EQ(shown.icon, MessageIcon::Error);
        EXPECT_EQ(world.registry.CallCount(), callsBefore) << "the registry was used";
        return;
    }
    EXPECT_EQ(shown.text, L"インストールに成功しました！");
    const auto stored = world.probe.Bytes(kHkeyClassesRoot, L"Folder\\shell\\Tolvex5");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(world.ansi->FromAnsi(*stored), c.fifth + L'\0');
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionCheckTest,
    ::testing::Values(
        // A file whose encoding its bytes cannot tell is refused whole, before any caption.
        CaptionCase{"AmbiguousFile", true, "[Menu2]\r\nTitle=@a\r\n[Menu3]\r\nTitle=\xC3\xBD\r\n",
                    kEncodingBox},
        // A character that the file holds is written, U+FFFD too.
        CaptionCase{"ReplacementCharacterInTheFile", true,
                    Utf16File(u"[Menu5]\r\nTitle=a\uFFFDb\r\n"), std::nullopt, L"a\uFFFDb"},
        // Code page 932 has no é; ① it has. The box names the command and the character.
        CaptionCase{"AccentedLetterUnder932", false,
                    Utf16File(u"[Menu1]\r\nTitle=\u2460\r\n[Menu2]\r\nTitle=caf\u00E9\r\n"),
                    kCafeUnder932Box},
        // Of two refused captions, the first of the walk is named.
        CaptionCase{"FirstOfTheWalk", false, "[Menu2]\r\nTitle=x\x01y\r\n[Menu4]\r\nTitle=@a\r\n",
                    kSecondIsControlBox},
        // An '@' inside, and characters both code pages spell, are written.
        CaptionCase{"AtInside", false, "[Menu5]\r\nTitle=a@b\r\n", std::nullopt, L"a@b"},
        CaptionCase{"Utf16UnderUtf8", true,
                    Utf16File(u"[Menu5]\r\nTitle=caf\u00E9 \u301C \u2460 \U0001F600\r\n"),
                    std::nullopt, L"caf\u00E9 \u301C \u2460 \U0001F600"},
        // A caption cut at 127 bytes is the file's text as far as it goes, without a blank
        // behind it.
        CaptionCase{"CutUnder932", false, "[Menu5]\r\nTitle=" + Repeat(kHiraganaA932, 100),
                    std::nullopt, Repeat(L"あ", 63)},
        CaptionCase{"CutUnderUtf8", true, "[Menu5]\r\nTitle=" + Repeat("\xE3\x81\x82", 50) + "\r\n",
                    std::nullopt, Repeat(L"あ", 42)},
        CaptionCase{"EmojiCutUnderUtf8", true,
                    "[Menu5]\r\nTitle=" + std::string(125, 'x') + "\xF0\x9F\x98\x80\r\n",
                    std::nullopt, std::wstring(125, L'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused caption of an unchecked command, and uninstalling, which writes no caption,
// go through.
TEST(CaptionCheck, OnlyTheCaptionsToBeWrittenAreChecked) {
    DialogWorld world;
    world.StageProgramFiles("[Menu1]\r\nTitle=@x.dll,-1\r\n[Menu2]\r\nTitle=ok\r\n");
    ASSERT_TRUE(world.Start());
    world.form.List().SetChecked(0, false);

    world.form.Click(ControlId::comInstall0);
    world.form.Click(ControlId::comInstall1);

    ASSERT_EQ(world.toolkit.messages.size(), 2u);
    EXPECT_EQ(world.toolkit.messages[0].text, L"インストールに成功しました！");
    EXPECT_EQ(world.toolkit.messages[1].text, L"アンインストールに成功しました！");
}

}  // namespace
}  // namespace tolvex::testing
