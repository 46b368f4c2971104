#include "game/frame_art.h"

#include <array>
#include <string>

#include "game/font.h"
#include "game/palette.h"
#include "game/tile_art.h"

namespace glimfield {
namespace {

using namespace palette;

// The anchor: the lower-left quarter of the sun emblem's rim, exactly as recognition looks
// for it.
constexpr std::array<std::array<Rgb, 11>, 11> kAnchorPixels{{
    {0xFFBE7F, 0xFFBF80, 0xFFC082, 0xFFC382, 0xFFC27E, 0xFFC17A, 0xFFC37A, 0xFFC67E, 0xFFC380,
     0xFEC180, 0xFDC280},
    {0xF6AF6F, 0xF0AB6A, 0xF3AE6D, 0xFFBA79, 0xFFC281, 0xFFC27F, 0xFBBE7B, 0xFBBE7B, 0xFEC180,
     0xFEC180, 0xFEC381},
    {0xBD6E2C, 0xB46624, 0xB46928, 0xC3793A, 0xD58B4C, 0xE39C5E, 0xFAB476, 0xFFCC8D, 0xFFC181,
     0xFFC282, 0xFEC180},
    {0xE18544, 0xDD8442, 0xDB8343, 0xD58040, 0xCA7437, 0xC67035, 0xDC834B, 0xF2A068, 0xFFBF81,
     0xFFC585, 0xFEC180},
    {0xF19A55, 0xEF9A57, 0xF39E5B, 0xF49F5E, 0xEC9455, 0xDD8045, 0xD4753D, 0xCF763E, 0xF5AB6E,
     0xFFC080, 0xFFC383},
    {0xFFC87E, 0xFFBF75, 0xFBB76E, 0xFDB76F, 0xFFB36D, 0xF5A05F, 0xE08445, 0xCA7032, 0xCD8143,
     0xF2AE6F, 0xFFC383},
    {0xFFD78A, 0xFFD98B, 0xFFDB8D, 0xFFD789, 0xFFCA80, 0xFFB46E, 0xEE9754, 0xDA8242, 0xA85C1E,
     0xE09C5D, 0xFFC181},
    {0xFFEB9B, 0xFFE999, 0xFFEC9B, 0xFFE998, 0xFFD88C, 0xFFC57B, 0xF8A863, 0xDF8A49, 0xBB6F31,
     0xC27C3E, 0xFFC182},
    {0xFCEC9F, 0xFAEA9D, 0xFFEDA0, 0xFFE99D, 0xFFD98E, 0xFFC57E, 0xF7A762, 0xE18949, 0xBA6C2E,
     0xB77032, 0xF9B576},
    {0xFDE6A0, 0xFCE5A1, 0xFFE8A4, 0xFFE5A2, 0xFFD694, 0xFFC281, 0xFDA365, 0xE5874A, 0xBA682C,
     0xAB6124, 0xEAA466},
    {0xFFE2A0, 0xFCE09F, 0xFEE5A5, 0xFFE2A3, 0xFFD396, 0xFFC084, 0xFFA265, 0xE7874B, 0xBE6C30,
     0xA1571A, 0xDB9557},
}};

// The frame's top-left corner, where recognition tells the play field.
constexpr std::array<std::array<Rgb, 2>, 2> kFrameCorner{{
    {0xD98958, 0xE79D82},
    {0xCC815A, 0xC58583},
}};

constexpr Box kTitlePlate{12, 10, 588, 104};
constexpr Point kSunCentre{500, 57};
constexpr Box kPowerUpBar{20, 478, 152, 520};

void DrawSand(Canvas& canvas) { canvas.Paint({0, 0, kAreaWidth, kAreaHeight}, SandAt); }

void DrawSun(Canvas& canvas) {
  // A warm disc with a darker rim; the anchor is a piece of that rim.
  for (int dy = -30; dy <= 30; ++dy) {
    for (int dx = -30; dx <= 30; ++dx) {
      const int distance = dx * dx + dy * dy;
      if (distance > 30 * 30) continue;
      const Rgb disc = Blend(0xFFE8A0, 0xFFB060, distance * 256 / (30 * 30));
      canvas.Set(kSunCentre.x + dx, kSunCentre.y + dy,
                 distance > 26 * 26 ? Blend(0xC06A28, 0xFFC080, (dy + 30) * 4) : disc);
    }
  }
  canvas.Paint(kAnchor, [](int u, int v) { return kAnchorPixels[v][u]; });
}

void DrawTitle(Canvas& canvas, const Scene& scene) {
  canvas.Fill(kTitlePlate, 0x8C4A1E);
  canvas.Fill(
      {kTitlePlate.left + 3, kTitlePlate.top + 3, kTitlePlate.right - 3, kTitlePlate.bottom - 3},
      0xB4622A);
  canvas.Outline(kTitlePlate, 0x4A2410);
  DrawShadowedText(canvas, "GLIMFIELD", {34, 28}, 0xFFE6A0, 0x4A2410, 5);
  DrawSun(canvas);
  const std::string tokens = "TOKENS " + std::to_string(scene.totalTokens);
  DrawShadowedText(canvas, tokens, {34, 78}, 0xFFF4DC, 0x4A2410, 2);
  const std::string board = "BOARD " + std::to_string(scene.boardNumber);
  DrawShadowedText(canvas, board, {300, 78}, 0xFFF4DC, 0x4A2410, 2);
}

Rgb WoodAt(int x, int y) {
  const int grain = (x * 3 + y * 5) % 7;
  return grain < 2 ? kWoodLight : grain < 5 ? kWood : Blend(kWood, kWoodDark, 128);
}

void DrawFrame(Canvas& canvas) {
  const Box outer = kFieldBorder;
  canvas.Paint({outer.left, outer.top, outer.right, kField.top},
               [&](int u, int v) { return WoodAt(outer.left + u, outer.top + v); });
  canvas.Paint({outer.left, kField.bottom, outer.right, outer.bottom},
               [&](int u, int v) { return WoodAt(outer.left + u, kField.bottom + v); });
  canvas.Paint({outer.left, outer.top, kField.left, outer.bottom},
               [&](int u, int v) { return WoodAt(outer.left + u, outer.top + v); });
  canvas.Paint({kField.right, outer.top, outer.right, outer.bottom},
               [&](int u, int v) { return WoodAt(kField.right + u, outer.top + v); });
  canvas.Outline(outer, kWoodDark);
  const Point corner{kField.left - 3, kField.top + 1};
  canvas.Paint({corner.x, corner.y, corner.x + 2, corner.y + 2},
               [](int u, int v) { return kFrameCorner[v][u]; });
}

void DrawLight(Canvas& canvas, const Box& light, bool on, Rgb bright, Rgb glow) {
  canvas.Paint(light, [&](int u, int v) {
    if (!on) return kLightOff;
    return (u + v) % 2 == 0 ? bright : glow;
  });
}

void DrawPowerUpButton(Canvas& canvas, const Box& button, std::string_view label, bool lit,
                       bool pressed) {
  const Rgb face = pressed ? 0x3C78B4 : lit ? 0x5A8CC8 : 0x6E6E6E;
  canvas.Fill(button, face);
  canvas.Outline(button, 0x1E2832);
  DrawCentredText(canvas, label, button, button.top + 10, 0xFFFFFF, 0x1E2832, 1);
}

void DrawPowerUpBar(Canvas& canvas, const Scene& scene) {
  canvas.Fill(kPowerUpBar, 0x6A3A1A);
  canvas.Outline(kPowerUpBar, 0x3A1E0A);
  DrawPowerUpButton(canvas, kHintButton, "HINT", scene.hintReady, false);
  DrawPowerUpButton(canvas, kScanButton, "SCAN", scene.scanReady, scene.scanArmed);
  DrawLight(canvas, kHintLight, scene.hintReady, kLightOn, kLightGlow);
  DrawLight(canvas, kScanLight, scene.scanReady, kScanOn, kScanGlow);
}

}  // namespace

void DrawSurroundings(Canvas& canvas, const Scene& scene) {
  DrawSand(canvas);
  DrawTitle(canvas, scene);
  DrawFrame(canvas);
  DrawPowerUpBar(canvas, scene);
}

}  // namespace glimfield
