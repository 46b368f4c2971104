#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_desktop.h"
#include "screen/pattern_search.h"

namespace {

// The simulated desktop speaks 0x00RRGGBB; recognition speaks 0x00BBGGRR.
std::uint32_t ToScreenColour(PackedColour colour) {
  return static_cast<std::uint32_t>(RedOf(colour)) << 16 |
         static_cast<std::uint32_t>(GreenOf(colour)) << 8 |
         static_cast<std::uint32_t>(BlueOf(colour));
}

constexpr PackedColour kPaper = PackColour(200, 190, 180);

// A window showing kPaper with a picture at a point relative to the window.
SimContentPainter PaperWith(const CExtBitmap& picture, Point at) {
  return [&picture, at](const Rect& area, std::span<std::uint32_t> pixels, int stride) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const Size size = picture.GetSize();
        const bool inside =
            x >= at.x && x < at.x + size.width && y >= at.y && y < at.y + size.height;
        const PackedColour colour = inside ? picture.GetPixelValue(x - at.x, y - at.y) : kPaper;
        pixels[static_cast<std::size_t>(y - area.top) * stride + (x - area.left)] =
            ToScreenColour(colour);
      }
    }
  };
}

class ScreenCaptureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    s_hWindowCapture.DeleteObject();
    s_nColourTolerance = 0;
  }

  SimDesktop desktop;
  Platform platform = desktop.GetPlatform();
  const CExtBitmap anchor = LoadTemplate(153);
};

TEST_F(ScreenCaptureTest, CaptureScreenRectClampsToTheScreenOrigin) {
  desktop.SetBackgroundColour(0x000000);
  desktop.CreateTopLevelWindow({.rect = {0, 0, 20, 10}, .colour = 0x102030});
  struct Case {
    const char* name;
    Rect rect;
    bool captured;
    Size size;
  };
  const Case cases[] = {
      {"inside the screen", {2, 3, 12, 8}, true, {10, 5}},
      {"partly left of and above the origin: taken from 0", {-5, -3, 10, 7}, true, {10, 7}},
      {"entirely at negative coordinates", {-50, -40, -10, -5}, false, {0, 0}},
      {"empty", {5, 5, 5, 9}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    CExtBitmap capture;
    int depth = 0;
    EXPECT_EQ(capture.CaptureScreenRect(platform.capture, c.rect, depth), c.captured) << c.name;
    EXPECT_EQ(capture.GetSize(), c.size) << c.name;
    if (c.captured) {
      EXPECT_EQ(depth, 24) << c.name;
      EXPECT_EQ(capture.GetPixelValue(0, 0), PackColour(0x10, 0x20, 0x30)) << c.name;
    }
  }
}

TEST_F(ScreenCaptureTest, CapturesAreThirtyTwoBitWhateverTheDepth) {
  desktop.CreateTopLevelWindow({.rect = {0, 0, 20, 10}, .colour = 0x8040C0});
  const int depths[] = {8, 16, 24, 32};
  for (int displayDepth : depths) {
    desktop.SetDisplayDepth(displayDepth);
    CExtBitmap capture;
    int depth = 0;
    ASSERT_TRUE(capture.CaptureScreenRect(platform.capture, {0, 0, 4, 4}, depth));
    EXPECT_EQ(depth, displayDepth);
    EXPECT_EQ(capture.GetSourceDepth(), displayDepth);
    const std::vector<std::uint32_t> shown = desktop.ComposeRect({3, 3, 4, 4});
    EXPECT_EQ(ToScreenColour(capture.GetPixelValue(3, 3)), shown[0]) << displayDepth;
  }
}

TEST_F(ScreenCaptureTest, WindowAreaIsOnePixelLargerThanTheWindowRectangle) {
  const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {10, 20, 810, 620}});
  ASSERT_TRUE(CaptureWindowArea(platform, window));
  EXPECT_EQ(s_hWindowCapture.GetSize(), (Size{801, 601}));

  EXPECT_FALSE(CaptureWindowArea(platform, WindowHandle{999})) << "no such window";
  EXPECT_FALSE(s_hWindowCapture.HasBits());
}

TEST_F(ScreenCaptureTest, RegionsAreCutFromTheWindowCapture) {
  const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {30, 40, 330, 240}});
  desktop.SetContentPainter(window, PaperWith(anchor, {140, 90}));
  const CExtBitmap screen = GrabRegion(platform, desktop.GetDesktopWindow(), 170, 130, 180, 140);
  EXPECT_TRUE(anchor.MatchTemplateAt(screen, 0, 0, 0xFF00FF, 0)) << "screen coordinates";

  ASSERT_TRUE(CaptureWindowArea(platform, window));
  // The screen changes after the capture; regions still show the captured picture.
  desktop.SetContentPainter(window, {});

  const CExtBitmap region = GrabRegion(platform, window, 140, 90, 150, 100);
  EXPECT_EQ(region.GetSize(), (Size{11, 11}));
  EXPECT_TRUE(anchor.MatchTemplateAt(region, 0, 0, 0xFF00FF, 0));

  const CExtBitmap past = GrabRegion(platform, window, 295, 195, 304, 204);
  EXPECT_EQ(past.GetSize(), (Size{10, 10}));
  EXPECT_EQ(past.GetPixelValue(0, 0), kPaper);
  EXPECT_EQ(past.GetPixelValue(9, 9), 0u) << "beyond the capture: black";
}

TEST_F(ScreenCaptureTest, FindTemplateReportsTheCentreRelativeToTheWindow) {
  const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {30, 40, 830, 640}});
  desktop.SetContentPainter(window, PaperWith(anchor, {140, 230}));
  ASSERT_TRUE(CaptureWindowArea(platform, window));

  Point found;
  ASSERT_TRUE(FindTemplateInRegion(platform, window, anchor, found, {100, 200, 399, 455}));
  EXPECT_EQ(found, (Point{145, 235}));
  EXPECT_FALSE(FindTemplateInRegion(platform, window, anchor, found, {146, 200, 399, 455}))
      << "a region that cuts the picture";
  ASSERT_TRUE(FindTemplate(platform, window, 153, found, {0, 0, 799, 599}));
  EXPECT_EQ(found, (Point{145, 235}));
  EXPECT_FALSE(FindTemplate(platform, window, 1, found, {0, 0, 799, 599})) << "no such resource";
}

}  // namespace
