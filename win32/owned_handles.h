#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owners of the system's handles: each closes, deletes or destroys its handle when it goes.

struct KernelHandleCloser {
  void operator()(HANDLE handle) const {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};
// An event, a thread, a file: anything CloseHandle ends.
using OwnedHandle = std::unique_ptr<void, KernelHandleCloser>;

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const {
    if (object != nullptr) ::DeleteObject(object);
  }
};
// A bitmap, brush, pen or font made by this program (never a stock object).
template <typename Handle>
using OwnedGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using OwnedFont = OwnedGdiObject<HFONT>;
using OwnedBitmap = OwnedGdiObject<HBITMAP>;

struct MemoryDcDeleter {
  void operator()(HDC dc) const {
    if (dc != nullptr) ::DeleteDC(dc);
  }
};
// A device context made with CreateCompatibleDC.
using OwnedMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

struct WindowDestroyer {
  void operator()(HWND window) const {
    if (window != nullptr && ::IsWindow(window)) ::DestroyWindow(window);
  }
};
// A window made on the calling thread, destroyed from it.
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct MenuDestroyer {
  void operator()(HMENU menu) const {
    if (menu != nullptr) ::DestroyMenu(menu);
  }
};
// A menu loaded from the resources.
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

struct IconDestroyer {
  void operator()(HICON icon) const {
    if (icon != nullptr) ::DestroyIcon(icon);
  }
};
// An icon loaded for one window (not a shared one), destroyed with it.
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;
