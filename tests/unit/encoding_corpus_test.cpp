// Settings files of many kinds, generated from a seed, read on systems of code page 932,
// 1252 and 936 by the shipped build (UTF-8) and the legacy one (the system's code page):
// each is read as it was written or refused, never read wrong. Prints the table of what
// happened per kind of file, and the share that the encoding rule refuses (the rest of the
// refused are captions that the legacy build's code page lacks).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/portable/fixed_system_info.h"
#include "settings/profile_text.h"
#include "settings/settings_encoding.h"
#include "tests/support/code_page_bytes.h"
#include "tests/support/utf16_file.h"

namespace tolvex::testing {
namespace {

constexpr std::uint32_t kCodePages[] = {932, 1252, 936};
constexpr int kFilesPerKind = 400;

// Kanji of the first JIS level, the common ones, and of the second, the rare ones among
// which the old forms and name kanji such as 凜 熙 遙 are; the last three (縺 繧 繝) are
// the ones whose bytes UTF-8 reads as kana.
constexpr std::wstring_view kLevel1 =
    L"娼欽全銘鴎劾覗勘据鋲禍陶溝閲括濯袖灰採噛箱堆苛否菊劫卜棒霞筆頻岨屋砿横塙旧勺孫胸杯記非淑版淀"
    L"兼艦描飛柾顕清憾白錬我磐荷放厚怒慾念腿潤勅仲粋拾作件量載隔稗秀尼砥錠稚者篇害貴峠群畳緊貼堕"
    L"宴揖劃半琵準嬢亮森封倒漂駐改寒肢爪猟薮駕課琳熟務媛浴暖柴篭";
constexpr std::wstring_view kLevel2 =
    L"琿蹲潭傴筱瀘弯袢姜縣雙捐駘榧學隸晞畧瓩縵嗔弩穹痂苹棠屁黷礦苜椨鉅皖炮辯獨擘嶐噐怙嶷擠赳攬侑"
    L"絖蛟恙柬椹弍崛盥膽爰袂葯沐嬪遘飜襁贄輒襍丗笊髱轗鱸菽瓷畫疆甕墹糺諫疔吼惱咢扞祿廡夐滔蟇匱毀弌"
    L"萵臘堡熕裝價哥戲褂狷嵳暼澂蠏熬籖嫗妝綺篏鬻紲毆嚀峪塰鞏滾霍柮糀遲廚耋僉戈腆煦崚逾艤儕颪檢譬圀"
    L"鄒枋聊燵彁瀟驅揀膣艀髫纐淬凜熙遙堯槇瑤體驛邊證縺繧繝";
constexpr std::wstring_view kHiragana =
    L"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    L"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゃゅょっ";
constexpr std::wstring_view kKatakana =
    L"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    L"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォャュョッー・";
constexpr std::wstring_view kHalfWidth =
    L"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯｰﾞﾟ";
constexpr std::wstring_view kSymbols = L"々ー・　「」（）①②";
constexpr std::wstring_view kLatin1 = L"éèêàâçôûüöäßñÉÀÜÖÑœ";
constexpr std::wstring_view kHanzi =
    L"复制路径文件名称属性详细信息目录打开删除新建设置链接图片视频音乐下载上传保存编辑查看帮助窗口"
    L"工具选项";
constexpr std::wstring_view kTraditional =
    L"複製路徑檔案名稱屬性詳細資訊目錄開啟刪除新增設定連結圖片視訊音樂下載上傳儲存編輯檢視說明視窗"
    L"工具選項";
const std::wstring kAsciiWords[] = {L"Copy ", L"Path", L"DOS", L"Name ", L"Info", L"Tolvex "};
const std::wstring kEmoji[] = {L"\U0001F600", L"\U0001F4CB", L"\u2B50", L"\U0001F4C1",
                               L"\u2702\uFE0F"};

class Generator {
public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // Some characters of the pool, where one UTF-16 unit is one character.
    std::wstring From(std::wstring_view pool, int low, int high) {
        std::wstring out;
        for (int count = Between(low, high); count > 0; --count) {
            out += pool[static_cast<std::size_t>(Between(0, static_cast<int>(pool.size()) - 1))];
        }
        return out;
    }

