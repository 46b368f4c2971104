#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/renderer.h"
#include "game_test_support.h"
#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_browser_page.h"

namespace {

using glimfield::FinishedGame;
using glimfield::Level;
using glimfield::Scene;
using glimfield::Screen;
using glimfield::TileLook;
using glimfield::testing::CellPoint;
using glimfield::testing::Centre;
using glimfield::testing::MiddleCell;
using glimfield::testing::MinesOf;
using glimfield::testing::OpenCount;
using Pixels = std::vector<std::uint32_t>;

using glimfield::kConnectingTime;
constexpr std::uint32_t kIntroAndDealingTime = glimfield::kIntroTime + glimfield::kDealingTime;
constexpr Rect kScreen{0, 0, SimDesktop::kDefaultScreenSize.width,
                       SimDesktop::kDefaultScreenSize.height};
// Room for the whole game area at twice its size.
constexpr Size kLargeScreen{1600, 1400};
constexpr int kUnscaled = 100 * 100;

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Rect AreaRect(Point origin) {
  return {origin.x, origin.y, origin.x + glimfield::kAreaWidth, origin.y + glimfield::kAreaHeight};
}

Pixels RenderOf(const Scene& scene) {
  Pixels pixels(static_cast<std::size_t>(glimfield::kAreaWidth) * glimfield::kAreaHeight);
  glimfield::Render(scene, pixels);
  return pixels;
}

// The part of the game area's pixels that lies at part (in the area's own coordinates).
Pixels Crop(const Pixels& area, const Rect& part) {
  Pixels pixels;
  for (int y = part.top; y < part.bottom; ++y) {
    const auto row = area.begin() + static_cast<std::ptrdiff_t>(y) * glimfield::kAreaWidth;
    pixels.insert(pixels.end(), row + part.left, row + part.right);
  }
  return pixels;
}

// The scale the game area is drawn at, page zoom times device scale, in ten-thousandths.
int ScaleOf(const SimBrowser& browser) { return browser.Zoom() * browser.DeviceScale(); }

// The first device pixel, counted from the area's origin, on which the pointer lies on game
// pixel g at the scale (in ten-thousandths): ceil(g * scale).
int FirstDevicePixel(int g, int scale) { return (g * scale + kUnscaled - 1) / kUnscaled; }

// Where the pointer lies on a point of the game area at the scale: the first screen pixel whose
// game point is it, computed from the scale on its own.
Point ScreenPointOf(const SimBrowser& browser, glimfield::Point at, int scale) {
  const Point origin = browser.GameOrigin();
  return {origin.x + FirstDevicePixel(at.x, scale), origin.y + FirstDevicePixel(at.y, scale)};
}

// The device pixel, counted from the area's origin, nearest the centre of game pixel g at the
// scale: floor((g + 0.5) * scale).
int CentreDevicePixel(int g, int scale) { return ((2 * g + 1) * scale) / (2 * kUnscaled); }

// Names the instances of a table after its cases.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// What a sender computes for an absolute move to a pixel of a screen.
InputEvent MoveTo(Point target, Size screen = SimDesktop::kDefaultScreenSize) {
  const auto absolute = [](int pixel, int extent) {
    return static_cast<int>(65535.0 / (extent - 1) * pixel);
  };
  return {.flags = kMouseMove | kMouseAbsolute,
          .dx = absolute(target.x, screen.width),
          .dy = absolute(target.y, screen.height)};
}

void Click(SimDesktop& desktop, Point target, bool secondary = false) {
  desktop.SendInput(MoveTo(target));
  desktop.SendInput({.flags = secondary ? kMouseRightDown : kMouseLeftDown});
  desktop.SendInput({.flags = secondary ? kMouseRightUp : kMouseLeftUp});
}

void ClickGame(SimDesktop& desktop, const SimBrowser& browser, glimfield::Point at,
               bool secondary = false) {
  Click(desktop, ScreenPointOf(browser, at, ScaleOf(browser)), secondary);
}

void SendKey(SimDesktop& desktop, VirtualKey key, bool up) {
  desktop.SendInput({.type = InputEvent::Type::Keyboard, .key = key, .keyUp = up});
}

void SendCtrl0(SimDesktop& desktop) {
  SendKey(desktop, VirtualKey::Control, false);
  SendKey(desktop, VirtualKey::Digit0, false);
  SendKey(desktop, VirtualKey::Digit0, true);
  SendKey(desktop, VirtualKey::Control, true);
}

// From Connecting through Start, News and Tutorial to the first board's play field.
void PlayThroughToBoard(SimDesktop& desktop, const SimBrowser& browser) {
  desktop.AdvanceClock(kConnectingTime);
  ClickGame(desktop, browser, Centre(glimfield::kStartPlayButton));
  ClickGame(desktop, browser, Centre(glimfield::kNewsCloseButton));
  ClickGame(desktop, browser, Centre(glimfield::kTutorialOkButton));
  desktop.AdvanceClock(kIntroAndDealingTime);
}

// Closes the dialogs opening cells may bring up.
void CloseDialogs(SimDesktop& desktop, const SimBrowser& browser) {
  for (;;) {
    const Screen screen = browser.SceneNow().screen;
    if (screen == Screen::PowerUpEarned) {
      ClickGame(desktop, browser, Centre(glimfield::kPowerUpOkButton));
    } else if (screen == Screen::PickupFound) {
      ClickGame(desktop, browser, Centre(glimfield::kPickupOkButton));
    } else {
      return;
    }
  }
}

// Opens the middle cell, then clicks a mine; notes how many cells were open then.
void LoseBoard(SimDesktop& desktop, const SimBrowser& browser, Level level,
               std::vector<int>& openedBeforeLoss) {
  ClickGame(desktop, browser, CellPoint(MiddleCell(level)));
  CloseDialogs(desktop, browser);
  std::optional<int> mine;
  browser.WithGame([&](const glimfield::Game& game) {
    openedBeforeLoss.push_back(OpenCount(game));
    const auto mines = MinesOf(game);
    const auto found = std::ranges::find(mines, true);
    if (found != mines.end()) mine = static_cast<int>(found - mines.begin());
  });
  ASSERT_TRUE(mine.has_value());
  ClickGame(desktop, browser, CellPoint(*mine));
}

// ---------------------------------------------------------------------------------------------
// At 100 % the screen shows the native render exactly, wherever the window and page lie.

struct PixelCase {
  std::string name;
  Rect window;
  Point pageOffset;
  int toolbarHeight;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

class SimBrowserPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(SimBrowserPixels, ScreenAtGameOriginIsTheNativeRender) {
  const PixelCase& c = GetParam();
  SimDesktop desktop;
  const SimBrowser browser(
      desktop, {.rect = c.window, .pageOffset = c.pageOffset, .toolbarHeight = c.toolbarHeight});
  desktop.AdvanceClock(kConnectingTime);
  const Point origin = browser.GameOrigin();
  ASSERT_EQ(origin, (Point{c.window.left + c.pageOffset.x, c.window.top + c.pageOffset.y}));

