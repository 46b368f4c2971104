#pragma once

#include <vector>

// How many screen pixels a desktop draws for each pixel of a page at zoom 100 %: 1 on an
// unscaled display, 3/2 at a display scale of 150 %. Kept as a fraction so that every pixel
// position is exact.
struct DisplayScale {
  int numerator = 1;
  int denominator = 1;

  bool IsUnit() const { return numerator == denominator; }
  // The screen pixel that shows the middle of game pixel g, counted from the screen position of
  // the game's left (or top) edge: floor((g + 1/2) * scale). At scale 1 it is g itself.
  int SamplePoint(int g) const;
  // The screen pixel at which the pointer lies on game pixel g, counted likewise. A browser
  // takes the pointer's position at a pixel's top-left corner, not at its middle, so this is
  // the middle of the pixels whose corners lie on g: ceil(g * scale) to ceil((g + 1) * scale)
  // - 1. At scale 1 it is g itself.
  int PointerPoint(int g) const;
  // A length of game pixels in screen pixels, rounded up.
  int ScaledUp(int length) const;

  friend bool operator==(const DisplayScale&, const DisplayScale&) = default;
};

// The scale of a display that draws at this many dots per inch (96 is unscaled), in lowest
// terms; scale 1 for a value below 96 or beyond 480.
DisplayScale ScaleFromDpi(int dpi);

// The scales a scaled search tries, in order: the one the desktop reports first when it is
// not 1, then the common steps of desktops' settings (125 %, 150 %, 175 %, 200 %).
std::vector<DisplayScale> CandidateScales(int reportedDpi);
