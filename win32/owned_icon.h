#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// An icon loaded for one window (not shared), destroyed with it.
struct IconDestroyer {
  void operator()(HICON icon) const { ::DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// The program's icon resource at this size in pixels; empty when there is none.
inline OwnedIcon LoadIconResource(int id, int size) {
  return OwnedIcon(static_cast<HICON>(::LoadImageW(
      ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}