  const Rect belowToolbar{c.window.left, c.window.top + c.toolbarHeight, c.window.right,
                          c.window.bottom};
  const Rect shown = Intersection(Intersection(AreaRect(origin), belowToolbar), kScreen);
  ASSERT_FALSE(shown.IsEmpty());
  const Rect inArea{shown.left - origin.x, shown.top - origin.y, shown.right - origin.x,
                    shown.bottom - origin.y};
  EXPECT_EQ(desktop.ComposeRect(shown), Crop(RenderOf(browser.SceneNow()), inArea));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SimBrowserPixels,
    ::testing::Values(PixelCase{"WholeArea", {100, 60, 900, 760}, {32, 104}, 80},
                      PixelCase{"AreaFillsPage", {0, 0, 600, 620}, {0, 80}, 80},
                      PixelCase{"NoToolbar", {300, 200, 900, 740}, {0, 0}, 0},
                      PixelCase{"WindowOffScreenTopLeft", {-200, -50, 600, 700}, {32, 104}, 80},
                      PixelCase{
                          "WindowOffScreenBottomRight", {900, 700, 1700, 1400}, {32, 104}, 80},
                      PixelCase{"WindowSmallerThanPage", {300, 200, 700, 500}, {40, 90}, 60},
                      PixelCase{"ToolbarCoversAreaTop", {100, 100, 900, 800}, {20, 30}, 80}),
    CaseName<PixelCase>);

TEST(SimBrowser, PaintsToolbarAndPageAroundTheArea) {
  SimDesktop desktop;
  const SimBrowser browser(
      desktop, {.rect = {100, 60, 900, 760}, .pageOffset = {32, 104}, .toolbarHeight = 80});
  EXPECT_EQ(desktop.ComposeRect({100, 60, 900, 61}), Pixels(800, SimBrowserPage::kToolbarColour));
  EXPECT_EQ(desktop.ComposeRect({100, 139, 900, 140}),
            Pixels(800, SimBrowserPage::kToolbarEdgeColour));
  EXPECT_EQ(desktop.ComposeRect({100, 140, 900, 141}), Pixels(800, SimBrowserPage::kPageColour));
  EXPECT_EQ(desktop.ComposeRect({100, 164, 132, 165}), Pixels(32, SimBrowserPage::kPageColour));
}

// ---------------------------------------------------------------------------------------------
// Scaled pictures: page zoom times device scale.

struct ScaleCase {
  std::string name;
  int zoom;
  int deviceScale;
  // Whether the pointer at the device pixel nearest each game pixel's centre lies on it.
  bool centresTakeThePointer = true;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// The display scales a desktop is set to, and page zooms on top of them. Every scale is at least
// 1, so every game pixel has a device pixel of its own.
const std::vector<ScaleCase> kScales{
    {"Scale100", 100, 100},      {"Scale125", 100, 125, false},
    {"Scale150", 100, 150},      {"Scale175", 100, 175},
    {"Scale200", 100, 200},      {"Zoom80Scale175", 80, 175, false},
    {"Zoom90Scale200", 90, 200}, {"Zoom110Scale150", 110, 150, false},
    {"Zoom80Scale125", 80, 125}, {"Zoom110Scale125", 110, 125, false}};

// A browser whose whole game area fits on the large screen at every scale above.
SimBrowserParams ScaledBrowser(const ScaleCase& c) {
  return {.rect = {0, 0, 1500, 1300},
          .pageOffset = {32, 104},
          .toolbarHeight = 80,
          .zoomPercent = c.zoom,
          .deviceScalePercent = c.deviceScale};
}

// The device pixel nearest the centre of game pixel g along an axis of gameExtent pixels drawn
// over deviceExtent: floor((g + 0.5) * deviceExtent / gameExtent). Chromium rounds the scaled
// extent to whole pixels (540 rows at 110 % x 125 % cover 743) and samples at the rounded
// scale, so this is floor((g + 0.5) * scale) wherever the scaled extent is whole.
std::size_t CentreOf(int g, int deviceExtent, int gameExtent) {
  return static_cast<std::size_t>(((2 * g + 1) * deviceExtent) / (2 * gameExtent));
}

// The game area's pixels picked from the screen at the device pixels nearest their centres.
Pixels SampleAtCentres(const Pixels& screen, int stride, int width, int height) {
  Pixels sampled;
  for (int y = 0; y < glimfield::kAreaHeight; ++y) {
    const std::size_t row = CentreOf(y, height, glimfield::kAreaHeight) * stride;
    for (int x = 0; x < glimfield::kAreaWidth; ++x) {
      sampled.push_back(screen[row + CentreOf(x, width, glimfield::kAreaWidth)]);
    }
  }
  return sampled;
}

class SimBrowserScaledPixels : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SimBrowserScaledPixels, DevicePixelsNearestTheCentresShowTheNativeRender) {
  const ScaleCase& c = GetParam();
  SimDesktop desktop(kLargeScreen);
  const SimBrowser browser(desktop, ScaledBrowser(c));
  desktop.AdvanceClock(kConnectingTime);
  const int scale = ScaleOf(browser);
  // The area covers its scaled extent rounded to whole device pixels.
  const int width = (glimfield::kAreaWidth * scale + kUnscaled / 2) / kUnscaled;
  const int height = (glimfield::kAreaHeight * scale + kUnscaled / 2) / kUnscaled;
  const Point origin = browser.GameOrigin();
  const Pixels screen = desktop.ComposeRect(
      {origin.x - 1, origin.y - 1, origin.x + width + 1, origin.y + height + 1});
  const int stride = width + 2;
  const auto at = [&](int x, int y) {
    return screen[static_cast<std::size_t>(y + 1) * stride + static_cast<std::size_t>(x + 1)];
  };

