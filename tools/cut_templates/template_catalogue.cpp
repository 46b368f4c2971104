#include "tools/cut_templates/template_catalogue.h"

#include <cstdint>

#include "game/renderer.h"
#include "screen/bmp_file.h"

using namespace glimfield;

namespace {

struct Extent {
  int width;
  int height;
};

// The tile every cell template is cut from, away from the field's edges.
constexpr int kColumn = 6;
constexpr int kRow = 6;

// Where recognition reads a tile, in game coordinates: the frame's reference point of the
// cell, moved into game space.
Point ReadPoint(int column, int row) {
  return {kFieldOrigin.x + 7 + kTile * column, kFieldOrigin.y + 5 + kTile * row};
}

// A box of the given size whose top-left is offset from the cutting tile's read point.
Box AtReadPoint(int dx, int dy, int width, int height) {
  const Point read = ReadPoint(kColumn, kRow);
  return {read.x + dx, read.y + dy, read.x + dx + width, read.y + dy + height};
}

Box At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The frame's point (x, y) in game coordinates: the frame starts at game (175, 118).
Box AtFrame(int x, int y, int width, int height) { return At(175 + x, 118 + y, width, height); }

Scene PlayScene() {
  Scene scene;
  scene.screen = Screen::Play;
  for (Tile& tile : scene.tiles) tile.look = TileLook::Covered;
  return scene;
}

Scene WithTile(TileLook look, int number = 0, Pickup pickup = Pickup::None) {
  Scene scene = PlayScene();
  scene.At(kColumn, kRow) = {look, number, pickup};
  return scene;
}

Scene ScreenScene(Screen screen) {
  Scene scene = PlayScene();
  scene.screen = screen;
  return scene;
}

Scene Hovering(Scene scene, const Box& button) {
  scene.pointer = {button.left + button.Width() / 2, button.top + button.Height() / 2};
  return scene;
}

Scene Lit() {
  Scene scene = PlayScene();
  scene.hintReady = true;
  scene.scanReady = true;
  return scene;
}

Scene Paused() {
  Scene scene = PlayScene();
  scene.paused = true;
  return scene;
}

Scene ResultShowing(int tokens) {
  Scene scene = ScreenScene(Screen::Result);
  scene.tokensWon = tokens;
  return scene;
}

void AddCells(std::vector<TemplateCut>& cuts) {
  const auto add = [&cuts](int id, Scene scene, Box box) { cuts.push_back({id, scene, box}); };
  add(3000, WithTile(TileLook::OffField), AtReadPoint(0, 0, 5, 5));
  add(3001, WithTile(TileLook::Covered), AtReadPoint(-7, -5, 2, 10));
  add(3002, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 4, 4));
  add(3003, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 5, 5));
  add(3011, WithTile(TileLook::Open), AtReadPoint(0, 0, 11, 3));
  add(3012, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 5, 5));
  add(3013, WithTile(TileLook::Flagged), AtReadPoint(0, 7, 15, 2));
  add(3014, WithTile(TileLook::Question), AtReadPoint(0, 0, 5, 5));
  add(3015, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 5, 5));
  add(3016, WithTile(TileLook::Flagged), AtReadPoint(0, 5, 5, 5));
  add(3017, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 5, 5));
  add(3018, WithTile(TileLook::Flagged), AtReadPoint(8, 5, 4, 4));
  add(3019, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 4, 5));
  add(3020, WithTile(TileLook::Covered), AtReadPoint(8, 11, 2, 8));
  add(3021, WithTile(TileLook::Covered), AtReadPoint(-7, 7, 2, 11));
  add(3022, WithTile(TileLook::Open), AtReadPoint(0, 0, 3, 3));
  add(3023, WithTile(TileLook::Flagged), AtReadPoint(0, 0, 4, 4));
  add(3024, WithTile(TileLook::Covered), AtReadPoint(12, 0, 4, 6));
  add(3025, WithTile(TileLook::Number, 1), AtReadPoint(0, 0, 4, 3));
  add(3026, WithTile(TileLook::Number, 4), AtReadPoint(0, 0, 3, 3));
  // The numbers 1 to 7.
  const Extent numberSizes[] = {{3, 3}, {4, 4}, {4, 4}, {3, 3}, {5, 5}, {11, 3}, {11, 6}};
  for (int number = 1; number <= 7; ++number) {
    const Extent size = numberSizes[number - 1];
    add(3003 + number, WithTile(TileLook::Number, number),
        AtReadPoint(0, 0, size.width, size.height));
  }
  // Flag pieces below the read point.
  const Extent flagSizes[] = {{3, 12}, {2, 13}, {2, 13}, {2, 14}, {2, 14},
                              {2, 14}, {5, 11}, {5, 12}, {5, 13}, {6, 13},
                              {13, 4}, {4, 13}, {5, 5},  {12, 3}, {14, 6}};
  for (int index = 0; index < 15; ++index) {
    const Extent size = flagSizes[index];
    add(3027 + index, WithTile(TileLook::Flagged), AtReadPoint(0, 5, size.width, size.height));
  }
}

