#include "app/main_window_logic.h"

#include <algorithm>
#include <optional>

#include "app/control_ids.h"
#include "app/play_clock.h"
#include "app/window_placement.h"
#include "automation/game_to_front.h"
#include "model/board.h"
#include "res/string_table.h"
#include "screen/visibility_check.h"
#include "settings/apply_options.h"
#include "settings/program_paths.h"

namespace {

constexpr std::uint32_t kSupervisionPeriod = 200;
constexpr std::uint32_t kPlayClockPeriod = 1000;
constexpr std::uint32_t kMonitoringPeriod = 1500;
constexpr std::uint32_t kGameToFrontPeriod = 5000;
// A hint stays this much longer than the action it waits for.
constexpr std::uint32_t kHintDisplayExtra = 2000;
// The first reading after a Play Hint step comes this much after its action, the retries
// this often, at most this many times.
constexpr std::uint32_t kPlayHintReadExtra = 600;
constexpr std::uint32_t kPlayHintRetryPeriod = 300;
constexpr int kPlayHintRetries = 10;
// Monitoring plans no sooner than this after the last action, or its action delay if longer.
constexpr int kMonitoringQuietTime = 900;

// The wait cursor for as long as one command runs.
class WaitCursor {
 public:
  explicit WaitCursor(MainWindowSurface& surface) : m_surface(surface) {
    m_surface.BeginWaitCursor();
  }
  ~WaitCursor() { m_surface.EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  MainWindowSurface& m_surface;
};

std::uint32_t LastActionDelay(const Board& board) {
  return static_cast<std::uint32_t>(std::max(board.m_actionDelay.load(), 0));
}

}  // namespace

MainWindowLogic::MainWindowLogic(Board& board, const Platform& platform, ProgramOptions& options,
                                 MainWindowSurface& surface, WindowTimers& timers)
    : m_board(board),
      m_platform(platform),
      m_options(options),
      m_surface(surface),
      m_timers(timers),
      m_supervisor(platform) {}

void MainWindowLogic::ApplyOptions(bool atStartUp) {
  m_surface.BringToForeground(m_options.AlwaysOnTop != 0);
  if (atStartUp && m_options.PlaySoundStartup2 && !m_options.SoundFile.empty()) {
    m_surface.PlaySoundFile(FindProgramFile(ProgramDirectory(), m_options.SoundFile));
  }
  ApplyOptionsToBoard(m_options, m_board);
  // While the worker plays, the hints come from its passes: this thread neither plans nor
  // acts then.
  if (m_options.AlwaysHint && !m_bRunning) {
    OnShowHint();
  } else {
    m_board.m_showHints = false;
  }
  RefreshView();
  m_surface.UpdateTrayIcon(m_options.MinimizeToTray != 0);
  m_board.m_showHints = m_options.AlwaysHint != 0;
}

void MainWindowLogic::StartMonitoring() {
  m_board.FindGame();
  ShowStatusText();
  m_timers.SetTimer(kMonitoringTimer, kMonitoringPeriod);
  m_timers.SetTimer(kGameToFrontTimer, kGameToFrontPeriod);
}

void MainWindowLogic::OnTimer(int id) {
  switch (id) {
    case kSupervisionTimer: return OnSupervisionTick();
    case kPlayClockTimer: return OnPlayClockTick();
    case kPlayHintReadTimer: return OnPlayHintReadTick();
    case kHintDisplayTimer: return OnHintDisplayTick();
    case kMonitoringTimer: return OnMonitoringTick();
    case kGameToFrontTimer: return OnGameToFrontTick();
    default: return;
  }
}

void MainWindowLogic::OnStartStop() {
  const WaitCursor wait(m_surface);
  if (m_bRunning) {
    Stop();
  } else {
    Start();
  }
}

// A worker stuck in a pass since the last stop holds the pass and maybe discovery: the window
// neither waits for it nor starts a second one, and says why.
bool MainWindowLogic::WorkerStuck() {
  if (!m_board.AutoPlayThreadAlive()) return false;
  m_surface.SetText(0, LoadResourceString(IDS_PLAY_NOT_STOPPED));
  return true;
}

void MainWindowLogic::Start() {
  if (WorkerStuck()) return;
  // A Play Hint reading still due would run beside the worker's passes.
  m_timers.KillTimer(kPlayHintReadTimer);
  m_surface.EnableButton(kShowHintButton, false);
  m_surface.EnableButton(kPlayHintButton, false);
  m_startTime = m_platform.time.GetSystemTimeSeconds();
  m_board.m_playPeriod = static_cast<std::uint32_t>(std::max(m_options.PlaySpeed, 0));
  m_board.m_autoPlay = 1;
  m_timers.SetTimer(kSupervisionTimer, kSupervisionPeriod);
  m_timers.SetTimer(kPlayClockTimer, kPlayClockPeriod);
  // The clock shows 00:00:00 at once, not a second later.
  OnPlayClockTick();
  OnSupervisionTick();
  m_surface.EnableButton(kStartStopButton, false);
  m_board.StartAutoPlay();
  m_surface.ShowStopButton(true);
  m_surface.EnableButton(kStartStopButton, true);
  m_bRunning = true;
}

void MainWindowLogic::Stop() {
  m_timers.KillTimer(kSupervisionTimer);
  m_timers.KillTimer(kPlayClockTimer);
  m_timers.KillTimer(kPlayHintReadTimer);
  m_board.m_autoPlay = 0;
  m_surface.EnableButton(kStartStopButton, false);
  const bool stopped = m_board.StopAutoPlay(true);
  m_surface.EnableButton(kStartStopButton, true);
  m_surface.ShowStopButton(false);
  m_surface.SetText(1, "");
  m_surface.EnableButton(kShowHintButton, true);
  m_surface.EnableButton(kPlayHintButton, true);
  m_surface.SetText(0, LoadResourceString(stopped ? IDS_MONITORING_GAME : IDS_PLAY_NOT_STOPPED));
  m_bRunning = false;
}

void MainWindowLogic::StopIfRunning() {
  if (!m_bRunning) return;
  const WaitCursor wait(m_surface);
  Stop();
}

void MainWindowLogic::OnShowHint() {
  if (WorkerStuck()) return;
  m_nHintRetries = 0;
  m_board.m_showHints = true;
  const Board::PassOutcome pass = m_board.RunPass(true, false);
  RefreshView();
  m_timers.SetTimer(kHintDisplayTimer, pass.actionDelay + kHintDisplayExtra);
}

void MainWindowLogic::OnPlayHint() {
  if (WorkerStuck()) return;
  // Out of a game the game window is searched for afresh.
  if (!m_board.m_inGame) m_board.m_gameWnd = kNoWindow;
  m_nHintRetries = 0;
  const Board::PassOutcome pass = m_board.RunPass(true, true);
  if (!pass.ok) {
    ShowStatusText();
    return;
  }
  if (!m_options.AlwaysHint) m_board.ClearMoves();
  RefreshView();
  m_timers.SetTimer(kPlayHintReadTimer, pass.actionDelay + kPlayHintReadExtra);
}

void MainWindowLogic::RefreshView() {
  m_surface.RepaintBoardView();
  ShowStatusText();
}

void MainWindowLogic::ShowStatusText() { m_surface.SetText(0, m_board.GetStatusText()); }

// Runs only after the worker finished a pass since the last tick, so a blocked worker causes
// neither stops nor repaints.
void MainWindowLogic::OnSupervisionTick() {
  const int passes = m_board.m_passCount.exchange(0);
  if (passes > 0) {
    RefreshView();
    if (m_supervisor.MustStop(m_board, passes)) StopIfRunning();
  }
  ShowStatusText();
  KeepOffTheGame();
}

void MainWindowLogic::OnPlayClockTick() {
  const std::int64_t now = m_platform.time.GetSystemTimeSeconds();
  m_surface.SetText(1, FormatPlayClock(now - m_startTime));
  if (PlayTimeUsedUp(m_options.PlayTime, m_startTime, now)) StopIfRunning();
}

void MainWindowLogic::OnPlayHintReadTick() {
  if (m_board.ReadBoard()) RefreshView();
  m_timers.KillTimer(kPlayHintReadTimer);
  ShowStatusText();
  if (!m_board.m_inGame) {
    // The game may still be animating the step or changing screens: look again shortly.
    if (++m_nHintRetries <= kPlayHintRetries) {
      m_timers.SetTimer(kPlayHintReadTimer, kPlayHintRetryPeriod);
    }
    return;
  }
  if (m_options.AlwaysHint && (!m_board.m_gameEnded || !m_board.m_autoPlay)) OnShowHint();
}

void MainWindowLogic::OnHintDisplayTick() {
  if (!m_options.AlwaysHint) {
    m_board.m_showHints = false;
    RefreshView();
  }
  m_timers.KillTimer(kHintDisplayTimer);
}

void MainWindowLogic::OnMonitoringTick() {
  if (m_board.m_autoPlay) {
    RefreshView();
    return;
  }
  if (WorkerStuck()) return;
  if (!m_board.FindGame()) {
    ShowStatusText();
    return;
  }
  KeepOffTheGame();
  const std::uint32_t quiet =
      std::max(LastActionDelay(m_board), static_cast<std::uint32_t>(kMonitoringQuietTime));
  if (m_platform.time.GetTickCount() - m_board.m_lastActionTick > quiet) {
    m_board.SnapshotMoves();
    // A hint is shown anew only when the moves changed, so an unchanged position does not
    // keep the display alive.
    const Board::PassOutcome pass = m_board.RunPass(true, false);
    if (pass.ok && m_options.AlwaysHint && !m_board.MovesUnchanged()) {
      m_board.m_showHints = true;
      RefreshView();
      m_timers.KillTimer(kHintDisplayTimer);
      m_timers.SetTimer(kHintDisplayTimer, pass.actionDelay + kHintDisplayExtra);
    }
  }
  RefreshView();
}

// The window moves off the play field it covers; the status line says so until the next look.
void MainWindowLogic::KeepOffTheGame() {
  const WindowHandle own = s_hOwnMainWnd;
  const WindowHandle game = m_board.m_gameWnd;
  if (own == kNoWindow || game == kNoWindow || !m_platform.windows.IsWindowVisible(own)) return;
  const std::optional<Rect> field = m_board.LocatedFrame();
  Rect window;
  Rect gameWindow;
  if (!field || !m_platform.windows.GetWindowRect(own, window) ||
      window.Intersect(*field).IsEmpty() || !m_platform.windows.GetWindowRect(game, gameWindow)) {
    return;
  }
  const Rect workArea = m_surface.WorkArea();
  if (workArea.IsEmpty()) return;
  const Point place = PlaceBesideGame(window, gameWindow, *field, workArea);
  if (place == Point{window.left, window.top}) return;
  m_surface.MoveWindowTo(place);
  m_board.SetStatusText(LoadResourceString(IDS_MOVED_BESIDE_GAME));
  ShowStatusText();
}

void MainWindowLogic::OnGameToFrontTick() {
  if (!m_board.m_autoPlay || !m_board.MouseIsFree()) return;
  const WindowHandle game = m_board.m_lastGameWnd;
  if (game == kNoWindow) return;
  BringGameToFront(m_platform.windows, game);
}
