#include "tools/seed_trials/first_board_trial.h"

#include <algorithm>
#include <chrono>

#include "game/board.h"
#include "game/game.h"
#include "game/levels.h"
#include "model/advanced_planner.h"
#include "model/glimfield_board.h"
#include "model/move_finder.h"
#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/apply_options.h"
#include "settings/program_options.h"
#include "tools/game_grid/game_grid.h"

namespace {

using glimfield::Level;
using glimfield::Scene;
using glimfield::TileLook;

// Half the default play period: the worker's wait after each pass's action delay.
constexpr std::uint32_t kHalfPeriod = 250;

// Whether the scene shows a flag on a cell of the field that holds no mine.
bool FlagsASafeCell(const Scene& scene, const glimfield::Field& field) {
  for (int cell = 0; cell < glimfield::kCellCount; ++cell) {
    if (scene.tiles[cell].look == TileLook::Flagged && !field.IsMine(cell)) return true;
  }
  return false;
}

// Tessaro's board, optionally told that every look at the play field saw its top-left. It keeps
// the game's scene as it was when each look's frame was captured.
class TrialBoard : public CGlimfieldBoard {
 public:
  TrialBoard(const Platform& platform, const SimBrowser& browser, bool actUnderBanner)
      : CGlimfieldBoard(platform), m_browser(browser), m_actUnderBanner(actUnderBanner) {}

  bool HandleScreen(const CExtBitmap& frame) override {
    m_lookedAt = m_browser.SceneNow();
    ++m_looks;
    const bool handled = CGlimfieldBoard::HandleScreen(frame);
    if (m_actUnderBanner) m_topLeftHidden = false;
    return handled;
  }

  int Looks() const { return m_looks; }
  const Scene& LookedAt() const { return m_lookedAt; }

 private:
  const SimBrowser& m_browser;
  const bool m_actUnderBanner;
  int m_looks = 0;
  Scene m_lookedAt;
};

// Discovery state is process-wide; every trial starts from a fresh one.
SimDesktop& FreshDiscovery(SimDesktop& desktop) {
  ResetGameDiscovery();
  return desktop;
}

// The board's planning on its last reading, as PlanAndPlay made it.
PlanningFlags FlagsOf(const CGlimfieldBoard& board) {
  return {
      .untouched = board.m_untouched,
      .useDualClick = board.m_useDualClick != 0,
      .useHint = board.m_useHint != 0,
      .hintReady = board.m_hintReady != 0,
      .useScan = board.m_useScan != 0,
      .scanReady = board.m_scanReady != 0,
  };
}

class Trial {
 public:
  Trial(std::uint32_t seed, const TrialSettings& settings)
      : m_browser(FreshDiscovery(m_desktop), Params(seed, settings)),
        m_board(m_desktop.GetPlatform(), m_browser, settings.actUnderBanner) {
    m_desktop.SetForegroundWindow(m_browser.Window());
    if (settings.programOptions) {
      ProgramOptions options;
      ApplyOptionsToBoard(options, m_board);
    }
    m_board.m_advancedPlanning = settings.advancedPlanning ? 1 : 0;
    m_board.m_autoPlay = 1;
  }

  TrialOutcome Play(int passBudget) {
    TrialOutcome outcome;
    for (; outcome.passes < passBudget && !Ended(); ++outcome.passes) {
      const Scene before = m_browser.SceneNow();
      if (before.screen == glimfield::Screen::Play && before.bannerShown) ++outcome.bannerLooks;
      const int looksBefore = m_board.Looks();
      Pass();
      if (m_board.Looks() > looksBefore) CheckReading(outcome);
      TimePlanning(outcome);
      Inspect(outcome);
    }
    const auto finished = m_browser.FinishedGames();
    outcome.finished = !finished.empty();
    outcome.won = outcome.finished && finished.front().won;
    return outcome;
  }

 private:
  static SimBrowserParams Params(std::uint32_t seed, const TrialSettings& settings) {
    SimBrowserParams params = BrowserShowingTheGameAt(settings.deviceScalePercent);
    params.level = settings.level;
    params.seed = seed;
    return params;
  }

  bool Ended() const { return !m_browser.FinishedGames().empty(); }

  // One pass as the play worker makes it.
  void Pass() { m_desktop.AdvanceClock(m_board.RunPass(true, true).actionDelay + kHalfPeriod); }

  // Holds the pass's look against the scene it was taken of, when the look read the play field
  // and the board would act on it; otherwise counts whether the look passed over a plain field.
  void CheckReading(TrialOutcome& outcome) const {
    const CGlimfieldBoard& board = m_board;
    if (!board.m_inGame || board.m_markerFound || board.m_topLeftHidden) {
      CheckLookPassedOver(m_board.LookedAt(), outcome.reading);
      return;
    }
    if (CheckLook(board.m_grid, m_board.LookedAt(), outcome.reading) > 0 && !outcome.firstMisread) {
      outcome.firstMisread = MisreadLook{board.m_grid, GridOf(m_board.LookedAt())};
    }
  }

  // Plans the reading the pass acted on once more, timed, when the pass planned and acted on
  // the play field without a question mark to clear first.
  void TimePlanning(TrialOutcome& outcome) {
    const CGlimfieldBoard& board = m_board;
    if (!board.m_inGame || board.m_markerFound || board.m_topLeftHidden) return;
    const bool anyMark = std::ranges::any_of(
        board.m_grid, [](const Cell& cell) { return cell.code == CELL_QUESTION; });
    const auto start = std::chrono::steady_clock::now();
    bool guess = false;
    if (board.m_advancedPlanning != 0) {
      guess = FindAdvancedMoves(board.m_grid, FlagsOf(board), m_moves, m_dualMoves);
    } else {
      FindMoves(board.m_grid, FlagsOf(board), m_moves, m_dualMoves);
      guess = PlannedOnlyGuesses(board.m_grid, m_moves, m_dualMoves);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (m_moves.empty() && m_dualMoves.empty()) return;
    ++outcome.plans;
    outcome.guesses += guess && !anyMark ? 1 : 0;
    outcome.planSeconds += seconds;
    if (seconds > outcome.worstPlanSeconds) {
      outcome.worstPlanSeconds = seconds;
      outcome.worstPlanGrid = board.m_grid;
    }
  }

  // Flags are checked against the field of the game in the browser itself.
  void Inspect(TrialOutcome& outcome) {
    m_browser.WithGame([&](const glimfield::Game& game) {
      const Scene& scene = game.GetScene();
      if (scene.screen != glimfield::Screen::Play || scene.boardNumber != 1) return;
      if (FlagsASafeCell(scene, game.GetBoard().GetField())) outcome.safeCellFlagged = true;
    });
  }

  SimDesktop m_desktop;
  SimBrowser m_browser;
  TrialBoard m_board;
  MoveList m_moves;
  MoveList m_dualMoves;
};

}  // namespace

TrialOutcome PlayFirstBoard(std::uint32_t seed, int passBudget, const TrialSettings& settings) {
  return Trial(seed, settings).Play(passBudget);
}