void AddMarkersAndLights(std::vector<TemplateCut>& cuts) {
  cuts.push_back(
      {5095, WithTile(TileLook::Covered, 0, Pickup::LeftClick), AtReadPoint(0, -4, 4, 3)});
  cuts.push_back(
      {5098, WithTile(TileLook::Covered, 0, Pickup::LeftClick), AtReadPoint(0, -23, 2, 3)});
  cuts.push_back(
      {5099, WithTile(TileLook::Covered, 0, Pickup::RightClick), AtReadPoint(0, -23, 2, 4)});
  // The power-up bar is captured from game (26, 480); the lights are probed at (49, 6) and
  // (69, 6) of that capture.
  cuts.push_back({5096, Lit(), At(26 + 49, 480 + 6, 3, 6)});
  cuts.push_back({5097, Lit(), At(26 + 69, 480 + 6, 4, 3)});
}

void AddScreens(std::vector<TemplateCut>& cuts) {
  const auto add = [&cuts](int id, Scene scene, Box box) { cuts.push_back({id, scene, box}); };
  add(5032, ScreenScene(Screen::GameOver), AtFrame(135, 95, 38, 1));
  add(5026, ScreenScene(Screen::Tutorial), AtFrame(92, 231, 6, 2));
  add(617, ScreenScene(Screen::PlayAgain), AtFrame(8, 171, 11, 2));
  add(593, ScreenScene(Screen::PowerUpEarned), AtFrame(46, 218, 6, 2));
  add(587, ScreenScene(Screen::PickupFound), AtFrame(94, 189, 7, 2));
  add(5030, ScreenScene(Screen::BoardCleared), AtFrame(92, 175, 6, 2));
  add(5031, ScreenScene(Screen::News), AtFrame(209, 47, 7, 2));
  add(5050, ScreenScene(Screen::DailyBonus), AtFrame(91, 211, 7, 2));
  add(5052, ScreenScene(Screen::Dealing), AtFrame(77, 267, 20, 1));
  add(5053, ScreenScene(Screen::Connecting), AtFrame(222, 1, 8, 3));
  add(5060, ScreenScene(Screen::LevelIntro), AtFrame(54, 132, 21, 3));
  add(5062, ScreenScene(Screen::BonusIntro), AtFrame(22, 123, 25, 1));
  add(5100, ScreenScene(Screen::Start), AtFrame(5, 346, 15, 2));
  add(5102, Hovering(ScreenScene(Screen::Start), kStartPlayButton), AtFrame(5, 346, 14, 2));
  add(138, ResultShowing(7), AtFrame(33, 173, 7, 2));
  add(130, PlayScene(), AtFrame(0, 0, 2, 2));
  add(5085, PlayScene(), AtFrame(0, 350, 2, 2));
  add(5064, Paused(), AtFrame(13, 110, 39, 1));
  add(153, PlayScene(), kAnchor);
}

void AddPictures(std::vector<TemplateCut>& cuts) {
  cuts.push_back({5055, ScreenScene(Screen::GameOver), kGameOverPlayButton});
  cuts.push_back({5056, ScreenScene(Screen::Tutorial), kTutorialOkButton});
  cuts.push_back({5058, ScreenScene(Screen::PlayAgain), kPlayAgainYesButton});
  cuts.push_back({5101, ScreenScene(Screen::Start), kStartPlayButton});
  cuts.push_back({614, ScreenScene(Screen::News), kNewsCloseButton});
}

void AddDigits(std::vector<TemplateCut>& cuts) {
  const Extent sizes[] = {{4, 13}, {4, 13}, {3, 12}, {4, 7},  {4, 12},
                          {4, 13}, {4, 12}, {3, 13}, {4, 13}, {3, 12}};
  for (int digit = 0; digit < 10; ++digit) {
    cuts.push_back({2000 + digit, ResultShowing(digit),
                    At(kResultTokens.x, kResultTokens.y, sizes[digit].width, sizes[digit].height)});
  }
}

}  // namespace

std::vector<TemplateCut> TemplateCatalogue() {
  std::vector<TemplateCut> cuts;
  AddCells(cuts);
  AddMarkersAndLights(cuts);
  AddScreens(cuts);
  AddPictures(cuts);
  AddDigits(cuts);
  return cuts;
}

std::vector<std::byte> CutTemplate(const TemplateCut& cut) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kAreaWidth) * kAreaHeight);
  Render(cut.scene, pixels);
  std::vector<PackedColour> picture;
  for (int y = cut.box.top; y < cut.box.bottom; ++y) {
    for (int x = cut.box.left; x < cut.box.right; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * kAreaWidth + x];
      picture.push_back(PackColour(static_cast<int>(rgb >> 16 & 0xFF),
                                   static_cast<int>(rgb >> 8 & 0xFF),
                                   static_cast<int>(rgb & 0xFF)));
    }
  }
  return EncodeBmp24(cut.box.Width(), cut.box.Height(), picture);
}