  const Pixels inside(screen.begin() + stride + 1, screen.end());
  EXPECT_EQ(SampleAtCentres(inside, stride, width, height), RenderOf(browser.SceneNow()));
  EXPECT_EQ(at(-1, 0), SimBrowserPage::kPageColour);
  EXPECT_EQ(at(width, height - 1), SimBrowserPage::kPageColour);
  EXPECT_EQ(at(width - 1, height), SimBrowserPage::kPageColour);
  EXPECT_NE(at(width - 1, height - 1), SimBrowserPage::kPageColour);
}

INSTANTIATE_TEST_SUITE_P(Scales, SimBrowserScaledPixels, ::testing::ValuesIn(kScales),
                         CaseName<ScaleCase>);

class SimBrowserScaledPointer : public ::testing::TestWithParam<ScaleCase> {};

// Chromium puts the pointer on game pixel floor(d / scale) at device pixel d from the area's
// origin, so game pixel g takes the device pixels from ceil(g * scale) to ceil((g + 1) * scale)
// - 1. That run need not hold the device pixel nearest g's centre, which shows g: at 125 % the
// centre of every fourth game pixel lies on the run of the one before it, as in a real Chromium
// (at 125 % device pixel 311 shows game column 249 while the pointer there is on 248).
// Every column along one row and every row along one column, so every edge is crossed.
TEST_P(SimBrowserScaledPointer, ThePointerLiesOnTheGamePixelTheScaleDividesTheDevicePixelInto) {
  const ScaleCase& c = GetParam();
  SimDesktop desktop(kLargeScreen);
  const SimBrowser browser(desktop, ScaledBrowser(c));
  desktop.AdvanceClock(kConnectingTime);
  const int scale = ScaleOf(browser);
  const Point origin = browser.GameOrigin();
  const auto pointerAt = [&](Point device) {
    desktop.SendInput(MoveTo({origin.x + device.x, origin.y + device.y}, kLargeScreen));
    return browser.SceneNow().pointer;
  };
  constexpr glimfield::Point kLine{433, 301};
  int centresOnTheNext = 0;
  // Game pixel g on the line through kLine along one axis, and the device pixels around it.
  const auto check = [&](int g, bool alongX) {
    const auto game = [&](int v) {
      return alongX ? glimfield::Point{v, kLine.y} : glimfield::Point{kLine.x, v};
    };
    const auto device = [&](int d) {
      return alongX ? Point{d, FirstDevicePixel(kLine.y, scale)}
                    : Point{FirstDevicePixel(kLine.x, scale), d};
    };
    ASSERT_EQ(pointerAt(device(FirstDevicePixel(g, scale))), game(g));
    ASSERT_EQ(pointerAt(device(FirstDevicePixel(g + 1, scale) - 1)), game(g));
    const glimfield::Point centre = pointerAt(device(CentreDevicePixel(g, scale)));
    if (centre != game(g)) {
      ASSERT_EQ(centre, game(g - 1));
      ++centresOnTheNext;
    }
  };
  for (int x = 0; x < glimfield::kAreaWidth; ++x) check(x, true);
  for (int y = 0; y < glimfield::kAreaHeight; ++y) check(y, false);
  EXPECT_EQ(centresOnTheNext == 0, c.centresTakeThePointer) << centresOnTheNext;
}

INSTANTIATE_TEST_SUITE_P(Scales, SimBrowserScaledPointer, ::testing::ValuesIn(kScales),
                         CaseName<ScaleCase>);

// ---------------------------------------------------------------------------------------------
// Zoom.

struct ZoomCase {
  std::string name;
  int zoom;
  int deviceScale;
  bool inFront;
  int zoomAfterCtrl0;
  int resets;
};

void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

class SimBrowserZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(SimBrowserZoom, Ctrl0ResetsTheZoomOnlyInFrontAndLeavesTheDeviceScale) {
  const ZoomCase& c = GetParam();
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.zoomPercent = c.zoom, .deviceScalePercent = c.deviceScale});
  const WindowHandle other = desktop.CreateTopLevelWindow({.rect = {1000, 800, 1200, 900}});
  desktop.SetForegroundWindow(c.inFront ? browser.Window() : other);
  desktop.AdvanceClock(kConnectingTime);
  const Rect area = AreaRect(browser.GameOrigin());
  EXPECT_NE(desktop.ComposeRect(area), RenderOf(browser.SceneNow()));

