#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sim/sim_desktop.h"

// Readable handles and events in failure messages.
void PrintTo(WindowHandle window, std::ostream* out) {
  *out << "window " << static_cast<std::uintptr_t>(window);
}

void PrintTo(const SimMouseEvent& event, std::ostream* out) {
  constexpr const char* kKinds[] = {"Move", "Down", "Up"};
  *out << kKinds[static_cast<int>(event.kind)]
       << (event.button == SimButton::Primary ? " primary" : " secondary") << " at ("
       << event.position.x << ", " << event.position.y << ") held " << event.primaryHeld << "/"
       << event.secondaryHeld;
}

namespace {

using Pixels = std::vector<std::uint32_t>;

constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kBackground = 0x00102030;

SimWindowParams Solid(Rect rect, std::uint32_t colour) { return {.rect = rect, .colour = colour}; }

// A picture drawn as rows of characters, each standing for the colour the palette gives it.
Pixels Picture(std::initializer_list<std::string_view> rows,
               const std::map<char, std::uint32_t>& palette) {
  Pixels pixels;
  for (const std::string_view row : rows) {
    for (const char cell : row) pixels.push_back(palette.at(cell));
  }
  return pixels;
}

// What a sender computes for an absolute move to pixel on a screen of the given extent.
int AbsoluteFromPixel(int pixel, int screenExtent) {
  return static_cast<int>(65535.0 / (screenExtent - 1) * pixel);
}

InputEvent AbsoluteMove(SimDesktop& desktop, Point target) {
  const Size screen = desktop.GetScreenSize();
  return {.flags = kMouseMove | kMouseAbsolute,
          .dx = AbsoluteFromPixel(target.x, screen.width),
          .dy = AbsoluteFromPixel(target.y, screen.height)};
}

InputEvent MouseButtons(std::uint32_t flags) { return {.flags = flags}; }

InputEvent Key(VirtualKey key, bool up) {
  return {.type = InputEvent::Type::Keyboard, .key = key, .keyUp = up};
}

// Records the mouse events a window receives.
std::vector<SimMouseEvent>& RecordMouse(SimDesktop& desktop, WindowHandle window,
                                        std::vector<SimMouseEvent>& log) {
  desktop.SetMouseHandler(window, [&log](const SimMouseEvent& event) { log.push_back(event); });
  return log;
}

SimMouseEvent Event(SimMouseEvent::Kind kind, SimButton button, Point at, bool primaryHeld,
                    bool secondaryHeld) {
  return {kind, button, at, primaryHeld, secondaryHeld};
}

constexpr auto kMove = SimMouseEvent::Kind::Move;
constexpr auto kDown = SimMouseEvent::Kind::Down;
constexpr auto kUp = SimMouseEvent::Kind::Up;
constexpr auto kPrimary = SimButton::Primary;
constexpr auto kSecondary = SimButton::Secondary;

// --- Windows and Z-order ----------------------------------------------------------------------

TEST(SimDesktopZOrder, NewWindowsGoOnTopOfTheirBandAndRaisingStaysInsideIt) {
  SimDesktop desktop;
  const WindowHandle pinned = desktop.CreateTopLevelWindow({.alwaysOnTop = true});
  const WindowHandle first = desktop.CreateTopLevelWindow({});
  const WindowHandle second = desktop.CreateTopLevelWindow({.visible = false});
  const WindowHandle third = desktop.CreateTopLevelWindow({.minimised = true});
  desktop.CreateChildWindow({.parent = first});
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{pinned, third, second, first}));

  EXPECT_TRUE(desktop.BringWindowToTop(first));
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{pinned, first, third, second}));

  const WindowHandle pinnedLater = desktop.CreateTopLevelWindow({.alwaysOnTop = true});
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{pinnedLater, pinned, first, third, second}));
  EXPECT_TRUE(desktop.BringWindowToTop(pinned));
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{pinned, pinnedLater, first, third, second}));

  EXPECT_TRUE(desktop.SetForegroundWindow(second));
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{pinned, pinnedLater, second, first, third}));
  EXPECT_EQ(desktop.GetForegroundWindow(), second);
}

