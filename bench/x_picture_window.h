#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/types.h"
#include "tests/browser/x_display.h"

namespace x11_test {
class TestWindow;
}

// A plain top-level X window, made on the benchmark's own connection, that shows a picture of
// 0x00RRGGBB pixels (top row first) at a point inside it on a white page. Needs a 24- or
// 32-bit TrueColor screen.
class XPictureWindow {
 public:
  struct Params {
    Rect rect;          // where the window asks to be, root coordinates
    std::string title;  // _NET_WM_NAME and WM_NAME
    Point pictureAt;    // the picture's top-left, window coordinates
    Size pictureSize;
  };

  XPictureWindow(const browser_test::XDisplay& display, const Params& params,
                 std::span<const std::uint32_t> picture);
  ~XPictureWindow();
  XPictureWindow(const XPictureWindow&) = delete;
  XPictureWindow& operator=(const XPictureWindow&) = delete;

  // Empty when the window shows the picture; else why it does not.
  const std::string& Error() const { return m_error; }
  // Asks the window manager to make the window the active one.
  void Activate() const;

 private:
  std::string Show(const Params& params, std::span<const std::uint32_t> picture) const;

  const browser_test::XDisplay& m_display;
  std::unique_ptr<x11_test::TestWindow> m_window;
  std::string m_error;
};
