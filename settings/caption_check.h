// Whether the captions that installing would write are the settings file's own text, and
// safe for the Explorer to show: checked before a walk changes anything.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "settings/settings_reading.h"

namespace tolvex {

// The section and key of command 1 to 5's caption in the settings file.
std::wstring CaptionSection(int command);
inline constexpr const wchar_t* kCaptionKey = L"Title";

enum class CaptionFault {
    // The settings file's encoding cannot be told from its bytes, or some of them form no
    // character in it: what the caption says may not be what the file says.
    UnreadableFile,
    // It is not the file's text read as UTF-16: the code page has no place for one of the
    // file's characters, which became another.
    NotInCodePage,
    // It begins with '@', which the Explorer reads as an indirect string "@file,-id" and
    // for which it loads that file, from a network share too.
    IndirectString,
    // It holds a character that is not shown or that changes how the entry reads: a C0 or
    // C1 control (a tab, CR, LF, U+0085), the zero width space, or a direction control
    // such as U+202E, which makes the entry read backwards.
    ControlCharacter,
};

// A caption that a walk would write, and its command's number.
struct CaptionToWrite {
    int command;
    std::wstring caption;
};

struct RefusedCaption {
    int command;
    CaptionFault fault;
    // For a fault of one character, not of the whole caption or file: which one, counted
    // from 1 in characters (a pair of UTF-16 halves is one), and its code point; else 0.
    std::size_t character = 0;
    char32_t code = 0;
};

// The first caption, in the given order, that must not be written, and why; no value when
// every caption may be written. A settings file that does not read as written refuses the
// first caption; else each caption is held against its command's value in the reading of
// the file that the captions came from, as the file's own characters.
std::optional<RefusedCaption> FindRefusedCaption(const SettingsReading& settings,
                                                 std::span<const CaptionToWrite> captions);

}  // namespace tolvex