TEST(SimDesktopWindows, QueriesAnswerFromTheWindowsProperties) {
  SimDesktop desktop;
  const WindowHandle browser = desktop.CreateTopLevelWindow(
      {.className = "Browser", .title = "Glimfield", .rect = {100, 50, 900, 650}});
  const WindowHandle view = desktop.CreateChildWindow(
      {.parent = browser, .className = "View", .rect = {110, 80, 890, 640}});
  const WindowHandle dialog =
      desktop.CreateTopLevelWindow({.className = "Dialog", .visible = false, .owner = view});
  const WindowHandle parked = desktop.CreateTopLevelWindow({.minimised = true});

  EXPECT_TRUE(desktop.SetRect(browser, {200, 150, 1000, 750}));
  EXPECT_TRUE(desktop.SetTitle(browser, "Glimfield - Browser"));

  Rect rect;
  EXPECT_TRUE(desktop.GetWindowRect(view, rect));
  EXPECT_EQ(rect, (Rect{210, 180, 990, 740})) << "a child moves with its parent";
  EXPECT_EQ(desktop.GetWindowTextA(browser), "Glimfield - Browser");
  EXPECT_EQ(desktop.GetClassNameA(view), "View");
  EXPECT_EQ(desktop.GetParent(view), browser);
  EXPECT_EQ(desktop.GetParent(dialog), browser) << "owned by the child's top-level window";
  EXPECT_EQ(desktop.GetParent(browser), kNoWindow);
  EXPECT_FALSE(desktop.IsWindowVisible(dialog));
  EXPECT_TRUE(desktop.IsIconic(parked));
  EXPECT_TRUE(desktop.IsWindowVisible(parked));
  EXPECT_TRUE(desktop.IsWindowVisible(view));
  desktop.SetVisible(browser, false);
  EXPECT_FALSE(desktop.IsWindowVisible(view)) << "hidden with its parent";

  const WindowHandle root = desktop.GetDesktopWindow();
  EXPECT_TRUE(desktop.IsWindow(root));
  EXPECT_TRUE(desktop.GetWindowRect(root, rect));
  EXPECT_EQ(rect, (Rect{0, 0, 1280, 1024}));
  EXPECT_EQ(desktop.EnumWindows(), (std::vector{parked, dialog, browser}));
}

TEST(SimDesktopWindows, EnumChildWindowsListsDescendantsDepthFirst) {
  SimDesktop desktop;
  const WindowHandle top = desktop.CreateTopLevelWindow({});
  const WindowHandle a = desktop.CreateChildWindow({.parent = top});
  const WindowHandle b = desktop.CreateChildWindow({.parent = top});
  const WindowHandle a1 = desktop.CreateChildWindow({.parent = a});
  const WindowHandle b1 = desktop.CreateChildWindow({.parent = b});
  const WindowHandle a1x = desktop.CreateChildWindow({.parent = a1});
  const WindowHandle a2 = desktop.CreateChildWindow({.parent = a});

  EXPECT_EQ(desktop.EnumChildWindows(top), (std::vector{a, a1, a1x, a2, b, b1}));
  EXPECT_EQ(desktop.EnumChildWindows(a), (std::vector{a1, a1x, a2}));
  EXPECT_TRUE(desktop.EnumChildWindows(b1).empty());
}

TEST(SimDesktopWindows, DestroyingAWindowTakesItsChildrenAndOwnedWindowsAndRetiresTheHandles) {
  SimDesktop desktop;
  const WindowHandle main = desktop.CreateTopLevelWindow({.title = "main", .rect = {0, 0, 9, 9}});
  const WindowHandle child = desktop.CreateChildWindow({.parent = main, .title = "child"});
  const WindowHandle grandchild = desktop.CreateChildWindow({.parent = child});
  const WindowHandle owned = desktop.CreateTopLevelWindow({.owner = main});
  const WindowHandle other = desktop.CreateTopLevelWindow({});
  desktop.SetForegroundWindow(main);

  EXPECT_TRUE(desktop.DestroyWindow(main));
  for (const WindowHandle gone : {main, child, grandchild, owned}) {
    SCOPED_TRACE(static_cast<int>(gone));
    Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(desktop.IsWindow(gone));
    EXPECT_FALSE(desktop.IsWindowVisible(gone));
    EXPECT_FALSE(desktop.GetWindowRect(gone, rect));
    EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(desktop.GetWindowTextA(gone), "");
    EXPECT_EQ(desktop.GetParent(gone), kNoWindow);
    EXPECT_FALSE(desktop.SetTitle(gone, "again"));
  }
  EXPECT_EQ(desktop.EnumWindows(), std::vector{other});
  EXPECT_EQ(desktop.GetForegroundWindow(), kNoWindow);
  EXPECT_FALSE(desktop.DestroyWindow(main));

  const WindowHandle next = desktop.CreateTopLevelWindow({});
  EXPECT_GT(static_cast<std::uintptr_t>(next), static_cast<std::uintptr_t>(other))
      << "handles are never handed out twice";
}

