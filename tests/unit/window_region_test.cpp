// Reading one region of a window straight from the screen gives the same pixels as cutting it
// from a capture of the whole window area: inside the window, on its extra right and bottom
// edge, and black past that area, whatever the screen shows there.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/sim/sim_desktop.h"
#include "screen/pattern_search.h"

namespace {

constexpr Rect kWindow{40, 30, 240, 180};
constexpr std::uint32_t kDesktopColour = 0x00336699;

struct RegionCase {
  const char* name;
  InclusiveRect region;  // window coordinates
};

void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }

const RegionCase kCases[] = {
    {"Inside", {10, 20, 60, 70}},
    {"OnTheExtraRightAndBottomEdge", {150, 100, 200, 150}},
    {"PastTheRightAndBottom", {180, 120, 230, 170}},
    {"PastTheLeftAndTop", {-30, -20, 20, 25}},
    {"AroundTheWholeWindow", {-5, -5, 205, 155}},
    {"WhollyPastTheWindow", {260, 10, 280, 30}},
    {"OnePixel", {199, 149, 199, 149}},
};

class WindowRegionTest : public ::testing::TestWithParam<RegionCase> {
 protected:
  void SetUp() override {
    desktop.SetBackgroundColour(kDesktopColour);
    window = desktop.CreateTopLevelWindow({.title = "pattern", .rect = kWindow});
    // Every pixel differs from its neighbours, so a region read from the wrong place shows.
    desktop.SetContentPainter(
        window, [](const Rect& area, std::span<std::uint32_t> pixels, int stride) {
          for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
              pixels[static_cast<std::size_t>(y - area.top) * stride + (x - area.left)] =
                  static_cast<std::uint32_t>(x * 7 + y * 1031) & 0x00FFFFFF;
            }
          }
        });
  }
  void TearDown() override { s_hWindowCapture.DeleteObject(); }

  SimDesktop desktop;
  Platform platform = desktop.GetPlatform();
  WindowHandle window = kNoWindow;
};

TEST_P(WindowRegionTest, ReadsWhatTheWindowCaptureWouldGive) {
  const InclusiveRect& region = GetParam().region;
  ASSERT_TRUE(CaptureWindowArea(platform, window));
  const CExtBitmap cut =
      GrabRegion(platform, window, region.left, region.top, region.right, region.bottom);
  const CExtBitmap read = GrabWindowRegion(platform, kWindow, region);

  ASSERT_EQ(read.GetSize(), cut.GetSize());
  int wrong = 0;
  for (int y = 0; y < cut.GetSize().height; ++y) {
    for (int x = 0; x < cut.GetSize().width; ++x) {
      if (read.GetPixelValue(x, y) != cut.GetPixelValue(x, y) && ++wrong <= 3) {
        ADD_FAILURE() << "at (" << x << ", " << y << ") of the region";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Regions, WindowRegionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RegionCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
