#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"

// Reading tessaro's main window from a capture of the screen: where its skin starts, and which
// pictures its Start/Stop button shows.
namespace tessaro_window {

// A picture as screen captures hold it: 0x00RRGGBB values, top row first.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The part of the picture inside the rectangle; black where the rectangle leaves the picture.
RgbPicture Cut(const RgbPicture& picture, const Rect& rect);

// The top-left corner of the window's inside below the menu bar: the first place inside the
// area (the window on the screen) where the skin's top rows show. The board view draws only the
// skin there, whatever it shows below.
std::optional<Point> FindSkin(const RgbPicture& screen, const Rect& area);

// Which picture set the Start/Stop button shows, whatever its face (normal, hover, pressed or
// disabled), in a picture of the window's inside.
enum class StartButtonLook { kStart, kStop, kNeither };
StartButtonLook ReadStartButton(const RgbPicture& client);

}  // namespace tessaro_window
