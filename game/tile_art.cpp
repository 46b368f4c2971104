#include "game/tile_art.h"

#include <array>

#include "game/font.h"
#include "game/palette.h"

namespace glimfield {
namespace {

using namespace palette;

// Position inside a tile: u across, v down, 0..23.
int Wrap(int value) { return ((value % kTile) + kTile) % kTile; }

// The sand right of and below the point where a tile's cell is read, exactly as the
// off-field template shows it.
constexpr std::array<std::array<Rgb, 5>, 5> kSandPatch{{
    {kSand, kSand, kSandLight, kSand, kSandLight},
    {kSand, kSand, kSand, kSand, kSandLight},
    {kSandDark, kSand, kSand, kSand, kSandLight},
    {kSandDark, kSand, kSand, kSand, kSand},
    {kSandDark, kSandDark, kSand, kSand, kSand},
}};

// The slate where an open tile is read.
constexpr std::array<std::array<Rgb, 3>, 3> kSlatePatch{{
    {0x6F87A1, 0x718EAC, 0x7592B0},
    {0x768EAA, 0x7893AE, 0x809CB2},
    {0x7D99B1, 0x7E9CB4, 0x8CA9BB},
}};

// The top-left corner of the number 1: a glint, its outline and its green.
constexpr std::array<std::array<Rgb, 3>, 3> kOneCorner{{
    {kWhite, 0x020800, 0x002000},
    {0x121208, kWhite, 0x21E931},
    {0x121208, 0x12D21C, 0x00FF08},
}};

constexpr Point kReadPoint{7, 5};  // where recognition reads a tile, relative to the tile

Rgb SlateAt(int u, int v) {
  if (u == 0 || v == 0) return kSlateEdge;
  if (u == 1 || v == 1) return Blend(kSlateEdge, kSlate, 160);
  const int du = u - kReadPoint.x;
  const int dv = v - kReadPoint.y;
  if (du >= 0 && du < 3 && dv >= 0 && dv < 3) return kSlatePatch[dv][du];
  const int shade = 96 + 4 * (u + v);
  return Blend(kSlateEdge, Blend(kSlate, kWhite, 40), shade > 256 ? 256 : shade);
}

Rgb StoneAt(int u, int v) {
  if (u <= 1 || v <= 1) return (u >= 22 || v >= 22) ? kStone : kStoneLight;
  if (u >= 22 || v >= 22) return kStoneDark;
  return kStone;
}

void PaintTile(Canvas& canvas, const Box& box, Rgb (*colourAt)(int, int)) {
  canvas.Paint(box, colourAt);
}

void DrawFlag(Canvas& canvas, const Box& tile) {
  const int x = tile.left;
  const int y = tile.top;
  canvas.Fill({x + 7, y + 3, x + 9, y + 21}, kPole);
  canvas.Fill({x + 5, y + 19, x + 12, y + 21}, kPole);
  canvas.Fill({x + 9, y + 4, x + 18, y + 13}, kFlagCloth);
  canvas.Fill({x + 9, y + 8, x + 18, y + 9}, kFlagClothDark);
  canvas.Fill({x + 9, y + 4, x + 18, y + 5}, Blend(kFlagCloth, kWhite, 90));
}

void DrawQuestionMark(Canvas& canvas, const Box& tile) {
  DrawText(canvas, "?", {tile.left + 8, tile.top + 6}, kInk, 2);
  DrawText(canvas, "?", {tile.left + 7, tile.top + 5}, kQuestionMark, 2);
}

Rgb NumberColour(int number) {
  constexpr Rgb kColours[] = {0x14DC1E, 0x286EF0, 0xE62828, 0x963CD2, 0xAA283C, 0x14AAAA, 0xEBEBE1};
  return kColours[(number - 1) % 7];
}

// The number's ink as a mask on a 14 x 16 grid starting one pixel up and left of the read point.
using NumberMask = std::array<std::array<bool, 14>, 16>;

NumberMask MaskOfOne() {
  NumberMask mask{};
  const auto ink = [&mask](int left, int top, int right, int bottom) {
    for (int v = top; v < bottom; ++v) {
      for (int u = left; u < right; ++u) mask[v][u] = true;
    }
  };
  // In mask coordinates the read point is (1, 1).
  ink(2, 2, 7, 4);    // the flag of the one
  ink(4, 4, 7, 13);   // the stem
  ink(2, 13, 9, 15);  // the foot
  return mask;
}

// The four of the field is open at the top, so that its ink reaches the read point like every
// other number's.
constexpr std::array<const char*, kGlyphHeight> kOpenFour{"#..#.", "#..#.", "#..#.", "#####",
                                                          "...#.", "...#.", "...#."};

bool NumberGlyphHasInk(int number, int column, int row) {
  if (number == 4) return kOpenFour[row][column] == '#';
  return GlyphHasInk(static_cast<char>('0' + number), column, row);
}

NumberMask MaskOfDigit(int number) {
  if (number == 1) return MaskOfOne();
  // The digit at scale 2, its glyph's top-left at the read point.
  NumberMask mask{};
  for (int v = 0; v < 2 * kGlyphHeight; ++v) {
    for (int u = 0; u < 2 * kGlyphWidth; ++u) {
      mask[v + 1][u + 1] = NumberGlyphHasInk(number, u / 2, v / 2);
    }
  }
  return mask;
}

bool Inked(const NumberMask& mask, int u, int v) {
  return u >= 0 && u < 14 && v >= 0 && v < 16 && mask[v][u];
}

void DrawNumber(Canvas& canvas, const Box& tile, int number) {
  const NumberMask mask = MaskOfDigit(number);
  const Rgb fill = NumberColour(number);
  const int left = tile.left + kReadPoint.x - 1;
  const int top = tile.top + kReadPoint.y - 1;
  for (int v = 0; v < 16; ++v) {
    for (int u = 0; u < 14; ++u) {
      if (Inked(mask, u, v)) {
        canvas.Set(left + u, top + v, (u + v) % 5 == 0 ? Blend(fill, kWhite, 70) : fill);
        continue;
      }
      bool touches = false;
      for (int dv = -1; dv <= 1; ++dv) {
        for (int du = -1; du <= 1; ++du) touches = touches || Inked(mask, u + du, v + dv);
      }
      if (touches) canvas.Set(left + u, top + v, kInk);
    }
  }
  if (number != 1) return;
  for (int dv = 0; dv < 3; ++dv) {
    for (int du = 0; du < 3; ++du) {
      canvas.Set(tile.left + kReadPoint.x + du, tile.top + kReadPoint.y + dv, kOneCorner[dv][du]);
    }
  }
}

}  // namespace

Rgb SandAt(int x, int y) {
  const int u = Wrap(x - kFieldOrigin.x);
  const int v = Wrap(y - kFieldOrigin.y);
  const int du = u - kReadPoint.x;
  const int dv = v - kReadPoint.y;
  if (du >= 0 && du < 5 && dv >= 0 && dv < 5) return kSandPatch[dv][du];
  const int grain = (u * 7 + v * 13 + (u * v) % 5) % 11;
  if (grain == 0) return kSandLight;
  if (grain == 1) return kSandDark;
  return kSand;
}

void DrawTile(Canvas& canvas, int column, int row, const Tile& tile) {
  const Box box = TileBox(column, row);
  switch (tile.look) {
    case TileLook::OffField:
      canvas.Paint(box, [&](int u, int v) { return SandAt(box.left + u, box.top + v); });
      return;
    case TileLook::Open: PaintTile(canvas, box, SlateAt); return;
    case TileLook::Number:
      PaintTile(canvas, box, SlateAt);
      DrawNumber(canvas, box, tile.number);
      return;
    case TileLook::Covered: PaintTile(canvas, box, StoneAt); return;
    case TileLook::Flagged:
      PaintTile(canvas, box, StoneAt);
      DrawFlag(canvas, box);
      return;
    case TileLook::Question:
      PaintTile(canvas, box, StoneAt);
      DrawQuestionMark(canvas, box);
      return;
  }
}

void DrawPickup(Canvas& canvas, int column, int row, Pickup pickup) {
  if (pickup == Pickup::None) return;
  const Box tile = TileBox(column, row);
  const Rgb body = pickup == Pickup::LeftClick ? kBalloonYellow : kBalloonGreen;
  // The clip on the tile's top edge, then the string up to the balloon.
  const int x = tile.left + kReadPoint.x;
  const int y = tile.top;
  canvas.Fill({x, y + 1, x + 4, y + 2}, kWhite);
  canvas.Fill({x, y + 2, x + 4, y + 3}, 0x000000);
  canvas.Fill({x, y + 3, x + 4, y + 4}, kClipCyan);
  canvas.Fill({x + 1, y - 11, x + 2, y + 1}, kString);
  // The balloon: an ellipse centred above the tile, with a glint.
  const Point centre{x + 2, y - 18};
  for (int dy = -7; dy <= 6; ++dy) {
    for (int dx = -6; dx <= 6; ++dx) {
      if (dx * dx * 49 + dy * dy * 36 > 36 * 49) continue;
      canvas.Set(centre.x + dx, centre.y + dy, body);
    }
  }
  canvas.Fill({centre.x + 2, centre.y - 5, centre.x + 4, centre.y - 3}, kWhite);
  canvas.Set(centre.x, centre.y + 7, Blend(body, 0, 100));
}

}  // namespace glimfield
