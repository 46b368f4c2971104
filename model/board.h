#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "model/board_view_pictures.h"
#include "model/view_font.h"
#include "platform/platform.h"
#include "screen/ext_bitmap.h"
#include "screen/game_screen.h"

class ViewPainter;

// Everything the system knows about the game in front of it that does not depend on which game
// it is: the game window, the status text, the lock, the state of automatic play and the
// statistics. CGlimfieldBoard adds the grid, the templates and the move lists.
//
// Fields are shared between the user-interface thread and the play worker. The grid and the
// move lists are guarded by m_lock; every flag and counter below is atomic.
//
// Where each operation is defined, Board's and CGlimfieldBoard's (model/glimfield_board.h):
//   Board::Board, the virtual defaults    model/board.cpp
//   FindGame                              model/board.cpp
//   ReadBoard                             model/board.cpp
//   GameToScreen                          model/board.cpp
//   MouseIsFree                           model/board.cpp
//   GetStatusText                         model/board.cpp
//   SetStatusText                         model/board.cpp
//   SetWaitingStatus                      model/board.cpp
//   LastGameWindowExists                  model/board.cpp
//   OnPaint                               model/board_view.cpp
//   SmallFont                             model/board_view.cpp
//   StatisticsFont                        model/board_view.cpp
//   ClickAt                               automation/click_at.cpp
//   StartAutoPlay                         automation/play_worker.cpp
//   StopAutoPlay                          automation/play_worker.cpp
//   RunPass                               model/board.cpp
//   LocatedFrame                          model/board.cpp
//   CGlimfieldBoard::CGlimfieldBoard      model/glimfield_board.cpp
//   ResetBoard (override)                 model/glimfield_board.cpp
//   PlanAndPlay (override)                model/glimfield_board.cpp
//   PlanMoves                             model/glimfield_board.cpp
//   ClearMoves (override)                 model/glimfield_board.cpp
//   ResetCounters                         model/glimfield_board.cpp
//   SnapshotMoves                         model/glimfield_board.cpp
//   MovesUnchanged                        model/glimfield_board.cpp
//   GetFrameRect                          model/glimfield_board.cpp
//   ReadFrame (override)                  model/frame_reading.cpp
//   ReadCells                             model/frame_reading.cpp
//   PlanMarkerMove                        model/frame_reading.cpp
//   ReadPowerUps                          model/frame_reading.cpp
//   HandleScreen (override)               model/screen_handling.cpp
//   HandleButtonScreen                    model/screen_handling.cpp
//   HandleScreenToWaitOut                 model/screen_handling.cpp
//   HandleGameEnd                         model/screen_handling.cpp
//   ShowScreenPicture                     model/screen_handling.cpp
//   PaintBoard (override)                 model/board_view.cpp
//   PaintCell                             model/board_view.cpp
//   PaintMoveMark                         model/board_view.cpp
//   CarryOutMove                          automation/move_execution.cpp
class Board {
 public:
  explicit Board(const Platform& platform);
  // Stops automatic play unless a subclass's destructor has done so already.
  virtual ~Board() { StopAutoPlayBeforeDestruction(); }
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Forgets the last action: m_lastActionTick becomes now, the pass counter and the action
  // delay 0, and the grid is no longer shown.
  virtual void ResetBoard();
  // Reads the board frame at the given screen rectangle into the grid.
  virtual bool ReadFrame(const Rect& frame);
  // Draws the grid and the planned moves of the board view.
  virtual void PaintBoard(ViewPainter& painter);
  // Recognises and handles a game screen other than the play field in a captured frame.
  virtual bool HandleScreen(const CExtBitmap& frame);
  // Plans moves from a fresh reading and, when m_mayAct is set, carries out one of them. Runs
  // inside a pass (RunPass), which owns m_mayAct and m_actionDelay while it lasts.
  virtual bool PlanAndPlay(bool readFirst);
  virtual void ClearMoves();
  virtual void ResetCounters() = 0;
  virtual void SnapshotMoves() = 0;
  virtual bool MovesUnchanged() = 0;
  // The board frame's screen rectangle, or the game window's rectangle while the anchor is
  // not found.
  virtual void GetFrameRect(Rect& rect) = 0;

  // Makes sure a game window is known; false, with the status text set, when none is.
  virtual bool FindGame();
  // Locates the game and reads a fresh frame; true when the play field was read. Screen
  // buttons are pressed only when the pass allows input (m_mayAct).
  virtual bool ReadBoard();

  // What one pass did: whether it succeeded, and how long the game needs after the action it
  // took, in milliseconds.
  struct PassOutcome {
    bool ok = false;
    std::uint32_t actionDelay = 0;
  };
  // One pass on the calling thread: PlanAndPlay with input allowed or not. Passes of different
  // threads never overlap, so whether a pass may act and the delay it asks for belong to that
  // pass alone: another thread's pass can neither act under its permission nor shorten its wait.
  PassOutcome RunPass(bool readFirst, bool mayAct);

