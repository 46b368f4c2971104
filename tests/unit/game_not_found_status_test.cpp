// The status while no window shows the game: "Game Not Found", and in a Wayland session, where
// the program sees only X11 windows, that the browser must run on X11 unless an X11 browser
// window is there. Each at start, after a look that finds no game window, and when the game
// window is gone while a frame is read.

#include <gtest/gtest.h>

#include <ostream>

#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "res/string_table.h"

namespace {

struct StatusCase {
  const char* name;
  bool waylandSession;
  bool x11Browser;  // a small Chromium window, too small to be taken for the game's
  StringId expected;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name << " session"; }

class GameNotFoundStatusTest : public ::testing::TestWithParam<StatusCase> {
 protected:
  Platform SessionPlatform() {
    Platform platform = desktop.GetPlatform();
    platform.waylandSession = GetParam().waylandSession;
    if (GetParam().x11Browser) {
      desktop.CreateTopLevelWindow(
          {.className = "Chromium", .title = "New Tab - Chromium", .rect = {0, 0, 300, 200}});
    }
    return platform;
  }

  SimDesktop desktop;
};

TEST_P(GameNotFoundStatusTest, SaysWhyNoGameIsSeen) {
  CGlimfieldBoard board(SessionPlatform());
  const std::string expected = LoadResourceString(GetParam().expected);
  EXPECT_EQ(board.GetStatusText(), expected) << "at start";

  board.SetStatusText("");
  EXPECT_FALSE(board.FindGame());
  EXPECT_EQ(board.GetStatusText(), expected) << "after a look at an empty desktop";

  board.SetStatusText("");
  EXPECT_TRUE(board.ReadFrame(Rect{}));
  EXPECT_EQ(board.GetStatusText(), expected) << "after a frame that could not be read";
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, GameNotFoundStatusTest,
    ::testing::Values(StatusCase{"X11", false, false, IDS_GAME_NOT_FOUND},
                      StatusCase{"X11WithABrowser", false, true, IDS_GAME_NOT_FOUND},
                      StatusCase{"Wayland", true, false, IDS_BROWSER_NOT_ON_X11},
                      StatusCase{"WaylandWithAnX11Browser", true, true, IDS_GAME_NOT_FOUND}),
    [](const auto& session) { return std::string(session.param.name); });

}  // namespace
