#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/pointer_buttons.h"
#include "game/scene.h"

// Glimfield: a minesweeper-style puzzle on a 16 x 16 field whose shape depends on the level,
// with pickups, two power-ups, tokens, and the screens around the play field. Everything that
// happens follows from the seed, the pointer events and the time that passes.

namespace glimfield {

enum class Button { Primary, Secondary };

// A pointer event at a point of the game area.
struct PointerEvent {
  enum class Kind { Move, Down, Up };
  Kind kind = Kind::Move;
  Button button = Button::Primary;  // for Down and Up
  Point at;
};

// One finished game, as the page reports it.
struct FinishedGame {
  std::uint32_t seed = 0;
  Level level = Level::Normal;
  bool won = false;
  Screen screen = Screen::GameOver;  // Result after a win, GameOver after a loss
  int tokens = 0;                    // the number the result screen shows; 0 after a loss
  int opened = 0;                    // cells the player opened in that game
  int board = 1;                     // the game's number within the level, 1 for the first
};

class Game {
 public:
  Game(std::uint32_t seed, Level level);

  // Input and time.
  void HandlePointer(const PointerEvent& event);
  // 'p' pauses and resumes the play field.
  void HandleKey(char key);
  void Advance(std::uint32_t milliseconds);

  // What the screen shows now.
  const Scene& GetScene() const;

  // The board in play: its field tells where the mines lie, for tools that check a player.
  const Board& GetBoard() const { return board_; }

  // The game that ended since the last call, once.
  std::optional<FinishedGame> TakeFinishedGame();

 private:
  void OnPress(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);
  void OnButtonClick();
  void OnPlayClick(Point at);
  void Apply(const Outcome& outcome);
  void ShowNextDialog();
  void StartBoard(int boardNumber);
  void ShowIntro();
  void EndBoard(bool won);
  void Show(Screen screen);
  void TimeOut();
  void Refresh();

  // The whole game is plain values: a copy of a Game plays on independently.
  std::uint32_t seed_;
  Level level_;
  Scene scene_;
  Board board_;
  PointerButtons buttons_;
  std::uint32_t screenTimeLeft_ = 0;  // of a screen that is waited out
  std::uint32_t bannerTimeLeft_ = 0;
  std::vector<Screen> dialogsAhead_;  // dialogs still to show before play resumes
  std::optional<FinishedGame> finished_;
};

}  // namespace glimfield