  SendCtrl0(desktop);
  EXPECT_EQ(browser.Zoom(), c.zoomAfterCtrl0);
  EXPECT_EQ(browser.DeviceScale(), c.deviceScale);
  EXPECT_EQ(browser.ZoomResetCount(), c.resets);
  EXPECT_EQ(desktop.ComposeRect(area) == RenderOf(browser.SceneNow()),
            c.zoomAfterCtrl0 == 100 && c.deviceScale == 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimBrowserZoom,
                         ::testing::Values(ZoomCase{"In125", 125, 100, true, 100, 1},
                                           ZoomCase{"In150", 150, 100, true, 100, 1},
                                           ZoomCase{"In90", 90, 100, true, 100, 1},
                                           ZoomCase{"Behind125", 125, 100, false, 125, 0},
                                           ZoomCase{"In125OnScale150", 125, 150, true, 100, 1},
                                           ZoomCase{"In100OnScale125", 100, 125, true, 100, 1},
                                           ZoomCase{"Behind90OnScale200", 90, 200, false, 90, 0}),
                         CaseName<ZoomCase>);

TEST(SimBrowser, Digit0WithoutControlKeepsTheZoom) {
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.zoomPercent = 125});
  desktop.SetForegroundWindow(browser.Window());
  SendKey(desktop, VirtualKey::Digit0, false);
  SendKey(desktop, VirtualKey::Digit0, true);
  EXPECT_EQ(browser.Zoom(), 125);
  EXPECT_EQ(browser.ZoomResetCount(), 0);
}

