#include "tools/win_rate/direct_trial.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "automation/action_choice.h"
#include "game/board.h"
#include "model/advanced_planner.h"
#include "model/move_finder.h"
#include "settings/program_options.h"
#include "tools/game_grid/game_grid.h"

namespace {

using glimfield::TileLook;

bool Untouched(const Grid& grid) {
  for (const Cell& cell : grid) {
    if (cell.code != CELL_COVERED && cell.code != CELL_OFF_FIELD) return false;
  }
  return true;
}

// The program's default options, or those the board starts with: dual clicks, no power-up.
ProgramOptions OptionsFor(const TrialSettings& settings) {
  ProgramOptions options;
  if (!settings.programOptions) {
    options.bUseDualClick = 1;
    options.WildBingosOnly = 0;
    options.UseWildCard = 0;
  }
  return options;
}

class DirectTrial {
 public:
  DirectTrial(std::uint32_t seed, const TrialSettings& settings)
      : m_board(settings.level, 1, seed),
        m_advanced(settings.advancedPlanning),
        m_options(OptionsFor(settings)),
        m_answerMarkers(!settings.ignoreMarkers) {}

  TrialOutcome Play(int passBudget) {
    TrialOutcome outcome;
    for (; outcome.passes < passBudget && !outcome.finished; ++outcome.passes) {
      if (!Pass(outcome)) break;
    }
    return outcome;
  }

 private:
  PlanningFlags FlagsFor(const Grid& grid) const {
    const glimfield::PowerUps& powerUps = m_board.GetPowerUps();
    return {
        .untouched = Untouched(grid),
        .useDualClick = m_options.bUseDualClick != 0,
        .useHint = m_options.UseWildCard != 0,
        .hintReady = powerUps.HintReady(),
        .useScan = m_options.WildBingosOnly != 0,
        .scanReady = powerUps.ScanReady(),
    };
  }

  // Plans once, timed; true when the plan was a guess on a cell.
  bool PlanTimed(const Grid& grid, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    bool guess = false;
    if (m_advanced) {
      guess = FindAdvancedMoves(grid, FlagsFor(grid), m_moves, m_dualMoves);
    } else {
      FindMoves(grid, FlagsFor(grid), m_moves, m_dualMoves);
      guess = PlannedOnlyGuesses(grid, m_moves, m_dualMoves);
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return guess;
  }

  // Plans on the board as it stands. A pass slower than any before is planned twice more and
  // its quickest time kept, so that a pause of the whole process is not taken for planning.
  void Plan(const Grid& grid, TrialOutcome& outcome) {
    double seconds = 0.0;
    const bool guess = PlanTimed(grid, seconds);
    for (int again = 0; again < 2 && seconds > outcome.worstPlanSeconds; ++again) {
      double retimed = 0.0;
      PlanTimed(grid, retimed);
      seconds = std::min(seconds, retimed);
    }
    ++outcome.plans;
    outcome.planSeconds += seconds;
    const bool anyMark =
        std::ranges::any_of(grid, [](const Cell& cell) { return cell.code == CELL_QUESTION; });
    outcome.guesses += guess && !anyMark ? 1 : 0;
    if (seconds > outcome.worstPlanSeconds) {
      outcome.worstPlanSeconds = seconds;
      outcome.worstPlanGrid = grid;
    }
  }

  // A pickup shows a marker on its cell, which the reading answers with one click on that cell
  // alone, as CGlimfieldBoard::PlanMarkerMove plans it. True when there was one.
  bool PlanMarker(Grid& grid) {
    for (int cell = 0; cell < glimfield::kCellCount; ++cell) {
      const glimfield::Tile tile = m_board.TileOf(cell);
      if (tile.pickup == glimfield::Pickup::None || tile.look != TileLook::Covered) continue;
      const int column = glimfield::ColumnOf(cell);
      const int row = glimfield::RowOf(cell);
      grid = kResetGrid;
      grid[GridIndex(column, row)] = {CELL_COVERED, 0};
      Move move = CellMove(column, row);
      move.rightClick = tile.pickup == glimfield::Pickup::RightClick;
      move.markerMove = true;
      m_moves.assign(1, move);
      m_dualMoves.clear();
      return true;
    }
    return false;
  }

  // False when nothing was planned: the board would stay as it is.
  bool Pass(TrialOutcome& outcome) {
    Grid grid = GridOf(m_board);
    if (!m_answerMarkers || !PlanMarker(grid)) Plan(grid, outcome);
    const std::optional<Action> action = ChooseAction(m_moves, m_dualMoves, grid, m_pickFirst);
    if (!action) return false;
    const glimfield::Outcome result = Apply(*action, grid);
    m_pickFirst = action->pickFirst == PickFirstAfter::Cleared ? false : !m_pickFirst;
    outcome.finished = result.won || result.lost;
    outcome.won = result.won;
    return true;
  }

  glimfield::Outcome Apply(const Action& action, const Grid& grid) {
    const int cell = glimfield::CellIndex(action.move.column, action.move.row);
    switch (action.click) {
      case ClickKind::Right: return m_board.SecondaryPress(cell);
      case ClickKind::Left:
        return action.move.buttonMove ? m_board.UseHint() : m_board.PrimaryClick(cell);
      case ClickKind::Dual:
        return CellShows(grid, action.move, CELL_NUMBER) ? m_board.Chord(cell)
                                                         : glimfield::Outcome{};
      case ClickKind::ScanThenLeft: m_board.ArmScan(); return m_board.PrimaryClick(cell);
    }
    return {};
  }

  glimfield::Board m_board;
  const bool m_advanced;
  const ProgramOptions m_options;
  const bool m_answerMarkers;
  MoveList m_moves;
  MoveList m_dualMoves;
  bool m_pickFirst = true;
};

}  // namespace

TrialOutcome PlayBoardDirectly(std::uint32_t seed, int passBudget, const TrialSettings& settings) {
  return DirectTrial(seed, settings).Play(passBudget);
}
