// Discovery on the Win32 backend: the game window chosen among other windows, its page zoom
// reset with Ctrl+0, and the anchor found where the game draws it at 1 : 1.

#include <gtest/gtest.h>

#include "model/board_geometry.h"
#include "platform/win32/win32_platform.h"
#include "screen/game_screen.h"
#include "screen/visibility_check.h"
#include "tests/wine/game_window_process.h"
#include "tests/wine/win32_test_window.h"

namespace {

constexpr DWORD kLocateTimeout = 15000;

TEST(Win32DiscoveryTest, ChoosesTheGameAmongOtherWindowsResetsItsZoomAndFindsTheAnchor) {
  const TempFolder folder;
  const GameWindowProcess game(folder.Path(), {"--level", "quick", "--seed", "12", "--zoom", "125",
                                               "--at", "60,40,820,760"});
  ASSERT_TRUE(game.Ready()) << game.Output();
  // Above the game: the program's own window, a small window of a browser's class and a
  // dialog the game window owns, none of them over the play field.
  const Win32TestWindow own({.title = L"Tessaro", .rect = {900, 40, 1300, 400}});
  const Win32TestWindow small({.className = L"Chrome_WidgetWin_1",
                               .title = L"Glimfield",
                               .rect = {900, 450, 1000, 520},
                               .style = WS_POPUP | WS_VISIBLE,
                               .exStyle = WS_EX_TOPMOST});
  const Win32TestWindow dialog({.className = L"TessaroTestDialog",
                                .title = L"Save as",
                                .rect = {1050, 450, 1350, 650},
                                .style = WS_POPUP | WS_CAPTION,
                                .owner = game.Window()});
  s_hOwnMainWnd = own.Handle();

  Win32Platform win32;
  const Platform platform = win32.GetPlatform();
  ASSERT_TRUE(platform.windows.SetForegroundWindow(
      static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(game.Window()))));
  ResetGameDiscovery();
  GameScreen screen(platform);
  const bool located = WaitUntil([&] { return screen.LocateGame(); }, kLocateTimeout);
  s_hOwnMainWnd = kNoWindow;

  ASSERT_TRUE(located);
  EXPECT_EQ(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(screen.m_hGameWnd)), game.Window());
  RECT window{};
  ::GetWindowRect(game.Window(), &window);
  // Found at 1 : 1, so the zoom was reset: the frame starts at game (175, 118).
  const Point anchor = screen.GetAnchor();
  EXPECT_EQ(window.left + anchor.x + kAnchorToFrame.x, game.GameOrigin().x + 175);
  EXPECT_EQ(window.top + anchor.y + kAnchorToFrame.y, game.GameOrigin().y + 118);
}

}  // namespace
