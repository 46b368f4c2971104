#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scene.h"
#include "platform/types.h"
#include "tests/browser/x_capture.h"

// Finding the game area on a screen capture through the anchor, and comparing it with the
// game's own rendering.

namespace browser_test {

// The game area's top-left corner on the screen: the anchor (template 153) searched with no
// colour tolerance, its centre minus the anchor's place in the game area.
std::optional<Point> FindGameArea(const ScreenImage& screen);

struct AreaDifference {
  int count = 0;        // pixels that differ, or lie off the screen
  Point first{-1, -1};  // the first of them in raster order, in game coordinates
  std::uint32_t expected = 0;
  std::uint32_t actual = 0;

  std::string Describe() const;
};

// The game area as the native game draws the scene (0x00RRGGBB, top row first).
std::vector<std::uint32_t> RenderScene(const glimfield::Scene& scene);

// Compares the kAreaWidth x kAreaHeight area at topLeft byte for byte with expected
// (0x00RRGGBB, top row first).
AreaDifference CompareArea(const ScreenImage& screen, Point topLeft,
                           const std::vector<std::uint32_t>& expected);

// Writes pixels as a binary PPM picture, to look at after a failure.
bool WritePpm(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels);

// The game area cut from the screen, black where it lies off the screen.
std::vector<std::uint32_t> CutArea(const ScreenImage& screen, Point topLeft);

}  // namespace browser_test
