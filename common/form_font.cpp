#include "common/form_font.h"

#include <algorithm>
#include <array>
#include <charconv>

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

// A size in plain decimal form, as the dialog's toolkit writes it: 9, 8.25.
std::wstring SizeText(double points) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, points);
    return std::wstring(digits, result.ptr);
}

std::optional<double> ParseSize(const std::wstring& sizeText) {
    const std::string digits(sizeText.begin(), sizeText.end());
    double points = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), points);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return points;
}

void ApplyFace(ControlFont& font, const std::wstring& faceName) {
    const std::optional<std::wstring> current = font.Name();
    if (!current || *current == kSymbolFace) return;
    font.SetName(faceName);
    font.SetCharset(SHIFTJIS_CHARSET);
}

void ApplySize(ControlFont& font, const std::wstring& sizeText) {
    const std::optional<double> current = font.Size();
    if (!current || SizeText(*current) == kUntouchedSizeText) return;
    if (const std::optional<double> points = ParseSize(sizeText)) font.SetSize(*points);
}

}  // namespace

bool FontInstalled(Toolkit& toolkit, const std::wstring& faceName) {
    const std::vector<std::wstring> fonts = toolkit.ScreenFonts();
    return std::find(fonts.begin(), fonts.end(), faceName) != fonts.end();
}

void ApplyFormFont(Form& dialog, const std::wstring& faceName, const std::wstring& sizeText) {
    for (FormControl* control : dialog.Controls()) {
        if (IsPassedOver(control->TypeName())) continue;
        ControlFont* font = control->Font();
        if (font == nullptr) continue;
        ApplyFace(*font, faceName);
        ApplySize(*font, sizeText);
    }
}

}  // namespace tolvex
