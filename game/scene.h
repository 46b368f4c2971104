#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/layout.h"

// What the game shows at one moment: everything the renderer needs, as plain data. The game
// produces it; tests and the template cutter may also build one by hand.

namespace glimfield {

enum class Level {
  Quick,    // a few cells in the middle, for tests and demos
  Small,    // a small board
  Normal,   // the full, irregular board
  Classic,  // a plain 16 x 16 board with 40 mines, to compare with other minesweeper players
};

// "quick", "small", "normal", "classic"; nothing for another name.
std::optional<Level> LevelFromName(std::string_view name);
std::string_view LevelName(Level level);

enum class Screen {
  Connecting,     // waited out: the page connects, then shows Start
  Start,          // title screen with the green PLAY button
  News,           // news panel with a close (X) button, before the session's first board
  Tutorial,       // how-to-play dialog with OK, after the news
  DailyBonus,     // bonus dialog with OK, before every third game
  LevelIntro,     // waited out: "LEVEL n" before a board
  BonusIntro,     // waited out: the bonus-round splash before every fourth board
  Dealing,        // waited out: the board is dealt
  Play,           // the play field
  PowerUpEarned,  // dialog with OK when a power-up first becomes ready in a board
  PickupFound,    // dialog with OK after a pickup was collected
  BoardCleared,   // dialog with OK when a board is won; then Result
  Result,         // tokens won and the red PLAY button; PLAY leads to PlayAgain
  PlayAgain,      // "play another board?" dialog with YES
  GameOver,       // a mine was opened: the red PLAY button, no tokens
};

// What a tile of the field shows.
enum class TileLook {
  OffField,  // no cell: the background
  Covered,
  Flagged,
  Question,
  Open,    // open, no mine around
  Number,  // open, 1 to 7 mines around
};

// A pickup floating over a covered cell: it asks for a left click (yellow balloon) or a right
// click (green balloon) on that cell. Never in row 0.
enum class Pickup { None, LeftClick, RightClick };

struct Tile {
  TileLook look = TileLook::OffField;
  int number = 0;  // for TileLook::Number
  Pickup pickup = Pickup::None;
  friend bool operator==(const Tile&, const Tile&) = default;
};

// The picture at one moment.
struct Scene {
  Screen screen = Screen::Start;
  Level level = Level::Normal;
  std::array<Tile, kColumns * kRows> tiles{};  // row by row: index = row * 16 + column
  Point pointer{-1, -1};     // where the pointer is; drives the buttons' hover look
  bool paused = false;       // the play field is paused (an overlay covers its upper part)
  bool bannerShown = false;  // a banner covers the field's top-left for a moment
  bool hintReady = false;    // the Hint power-up's light is on
  bool scanReady = false;    // the Scan power-up's light is on
  bool scanArmed = false;    // Scan was pressed; the next left click on a cell scans around it
  int boardNumber = 1;       // 1 for the session's first board
  int tokensWon = 0;         // on Result: the tokens of the game just won
  int totalTokens = 0;       // all tokens of the session

  Tile& At(int column, int row) { return tiles[row * kColumns + column]; }
  const Tile& At(int column, int row) const { return tiles[row * kColumns + column]; }
};

}  // namespace glimfield
