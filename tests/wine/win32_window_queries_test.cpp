// The Win32 backend's window queries against real windows of this process.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_platform.h"
#include "tests/wine/win32_test_window.h"

namespace {

class Win32WindowQueriesTest : public ::testing::Test {
 protected:
  Win32Platform m_win32;
  WindowQueries& m_windows = m_win32.GetPlatform().windows;

  std::ptrdiff_t ZPosition(WindowHandle window) const {
    const std::vector<WindowHandle> order = m_windows.EnumWindows();
    return std::find(order.begin(), order.end(), window) - order.begin();
  }

  // The window manager restacks a window that came to the front a moment later; waits for it
  // (at most a second).
  bool AboveWithin(WindowHandle upper, WindowHandle lower) const {
    for (int wait = 0; wait < 100 && ZPosition(upper) > ZPosition(lower); ++wait) ::Sleep(10);
    return ZPosition(upper) < ZPosition(lower);
  }
};

TEST_F(Win32WindowQueriesTest, AnswersClassTitleRectangleAndStateOfARealWindow) {
  const Win32TestWindow window({.className = L"Chrome_WidgetWin_1",
                                .title = L"Glimfield \u2013 Ch\u00e2teau",
                                .rect = {120, 80, 620, 480}});
  const WindowHandle handle = window.Handle();
  EXPECT_TRUE(m_windows.IsWindow(handle));
  EXPECT_EQ(m_windows.GetClassNameA(handle), "Chrome_WidgetWin_1");
  EXPECT_EQ(m_windows.GetWindowTextA(handle), "Glimfield \u2013 Ch\u00e2teau");
  Rect rect;
  ASSERT_TRUE(m_windows.GetWindowRect(handle, rect));
  EXPECT_EQ(rect, (Rect{120, 80, 620, 480}));
  EXPECT_TRUE(m_windows.IsWindowVisible(handle));
  EXPECT_FALSE(m_windows.IsIconic(handle));
  EXPECT_EQ(m_windows.GetParent(handle), kNoWindow);

  ::ShowWindow(window.Hwnd(), SW_MINIMIZE);
  EXPECT_TRUE(m_windows.IsIconic(handle));
  // A minimised game is never restored to bring it forward.
  EXPECT_FALSE(m_windows.SetForegroundWindow(handle));
  EXPECT_TRUE(m_windows.IsIconic(handle));
}

TEST_F(Win32WindowQueriesTest, AHandleThatNamesNoWindowAnswersAsForAWindowThatIsNotThere) {
  WindowHandle gone;
  {
    const Win32TestWindow window({});
    gone = window.Handle();
  }
  Rect rect{1, 2, 3, 4};
  EXPECT_FALSE(m_windows.IsWindow(gone));
  EXPECT_FALSE(m_windows.IsWindowVisible(gone));
  EXPECT_FALSE(m_windows.IsIconic(gone));
  EXPECT_EQ(m_windows.GetWindowTextA(gone), "");
  EXPECT_EQ(m_windows.GetClassNameA(gone), "");
  EXPECT_FALSE(m_windows.GetWindowRect(gone, rect));
  EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(m_windows.GetParent(gone), kNoWindow);
  EXPECT_TRUE(m_windows.EnumChildWindows(gone).empty());
}

TEST_F(Win32WindowQueriesTest, ListsTopLevelWindowsTopmostFirstAndBringsOneToTheFront) {
  const Win32TestWindow lower({.title = L"lower", .rect = {100, 100, 500, 400}});
  const Win32TestWindow upper({.title = L"upper", .rect = {200, 150, 600, 450}});
  ASSERT_TRUE(m_windows.SetForegroundWindow(upper.Handle()));
  EXPECT_TRUE(AboveWithin(upper.Handle(), lower.Handle()));

  EXPECT_TRUE(m_windows.SetForegroundWindow(lower.Handle()));
  EXPECT_EQ(m_windows.GetForegroundWindow(), lower.Handle());
  EXPECT_TRUE(AboveWithin(lower.Handle(), upper.Handle()));
  // Where both overlap, the point now shows the lower window.
  EXPECT_EQ(m_windows.WindowFromPoint({300, 300}), lower.Handle());
}

TEST_F(Win32WindowQueriesTest, NamesTheParentOfAChildAndTheOwnerOfAnOwnedWindow) {
  const Win32TestWindow browser({.title = L"browser", .rect = {100, 100, 700, 600}});
  const Win32TestWindow page({.className = L"TessaroTestPage",
                              .rect = {10, 40, 410, 340},
                              .style = WS_CHILD | WS_VISIBLE,
                              .owner = browser.Hwnd()});
  const Win32TestWindow dialog({.title = L"dialog",
                                .rect = {150, 150, 350, 300},
                                .style = WS_POPUP | WS_CAPTION,
                                .owner = browser.Hwnd()});
  const Win32TestWindow tool(
      {.title = L"tool", .rect = {650, 150, 850, 300}, .owner = browser.Hwnd()});

  EXPECT_EQ(m_windows.GetParent(page.Handle()), browser.Handle());
  EXPECT_EQ(m_windows.GetParent(dialog.Handle()), browser.Handle());
  EXPECT_EQ(m_windows.GetParent(tool.Handle()), browser.Handle());
  const std::vector<WindowHandle> children = m_windows.EnumChildWindows(browser.Handle());
  EXPECT_NE(std::find(children.begin(), children.end(), page.Handle()), children.end());
  // The child is the deepest window at its own place.
  ASSERT_TRUE(m_windows.SetForegroundWindow(browser.Handle()));
  const Point inPage = {browser.ClientOrigin().x + 200, browser.ClientOrigin().y + 200};
  EXPECT_EQ(m_windows.WindowFromPoint(inPage), page.Handle());
}

}  // namespace
