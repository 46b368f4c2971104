#include "tools/tessaro_window/window_reading.h"

#include <array>
#include <map>

#include "app/button_pictures.h"
#include "screen/ext_bitmap.h"
#include "tools/tessaro_window/window_layout.h"

namespace tessaro_window {

namespace {

constexpr int kSkinId = 577;
// The board view draws nothing but the skin above its grid, so these rows are the skin's own.
constexpr int kSkinRowsToMatch = 18;

// A bitmap resource, loaded once.
const CExtBitmap& Picture(int id) {
  static std::map<int, CExtBitmap> pictures;
  auto [entry, added] = pictures.try_emplace(id);
  if (added) entry->second.LoadFromResource(id);
  return entry->second;
}

// A picture's pixel as captures hold it: CExtBitmap packs 0x00BBGGRR.
std::uint32_t RgbAt(const CExtBitmap& picture, int x, int y) {
  const PackedColour colour = picture.GetPixelValue(x, y);
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// Whether the image shows the picture's top rows (all of them when rows is 0) with its
// top-left corner at (left, top).
bool Shows(const RgbPicture& image, int left, int top, const CExtBitmap& picture, int rows = 0) {
  const Size size = picture.GetSize();
  const int height = rows > 0 ? rows : size.height;
  if (size.width == 0 || left < 0 || top < 0 || left + size.width > image.width ||
      top + height > image.height) {
    return false;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (image.At(left + x, top + y) != RgbAt(picture, x, y)) return false;
    }
  }
  return true;
}

bool ShowsOneOf(const RgbPicture& client, const ButtonPictureSet& set) {
  for (const int id : {set.normal, set.hover, set.pressed, set.disabled}) {
    if (Shows(client, kStartStop.x, kStartStop.y, Picture(id))) return true;
  }
  return false;
}

}  // namespace

RgbPicture Cut(const RgbPicture& picture, const Rect& rect) {
  RgbPicture part{rect.Width(), rect.Height(), {}};
  part.pixels.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height));
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
      part.pixels.push_back(inside ? picture.At(x, y) : 0);
    }
  }
  return part;
}

std::optional<Point> FindSkin(const RgbPicture& screen, const Rect& area) {
  const CExtBitmap& skin = Picture(kSkinId);
  for (int top = area.top; top + kClient.height <= area.bottom; ++top) {
    for (int left = area.left; left + kClient.width <= area.right; ++left) {
      if (Shows(screen, left, top, skin, kSkinRowsToMatch)) return Point{left, top};
    }
  }
  return std::nullopt;
}

StartButtonLook ReadStartButton(const RgbPicture& client) {
  if (ShowsOneOf(client, kStartPictures)) return StartButtonLook::kStart;
  if (ShowsOneOf(client, kStopPictures)) return StartButtonLook::kStop;
  return StartButtonLook::kNeither;
}

}  // namespace tessaro_window
