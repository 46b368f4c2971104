// How a look at the play field is handled when the game's banner covers its top-left: the play
// field is still recognised, read and shown as at any other look, but marked as one not to act
// on. The frames are rendered by the game itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/layout.h"
#include "game/renderer.h"
#include "game/scene.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "res/string_table.h"
#include "screen/colour.h"

namespace {

using glimfield::Scene;
using glimfield::Screen;
using glimfield::TileLook;

// The board frame (game (175, 118), 390 x 380) of the rendered scene, as a capture gives it.
CExtBitmap BoardFrame(const Scene& scene) {
  constexpr int kLeft = 175;
  constexpr int kTop = 118;
  constexpr int kWidth = 390;
  constexpr int kHeight = 380;
  std::vector<std::uint32_t> area(static_cast<std::size_t>(glimfield::kAreaWidth) *
                                  glimfield::kAreaHeight);
  glimfield::Render(scene, area);
  std::vector<PackedColour> pixels;
  for (int y = kTop; y < kTop + kHeight; ++y) {
    for (int x = kLeft; x < kLeft + kWidth; ++x) {
      const std::uint32_t rgb = area[static_cast<std::size_t>(y) * glimfield::kAreaWidth + x];
      pixels.push_back(PackColour(static_cast<int>(rgb >> 16 & 0xFF),
                                  static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)));
    }
  }
  return CExtBitmap(kWidth, kHeight, pixels);
}

// A play field of open cells with a few numbers, flags and covered cells, under the banner's
// corner among them.
Scene PlayField(bool bannerShown, bool paused) {
  Scene scene;
  scene.screen = Screen::Play;
  scene.bannerShown = bannerShown;
  scene.paused = paused;
  for (glimfield::Tile& tile : scene.tiles) tile.look = TileLook::Open;
  scene.At(0, 0) = {TileLook::Covered};
  scene.At(1, 0) = {TileLook::Number, 2};
  scene.At(2, 1) = {TileLook::Flagged};
  scene.At(9, 9) = {TileLook::Covered};
  return scene;
}

class BannerLookTest : public ::testing::Test {
 protected:
  SimDesktop desktop;
  CGlimfieldBoard board{desktop.GetPlatform()};
};

TEST_F(BannerLookTest, ThePlayFieldUnderTheBannerIsHandledAsThePlayFieldButMarked) {
  struct Case {
    const char* name;
    Scene scene;
    bool inGame;
    bool topLeftHidden;
  };
  const Case cases[] = {
      {"the whole play field in sight", PlayField(false, false), true, false},
      {"the banner over its top-left", PlayField(true, false), true, true},
      {"paused: not the play field", PlayField(false, true), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.m_topLeftHidden = !c.topLeftHidden;
    board.m_gameCounted = true;
    board.m_boardShown = false;
    board.m_autoPlay = 1;
    EXPECT_FALSE(board.HandleScreen(BoardFrame(c.scene)));
    EXPECT_EQ(board.m_inGame, c.inGame);
    EXPECT_EQ(board.m_topLeftHidden, c.topLeftHidden);
    EXPECT_EQ(board.m_boardShown, c.inGame);
    EXPECT_FALSE(board.m_gameCounted);
    EXPECT_EQ(board.GetStatusText(), LoadResourceString(c.inGame ? IDS_PLAYING : IDS_WAITING));
  }
}

TEST_F(BannerLookTest, AnotherScreenAfterTheBannerLeavesNoMarkBehind) {
  Scene result = PlayField(false, false);
  result.screen = Screen::Result;
  board.m_topLeftHidden = true;
  board.m_playAgain = 0;
  EXPECT_TRUE(board.HandleScreen(BoardFrame(result)));
  EXPECT_FALSE(board.m_topLeftHidden);
}

}  // namespace