class SimDesktopWindowFromPoint : public ::testing::Test {
 protected:
  SimDesktopWindowFromPoint() {
    Name("back", desktop.CreateTopLevelWindow({.rect = {0, 0, 400, 300}}));
    Name("under", desktop.CreateTopLevelWindow({.rect = {550, 550, 700, 700}}));
    const WindowHandle front =
        Name("front", desktop.CreateTopLevelWindow({.rect = {100, 100, 300, 250}}));
    const WindowHandle left =
        Name("left", desktop.CreateChildWindow({.parent = front, .rect = {120, 120, 200, 200}}));
    Name("deep", desktop.CreateChildWindow({.parent = left, .rect = {130, 130, 140, 140}}));
    Name("right", desktop.CreateChildWindow({.parent = front, .rect = {150, 150, 250, 220}}));
    desktop.SetVisible(desktop.CreateChildWindow({.parent = front, .rect = {260, 200, 290, 240}}),
                       false);
    desktop.CreateTopLevelWindow({.rect = {500, 500, 600, 600}, .visible = false});
    desktop.CreateTopLevelWindow({.rect = {500, 500, 600, 600}, .minimised = true});
    Name("desktop", desktop.GetDesktopWindow());
  }

  WindowHandle Name(const std::string& name, WindowHandle window) {
    windows[name] = window;
    return window;
  }

  SimDesktop desktop;
  std::map<std::string, WindowHandle> windows;
};

TEST_F(SimDesktopWindowFromPoint, FindsTheDeepestShownWindowUnderThePoint) {
  const struct {
    Point point;
    std::string expected;
  } cases[] = {
      {{50, 50}, "back"},       {{110, 110}, "front"}, {{125, 125}, "left"},
      {{135, 135}, "deep"},     {{160, 160}, "right"},  // the later child lies on top
      {{270, 210}, "front"},                            // its child there is hidden
      {{520, 520}, "desktop"},                          // hidden and minimised windows
      {{560, 560}, "under"},    {{300, 150}, "back"},   // right edges are exclusive
      {{1000, 900}, "desktop"}, {{-5, 10}, "desktop"},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(desktop.WindowFromPoint(testCase.point), windows.at(testCase.expected))
        << "at (" << testCase.point.x << ", " << testCase.point.y << ")";
  }
}

// --- Composition and capture ------------------------------------------------------------------

TEST(SimDesktopComposition, ShowsShownWindowsInZOrderOverTheBackground) {
  SimDesktop desktop({8, 6});
  desktop.SetBackgroundColour(kBackground);
  const std::map<char, std::uint32_t> palette{
      {'.', kBackground}, {'A', 0x00AA0000}, {'B', 0x0000BB00}};
  const WindowHandle a = desktop.CreateTopLevelWindow(Solid({1, 1, 5, 4}, palette.at('A')));
  desktop.CreateTopLevelWindow(Solid({3, 2, 7, 5}, palette.at('B')));
  desktop.CreateTopLevelWindow({.rect = {0, 0, 8, 6}, .visible = false, .colour = 0x00FFFFFF});
  desktop.CreateTopLevelWindow({.rect = {0, 0, 8, 6}, .minimised = true, .colour = 0x00FFFFFF});

  EXPECT_EQ(desktop.ComposeRect({0, 0, 8, 6}), Picture({"........",  //
                                                        ".AAAA...",  //
                                                        ".AABBBB.",  //
                                                        ".AABBBB.",  //
                                                        "...BBBB.",  //
                                                        "........"},
                                                       palette));
  desktop.BringWindowToTop(a);
  EXPECT_EQ(desktop.ComposeRect({2, 1, 8, 5}), Picture({"AAA...",  //
                                                        "AAABB.",  //
                                                        "AAABB.",  //
                                                        ".BBBB."},
                                                       palette));
}

