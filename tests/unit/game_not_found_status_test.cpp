// The status while no window shows the game: "Game Not Found", and in a Wayland session, where
// the program sees only X11 windows, that the browser must run on X11. Both at start, after a
// look that finds no game window, and when the game window is gone while a frame is read.

#include <gtest/gtest.h>

#include <ostream>

#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "res/string_table.h"

namespace {

struct StatusCase {
  const char* name;
  bool waylandSession;
  StringId expected;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name << " session"; }

class GameNotFoundStatusTest : public ::testing::TestWithParam<StatusCase> {
 protected:
  Platform SessionPlatform() {
    Platform platform = desktop.GetPlatform();
    platform.waylandSession = GetParam().waylandSession;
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

INSTANTIATE_TEST_SUITE_P(Sessions, GameNotFoundStatusTest,
                         ::testing::Values(StatusCase{"X11", false, IDS_GAME_NOT_FOUND},
                                           StatusCase{"Wayland", true, IDS_BROWSER_NOT_ON_X11}),
                         [](const auto& session) { return std::string(session.param.name); });

}  // namespace
