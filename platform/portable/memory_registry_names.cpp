// Case folding and path splitting of registry names.
#include "platform/portable/memory_registry_names.h"

namespace tolvex {
namespace {

// Turns names into the form used as lookup keys and cuts subkey paths into single key names.
// FoldName maps each character on its own, picking a helper by code point, so a folded name keeps
// its length. Splitting leaves case untouched; callers fold the resulting names separately.
bool InRange(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }

wchar_t FoldLatin(wchar_t c) {
    if (InRange(c, L'a', L'z')) return static_cast<wchar_t>(c - 0x20);
    // 0xF7 is the division sign; the shift would turn it into the multiplication sign 0xD7.
    if (InRange(c, 0xE0, 0xFE) && c != 0xF7) return static_cast<wchar_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    if (InRange(c, 0xFF41, 0xFF5A)) return static_cast<wchar_t>(c - 0x20);
    return c;
}

wchar_t FoldGreek(wchar_t c) {
    // Must precede the range below, which would give 0x3A2, not a letter.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (InRange(c, 0x3B1, 0x3CB)) return static_cast<wchar_t>(c - 0x20);
    if (c == 0x3AC) return 0x386;
    if (InRange(c, 0x3AD, 0x3AF)) return static_cast<wchar_t>(c - 0x25);
    if (c == 0x3CC) return 0x38C;
    if (InRange(c, 0x3CD, 0x3CE)) return static_cast<wchar_t>(c - 0x3F);
    return c;
}

wchar_t FoldCyrillic(wchar_t c) {
    if (InRange(c, 0x430, 0x44F)) return static_cast<wchar_t>(c - 0x20);
    if (InRange(c, 0x450, 0x45F)) return static_cast<wchar_t>(c - 0x50);
    return c;
}

wchar_t FoldChar(wchar_t c) {
    if (InRange(c, 0x3AC, 0x3CE)) return FoldGreek(c);
    if (InRange(c, 0x430, 0x45F)) return FoldCyrillic(c);
    return FoldLatin(c);
}

}  // namespace

std::wstring FoldName(std::wstring_view name) {
    std::wstring folded(name);
    for (wchar_t& c : folded) c = FoldChar(c);
    return folded;
}

ErrorCode SplitIntoKeyNames(std::wstring_view path, std::vector<std::wstring>& names,
                            std::size_t maxNameLength) {
    names.clear();
    if (path.size() > kMaxSubkeyPathLength) return kErrorMoreData;
    if (!path.empty() && path.front() == L'\\') return kErrorBadPathname;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(L'\\', start);
        if (end == std::wstring_view::npos) end = path.size();
        const std::wstring_view name = path.substr(start, end - start);
        if (name.size() > maxNameLength) return kErrorInvalidParameter;
        if (!name.empty()) names.emplace_back(name);
        start = end + 1;
    }
    return kErrorSuccess;
}

}  // namespace tolvex
