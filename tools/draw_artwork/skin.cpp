#include "tools/draw_artwork/skin.h"

#include <string_view>

#include "tools/draw_artwork/palette.h"
#include "tools/draw_artwork/pixel_fonts.h"

namespace skin {
namespace {

using namespace palette;

// A raised plate of the frame: a gentle top-to-bottom shading with a lit top and left edge
// and a shaded bottom and right edge, so each plate reads as a piece of its own and the button
// plate makes a proper top edge when the window is collapsed.
void DrawPlate(Canvas& canvas, const Box& plate) {
  FillVerticalGradient(canvas, plate, kFrameTop, kFrameBottom);
  DrawBevel(canvas, plate, kFrameLight, kFrameShade);
}

// A parchment panel set into the frame: a dark outer lip at the top and left, a light one at
// the bottom and right, and a soft shadow just inside the top and left.
void DrawInsetPanel(Canvas& canvas, const Box& ring) {
  DrawBevel(canvas, ring, kFrameShade, kFrameLight);
  const Box inside = ring.Grown(-1);
  FillBox(canvas, inside, kPanel);
  FillBox(canvas, {inside.x, inside.y, inside.width, 1}, kPanelShade);
  FillBox(canvas, {inside.x, inside.y, 1, inside.height}, kPanelShade);
}

// Letters cut into a panel: dark ink with a light edge below and to the right.
void DrawEngraved(Canvas& canvas, int x, int y, std::string_view text) {
  DrawText(canvas, LabelFont(), x + 1, y + 1, text, kEngravedLight);
  DrawText(canvas, LabelFont(), x, y, text, kEngraved);
}

// The board's place, for the times no game is read: a checkerboard so faint it only hints at
// the squares, inside a thin rule.
void DrawEmptyBoard(Canvas& canvas) {
  DrawBevel(canvas, kBoard.Grown(1), kPanelRule, kPanelRule);
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      if ((row + column) % 2 == 0) continue;
      FillBox(canvas,
              {kBoard.x + column * kBoardSquare, kBoard.y + row * kBoardSquare, kBoardSquare,
               kBoardSquare},
              kPanelCheck);
    }
  }
}

// DISPLAY heads its panel in the margin above the board, and a cut rule runs on from it to
// the panel's far side, as on an instrument's face.
void DrawDisplayLabel(Canvas& canvas) {
  constexpr int kLeft = 9, kTop = 8, kRuleGap = 5;
  DrawEngraved(canvas, kLeft, kTop, "DISPLAY");
  const int ruleLeft = kLeft + TextWidth(LabelFont(), "DISPLAY") + kRuleGap;
  const int ruleWidth = kDisplayPanel.Right() - kRuleGap - ruleLeft;
  const int ruleTop = kTop + LabelFont().height / 2;
  FillBox(canvas, {ruleLeft, ruleTop, ruleWidth, 1}, kPanelRule);
  FillBox(canvas, {ruleLeft + 1, ruleTop + 1, ruleWidth, 1}, kEngravedLight);
}

// STATS sits in the panel's bottom-right corner, the one place the statistics lines never
// reach.
void DrawStatsLabel(Canvas& canvas) {
  const int left = kStatsPanel.Right() - 4 - TextWidth(LabelFont(), "STATS");
  DrawEngraved(canvas, left, kStatsPanel.Bottom() - 3 - LabelFont().height, "STATS");
}

void DrawUpperPlate(Canvas& canvas) {
  DrawPlate(canvas, kUpperPlate);
  DrawInsetPanel(canvas, kDisplayPanel);
  DrawEmptyBoard(canvas);
  DrawDisplayLabel(canvas);
  DrawInsetPanel(canvas, kStatsPanel);
  DrawStatsLabel(canvas);
}

// A well is sunk two pixels at the top and left, where the light casts its shadow, and one at
// the bottom and right; its floor shows round the button's rounded corners.
void DrawWell(Canvas& canvas, const Box& button) {
  const Box well{button.x - 2, button.y - 2, button.width + 3, button.height + 3};
  DrawBevel(canvas, well, kWellShade, kWellLight);
  FillBox(canvas, {well.x + 1, well.y + 1, well.width - 2, well.height - 2}, kWellFloor);
}

void DrawButtonPlate(Canvas& canvas) {
  DrawPlate(canvas, kButtonPlate);
  for (const Box& button : kButtons) DrawWell(canvas, button);
}

// The status band: plain parchment under the status line, the clock and the news strip.
void DrawStatusBand(Canvas& canvas) {
  FillBox(canvas, kStatusBand, kPanel);
  FillBox(canvas, {kStatusBand.x, kStatusBand.y, kStatusBand.width, 1}, kPanelShade);
  FillBox(canvas, {kStatusBand.Right(), kStatusBand.y + 1, 1, kStatusBand.height - 1}, kPanelShade);
  FillBox(canvas, {kStatusBand.x, kStatusBand.Bottom(), kStatusBand.width, 1}, kPanelShade);
}

}  // namespace

Canvas Draw() {
  Canvas canvas(kWidth, kHeight, kFrameBottom);
  DrawUpperPlate(canvas);
  DrawButtonPlate(canvas);
  DrawStatusBand(canvas);
  return canvas;
}

}  // namespace skin