  // The board frame's screen rectangle while the game is located; nothing otherwise, and
  // nothing while a discovery step runs on another thread (it is not waited for).
  std::optional<Rect> LocatedFrame();

  // Paints the whole board view of this size, under m_lock: the skin, then the pressed screen
  // button or the grid, then the statistics. The shell hands in a painter on an off-screen
  // buffer and shows the buffer in one copy.
  void OnPaint(ViewPainter& painter, Size size);

  // A game-space point on the screen, with the game window's rectangle read anew: where a
  // click lands on it.
  Point GameToScreen(Point game) const;
  // The screen pixels that show the middles of a game-space rectangle's pixels, likewise.
  Rect GameRectToScreen(const Rect& game) const;

  // False while the user holds the primary mouse button down.
  bool MouseIsFree() const;

  // Automatic play: one worker thread runs passes until it is stopped (automation/). A worker
  // that is still stuck in an earlier pass is not joined by a second one: StartAutoPlay then
  // returns false.
  bool StartAutoPlay();
  // Signals the worker and waits for it at most 3000 ms. False when it has not ended by then
  // (a pass stuck in a call that does not return): it is left running, never ended from
  // outside, and the next stop waits for it again.
  bool StopAutoPlay(bool resetCounters);
  // Whether the worker thread still runs, stopped or not.
  bool AutoPlayThreadAlive() const;
  // The stop before the board goes: a worker that does not end within the wait still uses
  // this object, so the process ends at once, with one line on standard error and status
  // kStuckWorkerExitStatus, instead of destroying the board under it.
  void StopAutoPlayBeforeDestruction();

  // A left click at a game-space point, when input is allowed; hides the screen picture.
  void ClickAt(Point game);

  // Called, from any thread and with m_lock held, when the board view must be repainted. Set
  // once by the shell before any pass runs; it must only ask for a later repaint (painting
  // takes m_lock), never paint or wait for the user-interface thread itself.
  std::function<void()> m_invalidateView;

  std::string GetStatusText() const;
  void SetStatusText(std::string text);

  // Game window and status.
  GameScreen m_screen;
  std::atomic<WindowHandle> m_gameWnd{kNoWindow};  // cleared to force a new discovery
  std::atomic<WindowHandle> m_lastGameWnd{kNoWindow};
  std::atomic<bool> m_inGame{false};   // the play field was recognised in the last frame
  std::atomic<int> m_missCount{0};     // frames with neither a known screen nor the play field
  std::atomic<int> m_captureDepth{0};  // bits per pixel of the last capture

  // Automatic play and hints.
  std::atomic<int> m_autoPlay{0};
  std::atomic<bool> m_mayAct{false};     // the current pass may send input to the game; m_passLock
  std::atomic<bool> m_showHints{false};  // the view draws the planned moves
  std::atomic<bool> m_gameEnded{false};  // a game ended while input was allowed
  std::atomic<int> m_playAgain{1};
  std::atomic<int> m_useDualClick{1};
  std::atomic<int> m_useHint{0};
  std::atomic<int> m_useScan{0};
  std::atomic<int> m_advancedPlanning{0};  // plan with FindAdvancedMoves instead of FindMoves
  std::atomic<int> m_treasureChests{0};
  std::atomic<int> m_saveGoldCards{0};
  std::atomic<std::uint32_t> m_playPeriod{500};  // milliseconds
  // Milliseconds to wait after the last action: set by the current pass under m_passLock, read
  // by anyone as the delay of the last pass.
  std::atomic<int> m_actionDelay{0};
  std::atomic<std::uint32_t> m_lastActionTick{0};
  std::atomic<int> m_passCount{0};  // passes completed by the worker
  CriticalSection m_lock;           // guards the grid, the move lists, input and painting
  // Held for a whole pass (RunPass, ReadBoard): one thread's pass at a time.
  CriticalSection m_passLock;
  // Held for each discovery call (the game window's choice, the anchor's search), which keep
  // process-wide state; never taken by painting.
  CriticalSection m_discoveryLock;

  // What the view draws.
  std::atomic<bool> m_boardShown{false};
  std::atomic<bool> m_showScreenPicture{false};
  CExtBitmap m_screenPicture;  // the button the system clicks on the current screen; m_lock

  // The view's pictures, loaded with the board.
  BoardViewPictures m_viewPictures;

  // Statistics.
  std::atomic<int> m_games{0};
  std::atomic<int> m_tokens{0};
  std::atomic<int> m_best{0};
  std::atomic<bool> m_gameCounted{false};  // the current game end is counted already
  const std::string m_gamesFormat;
  const std::string m_tokensFormat;
  const std::string m_bestFormat;

 protected:
  bool LastGameWindowExists() const;
  void SetWaitingStatus();

  // The view's fonts, made on the first paint: the grid's and the statistics'.
  const ViewFont& SmallFont();
  const ViewFont& StatisticsFont();

  const Platform m_platform;

 private:
  mutable std::mutex m_statusLock;
  std::string m_statusText;
  std::optional<ViewFont> m_smallFont;
  std::optional<ViewFont> m_statsFont;
};
