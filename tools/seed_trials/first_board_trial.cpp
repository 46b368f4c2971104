#include "tools/seed_trials/first_board_trial.h"

#include "game/board.h"
#include "game/game.h"
#include "game/levels.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_browser.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"

namespace {

using glimfield::Level;
using glimfield::Scene;
using glimfield::TileLook;

constexpr Level kLevel = Level::Normal;
// Half the default play period: the worker's wait after each pass's action delay.
constexpr std::uint32_t kHalfPeriod = 250;

// Whether the scene shows a flag on a cell of the field that holds no mine.
bool FlagsASafeCell(const Scene& scene, const glimfield::Field& field) {
  for (int cell = 0; cell < glimfield::kCellCount; ++cell) {
    if (scene.tiles[cell].look == TileLook::Flagged && !field.IsMine(cell)) return true;
  }
  return false;
}

// Tessaro's board, optionally told that every look at the play field saw its top-left.
class TrialBoard : public CGlimfieldBoard {
 public:
  TrialBoard(const Platform& platform, bool actUnderBanner)
      : CGlimfieldBoard(platform), m_actUnderBanner(actUnderBanner) {}

  bool HandleScreen(const CExtBitmap& frame) override {
    const bool handled = CGlimfieldBoard::HandleScreen(frame);
    if (m_actUnderBanner) m_topLeftHidden = false;
    return handled;
  }

 private:
  const bool m_actUnderBanner;
};

// Discovery state is process-wide; every trial starts from a fresh one.
SimDesktop& FreshDiscovery(SimDesktop& desktop) {
  ResetGameDiscovery();
  return desktop;
}

class Trial {
 public:
  Trial(std::uint32_t seed, bool actUnderBanner)
      : m_browser(FreshDiscovery(m_desktop), Params(seed)),
        m_board(m_desktop.GetPlatform(), actUnderBanner) {
    m_desktop.SetForegroundWindow(m_browser.Window());
    m_board.m_autoPlay = 1;
  }

  TrialOutcome Play(int passBudget) {
    TrialOutcome outcome;
    for (; outcome.passes < passBudget && !Ended(); ++outcome.passes) {
      const Scene before = m_browser.SceneNow();
      if (before.screen == glimfield::Screen::Play && before.bannerShown) ++outcome.bannerLooks;
      Pass();
      Inspect(outcome);
    }
    const auto finished = m_browser.FinishedGames();
    outcome.finished = !finished.empty();
    outcome.won = outcome.finished && finished.front().won;
    return outcome;
  }

 private:
  static SimBrowserParams Params(std::uint32_t seed) {
    SimBrowserParams params;
    params.level = kLevel;
    params.seed = seed;
    return params;
  }

  bool Ended() const { return !m_browser.FinishedGames().empty(); }

  // One pass as the play worker makes it.
  void Pass() {
    m_board.m_mayAct = true;
    m_board.PlanAndPlay(true);
    m_desktop.AdvanceClock(static_cast<std::uint32_t>(m_board.m_actionDelay.load()) + kHalfPeriod);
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
};

}  // namespace

TrialOutcome PlayFirstBoard(std::uint32_t seed, int passBudget, bool actUnderBanner) {
  return Trial(seed, actUnderBanner).Play(passBudget);
}
