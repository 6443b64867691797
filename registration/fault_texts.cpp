#include "registration/fault_texts.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tolvex {
namespace {

// The box's lines are broken here, each short enough that the message box does not wrap
// it at 96 or 144 dpi.
constexpr const wchar_t* kOtherCharacters =
    L"Install.ini で名前にほかの文字を使ってから、\r\n"
    L"Install.exe をもう一度起動してください。";
constexpr const wchar_t* kNothingChanged = L". Nothing was changed.";
constexpr const wchar_t* kCaptionAdvice =
    L". Nothing was changed; save Install.ini as UTF-16 LE or use other characters.";

// Where a box's advice names the folder that suits the scope.
constexpr const wchar_t* kFolderMark = L"{folder}";

// FolderFault::None, which stops nothing.
constexpr FaultText kNoFault = {L"", L"", L"", L""};

struct FolderRow {
    FolderFault fault;
    FaultText text;
};

constexpr FolderRow kFolderRows[] = {
    {FolderFault::NotInCodePage,
     {L"このフォルダのパスには、この環境で扱えない文字が\r\n"
      L"含まれています。インストールできません。",
      L"フォルダの名前を変えるか、扱えない文字のないパス\r\n"
      L"（たとえば {folder}）に\r\n"
      L"フォルダを移してから、\r\n"
      L"Install.exe をもう一度起動してください。",
      L"its path has characters that the system's code page cannot hold", kNothingChanged}},
    {FolderFault::PathTooLong,
     {L"このフォルダのパスが長すぎます。\r\n"
      L"インストールできません。",
      L"フォルダの名前を短くするか、フォルダを\r\n"
      L"{folder} のような短いパスに移してから、\r\n"
      L"Install.exe をもう一度起動してください。",
      L"its path is too long for the ANSI calls", kNothingChanged}},
    {FolderFault::PercentInPath,
     {L"このフォルダのパスには、コマンドラインに使えない文字\r\n"
      L"「%」が含まれています。インストールできません。",
      L"フォルダの名前から「%」を除くか、フォルダを\r\n"
      L"{folder} のような「%」のないパスに\r\n"
      L"移してから、Install.exe をもう一度起動してください。",
      L"its path has a '%', which the shell would fill in in the command lines", kNothingChanged}},
};

struct CaptionRow {
    CaptionFault fault;
    FaultText text;
};

constexpr CaptionRow kCaptionRows[] = {
    {CaptionFault::UnreadableFile,
     {L"Install.ini の文字コードを判別できないか、\r\n"
      L"その文字コードでは読み取れない文字があります。",
      L"Install.ini を、文字コード「UTF-16 LE」\r\n"
      L"（メモ帳では「Unicode」）か「UTF-8 (BOM 付き)」で\r\n"
      L"保存し直してから、\r\n"
      L"Install.exe をもう一度起動してください。",
      L"the encoding of Install.ini cannot be told from its bytes, or some of them form no "
      L"character in it",
      L". Nothing was changed; save Install.ini as UTF-16 LE or as UTF-8 with a byte-order "
      L"mark."}},
    {CaptionFault::NotInCodePage,
     {L"名前に、この環境で扱えない文字が含まれています。", kOtherCharacters,
      L"has characters that the system's code page cannot hold", kCaptionAdvice}},
    {CaptionFault::IndirectString,
     {L"名前が「@」で始まっています。\r\n"
      L"エクスプローラーはこの名前を、\r\n"
      L"ファイルへの参照として読みます。",
      kOtherCharacters, L"begins with '@', which the Explorer reads as a reference to a file",
      kCaptionAdvice}},
    {CaptionFault::ControlCharacter,
     {L"名前に、タブや改行などの制御文字が含まれています。", kOtherCharacters,
      L"has a control character, such as a tab or a line break", kCaptionAdvice}},
};

template <typename Row, std::size_t N, typename Fault>
const FaultText& RowOf(const Row (&rows)[N], Fault fault) {
    const Row* row = std::find_if(std::begin(rows), std::end(rows), [fault](const Row& candidate) {
        return candidate.fault == fault;
    });
    return row == std::end(rows) ? kNoFault : row->text;
}

}  // namespace

const FaultText& TextOf(FolderFault fault) { return RowOf(kFolderRows, fault); }

std::wstring WithSuggestedFolder(const wchar_t* text, const std::wstring& folder) {
    std::wstring filled = text;
    const std::size_t mark = filled.find(kFolderMark);
    if (mark != std::wstring::npos)
        filled.replace(mark, std::wstring_view(kFolderMark).size(), folder);
    return filled;
}

const FaultText& TextOf(CaptionFault fault) { return RowOf(kCaptionRows, fault); }

bool NamesTheCommand(CaptionFault fault) { return fault != CaptionFault::UnreadableFile; }

}  // namespace tolvex
