#include "tests/e2e/driver/screen_image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/win32/scoped_win32.h"

namespace tolvex::e2e {
namespace {

// How far a colour lies from the background to count as drawn.
constexpr int kInkDistance = 40;

int ChannelDistance(COLORREF a, COLORREF b) {
    // The largest channel difference counts, not the sum: (10, 20, 30) and (15, 80, 30) lie 60
    // apart.
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

template <typename T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

ScreenImage ScreenImage::CaptureSettled(const RECT& screen) {
    ScreenImage previous = Capture(screen);
    for (int attempt = 0; attempt < 40; ++attempt) {
        Sleep(100);
        ScreenImage next = Capture(screen);
        const bool settled = next.DifferingPixels(previous, screen, 0) == 0;
        previous = std::move(next);
        if (settled && attempt > 0) break;
    }
    return previous;
}

ScreenImage ScreenImage::Capture(const RECT& screen) {
    ScreenImage image;
    image.area_ = screen;
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    if (width <= 0 || height <= 0) return image;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, and 32-bit rows need no padding, so the bits can
    // be read with one running index.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const ScopedDc display(nullptr);
    const ScopedMemoryDc memory(CreateCompatibleDC(display.Get()));
    const ScopedBitmap bitmap(
        CreateDIBSection(display.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const ScopedSelect selected(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, width, height, display.Get(), screen.left, screen.top, SRCCOPY);
    // GDI may batch its drawing; the flush makes sure the copy has reached the bits before they
    // are read.
    GdiFlush();
    const auto* rows = static_cast<const std::uint32_t*>(bits);
    image.pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t index = 0; index < image.pixels_.size(); ++index) {
        const std::uint32_t bgra = rows[index];
        // The DIB holds 0x00RRGGBB and COLORREF 0x00BBGGRR, so red and blue change places:
        // 0x00FF8000 becomes RGB(255, 128, 0).
        image.pixels_[index] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    return image;
}

COLORREF ScreenImage::At(int x, int y) const {
    const int width = area_.right - area_.left;
    // With area_ starting at (100, 50) and 200 wide, (103, 52) is index 2 * 200 + 3 = 403.
    return pixels_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x - area_.left)];
}

int ScreenImage::DifferingPixels(const ScreenImage& other, const RECT& part, int tolerance) const {
    const RECT common = Intersection(Intersection(part, area_), other.area_);
    int differing = 0;
    for (int y = common.top; y < common.bottom; ++y) {
        for (int x = common.left; x < common.right; ++x) {
            if (ChannelDistance(At(x, y), other.At(x, y)) > tolerance) ++differing;
        }
    }
    return differing;
}

RECT ScreenImage::InkBounds(const RECT& part, COLORREF background,
                            const std::vector<RECT>& hidden) const {
    const RECT inside = Intersection(part, area_);
    // Starts inside out, so the first drawn pixel sets all four sides; a lone pixel at (5, 7)
    // gives {5, 7, 6, 8}. With none it stays empty and becomes all zeros.
    RECT ink{inside.right, inside.bottom, inside.left, inside.top};
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x) {
            if (ChannelDistance(At(x, y), background) <= kInkDistance) continue;
            const POINT point{x, y};
            if (std::any_of(hidden.begin(), hidden.end(),
                            [&](const RECT& rect) { return PtInRect(&rect, point); })) {
                continue;
            }
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                   std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
        }
    }
    return Empty(ink) ? RECT{} : ink;
}

std::vector<RECT> ScreenImage::InkLines(const RECT& part, COLORREF background,
                                        const std::vector<RECT>& hidden) const {
    const RECT inside = Intersection(part, area_);
    std::vector<RECT> lines;
    bool inLine = false;
    for (int y = inside.top; y < inside.bottom; ++y) {
        // One row without ink ends a line: ink in rows 3 to 5 and 7 to 9 gives two rectangles,
        // with tops 3 and 7 and bottoms 6 and 10.
        const RECT ink = InkBounds({inside.left, y, inside.right, y + 1}, background, hidden);
        if (Empty(ink)) {
            inLine = false;
        } else if (inLine) {
            UnionRect(&lines.back(), &lines.back(), &ink);
        } else {
            lines.push_back(ink);
            inLine = true;
        }
    }
    return lines;
}

bool ScreenImage::Save(const std::wstring& path) const {
    const int width = area_.right - area_.left;
    const int height = area_.bottom - area_.top;
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    const auto dataSize = static_cast<std::uint32_t>(rowSize * height);
    Put<std::uint16_t>(out, 0x4D42);
    Put<std::uint32_t>(out, 54 + dataSize);
    Put<std::uint32_t>(out, 0);
    Put<std::uint32_t>(out, 54);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = dataSize;
    Put(out, header);
    std::vector<char> row(static_cast<std::size_t>(rowSize), 0);
    // A positive biHeight means bottom row first. The padding bytes keep the zeros the row was
    // made with.
    for (int y = area_.bottom - 1; y >= area_.top; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = At(area_.left + x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<char>(GetBValue(pixel));
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>(GetGValue(pixel));
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>(GetRValue(pixel));
        }
        out.write(row.data(), rowSize);
    }
    return static_cast<bool>(out);
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT Intersection(const RECT& a, const RECT& b) {
    RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    return Empty(result) ? RECT{} : result;
}

bool Empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

ScopedScreenPixels::ScopedScreenPixels()
    : previous_(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {}

// The awareness belongs to the thread, so the object must be destroyed on the thread that made it.
ScopedScreenPixels::~ScopedScreenPixels() { SetThreadDpiAwarenessContext(previous_); }

}  // namespace tolvex::e2e
