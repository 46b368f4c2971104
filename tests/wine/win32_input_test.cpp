// The Win32 backend's synthesised input, sent as the core sends it, landing in a real window.

#include <gtest/gtest.h>

#include "automation/input_synthesis.h"
#include "platform/win32/win32_platform.h"
#include "tests/wine/win32_test_window.h"

namespace {

InputEvent Key(VirtualKey key, bool up) {
  return {.type = InputEvent::Type::Keyboard, .key = key, .keyUp = up};
}

class Win32InputTest : public ::testing::Test {
 protected:
  Win32Platform m_win32;
  Platform m_platform = m_win32.GetPlatform();
  Win32TestWindow m_window{{.title = L"target", .rect = {300, 200, 800, 600}}};

  void SetUp() override {
    ASSERT_TRUE(m_platform.windows.SetForegroundWindow(m_window.Handle()));
    PumpMessagesFor(200);
  }

  // Moves the pointer to a client point of the window and clicks there as the core does.
  void ClickAt(Point client, void (*down)(Input&), void (*up)(Input&)) {
    const Point origin = m_window.ClientOrigin();
    MoveCursor(m_platform.input, {origin.x + client.x, origin.y + client.y});
    down(m_platform.input);
    up(m_platform.input);
    PumpMessagesFor(200);
  }
};

// Whatever the swap of the buttons, the user's primary button reaches the window as the left
// (logical) button and the secondary as the right.
TEST_F(Win32InputTest, PrimaryAndSecondaryClicksLandOnTheIntendedPixel) {
  ClickAt({17, 23}, PrimaryDown, PrimaryUp);
  ClickAt({401, 297}, SecondaryDown, SecondaryUp);
  const std::vector<ButtonDown> buttons = m_window.ButtonsDown();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(buttons[0].client, (Point{17, 23}));
  EXPECT_EQ(buttons[1].message, static_cast<UINT>(WM_RBUTTONDOWN));
  EXPECT_EQ(buttons[1].client, (Point{401, 297}));
  Point pointer;
  ASSERT_TRUE(m_platform.input.GetCursorPos(pointer));
  EXPECT_EQ(pointer, (Point{m_window.ClientOrigin().x + 401, m_window.ClientOrigin().y + 297}));
}

// Swaps the mouse buttons for as long as it lives.
class SwappedButtons {
 public:
  SwappedButtons() : m_wasSwapped(::SwapMouseButton(TRUE) != FALSE) {}
  ~SwappedButtons() { ::SwapMouseButton(m_wasSwapped ? TRUE : FALSE); }
  SwappedButtons(const SwappedButtons&) = delete;
  SwappedButtons& operator=(const SwappedButtons&) = delete;

 private:
  bool m_wasSwapped;
};

bool RunsUnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(Win32InputTest, SwappedButtonsAreSeenAtTheNextClick) {
  const SwappedButtons swapped;
  ASSERT_NE(m_platform.input.GetSystemMetrics(SystemMetric::SwapButton), 0);
  ClickAt({40, 50}, PrimaryDown, PrimaryUp);
  const std::vector<ButtonDown> buttons = m_window.ButtonsDown();
  ASSERT_EQ(buttons.size(), 1u);
  // The core sent the physical right button. Windows swaps it into the logical left one; Wine
  // delivers injected buttons unswapped.
  const UINT expected = RunsUnderWine() ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  EXPECT_EQ(buttons[0].message, expected);
  EXPECT_EQ(buttons[0].client, (Point{40, 50}));
}

TEST_F(Win32InputTest, TheZoomResetKeysReachTheForegroundWindowAndHoldControl) {
  ASSERT_TRUE(m_platform.input.SendInput(Key(VirtualKey::Control, false)));
  ASSERT_TRUE(m_platform.input.SendInput(Key(VirtualKey::Digit0, false)));
  EXPECT_TRUE(m_platform.input.GetAsyncKeyState(VirtualKey::Control));
  ASSERT_TRUE(m_platform.input.SendInput(Key(VirtualKey::Digit0, true)));
  ASSERT_TRUE(m_platform.input.SendInput(Key(VirtualKey::Control, true)));
  PumpMessagesFor(200);
  EXPECT_FALSE(m_platform.input.GetAsyncKeyState(VirtualKey::Control));
  EXPECT_EQ(m_window.KeysDown(), (std::vector<UINT>{VK_CONTROL, '0'}));
}

TEST_F(Win32InputTest, AbsoluteMovesReachEveryCornerOfThePrimaryScreen) {
  const int width = m_platform.input.GetSystemMetrics(SystemMetric::ScreenWidth);
  const int height = m_platform.input.GetSystemMetrics(SystemMetric::ScreenHeight);
  for (const Point corner : {Point{0, 0}, Point{width - 1, 0}, Point{0, height - 1},
                             Point{width - 1, height - 1}, Point{width / 3, height / 7}}) {
    MoveCursor(m_platform.input, corner);
    Point pointer;
    ASSERT_TRUE(m_platform.input.GetCursorPos(pointer));
    EXPECT_EQ(pointer, corner);
  }
}

}  // namespace
