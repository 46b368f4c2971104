#include "app/main_window_logic.h"

#include <algorithm>

#include "app/control_ids.h"
#include "app/play_clock.h"
#include "automation/game_to_front.h"
#include "model/board.h"
#include "res/string_table.h"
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

std::uint32_t ActionDelayPlus(const Board& board, std::uint32_t extra) {
  return static_cast<std::uint32_t>(std::max(board.m_actionDelay.load(), 0)) + extra;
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
  if (m_options.AlwaysHint) {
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

void MainWindowLogic::Start() {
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
  m_board.StopAutoPlay(true);
  m_surface.EnableButton(kStartStopButton, true);
  m_surface.ShowStopButton(false);
  m_surface.SetText(1, "");
  m_surface.EnableButton(kShowHintButton, true);
  m_surface.EnableButton(kPlayHintButton, true);
  m_surface.SetText(0, LoadResourceString(IDS_MONITORING_GAME));
  m_bRunning = false;
}

void MainWindowLogic::StopIfRunning() {
  if (!m_bRunning) return;
  const WaitCursor wait(m_surface);
  Stop();
}

void MainWindowLogic::OnShowHint() {
  m_nHintRetries = 0;
  m_board.m_showHints = true;
  m_board.m_mayAct = false;
  m_board.PlanAndPlay(true);
  RefreshView();
  m_timers.SetTimer(kHintDisplayTimer, ActionDelayPlus(m_board, kHintDisplayExtra));
}

void MainWindowLogic::OnPlayHint() {
  // Out of a game the game window is searched for afresh.
  if (!m_board.m_inGame) m_board.m_gameWnd = kNoWindow;
  m_nHintRetries = 0;
  m_board.m_mayAct = true;
  if (!m_board.PlanAndPlay(true)) {
    ShowStatusText();
    return;
  }
  if (!m_options.AlwaysHint) m_board.ClearMoves();
  RefreshView();
  m_timers.SetTimer(kPlayHintReadTimer, ActionDelayPlus(m_board, kPlayHintReadExtra));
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
  if (!m_board.FindGame()) {
    ShowStatusText();
    return;
  }
  const std::uint32_t quiet =
      static_cast<std::uint32_t>(std::max(m_board.m_actionDelay.load(), kMonitoringQuietTime));
  if (m_platform.time.GetTickCount() - m_board.m_lastActionTick > quiet) {
    m_board.SnapshotMoves();
    m_board.m_mayAct = false;
    // A hint is shown anew only when the moves changed, so an unchanged position does not
    // keep the display alive.
    if (m_board.PlanAndPlay(true) && m_options.AlwaysHint && !m_board.MovesUnchanged()) {
      m_board.m_showHints = true;
      RefreshView();
      m_timers.KillTimer(kHintDisplayTimer);
      m_timers.SetTimer(kHintDisplayTimer, ActionDelayPlus(m_board, kHintDisplayExtra));
    }
  }
  RefreshView();
}

void MainWindowLogic::OnGameToFrontTick() {
  if (!m_board.m_autoPlay || !m_board.MouseIsFree()) return;
  const WindowHandle game = m_board.m_lastGameWnd;
  if (game == kNoWindow) return;
  BringGameToFront(m_platform.windows, game);
}
