// Scoped owners of Win32 handles and device-context state: each gives back what it holds
// when it goes out of scope. Moving hands a handle on; copying is not allowed.
#pragma once

#include <utility>

#include <windows.h>

namespace tolvex {

template <typename Handle>
bool NotNull(Handle handle) {
    return handle != Handle{};
}

// Owns one handle and closes it with Close while Valid says it is a handle.
template <typename Handle, auto Close, auto Valid = NotNull<Handle>>
class ScopedResource {
public:
    ScopedResource() = default;
    explicit ScopedResource(Handle handle) : handle_(handle) {}
    ScopedResource(const ScopedResource&) = delete;
    ScopedResource& operator=(const ScopedResource&) = delete;
    ScopedResource(ScopedResource&& other) noexcept
        : handle_(std::exchange(other.handle_, Handle{})) {}
    ScopedResource& operator=(ScopedResource&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }
    ~ScopedResource() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return Valid(handle_); }
    // Gives up ownership without closing, for a handle that the system already closed.
    Handle Release() { return std::exchange(handle_, Handle{}); }
    void Reset(Handle handle = Handle{}) {
        if (Valid(handle_)) Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_{};
};

// Kernel calls report "no handle" as null or as INVALID_HANDLE_VALUE, depending on the call.
inline bool KernelHandleValid(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFindHandle(HANDLE search) { FindClose(search); }
inline void DeleteFontHandle(HFONT font) { DeleteObject(font); }
inline void DeleteBitmapHandle(HBITMAP bitmap) { DeleteObject(bitmap); }
inline void DeleteDcHandle(HDC dc) { DeleteDC(dc); }
inline void DestroyMenuHandle(HMENU menu) { DestroyMenu(menu); }
inline void DestroyWindowHandle(HWND window) { DestroyWindow(window); }

// A file, process, thread or other kernel object.
using ScopedHandle = ScopedResource<HANDLE, CloseKernelHandle, KernelHandleValid>;
// A search of FindFirstFileW.
using ScopedFind = ScopedResource<HANDLE, CloseFindHandle, KernelHandleValid>;
using ScopedFont = ScopedResource<HFONT, DeleteFontHandle>;
using ScopedBitmap = ScopedResource<HBITMAP, DeleteBitmapHandle>;
// A device context of CreateCompatibleDC.
using ScopedMemoryDc = ScopedResource<HDC, DeleteDcHandle>;
using ScopedMenu = ScopedResource<HMENU, DestroyMenuHandle>;
using ScopedWindow = ScopedResource<HWND, DestroyWindowHandle>;

// The device context of a window (of the screen for null), released at the end.
class ScopedDc {
public:
    explicit ScopedDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ScopedDc(const ScopedDc&) = delete;
    ScopedDc& operator=(const ScopedDc&) = delete;
    ~ScopedDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// An object selected into a device context; the one it replaced comes back at the end.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace tolvex
