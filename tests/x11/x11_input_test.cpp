#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/absolute_coordinates.h"
#include "platform/x11/x11_platform.h"
#include "tests/x11/x11_test_desktop.h"
#include "tests/x11/x11_test_window.h"

namespace x11_test {
namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// What the logic sends for a screen point.
int AbsoluteFromPixel(int pixel, int screenExtent) {
  return static_cast<int>(65535.0 / (screenExtent - 1) * pixel);
}

InputEvent MoveTo(Point point) {
  return {.type = InputEvent::Type::Mouse,
          .flags = kMouseMove | kMouseAbsolute,
          .dx = AbsoluteFromPixel(point.x, kScreenWidth),
          .dy = AbsoluteFromPixel(point.y, kScreenHeight)};
}

InputEvent Buttons(std::uint32_t flags) {
  return {.type = InputEvent::Type::Mouse, .flags = flags};
}

InputEvent Key(VirtualKey key, bool up) {
  return {.type = InputEvent::Type::Keyboard, .key = key, .keyUp = up};
}

TEST(X11AbsoluteCoordinatesTest, EveryPixelSurvivesTheRoundTrip) {
  for (const int extent : {2, 3, 480, 600, 641, 800, 1080, 1366, 1920, 2560, 3840, 7680, 32767}) {
    for (int pixel = 0; pixel < extent; ++pixel) {
      ASSERT_EQ(PixelFromAbsolute(AbsoluteFromPixel(pixel, extent), extent), pixel)
          << "screen extent " << extent;
    }
  }
  EXPECT_EQ(PixelFromAbsolute(65535, 1920), 1919);
  EXPECT_EQ(PixelFromAbsolute(0, 1920), 0);
}

// A screen without a window manager, covered by one unmanaged window that holds the focus and
// reports buttons and keys.
class X11InputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_desktop = std::make_unique<TestDesktop>(TestDesktopOptions{
        .width = kScreenWidth, .height = kScreenHeight, .windowManager = WindowManager::kNone});
    if (!s_desktop->Error().empty()) return;
    s_platform = s_desktop->OpenPlatform();
    s_window = std::make_unique<TestWindow>(
        s_desktop->Connection(), TestWindowParams{.rect = {0, 0, kScreenWidth, kScreenHeight},
                                                  .overrideRedirect = true,
                                                  .eventMask = ButtonPressMask | ButtonReleaseMask |
                                                               KeyPressMask | KeyReleaseMask});
    XSetInputFocus(X(), s_window->Id(), RevertToParent, CurrentTime);
    XSync(X(), False);
  }
  static void TearDownTestSuite() {
    s_window.reset();
    s_platform.reset();
    s_desktop.reset();
  }

  void SetUp() override {
    ASSERT_EQ(s_desktop->Error(), "");
    ASSERT_NE(s_platform, nullptr);
    Discard();
  }

  static Display* X() { return s_desktop->Connection().Get(); }
  static Input& In() { return s_platform->GetPlatform().input; }

  static void Send(const InputEvent& event) { ASSERT_TRUE(In().SendInput(event)); }

  // The next event of the type the test window received, waiting for it a while.
  static std::optional<XEvent> Next(int type) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      XEvent event{};
      if (XCheckTypedWindowEvent(X(), s_window->Id(), type, &event)) return event;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

  static void Discard() { XSync(X(), True); }

  static std::unique_ptr<TestDesktop> s_desktop;
  static std::unique_ptr<X11Platform> s_platform;
  static std::unique_ptr<TestWindow> s_window;
};

std::unique_ptr<TestDesktop> X11InputTest::s_desktop;
std::unique_ptr<X11Platform> X11InputTest::s_platform;
std::unique_ptr<TestWindow> X11InputTest::s_window;

TEST_F(X11InputTest, ReportsTheScreenSize) {
  EXPECT_EQ(In().GetSystemMetrics(SystemMetric::ScreenWidth), kScreenWidth);
  EXPECT_EQ(In().GetSystemMetrics(SystemMetric::ScreenHeight), kScreenHeight);
  EXPECT_EQ(In().GetSystemMetrics(SystemMetric::SwapButton), 0);
}

TEST_F(X11InputTest, AbsoluteMovesPressAtTheExactPixel) {
  const Point points[] = {{0, 0},
                          {kScreenWidth - 1, 0},
                          {0, kScreenHeight - 1},
                          {kScreenWidth - 1, kScreenHeight - 1},
                          {kScreenWidth / 2, kScreenHeight / 2},
                          {1, 1},
                          {kScreenWidth - 2, kScreenHeight - 2},
                          {123, 457}};
  for (const Point point : points) {
    SCOPED_TRACE(testing::Message() << "(" << point.x << ", " << point.y << ")");
    Send(MoveTo(point));
    Point cursor;
    ASSERT_TRUE(In().GetCursorPos(cursor));
    EXPECT_EQ(cursor, point);
    Send(Buttons(kMouseLeftDown));
    Send(Buttons(kMouseLeftUp));
    const std::optional<XEvent> press = Next(ButtonPress);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->xbutton.button, 1U);
    EXPECT_EQ((Point{press->xbutton.x_root, press->xbutton.y_root}), point);
    EXPECT_EQ((Point{press->xbutton.x, press->xbutton.y}), point);
    ASSERT_TRUE(Next(ButtonRelease));
  }
}

