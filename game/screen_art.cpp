#include "game/screen_art.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/font.h"
#include "game/palette.h"

namespace glimfield {
namespace {

using namespace palette;

struct ButtonColours {
  Rgb face;
  Rgb light;
  Rgb dark;
};

constexpr ButtonColours kBlue{kButtonBlue, kButtonBlueLight, kButtonBlueDark};
constexpr ButtonColours kRed{kButtonRed, kButtonRedLight, kButtonRedDark};
constexpr ButtonColours kGreen{kButtonGreen, kButtonGreenLight, kButtonGreenDark};
constexpr ButtonColours kGreenHover{kButtonGreenHover, kButtonGreenLight, kButtonGreenDark};

// A raised button: light top and left edges, dark bottom and right, a lighter upper half.
void DrawButton(Canvas& canvas, const Box& box, std::string_view label, ButtonColours colours,
                int scale) {
  const int middle = box.Height() / 2;
  canvas.Paint(box, [&](int u, int v) {
    if (u <= 1 || v <= 1) return colours.light;
    if (u >= box.Width() - 2 || v >= box.Height() - 2) return colours.dark;
    return v < middle ? Blend(colours.face, colours.light, 64) : colours.face;
  });
  const int top = box.top + (box.Height() - kGlyphHeight * scale) / 2;
  DrawCentredText(canvas, label, box, top, kWhite, colours.dark, scale);
}

void DrawCloseButton(Canvas& canvas, const Box& box) {
  DrawButton(canvas, box, "", kBlue, 1);
  for (int i = 0; i < 11; ++i) {
    const int x = box.left + 6 + i;
    canvas.Fill({x, box.top + 5 + i, x + 2, box.top + 7 + i}, kWhite);
    canvas.Fill({x, box.top + 15 - i, x + 2, box.top + 17 - i}, kWhite);
  }
}

// A cream panel with a brown edge and lines of text from the top.
void DrawPanel(Canvas& canvas, const Box& panel, const std::vector<std::string>& lines) {
  canvas.Fill(panel, kPanel);
  canvas.Outline(panel, kPanelEdge);
  canvas.Outline({panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2},
                 Blend(kPanelEdge, kPanel, 160));
  int top = panel.top + 12;
  for (const std::string& line : lines) {
    DrawCentredText(canvas, line, panel, top, kPanelText, Blend(kPanelText, kPanel, 200), 2);
    top += 22;
  }
}

void DrawOkDialog(Canvas& canvas, const Box& panel, const std::vector<std::string>& lines,
                  const Box& okButton) {
  DrawPanel(canvas, panel, lines);
  DrawButton(canvas, okButton, "OK", kBlue, 2);
}

// The field covered by the night sky of the screens that are waited out.
void DrawNight(Canvas& canvas) {
  canvas.Paint(kField,
               [](int, int v) { return Blend(kNight, kNightLight, v * 256 / kField.Height()); });
}

void DrawStripe(Canvas& canvas, const Box& box, Rgb a, Rgb b) {
  canvas.Paint(box, [&](int u, int v) { return (u / 3 + v) % 2 == 0 ? a : b; });
}

void DrawConnecting(Canvas& canvas) {
  DrawNight(canvas);
  // The signal strip along the field's top.
  canvas.Paint({kField.left, kField.top + 1, kField.right, kField.top + 6},
               [](int u, int v) { return (u + v) % 4 < 2 ? 0xF0F0F0 : 0x101010; });
  DrawCentredText(canvas, "CONNECTING", kField, 290, 0xE0E8FF, kNight, 3);
}

void DrawStart(Canvas& canvas, const Scene& scene) {
  canvas.Paint({150, kField.top, kField.right, kField.bottom + 4},
               [](int, int v) { return Blend(0x2A3C8C, 0xF0A050, v * 256 / 390); });
  DrawCentredText(canvas, "GLIMFIELD", kField, 180, 0xFFE6A0, 0x4A2410, 6);
  DrawCentredText(canvas, "OPEN THE SAFE CELLS", kField, 260, kWhite, 0x2A3C8C, 2);
  DrawCentredText(canvas, "FLAG THE MINES", kField, 284, kWhite, 0x2A3C8C, 2);
  DrawCentredText(canvas, "POP THE BALLOONS", kField, 308, kWhite, 0x2A3C8C, 2);
  const bool hovered = kStartPlayButton.Contains(scene.pointer);
  DrawButton(canvas, kStartPlayButton, "PLAY", hovered ? kGreenHover : kGreen, 3);
}

void DrawIntro(Canvas& canvas, std::string_view title, const Box& stripe, Rgb a, Rgb b) {
  DrawNight(canvas);
  DrawStripe(canvas, stripe, a, b);
  DrawCentredText(canvas, title, kField, 280, 0xFFE6A0, kNight, 4);
}

void DrawDealing(Canvas& canvas) {
  DrawNight(canvas);
  DrawCentredText(canvas, "DEALING", kField, 330, 0xE0E8FF, kNight, 3);
  const Box bar{252, 385, 452, 397};
  canvas.Fill(bar, 0x0A0E1E);
  canvas.Fill({bar.left, bar.top, bar.right, bar.top + 1}, 0xFAC83C);
  canvas.Fill({bar.left + 2, bar.top + 3, bar.left + 120, bar.bottom - 2}, 0xFAC83C);
}

void DrawResult(Canvas& canvas, const Scene& scene) {
  DrawPanel(canvas, {190, 180, 550, 320}, {"YOU WIN!"});
  DrawShadowedText(canvas, "TOKENS", {204, 225}, kPanelText, Blend(kPanelText, kPanel, 200), 2);
  canvas.Fill({280, 218, 324, 239}, kTokenPaper);
  canvas.Outline({280, 218, 324, 239}, kPanelEdge);
  DrawTallNumber(canvas, scene.tokensWon, kResultTokens, kTokenInk);
  DrawButton(canvas, kResultPlayButton, "PLAY", kRed, 2);
}

void DrawGameOver(Canvas& canvas) {
  DrawPanel(canvas, {190, 190, 550, 330}, {});
  canvas.Fill({194, 204, 546, 224}, 0x781010);
  DrawCentredText(canvas, "GAME OVER", {190, 190, 550, 330}, 207, 0xFFD23C, 0x300404, 2);
  DrawCentredText(canvas, "A MINE WENT OFF", {190, 190, 550, 330}, 240, kPanelText, kPanel, 2);
  DrawButton(canvas, kGameOverPlayButton, "PLAY", kRed, 2);
}

void DrawBanner(Canvas& canvas) {
  const Box banner{160, 100, 330, 160};
  canvas.Paint(banner, [](int u, int v) { return (u + v) % 6 < 3 ? 0x8C1EB4 : 0xB43CDC; });
  canvas.Outline(banner, 0x3C0A50);
  DrawCentredText(canvas, "COMBO!", banner, 122, 0xFFF05A, 0x3C0A50, 3);
}

void DrawPaused(Canvas& canvas) {
  const Box overlay{170, 100, 572, 236};
  canvas.Fill(overlay, 0x2C2C3C);
  canvas.Fill({overlay.left, 228, overlay.right, 229}, 0xE6C83C);
  DrawCentredText(canvas, "PAUSED", overlay, 140, kWhite, 0x101018, 4);
  DrawCentredText(canvas, "PRESS P", overlay, 190, 0xC8C8D2, 0x101018, 2);
}

}  // namespace

void DrawScreen(Canvas& canvas, const Scene& scene) {
  switch (scene.screen) {
    case Screen::Connecting: DrawConnecting(canvas); return;
    case Screen::Start: DrawStart(canvas, scene); return;
    case Screen::News:
      DrawPanel(canvas, {180, 146, 402, 330},
                {"NEWS", "NEW BOARDS", "EVERY DAY!", "BALLOONS", "HIDE TOKENS"});
      DrawCloseButton(canvas, kNewsCloseButton);
      return;
    case Screen::Tutorial:
      DrawOkDialog(canvas, {190, 160, 550, 380},
                   {"HOW TO PLAY", "LEFT CLICK OPENS", "RIGHT CLICK FLAGS", "BOTH BUTTONS ON A",
                    "NUMBER OPEN AROUND"},
                   kTutorialOkButton);
      return;
    case Screen::DailyBonus:
      DrawOkDialog(canvas, {200, 220, 500, 360}, {"DAILY BONUS", "+10 TOKENS"},
                   kDailyBonusOkButton);
      return;
    case Screen::LevelIntro:
      DrawIntro(canvas, "LEVEL " + std::to_string(scene.boardNumber), {200, 250, 540, 253},
                0xFAC83C, 0x8C5A14);
      return;
    case Screen::BonusIntro:
      DrawIntro(canvas, "BONUS ROUND", {190, 241, 550, 242}, 0x3CF0C8, 0x148C6E);
      return;
    case Screen::Dealing: DrawDealing(canvas); return;
    case Screen::Play:
      if (scene.bannerShown) DrawBanner(canvas);
      if (scene.paused) DrawPaused(canvas);
      return;
    case Screen::PowerUpEarned:
      DrawOkDialog(canvas, {190, 240, 460, 370}, {"POWER-UP READY", "USE IT BELOW"},
                   kPowerUpOkButton);
      return;
    case Screen::PickupFound:
      DrawOkDialog(canvas, {230, 200, 470, 340}, {"BALLOON POPPED", "+5 TOKENS"}, kPickupOkButton);
      return;
    case Screen::BoardCleared:
      DrawOkDialog(canvas, {200, 200, 520, 330}, {"BOARD CLEARED!", "WELL DONE"},
                   kBoardClearedOkButton);
      return;
    case Screen::Result: DrawResult(canvas, scene); return;
    case Screen::PlayAgain:
      DrawPanel(canvas, {170, 220, 470, 330}, {"PLAY ANOTHER", "BOARD?"});
      DrawButton(canvas, kPlayAgainYesButton, "YES", kBlue, 2);
      return;
    case Screen::GameOver: DrawGameOver(canvas); return;
  }
}

}  // namespace glimfield