    template <std::size_t N>
    const std::wstring& OneOf(const std::wstring (&words)[N]) {
        return words[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 random_;
};

// The encodings a file is written in.
enum class Form {
    CodePage932,
    Utf8,
    Utf8Marked,
    Utf16LeMarked,
    Utf16Le,
    Utf16BeMarked,
    Utf16Be,
    CodePage1252,
    Gbk,
    DamagedUtf8
};

// A kind of file: how its captions are made, and how many it has.
struct Kind {
    const char* name;
    Form form;
    int captions;
    std::function<std::wstring(Generator&)> caption;
    // The one system code page the kind is read on: files of a code page other than the
    // system's and 932 are read on their own system. 0: every system.
    std::uint32_t onlyOn = 0;
    // Read right by the shipped build on every system: Japanese in UTF-8 or UTF-16.
    bool alwaysRight = false;

    bool ReadOn(std::uint32_t codePage) const { return onlyOn == 0 || onlyOn == codePage; }
};

std::wstring JapaneseCaption(Generator& g) {
    switch (g.Between(0, 5)) {
        case 0:
            return g.From(kKatakana, 2, 6) + L"を" + g.From(kLevel1, 1, 2);
        case 1:
            return g.OneOf(kAsciiWords) + g.From(kKatakana, 2, 5);
        case 2:
            return g.From(kLevel1, 1, 2) + g.From(kLevel2, 1, 1) + g.From(kHiragana, 1, 3);
        case 3:
            return g.From(kHalfWidth, 2, 6) + L" " + g.From(kLevel1, 1, 2);
        case 4:
            return g.From(kLevel2, 1, 2) + g.From(kSymbols, 1, 1) + g.From(kKatakana, 1, 3);
        default:
            return g.From(kHiragana, 2, 4) + g.OneOf(kAsciiWords);
    }
}

std::vector<Kind> Kinds() {
    return {
        {"932 level-1 kanji pairs", Form::CodePage932, 1,
         [](Generator& g) { return g.From(kLevel1, 2, 2); }},
        {"932 level-2 kanji pairs and triples", Form::CodePage932, 1,
         [](Generator& g) { return g.From(kLevel2, 2, 3); }},
        {"932 level-2 kanji and kana or symbol", Form::CodePage932, 1,
         [](Generator& g) {
             return g.From(kLevel2, 1, 1) + g.From(g.Between(0, 1) ? kKatakana : kSymbols, 1, 2);
         }},
        {"932 kana words", Form::CodePage932, 1,
         [](Generator& g) { return g.From(g.Between(0, 1) ? kHiragana : kKatakana, 2, 6); }},
        {"932 half-width words", Form::CodePage932, 1,
         [](Generator& g) { return g.From(kHalfWidth, 2, 6); }},
        {"932 ASCII with level-2 kanji and half-width", Form::CodePage932, 1,
         [](Generator& g) {
             return g.OneOf(kAsciiWords) + g.From(kLevel2, 1, 1) + g.From(kHalfWidth, 1, 2);
         }},
        {"932 ASCII with kanji or kana", Form::CodePage932, 1,
         [](Generator& g) {
             return g.OneOf(kAsciiWords) + g.From(g.Between(0, 1) ? kLevel1 : kKatakana, 1, 3);
         }},
        {"932 files of five captions", Form::CodePage932, 5, JapaneseCaption},
        {"UTF-8 Japanese", Form::Utf8, 5, JapaneseCaption, 0, true},
        {"UTF-8 Japanese, one caption", Form::Utf8, 1, JapaneseCaption},
        {"UTF-8 simplified Chinese, one caption", Form::Utf8, 1,
         [](Generator& g) {
             return (g.Between(0, 1) ? L"" : g.OneOf(kAsciiWords)) + g.From(kHanzi, 1, 6);
         }},
        {"UTF-8 traditional Chinese, one caption", Form::Utf8, 1,
         [](Generator& g) { return g.From(kTraditional, 1, 6); }},
        {"UTF-8 Latin", Form::Utf8, 5,
         [](Generator& g) { return g.OneOf(kAsciiWords) + g.From(kLatin1, 1, 2) + L"s"; }},
        {"UTF-8 emoji", Form::Utf8, 5,
         [](Generator& g) { return g.OneOf(kAsciiWords) + g.OneOf(kEmoji); }},
        {"UTF-8 with mark", Form::Utf8Marked, 5, JapaneseCaption, 0, true},
        {"UTF-16 LE with mark", Form::Utf16LeMarked, 5, JapaneseCaption, 0, true},
        {"UTF-16 LE without mark", Form::Utf16Le, 5, JapaneseCaption, 0, true},
        {"UTF-16 LE without mark, ASCII", Form::Utf16Le, 5,
         [](Generator& g) { return g.OneOf(kAsciiWords) + L"path"; }},
        {"UTF-16 BE with mark", Form::Utf16BeMarked, 5, JapaneseCaption, 0, true},
        {"UTF-16 BE without mark", Form::Utf16Be, 5, JapaneseCaption, 0, true},
        {"1252 Latin", Form::CodePage1252, 5,
         [](Generator& g) { return g.OneOf(kAsciiWords) + g.From(kLatin1, 1, 2) + L"s"; }, 1252},
        {"GBK", Form::Gbk, 5, [](Generator& g) { return g.From(kHanzi, 2, 6); }, 936},
        {"damaged UTF-8", Form::DamagedUtf8, 5, JapaneseCaption},
    };
}

std::wstring FileText(const std::vector<std::wstring>& captions) {
    std::wstring text;
    for (std::size_t at = 0; at < captions.size(); ++at) {
        text += L"[Menu" + std::to_wstring(at + 1) + L"]\r\nTitle=" + captions[at] + L"\r\n";
    }
    return text;
}

std::string Utf16Bytes(const std::wstring& text, bool bigEndian) {
    std::u16string units;
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        if (code >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    constexpr std::size_t kMarkSize = 2;
    return Utf16File(units, bigEndian).substr(kMarkSize);
}

// UTF-8 with one fault: an overlong form of '/', a character cut short, or a stray byte.
std::string Damaged(std::string utf8, Generator& g) {
    const std::size_t at = utf8.find("Title=") + 6;
    switch (g.Between(0, 2)) {
        case 0:
            return utf8.insert(at, g.Between(0, 1) ? "\xC0\xAF" : "\xE0\x80\xAF");
        case 1:
            return utf8.insert(at, "\xE3\x83");
        default:
            return utf8.insert(at, g.Between(0, 1) ? "\x80" : "\xFF");
    }
}

std::optional<std::string> FileBytes(Form form, const std::wstring& text, Generator& g) {
    const std::string utf8 = ToCodePageBytes(65001, text).value();
    switch (form) {
        case Form::CodePage932:
            return ToCodePageBytes(932, text);
        case Form::Utf8:
            return utf8;
        case Form::Utf8Marked:
            return "\xEF\xBB\xBF" + utf8;
        case Form::Utf16LeMarked:
            return "\xFF\xFE" + Utf16Bytes(text, false);
        case Form::Utf16Le:
            return Utf16Bytes(text, false);
        case Form::Utf16BeMarked:
            return "\xFE\xFF" + Utf16Bytes(text, true);
        case Form::Utf16Be:
            return Utf16Bytes(text, true);
        case Form::CodePage1252:
            return ToCodePageBytes(1252, text);
        case Form::Gbk:
            return ToCodePageBytes(936, text);
        case Form::DamagedUtf8:
            return Damaged(utf8, g);
    }
    return std::nullopt;
}

// The bytes read as UTF-8; no value when they are not valid UTF-8.
std::optional<std::u32string> Utf8Reading(const std::string& bytes) {
    std::u32string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead >= 0x80 && lead < 0xC2) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            if (at + next >= bytes.size() || (bytes[at + next] & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (static_cast<unsigned char>(bytes[at + next]) & 0x3F);
        }
        text += code;
        at += length;
    }
    return text;
}

// An ideograph that code page 932, GB 2312 or Big5 converts, by the system's conversions.
bool IsCommonIdeograph(char32_t code) {
    const std::wstring character(1, static_cast<wchar_t>(code));
    const std::optional<std::string> gbk = ToCodePageBytes(936, character);
    const bool inGb2312 = gbk && static_cast<unsigned char>((*gbk)[0]) >= 0xA1 &&
                          static_cast<unsigned char>(gbk->back()) >= 0xA1;
    return ToCodePageBytes(932, character) || inGb2312 || ToCodePageBytes(950, character);
}

// Code page 932 that UTF-8 reads too, as ideographs that captions in Japanese or Chinese
// are written in: the bytes cannot tell which the file means.
bool ReadsAsCommonUtf8(const std::string& bytes) {
    const std::optional<std::u32string> text = Utf8Reading(bytes);
    if (!text) return false;
    for (const char32_t code : *text) {
        if (code >= 0x4E00 && code <= 0x9FFF && !IsCommonIdeograph(code)) return false;
    }
    return true;
}

// Refused by the encoding rule, or because the legacy build's code page lacks a character
// of a caption (Japanese on code page 1252).
enum Outcome { kRight, kRefused, kWrong, kNotInCodePage };

// What a build does with the file on the system: refuses it (the encoding box, or a
// caption that the legacy build's code page cannot hold), or installs its captions, which
// are right when they are the ones written.
Outcome Install(const std::string& bytes, const std::vector<std::wstring>& captions, bool damaged,
                std::uint32_t codePage, bool legacy) {
    FixedSystemInfo system;
    system.ansiCodePage = codePage;
    const SettingsText read = DecodeSettingsFile(bytes, system);
    if (!read.asWritten) return kRefused;
    bool right = !damaged;
    for (std::size_t at = 0; at < captions.size(); ++at) {
        const std::wstring value =
            ProfileValue(read.text, L"Menu" + std::to_wstring(at + 1), L"Title").value_or(L"");
        if (legacy && !ToCodePageBytes(codePage, value)) return kNotInCodePage;
        right = right && value == captions[at];
    }
    return right ? kRight : kWrong;
}

struct Tally {
    std::array<int, 4> of{};
};

TEST(EncodingCorpus, EveryFileIsReadAsWrittenOrRefusedOnEverySystemAndBuild) {
    Generator g(20270103);
    std::string table =
        "kind | system code page, build: right/refused/wrong | share refused by the encoding "
        "rule\n";
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        std::array<std::array<Tally, 2>, std::size(kCodePages)> tallies{};
        int files = 0;
        while (files < kFilesPerKind) {
            std::vector<std::wstring> captions;
            for (int n = 0; n < kind.captions; ++n) {
                // The profile reader trims blanks around a value, as every reader does.
                std::wstring caption = kind.caption(g);
                while (caption.back() == L' ') caption.pop_back();
                captions.push_back(caption);
            }
            const std::optional<std::string> bytes = FileBytes(kind.form, FileText(captions), g);
            ASSERT_TRUE(bytes.has_value() || kind.form == Form::CodePage932) << "no bytes";
            if (!bytes) continue;  // a pool character that the code page lacks
            ++files;
            for (std::size_t cp = 0; cp < std::size(kCodePages); ++cp) {
                if (!kind.ReadOn(kCodePages[cp])) continue;
                for (const bool legacy : {false, true}) {
                    const Outcome outcome = Install(
                        *bytes, captions, kind.form == Form::DamagedUtf8, kCodePages[cp], legacy);
                    ++tallies[cp][legacy].of[outcome];
                    EXPECT_NE(outcome, kWrong)
                        << "read wrong on " << kCodePages[cp] << (legacy ? " legacy" : "") << ": "
                        << ::testing::PrintToString(captions);
                    if (kind.alwaysRight && !legacy) {
                        EXPECT_EQ(outcome, kRight) << ::testing::PrintToString(captions);
                    }
                    // Old files: what code page 932 reads right stays right on 932, but for
                    // bytes that are valid UTF-8 of caption characters too, which the
                    // file's bytes cannot tell from it.
                    if (kind.form == Form::CodePage932 && kCodePages[cp] == 932) {
                        EXPECT_TRUE(outcome == kRight ||
                                    (outcome == kRefused && ReadsAsCommonUtf8(*bytes)))
                            << ::testing::PrintToString(captions);
                    }
                }
            }
        }
        int refused = 0;
        int readings = 0;
        std::string row = kind.name;
        for (std::size_t cp = 0; cp < std::size(kCodePages); ++cp) {
            if (!kind.ReadOn(kCodePages[cp])) continue;
            for (const bool legacy : {false, true}) {
                readings += files;
                const Tally& t = tallies[cp][legacy];
                refused += t.of[kRefused];
                row += " | " + std::to_string(kCodePages[cp]) + (legacy ? " legacy " : " UTF-8 ") +
                       std::to_string(t.of[kRight]) + "/" +
                       std::to_string(t.of[kRefused] + t.of[kNotInCodePage]) + "/" +
                       std::to_string(t.of[kWrong]);
            }
        }
        char share[32];
        std::snprintf(share, sizeof share, " | %.1f %%\n", 100.0 * refused / readings);
        table += row + share;
    }
    std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace tolvex::testing