TEST_F(X11InputTest, AMoveAndButtonsInOneEventPressWhereTheMoveWent) {
  InputEvent event = MoveTo({200, 300});
  event.flags |= kMouseRightDown | kMouseRightUp;
  Send(event);
  const std::optional<XEvent> press = Next(ButtonPress);
  ASSERT_TRUE(press);
  EXPECT_EQ(press->xbutton.button, 3U);
  EXPECT_EQ((Point{press->xbutton.x_root, press->xbutton.y_root}), (Point{200, 300}));
  ASSERT_TRUE(Next(ButtonRelease));
}

TEST_F(X11InputTest, HeldButtonsAreReported) {
  struct Case {
    VirtualKey key;
    std::uint32_t down;
    std::uint32_t up;
  };
  for (const Case& c : {Case{VirtualKey::LeftButton, kMouseLeftDown, kMouseLeftUp},
                        Case{VirtualKey::RightButton, kMouseRightDown, kMouseRightUp}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_FALSE(In().GetAsyncKeyState(c.key));
    Send(Buttons(c.down));
    EXPECT_TRUE(In().GetAsyncKeyState(c.key));
    Send(Buttons(c.up));
    EXPECT_FALSE(In().GetAsyncKeyState(c.key));
  }
}

// Swaps the first and third buttons while it lives.
class SwappedButtons {
 public:
  explicit SwappedButtons(Display* display) : m_display(display) {
    m_count = XGetPointerMapping(display, m_original.data(), static_cast<int>(m_original.size()));
    std::array<unsigned char, 256> swapped = m_original;
    std::swap(swapped[0], swapped[2]);
    m_swapped = XSetPointerMapping(display, swapped.data(), m_count) == MappingSuccess;
    XSync(display, False);
  }
  ~SwappedButtons() {
    XSetPointerMapping(m_display, m_original.data(), m_count);
    XSync(m_display, False);
  }
  bool Swapped() const { return m_swapped; }

 private:
  Display* m_display;
  std::array<unsigned char, 256> m_original{};
  int m_count = 0;
  bool m_swapped = false;
};

TEST_F(X11InputTest, SwappedButtonsAreReportedAndThePhysicalButtonsStayPhysical) {
  {
    const SwappedButtons swapped(X());
    ASSERT_TRUE(swapped.Swapped());
    EXPECT_EQ(In().GetSystemMetrics(SystemMetric::SwapButton), 1);

    // The physical left button acts as the user's secondary one.
    Send(MoveTo({50, 60}));
    Send(Buttons(kMouseLeftDown));
    EXPECT_TRUE(In().GetAsyncKeyState(VirtualKey::LeftButton));
    EXPECT_FALSE(In().GetAsyncKeyState(VirtualKey::RightButton));
    Send(Buttons(kMouseLeftUp));
    EXPECT_FALSE(In().GetAsyncKeyState(VirtualKey::LeftButton));
    const std::optional<XEvent> press = Next(ButtonPress);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->xbutton.button, 3U);
  }
  EXPECT_EQ(In().GetSystemMetrics(SystemMetric::SwapButton), 0);
}

// The mapping is kept between calls: a change made by another program in between must be
// seen by the very next call, in both directions.
TEST_F(X11InputTest, HeldButtonsFollowAMappingChangedBetweenCalls) {
  const auto expectPhysicalLeftSeenHeld = [] {
    Send(Buttons(kMouseLeftDown));
    EXPECT_TRUE(In().GetAsyncKeyState(VirtualKey::LeftButton));
    Send(Buttons(kMouseLeftUp));
    EXPECT_FALSE(In().GetAsyncKeyState(VirtualKey::LeftButton));
  };
  Send(MoveTo({50, 60}));
  expectPhysicalLeftSeenHeld();
  {
    const SwappedButtons swapped(X());
    ASSERT_TRUE(swapped.Swapped());
    expectPhysicalLeftSeenHeld();
  }
  expectPhysicalLeftSeenHeld();
}

TEST_F(X11InputTest, KeysReachTheFocusedWindowAndAreReportedWhileHeld) {
  struct Case {
    VirtualKey key;
    KeySym keySym;
  };
  for (const Case& c : {Case{VirtualKey::Control, XK_Control_L}, Case{VirtualKey::Digit0, XK_0}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    const unsigned code = XKeysymToKeycode(X(), c.keySym);
    Send(Key(c.key, false));
    EXPECT_TRUE(In().GetAsyncKeyState(c.key));
    Send(Key(c.key, true));
    EXPECT_FALSE(In().GetAsyncKeyState(c.key));
    const std::optional<XEvent> press = Next(KeyPress);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->xkey.keycode, code);
    const std::optional<XEvent> release = Next(KeyRelease);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->xkey.keycode, code);
  }
}

TEST_F(X11InputTest, KeysWithoutAKeyAreRefused) {
  EXPECT_FALSE(In().SendInput(Key(VirtualKey::LeftButton, false)));
}

}  // namespace
}  // namespace x11_test