TEST(SimBrowser, RefusesZoomsAndDeviceScalesOutOfRange) {
  SimDesktop desktop;
  SimBrowser browser(desktop);
  EXPECT_THROW(browser.SetZoom(0), std::invalid_argument);
  EXPECT_THROW(browser.SetZoom(501), std::invalid_argument);
  EXPECT_THROW(SimBrowser(desktop, {.zoomPercent = 24}), std::invalid_argument);
  EXPECT_THROW(SimBrowser(desktop, {.deviceScalePercent = 99}), std::invalid_argument);
  EXPECT_THROW(SimBrowser(desktop, {.deviceScalePercent = 401}), std::invalid_argument);
  EXPECT_THROW(SimBrowser(desktop, {.deviceScalePercent = 0}), std::invalid_argument);
  EXPECT_EQ(browser.Zoom(), 100);
  EXPECT_EQ(browser.DeviceScale(), 100);
  EXPECT_EQ(SimBrowser(desktop, {.deviceScalePercent = 400}).DeviceScale(), 400);
}

// ---------------------------------------------------------------------------------------------
// The pointer.

class SimBrowserClicks : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SimBrowserClicks, ClicksReachTheGameWhereTheScreenShowsIt) {
  const ScaleCase& c = GetParam();
  SimDesktop desktop;
  const SimBrowser browser(
      desktop,
      {.rect = {0, 0, 1000, 1000}, .zoomPercent = c.zoom, .deviceScalePercent = c.deviceScale});
  desktop.AdvanceClock(kConnectingTime);
  ClickGame(desktop, browser, Centre(glimfield::kStartPlayButton));
  EXPECT_EQ(browser.SceneNow().screen, Screen::News);

  ClickGame(desktop, browser, Centre(glimfield::kNewsCloseButton));
  ClickGame(desktop, browser, Centre(glimfield::kTutorialOkButton));
  desktop.AdvanceClock(kIntroAndDealingTime);
  ASSERT_EQ(browser.SceneNow().screen, Screen::Play);

