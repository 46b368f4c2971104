#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "game/game.h"
#include "game/renderer.h"
#include "model/cell_recognition.h"
#include "model/screen_recognition.h"
#include "res/bitmap_resources.h"
#include "tools/cut_templates/template_catalogue.h"
#include "tools/game_grid/game_grid.h"

namespace {

using glimfield::Pickup;
using glimfield::Scene;
using glimfield::Screen;
using glimfield::TileLook;

// A box of the rendered game area as recognition sees it.
CExtBitmap Capture(const Scene& scene, int left, int top, int width, int height) {
  std::vector<std::uint32_t> area(static_cast<std::size_t>(glimfield::kAreaWidth) *
                                  glimfield::kAreaHeight);
  glimfield::Render(scene, area);
  std::vector<PackedColour> pixels;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t rgb = area[static_cast<std::size_t>(y) * glimfield::kAreaWidth + x];
      pixels.push_back(PackColour(static_cast<int>(rgb >> 16 & 0xFF),
                                  static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)));
    }
  }
  return CExtBitmap(width, height, pixels);
}

// The board frame: game (175, 118), 390 x 380.
CExtBitmap Frame(const Scene& scene) { return Capture(scene, 175, 118, 390, 380); }

// A play field of random tiles: every look in every place over enough seeds.
Scene RandomField(std::uint32_t seed) {
  std::mt19937 random(seed);
  Scene scene;
  scene.screen = Screen::Play;
  for (glimfield::Tile& tile : scene.tiles) {
    const int kind = static_cast<int>(random() % 12);
    if (kind < 2) {
      tile.look = TileLook::OffField;
    } else if (kind < 5) {
      tile.look = TileLook::Covered;
    } else if (kind < 6) {
      tile.look = TileLook::Flagged;
    } else if (kind < 7) {
      tile.look = TileLook::Question;
    } else if (kind < 8) {
      tile.look = TileLook::Open;
    } else {
      tile.look = TileLook::Number;
      tile.number = 1 + static_cast<int>(random() % 7);
    }
  }
  return scene;
}

class TemplateSelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadCellTemplates(cells));
    ASSERT_TRUE(LoadScreenTemplates(screens));
  }

  CellTemplates cells;
  ScreenTemplates screens;
};

TEST_F(TemplateSelfTest, EveryCellReadsAsDrawn) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const Scene scene = RandomField(seed);
    const CExtBitmap frame = Frame(scene);
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 16; ++column) {
        const int x = 10 + 24 * column;
        const int y = 4 + 24 * row;
        ASSERT_EQ(DetectMarker(cells, frame, x, y - 4), Marker::None)
            << "seed " << seed << " cell " << column << "," << row;
        ASSERT_EQ(ClassifyCell(cells, frame, x, y), CellOfTile(scene.At(column, row)))
            << "seed " << seed << " cell " << column << "," << row;
      }
    }
  }
}

TEST_F(TemplateSelfTest, TheMarkerTestFindsExactlyTheBalloonShown) {
  std::mt19937 random(5095);
  for (int round = 0; round < 60; ++round) {
    Scene scene = RandomField(static_cast<std::uint32_t>(1000 + round));
    const int column = static_cast<int>(random() % 16);
    const int row = 1 + static_cast<int>(random() % 15);
    const bool left = random() % 2 == 0;
    scene.At(column, row) = {TileLook::Covered, 0, left ? Pickup::LeftClick : Pickup::RightClick};
    const CExtBitmap frame = Frame(scene);
    // Reading goes row by row and stops at the first marker.
    int foundColumn = -1, foundRow = -1;
    Marker found = Marker::None;
    for (int r = 0; r < 16 && found == Marker::None; ++r) {
      for (int c = 0; c < 16 && found == Marker::None; ++c) {
        found = DetectMarker(cells, frame, 10 + 24 * c, 24 * r);
        if (found != Marker::None) foundColumn = c, foundRow = r;
      }
    }
    EXPECT_EQ(found, left ? Marker::Left : Marker::Right) << "round " << round;
    EXPECT_EQ(foundColumn, column) << "round " << round;
    EXPECT_EQ(foundRow, row) << "round " << round;
  }
}

