// tessaro-play: Tessaro on the desktop (X11 or Windows) without its window. --hint makes one hint
// pass and prints what it found; --play plays until the asked number of games, the asked time,
// Ctrl-C, or until play stops by itself, printing each new status text and, last, the statistics.

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_logic.h"
#include "app/tick_scheduler.h"
#include "model/glimfield_board.h"
#include "settings/apply_options.h"
#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "tools/tessaro_play/console_surface.h"
#include "tools/tessaro_play/desktop.h"
#include "tools/tessaro_play/game_finder.h"
#include "tools/tessaro_play/hint_report.h"
#include "tools/tessaro_play/runner_options.h"
#include "tools/tessaro_play/stop_request.h"

namespace {

constexpr int kWrongCommandLine = 2;

void ApplyOverrides(const RunnerOptions& runner, ProgramOptions& options) {
  if (runner.playSpeed) options.PlaySpeed = *runner.playSpeed;
  if (runner.alwaysPlayAgain) options.AlwaysPlayAgain = *runner.alwaysPlayAgain;
  if (runner.useDualClick) options.bUseDualClick = *runner.useDualClick;
  if (runner.useHint) options.UseWildCard = *runner.useHint;
  if (runner.useScan) options.WildBingosOnly = *runner.useScan;
  if (runner.advancedPlanning) options.AdvancedPlanning = *runner.advancedPlanning;
}

// The hint report goes to standard output; notes go to standard error to keep it clean.
int RunHint(CGlimfieldBoard& board, const Platform& platform) {
  GameFinder finder(board, platform, std::cerr, StopRequested);
  const bool read = finder.LookUntilPlayFieldRead();
  std::lock_guard lock(board.m_lock);
  std::cout << HintReport(board) << std::flush;
  return StopExitStatus(read ? 0 : 1);
}

void PrintStatistics(const Board& board) {
  std::cout << "games=" << board.m_games << " tokens=" << board.m_tokens << " best=" << board.m_best
            << std::endl;
}

bool LimitReached(const Board& board, const RunnerOptions& runner,
                  std::chrono::steady_clock::time_point start) {
  if (runner.games > 0 && board.m_games >= runner.games) return true;
  return runner.seconds > 0 &&
         std::chrono::steady_clock::now() - start >= std::chrono::seconds(runner.seconds);
}

// Plays as the main window's Start button does, with the window's own timers and rules (the
// play clock, the play-time limit, the game kept in front, the stops by themselves), until
// play stops, the asked games or time are reached, or Ctrl-C.
int RunPlay(CGlimfieldBoard& board, const Platform& platform, ProgramOptions& options,
            const RunnerOptions& runner) {
  GameFinder finder(board, platform, std::cout, StopRequested);
  if (!finder.LookUntilLocated()) {
    std::cout << board.GetStatusText() << std::endl;
    PrintStatistics(board);
    return StopExitStatus(1);
  }
  ConsoleSurface surface(std::cout);
  TickScheduler timers(platform.time);
  MainWindowLogic logic(board, platform, options, surface, timers);
  const auto start = std::chrono::steady_clock::now();
  logic.StartMonitoring();
  logic.OnStartStop();
  timers.Run(
      [&](int id) { logic.OnTimer(id); }, TickScheduler::kLongestRun,
      [&] { return StopRequested() || !logic.IsRunning() || LimitReached(board, runner, start); });
  if (logic.IsRunning()) logic.OnStartStop();
  PrintStatistics(board);
  return StopExitStatus(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<RunnerOptions> runner =
      ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!runner) {
    std::cerr << "tessaro-play: " << error << " (tessaro-play --help shows the usage)\n";
    return kWrongCommandLine;
  }
  if (runner->help) {
    std::cout << kRunnerUsage;
    return 0;
  }
  const std::unique_ptr<Desktop> desktop = OpenDesktop(*runner, error);
  if (!desktop) {
    std::cerr << "tessaro-play: " << error << "\n";
    return kWrongCommandLine;
  }
  InstallStopRequests();

  const Platform platform = desktop->GetPlatform();
  CGlimfieldBoard board(platform);
  PortableProfileFile profile;
  const CConfig config =
      runner->settings.empty() ? CConfig(profile) : CConfig(profile, runner->settings);
  std::cerr << "tessaro-play: settings from " << config.Path().string() << "\n";
  ProgramOptions options = LoadOptions(config);
  ApplyOverrides(*runner, options);
  ApplyOptionsToBoard(options, board);

  if (runner->mode == RunnerOptions::Mode::Hint) return RunHint(board, platform);
  return RunPlay(board, platform, options, *runner);
}
