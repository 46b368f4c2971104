// The runner finding the game on the simulated desktop: a zoomed browser gets its zoom reset
// and is found whether it is in front or another window holds the foreground, and the runner
// says when it brings the browser forward.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "tools/tessaro_play/game_finder.h"

namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(GameFinder, BringsAZoomedBrowserBehindAnotherWindowForwardForItsZoomReset) {
  const SimBrowserParams zoomed{.rect = {100, 60, 900, 760}, .zoomPercent = 125};
  const SimWindowParams note{.className = "Dialog", .title = "Note", .rect = {300, 300, 500, 400}};
  const struct {
    const char* what;
    SimBrowserParams game;
    std::optional<SimWindowParams> front;  // the window holding the foreground, if any
    bool broughtForward;
  } cases[] = {
      {"browser in front", zoomed, std::nullopt, false},
      {"large untitled window in front", zoomed, SimWindowParams{.rect = {0, 0, 1200, 900}}, true},
      {"small note in front", zoomed, note, true},
      {"no browser, behind a note",
       {.className = "XTerm", .title = "Glimfield", .rect = {100, 60, 900, 760}},
       note,
       false},
  };
  for (const auto& c : cases) {
    ResetGameDiscovery();
    SimDesktop desktop;
    SimBrowser browser(desktop, c.game);
    desktop.SetForegroundWindow(browser.Window());
    std::optional<WindowHandle> front;
    if (c.front) front = desktop.CreateTopLevelWindow(*c.front);
    if (front) desktop.SetForegroundWindow(*front);
    CGlimfieldBoard board(desktop.GetPlatform());
    std::ostringstream notes;
    GameFinder finder(board, desktop.GetPlatform(), notes, [] { return false; });

    EXPECT_TRUE(finder.LookUntilLocated()) << c.what << ": " << board.GetStatusText();
    EXPECT_EQ(browser.ZoomResetCount(), c.game.zoomPercent == 100 ? 0 : 1) << c.what;
    const WindowHandle inFront = front && !c.broughtForward ? *front : browser.Window();
    EXPECT_EQ(desktop.GetForegroundWindow(), inFront) << c.what;
    EXPECT_EQ(CountOf(notes.str(), kBringingForwardNote), c.broughtForward ? 1 : 0)
        << c.what << ": " << notes.str();
  }
}

TEST(GameFinder, GivesUpAtOnceWhenAStopIsRequested) {
  ResetGameDiscovery();
  SimDesktop desktop;
  SimBrowser browser(desktop, {.zoomPercent = 125});
  CGlimfieldBoard board(desktop.GetPlatform());
  std::ostringstream notes;
  GameFinder finder(board, desktop.GetPlatform(), notes, [] { return true; });
  const std::uint32_t start = desktop.GetTickCount();
  EXPECT_FALSE(finder.LookUntilLocated());
  EXPECT_EQ(desktop.GetTickCount(), start);
}

}  // namespace