TEST(SimDesktopComposition, PaintersDrawTheVisiblePartOfTheirWindowInWindowCoordinates) {
  static constexpr Rect kWindow{-10, 20, 40, 44};
  // Each pixel tells where in the window it is.
  const auto painted = [](int x, int y) {
    return static_cast<std::uint32_t>(x - kWindow.left) << 8 |
           static_cast<std::uint32_t>(y - kWindow.top);
  };
  const struct {
    Rect captured;
    Rect expectedArea;
  } cases[] = {
      {{30, 30, 70, 50}, {40, 10, 50, 24}},  // runs off the screen's right and bottom
      {{-20, 0, 20, 30}, {10, 0, 30, 10}},   // the window runs off the screen's left
  };
  for (const auto& testCase : cases) {
    SimDesktop desktop({64, 48});
    desktop.SetBackgroundColour(kBackground);
    const WindowHandle window = desktop.CreateTopLevelWindow({.rect = kWindow});
    std::vector<Rect> areas;
    desktop.SetContentPainter(
        window, [&](const Rect& area, std::span<std::uint32_t> pixels, int stride) {
          areas.push_back(area);
          EXPECT_EQ(stride, testCase.captured.Width());
          for (int y = 0; y < area.Height(); ++y) {
            for (int x = 0; x < area.Width(); ++x) {
              pixels[static_cast<std::size_t>(y * stride + x)] =
                  painted(area.left + x + kWindow.left, area.top + y + kWindow.top);
            }
          }
        });

    const Pixels composed = desktop.ComposeRect(testCase.captured);

    EXPECT_EQ(areas, std::vector{testCase.expectedArea});
    const Rect& captured = testCase.captured;
    std::size_t index = 0;
    for (int y = captured.top; y < captured.bottom; ++y) {
      for (int x = captured.left; x < captured.right; ++x) {
        const bool onScreen = Rect{0, 0, 64, 48}.Contains({x, y});
        const std::uint32_t expected = !onScreen                  ? kBlack
                                       : kWindow.Contains({x, y}) ? painted(x, y)
                                                                  : kBackground;
        ASSERT_EQ(composed[index++], expected) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(SimDesktopCapture, DeliversBottomUpBlueGreenRedBytesWithBlackOffTheScreen) {
  SimDesktop desktop({4, 3});
  desktop.SetBackgroundColour(0x00102030);
  desktop.CreateTopLevelWindow(Solid({1, 0, 4, 2}, 0x00A0B0C0));
  std::vector<std::byte> bits(3 * 3 * 4, std::byte{0xEE});
  int bitsPerPixel = 0;

  ASSERT_TRUE(desktop.CaptureScreenRect({-1, 1, 2, 4}, bits, bitsPerPixel));

  const std::vector<int> expected{
      0, 0, 0, 0, 0,    0,    0,    0, 0,    0,    0,    0,  // y = 3, below the screen
      0, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0x30, 0x20, 0x10, 0,  // y = 2
      0, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0xC0, 0xB0, 0xA0, 0,  // y = 1
  };
  std::vector<int> actual;
  for (const std::byte value : bits) actual.push_back(std::to_integer<int>(value));
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(bitsPerPixel, 24);
}

TEST(SimDesktopCapture, RefusesAnEmptyRectangleOrABufferOfTheWrongSize) {
  SimDesktop desktop;
  const struct {
    Rect rect;
    std::size_t bytes;
  } cases[] = {
      {{0, 0, 2, 2}, 15},
      {{0, 0, 2, 2}, 17},
      {{5, 5, 5, 9}, 0},
      {{5, 5, 3, 9}, 0},
  };
  for (const auto& testCase : cases) {
    std::vector<std::byte> bits(testCase.bytes);
    int bitsPerPixel = -1;
    EXPECT_FALSE(desktop.CaptureScreenRect(testCase.rect, bits, bitsPerPixel));
    EXPECT_EQ(bitsPerPixel, -1);
  }
}

TEST(SimDesktopCapture, ShowsColoursAsADisplayOfItsDepthWould) {
  const struct {
    int depth;
    std::uint32_t colour;
    std::uint32_t shown;
  } cases[] = {
      {32, 0x00123456, 0x00123456}, {24, 0x00123456, 0x00123456}, {16, 0x00123456, 0x00103452},
      {16, 0x00F8FC08, 0x00FFFF08}, {16, 0x00070301, 0x00000000}, {16, 0x00FFFFFF, 0x00FFFFFF},
      {8, 0x00123456, 0x00002455},  {8, 0x00A05080, 0x00B649AA},  {8, 0x00FFFFFF, 0x00FFFFFF},
  };
  for (const auto& testCase : cases) {
    SimDesktop desktop({2, 1});
    desktop.SetDisplayDepth(testCase.depth);
    desktop.CreateTopLevelWindow(Solid({0, 0, 1, 1}, testCase.colour));
    desktop.SetBackgroundColour(testCase.colour);
    std::vector<std::byte> bits(2 * 4);
    int bitsPerPixel = 0;

    ASSERT_TRUE(desktop.CaptureScreenRect({0, 0, 2, 1}, bits, bitsPerPixel));
    EXPECT_EQ(bitsPerPixel, testCase.depth);
    EXPECT_EQ(desktop.ComposeRect({0, 0, 2, 1}), Pixels(2, testCase.shown))
        << "depth " << testCase.depth << ", colour " << std::hex << testCase.colour;
    EXPECT_EQ(std::to_integer<std::uint32_t>(bits[2]), testCase.shown >> 16);
  }
  SimDesktop desktop;
  EXPECT_EQ(desktop.GetDisplayDepth(), 24);
  EXPECT_THROW(desktop.SetDisplayDepth(15), std::invalid_argument);
}

// --- Input ------------------------------------------------------------------------------------

TEST(SimDesktopInput, StartsWithThePointerAtTheScreenCentre) {
  SimDesktop desktop({1920, 1080});
  Point pointer;
  EXPECT_TRUE(desktop.GetCursorPos(pointer));
  EXPECT_EQ(pointer, (Point{960, 540}));
  EXPECT_EQ(desktop.GetSystemMetrics(SystemMetric::ScreenWidth), 1920);
  EXPECT_EQ(desktop.GetSystemMetrics(SystemMetric::ScreenHeight), 1080);
  EXPECT_EQ(desktop.GetSystemMetrics(SystemMetric::SwapButton), 0);
  EXPECT_FALSE(desktop.GetAsyncKeyState(VirtualKey::LeftButton));
}

TEST(SimDesktopInput, AbsoluteMovesLandOnEveryPixelASenderAimsAt) {
  for (const Size screen : {Size{1920, 1080}, Size{1280, 1024}}) {
    SimDesktop desktop(screen);
    for (int i = 0; i < screen.width; ++i) {
      const Point target{i, std::min(i, screen.height - 1)};
      desktop.SendInput(AbsoluteMove(desktop, target));
      Point pointer;
      desktop.GetCursorPos(pointer);
      ASSERT_EQ(pointer, target) << screen.width << " x " << screen.height;
    }
  }
}

TEST(SimDesktopInput, MovesStayOnTheScreen) {
  SimDesktop desktop({1280, 1024});
  const struct {
    InputEvent event;
    Point expected;
  } cases[] = {
      {{.flags = kMouseMove | kMouseAbsolute, .dx = 65535, .dy = 65535}, {1279, 1023}},
      {{.flags = kMouseMove | kMouseAbsolute, .dx = 90000, .dy = -40}, {1279, 0}},
      {{.flags = kMouseMove, .dx = -5000, .dy = 10}, {0, 10}},
      {{.flags = kMouseMove, .dx = 30, .dy = 5000}, {30, 1023}},
  };
  for (const auto& testCase : cases) {
    desktop.SendInput(testCase.event);
    Point pointer;
    desktop.GetCursorPos(pointer);
    EXPECT_EQ(pointer, testCase.expected);
  }
}

TEST(SimDesktopInput, MouseEventsReachTheTopLevelWindowUnderThePointer) {
  SimDesktop desktop;
  const WindowHandle left = desktop.CreateTopLevelWindow({.rect = {100, 100, 500, 400}});
  const WindowHandle right = desktop.CreateTopLevelWindow({.rect = {600, 100, 1000, 400}});
  desktop.CreateChildWindow({.parent = right, .rect = {700, 200, 800, 300}});
  std::vector<SimMouseEvent> leftLog;
  std::vector<SimMouseEvent> rightLog;
  RecordMouse(desktop, left, leftLog);
  RecordMouse(desktop, right, rightLog);

  const std::vector<InputEvent> sent{
      AbsoluteMove(desktop, {650, 150}),          MouseButtons(kMouseLeftDown | kMouseRightDown),
      MouseButtons(kMouseLeftUp | kMouseRightUp), MouseButtons(kMouseRightUp),
      AbsoluteMove(desktop, {750, 250}),  // over the child window
  };
  for (const InputEvent& event : sent) EXPECT_TRUE(desktop.SendInput(event));
  desktop.MovePointer({200, 200});
  desktop.PressButton(SimPhysicalButton::Left);
  desktop.MovePointer({550, 50});  // over the bare desktop
  desktop.ReleaseButton(SimPhysicalButton::Left);

  EXPECT_EQ(rightLog, (std::vector{
                          Event(kMove, kPrimary, {50, 50}, false, false),
                          Event(kDown, kPrimary, {50, 50}, true, false),
                          Event(kDown, kSecondary, {50, 50}, true, true),
                          Event(kUp, kPrimary, {50, 50}, false, true),
                          Event(kUp, kSecondary, {50, 50}, false, false),
                          Event(kUp, kSecondary, {50, 50}, false, false),
                          Event(kMove, kPrimary, {150, 150}, false, false),
                      }));
  EXPECT_EQ(leftLog, (std::vector{
                         Event(kMove, kPrimary, {100, 100}, false, false),
                         Event(kDown, kPrimary, {100, 100}, true, false),
                     }));

  const std::vector<InputEvent> logged = desktop.GetSentInput();
  ASSERT_EQ(logged.size(), sent.size()) << "only synthesised input is logged";
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(logged[i].flags, sent[i].flags);
    EXPECT_EQ(logged[i].dx, sent[i].dx);
    EXPECT_EQ(logged[i].dy, sent[i].dy);
  }
  desktop.ClearSentInput();
  EXPECT_TRUE(desktop.GetSentInput().empty());
}

TEST(SimDesktopInput, SwappedButtonsMakeThePhysicalRightButtonPrimary) {
  const struct {
    bool swapped;
    std::uint32_t physicalDown;
    VirtualKey physicalKey;
    SimButton logical;
  } cases[] = {
      {false, kMouseLeftDown, VirtualKey::LeftButton, kPrimary},
      {false, kMouseRightDown, VirtualKey::RightButton, kSecondary},
      {true, kMouseLeftDown, VirtualKey::LeftButton, kSecondary},
      {true, kMouseRightDown, VirtualKey::RightButton, kPrimary},
  };
  for (const auto& testCase : cases) {
    SimDesktop desktop;
    desktop.SetButtonsSwapped(testCase.swapped);
    const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {0, 0, 1280, 1024}});
    std::vector<SimMouseEvent> log;
    RecordMouse(desktop, window, log);

    desktop.SendInput(MouseButtons(testCase.physicalDown));

    const bool primary = testCase.logical == kPrimary;
    EXPECT_EQ(log, std::vector{Event(kDown, testCase.logical, {640, 512}, primary, !primary)});
    EXPECT_TRUE(desktop.GetAsyncKeyState(testCase.physicalKey));
    EXPECT_EQ(desktop.GetSystemMetrics(SystemMetric::SwapButton), testCase.swapped ? 1 : 0);
  }
}

TEST(SimDesktopInput, KeysGoToTheForegroundWindow) {
  struct KeyRecord {
    VirtualKey key;
    bool down;
    bool control;
    bool operator==(const KeyRecord&) const = default;
  };
  SimDesktop desktop;
  const WindowHandle browser = desktop.CreateTopLevelWindow({});
  const WindowHandle other = desktop.CreateTopLevelWindow({});
  std::map<WindowHandle, std::vector<KeyRecord>> received;
  for (const WindowHandle window : {browser, other}) {
    desktop.SetKeyHandler(
        window, [&received, window](VirtualKey key, bool down, const SimKeyState& modifiers) {
          received[window].push_back({key, down, modifiers.control});
        });
  }

  desktop.SetForegroundWindow(browser);
  desktop.SendInput(Key(VirtualKey::Control, false));
  desktop.SendInput(Key(VirtualKey::Digit0, false));
  EXPECT_TRUE(desktop.GetAsyncKeyState(VirtualKey::Control));
  EXPECT_TRUE(desktop.GetAsyncKeyState(VirtualKey::Digit0));
  desktop.SendInput(Key(VirtualKey::Digit0, true));
  desktop.SendInput(Key(VirtualKey::Control, true));
  desktop.SetForegroundWindow(other);
  desktop.PressKey(VirtualKey::Digit0);

  EXPECT_EQ(received[browser], (std::vector<KeyRecord>{{VirtualKey::Control, true, true},
                                                       {VirtualKey::Digit0, true, true},
                                                       {VirtualKey::Digit0, false, true},
                                                       {VirtualKey::Control, false, false}}));
  EXPECT_EQ(received[other], (std::vector<KeyRecord>{{VirtualKey::Digit0, true, false}}));
  EXPECT_FALSE(desktop.GetAsyncKeyState(VirtualKey::Control));
  EXPECT_EQ(desktop.GetSentInput().size(), 4u);
}

// --- Time and threads -------------------------------------------------------------------------

TEST(SimDesktopClock, SleepAdvancesTheVirtualClockWhichWrapsAt2To32) {
  SimDesktop desktop;
  desktop.SetTickCount(0xFFFFFF00u);
  ThreadsAndTime& time = desktop.GetPlatform().time;
  const std::uint32_t start = time.GetTickCount();

  time.Sleep(0x80);
  EXPECT_EQ(time.GetTickCount(), 0xFFFFFF80u);
  desktop.AdvanceClock(0x100);
  EXPECT_EQ(time.GetTickCount(), 0x80u);
  EXPECT_EQ(time.GetTickCount() - start, 0x180u);
}

TEST(SimDesktopThreads, CallbacksMayCallBackIntoTheDesktop) {
  SimDesktop desktop({4, 4});
  const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {0, 0, 4, 4}});
  desktop.SetContentPainter(window, [&](const Rect& area, std::span<std::uint32_t> pixels, int) {
    const std::uint32_t colour = desktop.GetWindowTextA(window) == "clicked" ? 0x00FF0000 : 0;
    for (int i = 0; i < area.Width(); ++i) pixels[static_cast<std::size_t>(i)] = colour;
  });
  std::vector<Pixels> seenByHandler;
  desktop.SetMouseHandler(window, [&](const SimMouseEvent&) {
    desktop.SetTitle(window, "clicked");
    seenByHandler.push_back(desktop.ComposeRect({0, 0, 1, 1}));
    desktop.SendInput(Key(VirtualKey::Control, false));
  });
  std::vector<VirtualKey> keys;
  desktop.SetForegroundWindow(window);
  desktop.SetKeyHandler(window,
                        [&](VirtualKey key, bool, const SimKeyState&) { keys.push_back(key); });

  desktop.PressButton(SimPhysicalButton::Left);

  EXPECT_EQ(seenByHandler, std::vector<Pixels>{{0x00FF0000}});
  EXPECT_EQ(keys, std::vector{VirtualKey::Control});
}

TEST(SimDesktopThreads, ServesAWorkerAndATestThreadAtOnce) {
  SimDesktop desktop;
  const WindowHandle window = desktop.CreateTopLevelWindow({.rect = {0, 0, 1280, 1024}});
  std::atomic<int> delivered = 0;
  desktop.SetMouseHandler(window, [&](const SimMouseEvent&) { ++delivered; });
  constexpr int kMoves = 2000;

  std::thread worker([&] {
    for (int i = 0; i < kMoves; ++i) {
      desktop.SendInput(AbsoluteMove(desktop, {i % 1280, i % 1024}));
      desktop.Sleep(1);
    }
  });
  for (int i = 0; i < 200; ++i) {
    desktop.DestroyWindow(desktop.CreateTopLevelWindow({.rect = {0, 0, 10, 10}, .visible = false}));
    desktop.ComposeRect({0, 0, 16, 16});
    desktop.EnumWindows();
  }
  worker.join();

  EXPECT_EQ(delivered, kMoves);
  EXPECT_EQ(desktop.GetTickCount(), static_cast<std::uint32_t>(kMoves));
  EXPECT_EQ(desktop.GetSentInput().size(), static_cast<std::size_t>(kMoves));
}

}  // namespace