TEST_F(TemplateSelfTest, PowerUpProbesFollowTheLights) {
  for (int lights = 0; lights < 4; ++lights) {
    Scene scene = RandomField(7);
    scene.hintReady = (lights & 1) != 0;
    scene.scanReady = (lights & 2) != 0;
    const PowerUps read = ReadPowerUpLights(cells, Capture(scene, 26, 480, 100, 24));
    EXPECT_EQ(read.hintReady, scene.hintReady) << lights;
    EXPECT_EQ(read.scanReady, scene.scanReady) << lights;
  }
}

TEST_F(TemplateSelfTest, EachScreenIsRecognisedByItsOwnRowFirst) {
  struct Case {
    Screen screen;
    ScreenRow row;
  };
  const Case cases[] = {
      {Screen::GameOver, ScreenRow::GameEnd},
      {Screen::Tutorial, ScreenRow::OkAt267x348},
      {Screen::PlayAgain, ScreenRow::YesAt199x294},
      {Screen::PowerUpEarned, ScreenRow::OkAt221x336},
      {Screen::PickupFound, ScreenRow::OkAt269x307},
      {Screen::BoardCleared, ScreenRow::OkAt280x295},
      {Screen::News, ScreenRow::CloseAt384x165},
      {Screen::DailyBonus, ScreenRow::OkAt266x329},
      {Screen::Dealing, ScreenRow::WaitMonitoring},
      {Screen::Connecting, ScreenRow::WaitWaiting},
      {Screen::LevelIntro, ScreenRow::WaitOut},
      {Screen::BonusIntro, ScreenRow::WaitOut},
      {Screen::Start, ScreenRow::GreenPlay},
      {Screen::Result, ScreenRow::Result},
      {Screen::Play, ScreenRow::PlayField},
  };
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    for (const Case& c : cases) {
      Scene scene = RandomField(seed);
      scene.screen = c.screen;
      scene.tokensWon = static_cast<int>(seed * 37);
      scene.boardNumber = static_cast<int>(seed);
      EXPECT_EQ(RecogniseScreen(screens, Frame(scene)), c.row)
          << "screen " << static_cast<int>(c.screen) << " seed " << seed;
    }
    Scene start = RandomField(seed);
    start.screen = Screen::Start;
    start.pointer = {199, 468};
    EXPECT_EQ(RecogniseScreen(screens, Frame(start)), ScreenRow::GreenPlay) << "hovered PLAY";
    Scene banner = RandomField(seed);
    banner.bannerShown = true;
    EXPECT_EQ(RecogniseScreen(screens, Frame(banner)), ScreenRow::PlayField) << "banner";
    Scene paused = RandomField(seed);
    paused.paused = true;
    EXPECT_EQ(RecogniseScreen(screens, Frame(paused)), ScreenRow::None) << "paused";
  }
}

TEST_F(TemplateSelfTest, TheTokensWonAreReadBack) {
  for (int tokens : {0, 7, 10, 42, 123, 4567, 98765, 1234567, 9081726}) {
    Scene scene = RandomField(3);
    scene.screen = Screen::Result;
    scene.tokensWon = tokens;
    EXPECT_EQ(ReadScore(screens, Frame(scene), 109, 104), tokens);
  }
}

// The row every screen of the game is recognised by.
ScreenRow RowOf(const Scene& scene) {
  switch (scene.screen) {
    case Screen::GameOver: return ScreenRow::GameEnd;
    case Screen::Tutorial: return ScreenRow::OkAt267x348;
    case Screen::PlayAgain: return ScreenRow::YesAt199x294;
    case Screen::PowerUpEarned: return ScreenRow::OkAt221x336;
    case Screen::PickupFound: return ScreenRow::OkAt269x307;
    case Screen::BoardCleared: return ScreenRow::OkAt280x295;
    case Screen::News: return ScreenRow::CloseAt384x165;
    case Screen::DailyBonus: return ScreenRow::OkAt266x329;
    case Screen::Dealing: return ScreenRow::WaitMonitoring;
    case Screen::Connecting: return ScreenRow::WaitWaiting;
    case Screen::LevelIntro:
    case Screen::BonusIntro: return ScreenRow::WaitOut;
    case Screen::Start: return ScreenRow::GreenPlay;
    case Screen::Result: return ScreenRow::Result;
    case Screen::Play: return scene.paused ? ScreenRow::None : ScreenRow::PlayField;
  }
  return ScreenRow::None;
}

