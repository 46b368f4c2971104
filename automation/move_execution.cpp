// Carrying out one planned move: the execution step at the end of a pass.

#include <mutex>
#include <optional>

#include "automation/action_choice.h"
#include "automation/click_sequence.h"
#include "automation/game_to_front.h"
#include "automation/pointer_restorer.h"
#include "model/glimfield_board.h"

namespace {

// The game's Scan button, in game space.
constexpr Point kScanButton{130, 494};

// Clicks the game's Scan button and, 30 ms later, the cell: the pointer lands on the cell's click
// point and moves on 2 pixels right and down before the click.
void ScanThenClick(ClickSequence& hand, Point scanButton, Point cell) {
  hand.MoveTo(scanButton).Pause(5).LeftClick(5).Pause(30);
  hand.MoveTo(cell).Pause(5).MoveTo({cell.x + 2, cell.y + 2}).Pause(5).LeftClick(5);
}

// Sends the action's click sequence and puts the pointer back where it was.
void SendAction(const Action& action, const CGlimfieldBoard& board, Input& input,
                ThreadsAndTime& time) {
  const PointerRestorer restorer(input);
  const Point cell = board.GameToScreen({action.move.gameX, action.move.gameY});
  ClickSequence hand(input, time);
  switch (action.click) {
    case ClickKind::Right: hand.MoveTo(cell).Pause(10).RightClick(5).Pause(3); break;
    case ClickKind::Left: hand.MoveTo(cell).Pause(10).LeftClick(5).Pause(3); break;
    case ClickKind::Dual:
      // The cell may have been opened by the last action since it was planned; a dual click
      // on anything but a number would do nothing useful or open a wrong cell.
      hand.MoveTo(cell).Pause(5);
      if (CellShows(board.m_grid, action.move, CELL_NUMBER)) hand.DualClick(3);
      break;
    case ClickKind::ScanThenLeft: ScanThenClick(hand, board.GameToScreen(kScanButton), cell); break;
  }
}

void ApplyAftermath(const Action& action, CGlimfieldBoard& board) {
  if (action.actionDelay) board.m_actionDelay = *action.actionDelay;
  if (action.pickFirst == PickFirstAfter::Cleared) {
    board.m_pickFirst = false;
  } else {
    board.m_pickFirst = !board.m_pickFirst;
  }
}

}  // namespace

bool CGlimfieldBoard::CarryOutMove() {
  // The user is pressing the mouse: the game is theirs for now.
  if (!MouseIsFree()) return false;
  BringGameToFront(m_platform.windows, m_lastGameWnd);
  {
    // The whole sequence is sent under the lock, so a repaint never shows a half-made click and
    // two threads never interleave their clicks.
    std::lock_guard lock(m_lock);
    const std::optional<Action> action = ChooseAction(m_moves, m_dualMoves, m_grid, m_pickFirst);
    if (action) {
      SendAction(*action, *this, m_platform.input, m_platform.time);
      ApplyAftermath(*action, *this);
    }
  }
  m_lastActionTick = m_platform.time.GetTickCount();
  return true;
}
