#include "game/renderer.h"

#include "game/frame_art.h"
#include "game/screen_art.h"
#include "game/tile_art.h"

namespace glimfield {
namespace {

// The screens whose picture replaces the field entirely.
bool CoversField(Screen screen) {
  switch (screen) {
    case Screen::Connecting:
    case Screen::Start:
    case Screen::LevelIntro:
    case Screen::BonusIntro:
    case Screen::Dealing: return true;
    default: return false;
  }
}

void DrawField(Canvas& canvas, const Scene& scene) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      DrawTile(canvas, column, row, scene.At(column, row));
    }
  }
  // Balloons float over the tiles above them, so they come last.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      DrawPickup(canvas, column, row, scene.At(column, row).pickup);
    }
  }
}

}  // namespace

void Render(const Scene& scene, std::span<std::uint32_t> pixels) {
  if (pixels.size() < static_cast<std::size_t>(kAreaWidth) * kAreaHeight) return;
  Canvas canvas(pixels);
  DrawSurroundings(canvas, scene);
  if (!CoversField(scene.screen)) DrawField(canvas, scene);
  DrawScreen(canvas, scene);
}

}  // namespace glimfield