  const int middle = MiddleCell(Level::Normal);
  ClickGame(desktop, browser, CellPoint(middle));
  CloseDialogs(desktop, browser);
  const Scene opened = browser.SceneNow();
  EXPECT_NE(opened.tiles[middle].look, TileLook::Covered);

  const auto plain = std::ranges::find_if(opened.tiles, [](const glimfield::Tile& tile) {
    return tile.look == TileLook::Covered && tile.pickup == glimfield::Pickup::None;
  });
  ASSERT_NE(plain, opened.tiles.end());
  const int cell = static_cast<int>(plain - opened.tiles.begin());
  ClickGame(desktop, browser, CellPoint(cell), true);
  EXPECT_EQ(browser.SceneNow().tiles[cell].look, TileLook::Flagged);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, SimBrowserClicks,
    ::testing::Values(ScaleCase{"Zoom100", 100, 100}, ScaleCase{"Zoom125", 125, 100},
                      ScaleCase{"Zoom150", 150, 100}, ScaleCase{"Zoom90", 90, 100},
                      ScaleCase{"Scale150", 100, 150}, ScaleCase{"Zoom90Scale125", 90, 125}),
    CaseName<ScaleCase>);

struct HoverCase {
  std::string name;
  Point window;  // relative to the window
  glimfield::Point expected;
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

class SimBrowserHover : public ::testing::TestWithParam<HoverCase> {};

// At 125 % with the page at (32, 104) below an 80-row toolbar.
TEST_P(SimBrowserHover, MovesTellTheGameWhereThePointerIs) {
  const HoverCase& c = GetParam();
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.rect = {100, 60, 900, 860},
                                     .pageOffset = {32, 104},
                                     .toolbarHeight = 80,
                                     .zoomPercent = 125});
  desktop.SendInput(MoveTo({100 + 32 + 50, 60 + 104 + 50}));
  ASSERT_EQ(browser.SceneNow().pointer, (glimfield::Point{40, 40}));
  desktop.SendInput(MoveTo({100 + c.window.x, 60 + c.window.y}));
  EXPECT_EQ(browser.SceneNow().pointer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SimBrowserHover,
    ::testing::Values(HoverCase{"AreaTopLeft", {32, 104}, {0, 0}},
                      HoverCase{"AreaBottomRight", {32 + 749, 104 + 674}, {599, 539}},
                      HoverCase{"LeftOfArea", {31, 110}, {-1, -1}},
                      HoverCase{"RightOfArea", {32 + 750, 110}, {-1, -1}},
                      HoverCase{"BelowArea", {40, 104 + 675}, {-1, -1}},
                      HoverCase{"Toolbar", {40, 10}, {-1, -1}}),
    CaseName<HoverCase>);

// A release over another window never reaches the browser; the game must not take the next
// clicks for a dual click.
TEST(SimBrowser, ReleaseOverAnotherWindowDoesNotLeaveAButtonHeld) {
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.rect = {0, 0, 800, 700}});
  desktop.CreateTopLevelWindow({.rect = {900, 0, 1200, 300}});
  desktop.AdvanceClock(kConnectingTime);
  const Point play = ScreenPointOf(browser, Centre(glimfield::kStartPlayButton), kUnscaled);

  desktop.SendInput(MoveTo(play));
  desktop.SendInput({.flags = kMouseLeftDown});
  desktop.SendInput(MoveTo({1000, 100}));
  desktop.SendInput({.flags = kMouseLeftUp});
  Click(desktop, {400, 400}, true);
  Click(desktop, play);
  EXPECT_EQ(browser.SceneNow().screen, Screen::News);
}

TEST(SimBrowser, PressesOutsideTheAreaAreIgnored) {
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.rect = {0, 0, 800, 700}, .pageOffset = {32, 104}});
  desktop.AdvanceClock(kConnectingTime);
  const Point play = ScreenPointOf(browser, Centre(glimfield::kStartPlayButton), kUnscaled);
  desktop.SendInput(MoveTo({10, 300}));
  desktop.SendInput({.flags = kMouseLeftDown});
  desktop.SendInput(MoveTo(play));
  desktop.SendInput({.flags = kMouseLeftUp});
  EXPECT_EQ(browser.SceneNow().screen, Screen::Start);
}

