// The finder of the enlarged game area on pictures made here: the title screen enlarged as
// browsers do, with either way of rounding the screen pixels that straddle two page pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/game.h"
#include "game/layout.h"
#include "game/screen_times.h"
#include "tests/browser/area_check.h"
#include "tests/browser/scaled_area.h"

namespace browser_test {
namespace {

using glimfield::kAreaHeight;
using glimfield::kAreaWidth;

constexpr Point kPlace{37, 58};
constexpr std::uint32_t kPageBackground = 0xE4E4E4;

std::vector<std::uint32_t> TitleScreen() {
  glimfield::Game game(12, glimfield::Level::Quick);
  game.Advance(glimfield::kConnectingTime);
  return RenderScene(game.GetScene());
}

// Which page pixel a screen pixel shows: the one under its centre, or under its left/top edge.
enum class Rounding { kCentre, kEdge };

int PagePixel(int screenPixel, double scale, Rounding rounding) {
  const double at = rounding == Rounding::kCentre ? screenPixel + 0.5 : screenPixel;
  return static_cast<int>(std::floor(at / scale));
}

// A screen with the area enlarged by the scale at kPlace on the page's background.
ScreenImage EnlargedOnScreen(const std::vector<std::uint32_t>& area, double scale,
                             Rounding rounding) {
  ScreenImage screen;
  screen.width = 1400;
  screen.height = 1200;
  screen.pixels.assign(static_cast<std::size_t>(screen.width) * screen.height, kPageBackground);
  const Size size = ScaledAreaSize(scale);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const int pageX = std::min(PagePixel(x, scale, rounding), kAreaWidth - 1);
      const int pageY = std::min(PagePixel(y, scale, rounding), kAreaHeight - 1);
      screen.pixels[static_cast<std::size_t>(kPlace.y + y) * screen.width + kPlace.x + x] =
          area[static_cast<std::size_t>(pageY) * kAreaWidth + pageX];
    }
  }
  return screen;
}

struct EnlargedCase {
  double scale;
  Rounding rounding;
};

// "At125ByCentre": how the case is named and printed.
std::string CaseName(const EnlargedCase& enlarged) {
  return "At" + std::to_string(std::lround(enlarged.scale * 100)) +
         (enlarged.rounding == Rounding::kCentre ? "ByCentre" : "ByEdge");
}

void PrintTo(const EnlargedCase& enlarged, std::ostream* out) { *out << CaseName(enlarged); }

std::string NameOfCase(const ::testing::TestParamInfo<EnlargedCase>& param) {
  return CaseName(param.param);
}

class ScaledAreaTest : public ::testing::TestWithParam<EnlargedCase> {};

TEST_P(ScaledAreaTest, FindsTheAreaAtItsScaleAndNotAtAnother) {
  const std::vector<std::uint32_t> area = TitleScreen();
  const ScreenImage screen = EnlargedOnScreen(area, GetParam().scale, GetParam().rounding);
  const Rect whole{0, 0, screen.width, screen.height};
  EXPECT_EQ(FindScaledArea(screen, whole, GetParam().scale, area), kPlace);
  EXPECT_EQ(FindScaledArea(screen, whole, GetParam().scale + 0.25, area), std::nullopt);
  EXPECT_EQ(FindScaledArea(screen, whole, GetParam().scale - 0.25, area), std::nullopt);
  // Not where the area's last column of page pixels lies out of the place looked in.
  const int lastColumn = static_cast<int>(std::ceil(GetParam().scale));
  const Rect cut{0, 0, kPlace.x + ScaledAreaSize(GetParam().scale).width - lastColumn,
                 screen.height};
  EXPECT_EQ(FindScaledArea(screen, cut, GetParam().scale, area), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledAreaTest,
                         ::testing::Values(EnlargedCase{1.25, Rounding::kCentre},
                                           EnlargedCase{1.25, Rounding::kEdge},
                                           EnlargedCase{1.5, Rounding::kCentre},
                                           EnlargedCase{1.75, Rounding::kEdge},
                                           EnlargedCase{2.0, Rounding::kCentre}),
                         NameOfCase);

}  // namespace
}  // namespace browser_test
