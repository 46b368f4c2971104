#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/field.h"
#include "game/game.h"
#include "game/grid.h"
#include "game/screen_times.h"

// Helpers for the Glimfield tests: fields drawn as text, and a game driven by pointer events.

namespace glimfield::testing {

// A field drawn from the grid's top-left corner: '*' a mine, '.' a safe cell, ' ' no cell.
inline Field FieldFromPicture(const std::vector<std::string>& picture) {
  FieldShape shape{};
  std::vector<int> mines;
  for (int row = 0; row < static_cast<int>(picture.size()); ++row) {
    for (int column = 0; column < static_cast<int>(picture[row].size()); ++column) {
      const char c = picture[row][column];
      shape[CellIndex(column, row)] = c != ' ';
      if (c == '*') mines.push_back(CellIndex(column, row));
    }
  }
  Field field(shape);
  field.LayMinesAt(mines);
  return field;
}

inline char LookChar(const Tile& tile) {
  switch (tile.look) {
    case TileLook::OffField: return ' ';
    case TileLook::Covered: return '#';
    case TileLook::Flagged: return 'F';
    case TileLook::Question: return '?';
    case TileLook::Open: return '.';
    case TileLook::Number: return static_cast<char>('0' + tile.number);
  }
  return '!';
}

// What the field shows in its top-left corner: '#' covered, 'F' flagged, '?' question,
// '.' open with no mine around, a digit for a number, ' ' no cell.
inline std::vector<std::string> Looks(const Field& field, int columns, int rows) {
  std::vector<std::string> looks(rows, std::string(columns, ' '));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int cell = CellIndex(column, row);
      const TileLook look = field.LookOf(cell);
      looks[row][column] = LookChar({look, field.MinesAround(cell)});
    }
  }
  return looks;
}

inline Point Centre(const Box& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}
inline Point CellPoint(int cell) { return Centre(TileBox(ColumnOf(cell), RowOf(cell))); }

inline void Move(Game& game, Point at) {
  game.HandlePointer({PointerEvent::Kind::Move, Button::Primary, at});
}
inline void Down(Game& game, Point at, Button button = Button::Primary) {
  game.HandlePointer({PointerEvent::Kind::Down, button, at});
}
inline void Up(Game& game, Point at, Button button = Button::Primary) {
  game.HandlePointer({PointerEvent::Kind::Up, button, at});
}
inline void Click(Game& game, Point at, Button button = Button::Primary) {
  Move(game, at);
  Down(game, at, button);
  Up(game, at, button);
}
inline void ClickCell(Game& game, int cell, Button button = Button::Primary) {
  Click(game, CellPoint(cell), button);
}

// A secondary click on a cell; the dialog of a pickup collected by it is closed.
inline void MarkCell(Game& game, int cell) {
  ClickCell(game, cell, Button::Secondary);
  if (game.GetScene().screen == Screen::PickupFound) Click(game, Centre(kPickupOkButton));
}

inline const Tile& TileOf(const Game& game, int cell) { return game.GetScene().tiles[cell]; }

inline int CountLooks(const Game& game, TileLook look) {
  int count = 0;
  for (const Tile& tile : game.GetScene().tiles) count += tile.look == look ? 1 : 0;
  return count;
}
inline int OpenCount(const Game& game) {
  return CountLooks(game, TileLook::Open) + CountLooks(game, TileLook::Number);
}

// From Start to the first board's play field: news, tutorial, level intro, dealing.
inline Game GameInPlay(std::uint32_t seed, Level level) {
  Game game(seed, level);
  game.Advance(kConnectingTime);
  Click(game, Centre(kStartPlayButton));
  Click(game, Centre(kNewsCloseButton));
  Click(game, Centre(kTutorialOkButton));
  game.Advance(kIntroTime + kDealingTime);
  return game;
}

// Closes the dialogs an action in play may bring up.
inline void CloseDialogs(Game& game) {
  for (;;) {
    const Screen screen = game.GetScene().screen;
    if (screen == Screen::PowerUpEarned) {
      Click(game, Centre(kPowerUpOkButton));
    } else if (screen == Screen::PickupFound) {
      Click(game, Centre(kPickupOkButton));
    } else {
      return;
    }
  }
}

// Which covered, unmarked cells hold mines, found by trying each in a copy of the game. The
// game must be in play with its mines laid.
inline std::array<bool, kCellCount> MinesOf(const Game& game) {
  std::array<bool, kCellCount> mines{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (TileOf(game, cell).look != TileLook::Covered) continue;
    Game trial = game;
    ClickCell(trial, cell);
    mines[cell] = trial.GetScene().screen == Screen::GameOver;
  }
  return mines;
}

// The middle cell of the level's field, where the tests open first.
inline int MiddleCell(Level level) {
  return level == Level::Normal ? CellIndex(5, 5) : CellIndex(7, 7);
}

}  // namespace glimfield::testing