// ---------------------------------------------------------------------------------------------
// Time, finished games and the window.

class SimBrowserClock : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SimBrowserClock, TheVirtualClockDrivesTheTimedScreens) {
  SimDesktop desktop;
  desktop.SetTickCount(GetParam());
  const SimBrowser browser(desktop);
  EXPECT_EQ(browser.SceneNow().screen, Screen::Connecting);
  desktop.AdvanceClock(kConnectingTime - 1);
  EXPECT_EQ(browser.SceneNow().screen, Screen::Connecting);
  desktop.Sleep(1);
  EXPECT_EQ(browser.SceneNow().screen, Screen::Start);
}

INSTANTIATE_TEST_SUITE_P(StartTicks, SimBrowserClock, ::testing::Values(0u, 0xFFFFFC00u));

TEST(SimBrowser, PaintingFollowsTheClockAndThePointer) {
  SimDesktop desktop;
  const SimBrowser browser(desktop);
  const Rect area = AreaRect(browser.GameOrigin());
  const Pixels connecting = desktop.ComposeRect(area);
  desktop.AdvanceClock(kConnectingTime);
  const Pixels start = desktop.ComposeRect(area);
  EXPECT_NE(start, connecting);
  EXPECT_EQ(start, RenderOf(browser.SceneNow()));

  desktop.SendInput(MoveTo(ScreenPointOf(browser, Centre(glimfield::kStartPlayButton), kUnscaled)));
  const Pixels hovered = desktop.ComposeRect(area);
  EXPECT_NE(hovered, start);
  EXPECT_EQ(hovered, RenderOf(browser.SceneNow()));
}

TEST(SimBrowser, CollectsEveryFinishedGameInOrder) {
  constexpr std::uint32_t kSeed = 4242;
  SimDesktop desktop;
  const SimBrowser browser(desktop, {.seed = kSeed, .level = Level::Small});
  std::vector<int> openedBeforeLoss;
  PlayThroughToBoard(desktop, browser);
  LoseBoard(desktop, browser, Level::Small, openedBeforeLoss);
  ASSERT_EQ(browser.SceneNow().screen, Screen::GameOver);
  ClickGame(desktop, browser, Centre(glimfield::kGameOverPlayButton));
  desktop.AdvanceClock(kIntroAndDealingTime);
  LoseBoard(desktop, browser, Level::Small, openedBeforeLoss);

  const std::vector<FinishedGame> finished = browser.FinishedGames();
  ASSERT_EQ(finished.size(), 2u);
  ASSERT_EQ(openedBeforeLoss.size(), 2u);
  EXPECT_NE(openedBeforeLoss[0], openedBeforeLoss[1]);
  for (std::size_t i = 0; i < finished.size(); ++i) {
    EXPECT_EQ(finished[i].seed, kSeed);
    EXPECT_EQ(finished[i].level, Level::Small);
    EXPECT_FALSE(finished[i].won);
    EXPECT_EQ(finished[i].screen, Screen::GameOver);
    EXPECT_EQ(finished[i].opened, openedBeforeLoss[i]);
  }
}

TEST(SimBrowser, HostsTheGameInAWindowOfAnyClassAndRemovesItOnDestruction) {
  SimDesktop desktop;
  WindowHandle window = kNoWindow;
  {
    const SimBrowser browser(desktop, {.className = "SomeOtherApp", .title = "Not a browser"});
    window = browser.Window();
    EXPECT_EQ(desktop.GetClassNameA(window), "SomeOtherApp");
    EXPECT_EQ(desktop.GetWindowTextA(window), "Not a browser");
    EXPECT_EQ(desktop.EnumWindows(), std::vector<WindowHandle>{window});
  }
  EXPECT_FALSE(desktop.IsWindow(window));
}

TEST(SimBrowser, DefaultsToAChromiumWindow) {
  SimDesktop desktop;
  const SimBrowser browser(desktop);
  EXPECT_EQ(desktop.GetClassNameA(browser.Window()), "Chrome_WidgetWin_1");
  EXPECT_EQ(desktop.GetWindowTextA(browser.Window()), "Glimfield - Chromium");
}

}  // namespace
