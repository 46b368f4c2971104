#pragma once

#include <cstddef>
#include <string>

#include "platform/window_queries.h"

// Window titles and class names as the window-text calls give them into a buffer of a fixed
// size: at most one character less than the buffer holds.

inline constexpr std::size_t kClassNameBuffer = 100;

inline std::string TruncatedToBuffer(std::string text, std::size_t buffer) {
  if (text.size() >= buffer) text.resize(buffer - 1);
  return text;
}

inline std::string ClassNameOf(const WindowQueries& windows, WindowHandle window) {
  return TruncatedToBuffer(windows.GetClassNameA(window), kClassNameBuffer);
}

inline std::string TitleOf(const WindowQueries& windows, WindowHandle window, std::size_t buffer) {
  return TruncatedToBuffer(windows.GetWindowTextA(window), buffer);
}
