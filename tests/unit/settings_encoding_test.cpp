// A settings file read in the encoding it was written in, whatever code page the program
// runs in: what the list shows, and what installing writes or the box that refuses it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/portable/utf8_codec.h"
#include "tests/support/dialog_world.h"
#include "tests/support/encoding_box.h"

namespace tolvex::testing {
namespace {

constexpr const wchar_t* kNotInCodePageBox =
    L"コマンド 1 の名前は、Install.ini にあるとおりには\r\n"
    L"書き込めません。\r\n"
    L"名前に、この環境で扱えない文字が含まれています。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini で名前にほかの文字を使ってから、\r\n"
    L"Install.exe をもう一度起動してください。";

// The file's bytes around its caption: the line of command 1.
std::string Settings(const std::string& mark, const std::string& caption) {
    return mark + "[Menu1]\r\nTitle=" + caption + "\r\n";
}

// UTF-16 bytes written out unit by unit, each as high and low byte.
std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : u"[Menu1]\r\nTitle=" + text + u"\r\n") {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string settings;
    // What the list shows as command 1.
    std::wstring shown;
    // The box of installing, in the UTF-8 build and in the code page 932 build; none when
    // the caption shown is written.
    std::optional<std::wstring> boxUnderUtf8 = std::nullopt;
    std::optional<std::wstring> boxUnder932 = std::nullopt;
};

const EncodingCase kCases[] = {
    {"CodePage932", Settings("", "\x83\x8D\x83\x93\x83\x4F\x83\x70\x83\x58"), L"ロングパス"},
    {"HalfWidthKatakana932", Settings("", "\xCC\xA7\xB2\xD9 \xBA\xCB\xDF\xB0"), L"ﾌｧｲﾙ ｺﾋﾟｰ"},
    // ﾃｽ is C3 BD, which UTF-8 reads as ý: the list shows it as code page 932 reads it.
    {"Trap932", Settings("", "\xC3\xBD"), L"ﾃｽ", kEncodingBox, kEncodingBox},
    {"TrapWithSpace932", Settings("", "\xC3\xBD \xC2\xB8"), L"ﾃｽ ﾂｸ", kEncodingBox, kEncodingBox},
    {"Utf8Japanese", Settings("", "\xE3\x83\xAD\xE3\x83\xB3\xE3\x82\xB0"), L"ロング"},
    // é is two bytes, C3 A9, which code page 932 reads as ﾃｩ.
    {"Utf8Latin", Settings("", "caf\xC3\xA9"), L"caf\xFF83\xFF69", kEncodingBox, kEncodingBox},
    {"Utf8Marked", Settings("\xEF\xBB\xBF", "\xE3\x83\xAD caf\xC3\xA9"), L"ロ caf\xE9",
     std::nullopt, kNotInCodePageBox},
    {"Utf16Le", Utf16(u"ロング caf\u00E9", false), L"ロング caf\xE9", std::nullopt,
     kNotInCodePageBox},
    {"Utf16Be", Utf16(u"ロング", true), L"ロング"},
    // Neither UTF-8 nor code page 932: a lead byte without its trail byte.
    {"Unreadable", Settings("", "\x83\x8D\x83"), L"ロ\x30FB", kEncodingBox, kEncodingBox},
};

class SettingsEncodingTest : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsEncodingTest, ListsAndInstallsTheFileAsItWasWritten) {
    const bool utf8 = GetParam();
    for (const EncodingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DialogWorld world(utf8 ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
        world.StageProgramFiles(c.settings);
        ASSERT_TRUE(world.Start());
        const std::optional<std::wstring>& box = utf8 ? c.boxUnderUtf8 : c.boxUnder932;
        // The code page 932 build lists é as the code page holds it.
        if (utf8 || !box || *box != kNotInCodePageBox) {
            EXPECT_EQ(world.form.List().ItemText(0), c.shown);
        }
        for (int index = 0; index < 5; ++index) world.form.List().SetChecked(index, index == 0);

        world.form.Click(ControlId::comInstall0);

        EXPECT_EQ(world.LastMessage(), box.value_or(L"インストールに成功しました！"));
        const auto stored = world.probe.Bytes(kHkeyClassesRoot, L"*\\shell\\Tolvex1");
        EXPECT_EQ(stored.has_value(), !box.has_value());
        if (stored) {
            EXPECT_EQ(world.ansi->FromAnsi(*stored), c.shown + L'\0');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, SettingsEncodingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Utf8" : "CodePage932"; });

}  // namespace
}  // namespace tolvex::testing
