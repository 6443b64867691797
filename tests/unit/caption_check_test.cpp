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

constexpr const wchar_t* kOtherCharacters =
    L"Install.ini で名前にほかの文字を使ってから、\r\n"
    L"Install.exe をもう一度起動してください。";

std::wstring RefusalBox(int command, const std::wstring& why, const wchar_t* whatToDo) {
    return L"コマンド " + std::to_wstring(command) +
           L" の名前は、Install.ini にあるとおりには\r\n書き込めません。\r\n" + why +
           L"\r\nインストールできません。何も変更していません。\r\n\r\n" + whatToDo;
}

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
        // Code page 932 has no é and no U+301C; ① it has.
        CaptionCase{
            "AccentedLetterUnder932", false,
            Utf16File(u"[Menu1]\r\nTitle=\u2460\r\n[Menu2]\r\nTitle=caf\u00E9\r\n"),
            RefusalBox(2, L"名前に、この環境で扱えない文字が含まれています。", kOtherCharacters)},
        CaptionCase{
            "WaveDashUnder932", false, Utf16File(u"[Menu4]\r\nTitle=1\u301C2\r\n"),
            RefusalBox(4, L"名前に、この環境で扱えない文字が含まれています。", kOtherCharacters)},
        CaptionCase{"IndirectString", true,
                    "[Menu2]\r\nTitle=ok\r\n[Menu3]\r\nTitle=@\\\\host\\share\\x.dll,-1\r\n",
                    RefusalBox(3,
                               L"名前が「@」で始まっています。\r\n"
                               L"エクスプローラーはこの名前を、\r\n"
                               L"ファイルへの参照として読みます。",
                               kOtherCharacters)},
        CaptionCase{
            "Tab", false, "[Menu4]\r\nTitle=a\tb\r\n",
            RefusalBox(4, L"名前に、タブや改行などの制御文字が含まれています。", kOtherCharacters)},
        // Of two refused captions, the first of the walk is named.
        CaptionCase{
            "FirstOfTheWalk", false, "[Menu2]\r\nTitle=x\x01y\r\n[Menu4]\r\nTitle=@a\r\n",
            RefusalBox(2, L"名前に、タブや改行などの制御文字が含まれています。", kOtherCharacters)},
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
