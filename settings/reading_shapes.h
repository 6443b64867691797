// Whether a reading of a settings file looks like text written in its encoding, or like
// text of another encoding read in it: the shapes by which the encoding rule
// (settings_encoding.h) tells readings apart that hold only caption characters alike.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvex {

// Code pages of two bytes a character, whose pairs can also be valid UTF-8: Japanese,
// simplified and traditional Chinese, Korean.
bool IsDoubleByteCodePage(std::uint32_t codePage);

// Half-width katakana right behind a lowercase letter: Latin of UTF-8 or of code page 1252
// read in code page 932 ("café" of UTF-8 as "cafﾃｩ"; the accented capitals of code page
// 1252 are half-width katakana in 932).
bool HalfWidthAfterLowercase(std::wstring_view text);

// A reading in code page 932 of text that is UTF-8: Latin as above, or Japanese, whose
// characters of three bytes read as kanji with half-width katakana behind them (ロング as
// 繝ｭ繝ｳ繧ｰ), which Japanese written in code page 932 has once at most.
bool LooksLikeUtf8In932(std::wstring_view text);

// Whether a reading in the code page looks like text written in it; code page 932 and the
// other double-byte ones take any reading of caption characters.
bool HasTheShapeOf(std::uint32_t codePage, std::string_view bytes, std::wstring_view text);

// Two kana or more: Japanese, which a text of a double-byte code page forms in UTF-8 only
// by rare chance.
bool HoldsKana(std::wstring_view text);

}  // namespace tolvex
