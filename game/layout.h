#pragma once

// Where everything of Glimfield lies in the game area, in game coordinates: pixels from the
// area's top-left corner. The renderer draws at these places, the rules hit-test them, and the
// template cutter cuts at them. The game area is drawn 1:1 into the page.

namespace glimfield {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Right and bottom edges exclusive.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

inline constexpr int kAreaWidth = 600;
inline constexpr int kAreaHeight = 540;

// The play field: 16 x 16 tiles of 24 pixels.
inline constexpr int kColumns = 16;
inline constexpr int kRows = 16;
inline constexpr int kTile = 24;
inline constexpr Point kFieldOrigin{178, 117};  // top-left of tile (0, 0)
inline constexpr Box kField{178, 117, 178 + kColumns* kTile, 117 + kRows* kTile};
// The frame around the field, three pixels wide.
inline constexpr Box kFieldBorder{175, 114, 565, 504};

constexpr Box TileBox(int column, int row) {
  return {kFieldOrigin.x + kTile * column, kFieldOrigin.y + kTile * row,
          kFieldOrigin.x + kTile * (column + 1), kFieldOrigin.y + kTile * (row + 1)};
}

// The tile under a point, or false.
constexpr bool TileAt(Point p, int& column, int& row) {
  if (!kField.Contains(p)) return false;
  column = (p.x - kFieldOrigin.x) / kTile;
  row = (p.y - kFieldOrigin.y) / kTile;
  return true;
}

// The anchor: an 11 x 11 piece of the title frame whose centre is at (493, 70).
inline constexpr Box kAnchor{488, 65, 499, 76};

// The power-up bar below-left of the field.
inline constexpr Box kHintButton{26, 484, 60, 516};  // holds (42, 500)
inline constexpr Box kHintLight{75, 486, 78, 492};
inline constexpr Box kScanLight{95, 486, 99, 489};
inline constexpr Box kScanButton{112, 480, 148, 508};  // holds (130, 494)

// Buttons of the screens other than the play field. Each holds the point a player clicks.
inline constexpr Box kStartPlayButton{150, 448, 249, 488};     // green PLAY, 99 x 40
inline constexpr Box kGameOverPlayButton{200, 280, 280, 310};  // red PLAY, 80 x 30
inline constexpr Box kResultPlayButton{200, 275, 280, 305};    // red PLAY, 80 x 30
inline constexpr Box kNewsCloseButton{373, 154, 396, 176};     // close (X), 23 x 22
inline constexpr Box kPlayAgainYesButton{177, 281, 222, 311};  // YES, 45 x 30
// OK buttons, 35 x 30, one place per dialog.
inline constexpr Box kTutorialOkButton{250, 335, 285, 365};
inline constexpr Box kPowerUpOkButton{204, 323, 239, 353};
inline constexpr Box kPickupOkButton{252, 294, 287, 324};
inline constexpr Box kBoardClearedOkButton{263, 282, 298, 312};
inline constexpr Box kDailyBonusOkButton{249, 316, 284, 346};

// The tokens won, on the result screen: digits 4 pixels wide with 1 between, 13 high, dark on
// light orange, starting here.
inline constexpr Point kResultTokens{284, 222};

}  // namespace glimfield
