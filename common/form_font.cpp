#include "common/form_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/decimal_text.h"

namespace tolvex {
namespace {

constexpr std::array<const wchar_t*, 4> kPassedOverTypes = {L"Timer", L"Image", L"Menu",
                                                            L"Winsock"};
constexpr const wchar_t* kSymbolFace = L"Webdings";
constexpr const wchar_t* kUntouchedSizeText = L"9";

bool IsPassedOver(const std::wstring& typeName) {
    return std::find(kPassedOverTypes.begin(), kPassedOverTypes.end(), typeName) !=
           kPassedOverTypes.end();
}

// Sizes are compared and parsed to four decimals, finer than any size a font takes.
constexpr long long kSizeScale = 10000;
// Must equal the number of zeros in kSizeScale, since SizeText pads the remainder to this width.
constexpr int kSizeDecimals = 4;

// A size in plain decimal form, as the dialog's toolkit writes it: 9, 8.25.
std::wstring SizeText(double points) {
    const long long scaled = std::llround(points * kSizeScale);
    std::wstring text = DecimalText(scaled / kSizeScale);
    // Integer division drops the sign of a size between -1 and 0: -0.5 scales to -5000, whose
    // whole part is 0.
    if (scaled < 0 && scaled > -kSizeScale) text.insert(0, 1, L'-');
    std::wstring decimals = DecimalText(std::llabs(scaled % kSizeScale));
    // The remainder loses its leading zeros as a number: 8.05 leaves 500, which is padded to
    // "0500" and then trimmed to "05".
    decimals.insert(0, kSizeDecimals - decimals.size(), L'0');
    // For "0000" the search gives npos, and npos + 1 wraps to 0, so the whole text is erased and
    // no point is written.
    decimals.erase(decimals.find_last_not_of(L'0') + 1);
    return decimals.empty() ? text : text + L'.' + decimals;
}

// A size text of digits with an optional decimal point, such as "9" or "10.5".
std::optional<double> ParseSize(const std::wstring& sizeText) {
    double points = 0;
    double weight = 1;
    bool decimals = false;
    bool digits = false;
    for (const wchar_t c : sizeText) {
        if (c == L'.' && !decimals) {
            decimals = true;
        } else if (c >= L'0' && c <= L'9') {
            digits = true;
            if (decimals) {
                // For "10.5" the whole part gives 10, then the weight falls to 0.1 and the 5 adds
                // 0.5.
                weight /= 10;
                points += (c - L'0') * weight;
            } else {
                points = points * 10 + (c - L'0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Refuses the empty text and a lone point, which pass the loop without a digit.
    if (!digits) return std::nullopt;
    return points;
}

void ApplyFace(ControlFont& font, const std::wstring& faceName) {
    const std::optional<std::wstring> current = font.Name();
    // Returning here skips the character set as well, so a symbol face keeps both.
    if (!current || *current == kSymbolFace) return;
    font.SetName(faceName);
    font.SetCharset(kShiftJisCharset);
}

void ApplySize(ControlFont& font, const std::wstring& sizeText) {
    const std::optional<double> current = font.Size();
    // Comparing the rounded text lets a size such as 8.99999 count as 9 and stay.
    if (!current || SizeText(*current) == kUntouchedSizeText) return;
    if (const std::optional<double> points = ParseSize(sizeText)) font.SetSize(*points);
}

}  // namespace

bool FontInstalled(Toolkit& toolkit, const std::wstring& faceName) {
    return toolkit.ScreenFontInstalled(faceName);
}

void ApplyFormFont(ControlCollection& dialog, const std::wstring& faceName,
                   const std::wstring& sizeText) {
    for (FormControl* control : dialog.Controls()) {
        if (IsPassedOver(control->TypeName())) continue;
        ControlFont* font = control->Font();
        if (font == nullptr) continue;
        ApplyFace(*font, faceName);
        ApplySize(*font, sizeText);
    }
}

}  // namespace tolvex
