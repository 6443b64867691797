// Pictures of a part of the screen as a person sees it, read back from the display, and
// the comparisons that the drawing tests make on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace tolvex::e2e {

class ScreenImage {
public:
    // What the screen shows in the rectangle, in screen coordinates.
    static ScreenImage Capture(const RECT& screen);
    // The same once the painting there has settled: two pictures in a row alike, within
    // four seconds.
    static ScreenImage CaptureSettled(const RECT& screen);

    const RECT& Area() const { return area_; }
    // The colour at a point of the screen inside the area.
    COLORREF At(int x, int y) const;
    // The number of pixels in the part of the screen (clipped to both areas) whose
    // colours differ by more than the tolerance in any channel.
    int DifferingPixels(const ScreenImage& other, const RECT& part, int tolerance = 48) const;
    // The smallest rectangle holding every pixel of the part, outside the hidden
    // rectangles, that stands out from the background colour; empty when there is none.
    RECT InkBounds(const RECT& part, COLORREF background,
                   const std::vector<RECT>& hidden = {}) const;
    // The lines of text in the part, outside the hidden rectangles: for every band of
    // rows holding ink, the rectangle of its ink, from the top.
    std::vector<RECT> InkLines(const RECT& part, COLORREF background,
                               const std::vector<RECT>& hidden = {}) const;
    // Writes the picture as a 24-bit BMP file.
    bool Save(const std::wstring& path) const;

private:
    RECT area_{};
    std::vector<COLORREF> pixels_;  // rows from the top
};

// While it lives, the thread sees screen pixels as they are, not scaled for a program
// that knows no dpi.
class ScopedScreenPixels {
public:
    ScopedScreenPixels();
    ~ScopedScreenPixels();
    ScopedScreenPixels(const ScopedScreenPixels&) = delete;
    ScopedScreenPixels& operator=(const ScopedScreenPixels&) = delete;

private:
    DPI_AWARENESS_CONTEXT previous_;
};

// The rectangle of a window on the screen.
RECT ScreenRect(HWND window);
RECT Intersection(const RECT& a, const RECT& b);
bool Empty(const RECT& rect);

}  // namespace tolvex::e2e
