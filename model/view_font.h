#pragma once

#include <string>
#include <string_view>

// A font as the program asks for it. A negative height is the character height in pixels
// without the internal leading, as Windows fonts are asked for; the pixel heights are fixed
// whatever the screen's resolution.
struct ViewFont {
  std::string face;
  int height = 0;
  int weight = 400;  // 100 thin ... 400 normal ... 700 bold
  bool italic = false;
  friend bool operator==(const ViewFont&, const ViewFont&) = default;
};

inline constexpr int kFontWeightThin = 100;
inline constexpr int kFontWeightNormal = 400;
inline constexpr int kFontWeightBold = 700;

// The pixel height of a font of this many points on the 96-dots-per-inch design grid:
// -11 for 8 points, -13 for 10 points.
int FontHeightForPoints(int points);

// The board view's fonts: weight 700 when bold, else 400.
ViewFont CreateViewFont(std::string_view face, int points, bool bold, bool italic);