// The button a player presses on each screen, if any.
std::optional<glimfield::Box> ButtonOf(Screen screen) {
  switch (screen) {
    case Screen::Start: return glimfield::kStartPlayButton;
    case Screen::News: return glimfield::kNewsCloseButton;
    case Screen::Tutorial: return glimfield::kTutorialOkButton;
    case Screen::DailyBonus: return glimfield::kDailyBonusOkButton;
    case Screen::PowerUpEarned: return glimfield::kPowerUpOkButton;
    case Screen::PickupFound: return glimfield::kPickupOkButton;
    case Screen::BoardCleared: return glimfield::kBoardClearedOkButton;
    case Screen::Result: return glimfield::kResultPlayButton;
    case Screen::PlayAgain: return glimfield::kPlayAgainYesButton;
    case Screen::GameOver: return glimfield::kGameOverPlayButton;
    default: return std::nullopt;
  }
}

void Click(glimfield::Game& game, glimfield::Point at, glimfield::Button button) {
  using Kind = glimfield::PointerEvent::Kind;
  game.HandlePointer({Kind::Move, button, at});
  game.HandlePointer({Kind::Down, button, at});
  game.HandlePointer({Kind::Up, button, at});
}

// Real games played at random: every picture they show is recognised as what it is.
TEST_F(TemplateSelfTest, RandomPlayIsReadAsTheGameShowsIt) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    glimfield::Game game(seed, seed % 2 == 0 ? glimfield::Level::Small : glimfield::Level::Normal);
    std::mt19937 random(seed);
    for (int step = 0; step < 150; ++step) {
      const Scene& scene = game.GetScene();
      const CExtBitmap frame = Frame(scene);
      ASSERT_EQ(RecogniseScreen(screens, frame), RowOf(scene))
          << "seed " << seed << " step " << step << " screen " << static_cast<int>(scene.screen);
      if (scene.screen == Screen::Play && !scene.paused) {
        // A balloon covers tiles above its cell, and reading stops at its marker (the grid is
        // then reset), so with a balloon only the marker is checked.
        bool balloon = false;
        for (int row = 0; row < 16; ++row) {
          for (int column = 0; column < 16; ++column) {
            const Pickup pickup = scene.At(column, row).pickup;
            const Marker marker = DetectMarker(cells, frame, 10 + 24 * column, 24 * row);
            ASSERT_EQ(marker, pickup == Pickup::None        ? Marker::None
                              : pickup == Pickup::LeftClick ? Marker::Left
                                                            : Marker::Right)
                << "seed " << seed << " step " << step << " cell " << column << "," << row;
            balloon = balloon || pickup != Pickup::None;
          }
        }
        for (int row = 0; row < 16 && !balloon; ++row) {
          for (int column = 0; column < 16; ++column) {
            const bool underBanner = scene.bannerShown && column <= 6 && row <= 1;
            if (underBanner) continue;
            ASSERT_EQ(ClassifyCell(cells, frame, 10 + 24 * column, 4 + 24 * row),
                      CellOfTile(scene.At(column, row)))
                << "seed " << seed << " step " << step << " cell " << column << "," << row;
          }
        }
        const glimfield::Point cell{glimfield::kField.left + static_cast<int>(random() % 384),
                                    glimfield::kField.top + static_cast<int>(random() % 384)};
        Click(game, cell,
              random() % 4 == 0 ? glimfield::Button::Secondary : glimfield::Button::Primary);
      } else if (const auto button = ButtonOf(scene.screen)) {
        Click(game, {button->left + 10, button->top + 10}, glimfield::Button::Primary);
      }
      game.Advance(700);
    }
  }
}

// The committed bitmaps are what the cutter makes from the game now.
TEST(TemplateCatalogue, CommittedBitmapsAreCurrent) {
  for (const TemplateCut& cut : TemplateCatalogue()) {
    const std::vector<std::byte> made = CutTemplate(cut);
    const std::span<const std::byte> committed = FindBitmapResource(cut.id);
    EXPECT_TRUE(std::equal(made.begin(), made.end(), committed.begin(), committed.end()))
        << cut.id << ".bmp is out of date: run build/tools/cut-templates res/bitmaps";
  }
}

}  // namespace
