// The box that refuses a settings file whose encoding its bytes cannot tell, or that does
// not read as text in it, as the user reads it.
#pragma once

namespace tolvex::testing {

inline constexpr wchar_t kEncodingBox[] =
    L"Install.ini の文字コードを判別できないか、\r\n"
    L"その文字コードでは読み取れない文字があります。\r\n"
    L"インストールできません。何も変更していません。\r\n\r\n"
    L"Install.ini を、文字コード「UTF-16 LE」\r\n"
    L"（メモ帳では「Unicode」）か「UTF-8 (BOM 付き)」で\r\n"
    L"保存し直してから、\r\n"
    L"Install.exe をもう一度起動してください。";

}  // namespace tolvex::testing
