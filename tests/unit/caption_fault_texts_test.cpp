// Each fault that refuses a caption, as a person reads it: the whole box of the dialog's
// ｲﾝｽﾄｰﾙ and the whole line of /install, from one table, so that the box and the line of
// a fault say the same and each says what mends that fault.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/portable/utf8_codec.h"
#include "registration/command_switches.h"
#include "registration/silent_run.h"
#include "tests/support/dialog_world.h"
#include "tests/support/encoding_box.h"
#include "tests/support/line_host.h"
#include "tests/support/utf16_file.h"

namespace tolvex::testing {
namespace {

struct FaultCase {
    const char* name;
    bool utf8;  // the build that runs in UTF-8, else the legacy one in code page 932
    std::string settings;
    std::wstring box;
    std::wstring line;
};

void PrintTo(const FaultCase& value, std::ostream* out) { *out << value.name; }

const FaultCase kFaults[] = {
    {"NotInCodePage", false, Utf16File(u"[Menu2]\r\nTitle=caf\u00E9\r\n"),
     L"コマンド 2 の名前の 4 文字目（U+00E9）は、\r\n"
     L"この環境で扱えない文字です。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前のこの文字をほかの文字に\r\n"
     L"替えてから、Install.exe をもう一度起動してください。",
     L"Cannot install: character 4 of the caption of command 2 (U+00E9) is not in the "
     L"system's code page. Nothing was changed; replace that character in the caption in "
     L"Install.ini."},
    // A wave dash that code page 932 spells as a look-alike is not its character.
    {"WaveDashUnder932", false, Utf16File(u"[Menu4]\r\nTitle=1\u301C2\r\n"),
     L"コマンド 4 の名前の 2 文字目（U+301C）は、\r\n"
     L"この環境で扱えない文字です。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前のこの文字をほかの文字に\r\n"
     L"替えてから、Install.exe をもう一度起動してください。",
     L"Cannot install: character 2 of the caption of command 4 (U+301C) is not in the "
     L"system's code page. Nothing was changed; replace that character in the caption in "
     L"Install.ini."},
    {"IndirectString", true, "[Menu3]\r\nTitle=@\\\\host\\share\\x.dll,-1\r\n",
     L"コマンド 3 の名前は、Install.ini にあるとおりには\r\n"
     L"書き込めません。\r\n"
     L"名前が「@」で始まっています。\r\n"
     L"エクスプローラーはこの名前を、\r\n"
     L"ファイルへの参照として読みます。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前の先頭を「@」以外の文字にしてから、\r\n"
     L"Install.exe をもう一度起動してください。",
     L"Cannot install: the caption of command 3 begins with '@', which the Explorer reads as a "
     L"reference to a file. Nothing was changed; begin the caption in Install.ini with another "
     L"character."},
    {"Tab", false, "[Menu4]\r\nTitle=a\tb\r\n",
     L"コマンド 4 の名前の 2 文字目（U+0009）は、\r\n"
     L"タブや改行、文字の向きを変える文字などの、\r\n"
     L"表示されない制御文字です。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前からこの文字を除いてから、\r\n"
     L"Install.exe をもう一度起動してください。",
     L"Cannot install: character 2 of the caption of command 4 (U+0009) is a control "
     L"character that is not shown, such as a tab, a line break or a direction override. "
     L"Nothing was changed; remove that character from the caption in Install.ini."},
    // The right-to-left override behind an emoji, which counts as one character.
    {"DirectionOverride", true, "[Menu1]\r\nTitle=\xF0\x9F\x98\x80\xE2\x80\xAEtxt.exe\r\n",
     L"コマンド 1 の名前の 2 文字目（U+202E）は、\r\n"
     L"タブや改行、文字の向きを変える文字などの、\r\n"
     L"表示されない制御文字です。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前からこの文字を除いてから、\r\n"
     L"Install.exe をもう一度起動してください。",
     L"Cannot install: character 2 of the caption of command 1 (U+202E) is a control "
     L"character that is not shown, such as a tab, a line break or a direction override. "
     L"Nothing was changed; remove that character from the caption in Install.ini."},
    // The legacy build's code page has no place for U+202E: still a control character.
    {"DirectionOverrideUnder932", false,
     "\xEF\xBB\xBF[Menu2]\r\nTitle=ab\xE2\x80\xAE"
     "cd\r\n",
     L"コマンド 2 の名前の 3 文字目（U+202E）は、\r\n"
     L"タブや改行、文字の向きを変える文字などの、\r\n"
     L"表示されない制御文字です。\r\n"
     L"インストールできません。何も変更していません。\r\n\r\n"
     L"Install.ini で名前からこの文字を除いてから、\r\n"
     L"Install.exe をもう一度起動してください。",
     L"Cannot install: character 3 of the caption of command 2 (U+202E) is a control "
     L"character that is not shown, such as a tab, a line break or a direction override. "
     L"Nothing was changed; remove that character from the caption in Install.ini."},
    {"UnreadableFile", true, "[Menu1]\r\nTitle=\xC3\xBD\r\n", kEncodingBox,
     L"Cannot install: the encoding of Install.ini cannot be told from its bytes, or some of "
     L"them form no character in it. Nothing was changed; save Install.ini as UTF-16 LE or as "
     L"UTF-8 with a byte-order mark."},
};

class CaptionFaultTextTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CaptionFaultTextTest, TheBoxAndTheLineSayWhatIsWrongAndWhatMendsIt) {
    const FaultCase& c = GetParam();
    DialogWorld world(c.utf8 ? MakeUtf8AnsiCodec() : MakeSystemAnsiCodec());
    world.StageProgramFiles(c.settings);
    ASSERT_TRUE(world.Start());
    for (int index = 0; index < 5; ++index) world.form.List().SetChecked(index, true);

    world.form.Click(ControlId::comInstall0);
    LineHost host;
    const SilentExit exit =
        RunSwitches(world.services, *ParseSwitches({L"/install"}), world.account, host);

    EXPECT_EQ(world.LastMessage(), c.box);
    EXPECT_EQ(exit, SilentExit::CannotRun);
    EXPECT_EQ(host.lines, std::vector<std::wstring>{c.line});
}

INSTANTIATE_TEST_SUITE_P(Faults, CaptionFaultTextTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Every character that is not shown, or that turns the entry around, is refused, in a
// file of any encoding; the joiner of emoji sequences and an ideographic space are not.
TEST(CaptionControls, EveryInvisibleControlIsRefusedAndNothingElse) {
    const struct {
        std::u16string character;
        bool refused;
    } cases[] = {{u"\u0001", true},  {u"\u001F", true},  {u"\u007F", true},  {u"\u0085", true},
                 {u"\u009F", true},  {u"\u200B", true},  {u"\u202A", true},  {u"\u202E", true},
                 {u"\u2066", true},  {u"\u2069", true},  {u"\u200D", false}, {u"\u3000", false},
                 {u"\u00A0", false}, {u"\u2060", false}, {u"\u00E9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character[0]));
        DialogWorld world(MakeUtf8AnsiCodec());
        world.StageProgramFiles(Utf16File(u"[Menu1]\r\nTitle=a" + c.character + u"b\r\n"));
        ASSERT_TRUE(world.Start());
        world.form.Click(ControlId::comInstall0);
        EXPECT_EQ(world.LastMessage().starts_with(L"コマンド 1 の名前の 2 文字目"), c.refused)
            << world.LastMessage();
    }
}

}  // namespace
}  // namespace tolvex::testing
