#include "tools/draw_artwork/view_pictures.h"

#include <string_view>

#include "tools/draw_artwork/palette.h"
#include "tools/draw_artwork/pixel_fonts.h"

namespace {

using namespace palette;

Rgba KeyColour(KeyKind key) { return key == KeyKind::OwnKey ? kOwnKey : kPureBlack; }

// A click mark: a yellow tile like the board's yellow square but framed by a darker gold rim
// and lit along its top and left, with the letter in red. Its corners are transparent.
Canvas Tile(char letter, KeyKind key) {
  const Box whole{0, 0, 10, 10};
  Canvas canvas(10, 10, kTileFace);
  DrawBevel(canvas, whole, kTileRim, kTileRim);
  FillBox(canvas, {1, 1, 8, 1}, kTileLight);
  FillBox(canvas, {1, 1, 1, 8}, kTileLight);
  CutCorners(canvas, whole, 1, KeyColour(key));
  // Centred on the face to the right of the lit column, one row below the lit row.
  const char text[] = {letter, '\0'};
  DrawText(canvas, TileFont(), 2 + (7 - TextWidth(TileFont(), text)) / 2, 2, text, kMarkRed);
  return canvas;
}

// clang-format off
// A diamond ten pixels wide and eleven tall: outline, body, and a lit upper-left edge.
constexpr std::string_view kDiamond[] = {
    "....OO....",
    "...OLBO...",
    "..OLBBBO..",
    ".OLBBBBBO.",
    "OLBBBBBBBO",
    "OBBBBBBBBO",
    "OBBBBBBBSO",
    ".OBBBBBSO.",
    "..OBBBSO..",
    "...OBSO...",
    "....OO....",
};
// A pointer pointing up, twelve pixels square.
constexpr std::string_view kUpTriangle[] = {
    ".....OO.....",
    "....OLLO....",
    "....OLBO....",
    "...OLBBBO...",
    "...OLBBBO...",
    "..OLBBBBBO..",
    "..OLBBBBBO..",
    ".OLBBBBBBBO.",
    ".OLBBBBBBBO.",
    "OLBBBBBBBBSO",
    "OOOOOOOOOOOO",
    "............",
};
// The small red pointer on the grey power-up button.
constexpr std::string_view kSmallTriangle[] = {
    "...OO...",
    "..OLBO..",
    "..OLBO..",
    ".OLBBBO.",
    ".OLBBBO.",
    "OLBBBBBO",
    "OOOOOOOO",
};
// clang-format on

Canvas Shape(std::span<const std::string_view> rows, Rgba outline, Rgba light, Rgba body,
             Rgba shade) {
  const Ink inks[] = {{'O', outline}, {'L', light}, {'B', body}, {'S', shade}};
  Canvas canvas = PixelMapCanvas(rows, inks);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.At(x, y).a == 0) canvas.Set(x, y, kOwnKey);
    }
  }
  return canvas;
}

// The button of a power-up: a small grey key with the red pointer on it.
Canvas PowerUp() {
  const Box whole{0, 0, 12, 12};
  Canvas canvas(12, 12, kKeyFace);
  DrawBevel(canvas, whole, kKeyOutline, kKeyOutline);
  DrawBevel(canvas, whole.Grown(-1), kKeyLight, kKeyShade);
  CutCorners(canvas, whole, 1, kOwnKey);
  const Ink inks[] = {{'O', kMarkDarkRed}, {'L', kMarkPink}, {'B', kMarkRed}};
  DrawPixelMap(canvas, 2, 2, kSmallTriangle, inks);
  return canvas;
}

// A rounded blue label with the word in white.
Canvas Label(std::string_view word) {
  const Box whole{0, 0, 31, 11};
  Canvas canvas(31, 11, kLabelBlueDark);
  FillVerticalGradient(canvas, whole.Grown(-1), kLabelBlueLight, kLabelBlue);
  CutCorners(canvas, whole.Grown(-1), 1, kLabelBlueDark);
  CutCorners(canvas, whole, 2, kOwnKey);
  const int left = (31 - TextWidth(TagFont(), word)) / 2;
  DrawText(canvas, TagFont(), left + 1, 3, word, kLabelBlueDark);
  DrawText(canvas, TagFont(), left, 2, word, kPureWhite);
  return canvas;
}

}  // namespace

std::vector<ViewPicture> DrawViewPictures() {
  const Canvas pointer = Shape(kUpTriangle, kPlayGreen.outline, Lighter(kPlayGreen.top, 40),
                               Mix(kPlayGreen.top, kPlayGreen.bottom, 45), kPlayGreen.bottom);
  const Canvas mine = Shape(kDiamond, kMarkDarkRed, kMarkPink, kMarkRed, kMarkDarkRed);
  const Canvas flag = Shape(kDiamond, kFlagOutline, kFlagLight, kFlagBody, kFlagShade);
  std::vector<ViewPicture> pictures;
  pictures.push_back({573, KeyKind::BlackKey, 24, Tile('L', KeyKind::BlackKey)});
  pictures.push_back({574, KeyKind::OwnKey, 24, pointer});
  pictures.push_back({5104, KeyKind::OwnKey, 24, mine});
  pictures.push_back({5105, KeyKind::OwnKey, 8, flag});
  pictures.push_back({5106, KeyKind::BlackKey, 24, Tile('D', KeyKind::BlackKey)});
  pictures.push_back({5107, KeyKind::OwnKey, 24, Tile('S', KeyKind::OwnKey)});
  pictures.push_back({5108, KeyKind::BlackKey, 24, Tile('?', KeyKind::BlackKey)});
  pictures.push_back({5109, KeyKind::OwnKey, 24, PowerUp()});
  pictures.push_back({5110, KeyKind::OwnKey, 24, Label("Scan")});
  pictures.push_back({5111, KeyKind::OwnKey, 24, Label("Hint")});
  return pictures;
}
