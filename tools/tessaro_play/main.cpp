// tessaro-play: Tessaro on the X11 desktop without its window. --hint makes one hint pass and
// prints what it found; --play plays until the asked number of games, the asked time, Ctrl-C,
// or until play stops by itself, printing each new status text and, last, the statistics.

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_logic.h"
#include "app/tick_scheduler.h"
#include "model/glimfield_board.h"
#include "platform/x11/x11_platform.h"
#include "settings/apply_options.h"
#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "tools/tessaro_play/console_surface.h"
#include "tools/tessaro_play/game_finder.h"
#include "tools/tessaro_play/hint_report.h"
#include "tools/tessaro_play/runner_options.h"

namespace {

constexpr int kWrongCommandLine = 2;
constexpr int kKilledBySignalBase = 128;  // the shell's status for a program a signal ended

// The signal that asked the program to stop, or 0.
volatile std::sig_atomic_t s_stopSignal = 0;

// The first Ctrl-C stops play in order; a second one ends the program at once.
void OnInterrupt(int signal) {
  s_stopSignal = signal;
  std::signal(signal, SIG_DFL);
}

bool StopRequested() { return s_stopSignal != 0; }

// The status a stop by signal ends with, as if the signal had ended the program (130 for
// Ctrl-C); otherwise the given one.
int ExitStatus(int status) {
  return StopRequested() ? kKilledBySignalBase + static_cast<int>(s_stopSignal) : status;
}

void ApplyOverrides(const RunnerOptions& runner, ProgramOptions& options) {
  if (runner.playSpeed) options.PlaySpeed = *runner.playSpeed;
  if (runner.alwaysPlayAgain) options.AlwaysPlayAgain = *runner.alwaysPlayAgain;
  if (runner.useDualClick) options.bUseDualClick = *runner.useDualClick;
  if (runner.useHint) options.UseWildCard = *runner.useHint;
  if (runner.useScan) options.WildBingosOnly = *runner.useScan;
  if (runner.advancedPlanning) options.AdvancedPlanning = *runner.advancedPlanning;
}

// A move of the pointer by nothing: refused only when the display takes no synthesised input
// at all (an X server without the XTest extension).
void WarnWhenInputIsRefused(Input& input) {
  InputEvent stayPut;
  stayPut.flags = kMouseMove;
  if (input.SendInput(stayPut)) return;
  std::cerr << "tessaro-play: warning: the display has no XTest extension; Tessaro's clicks and "
               "keys will do nothing\n";
}

// The hint report goes to standard output; notes go to standard error to keep it clean.
int RunHint(CGlimfieldBoard& board, const Platform& platform) {
  GameFinder finder(board, platform, std::cerr, StopRequested);
  const bool read = finder.LookUntilPlayFieldRead();
  std::lock_guard lock(board.m_lock);
  std::cout << HintReport(board) << std::flush;
  return ExitStatus(read ? 0 : 1);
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
    return ExitStatus(1);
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
  return ExitStatus(0);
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
  const std::unique_ptr<X11Platform> x11 =
      X11Platform::Open({.displayName = runner->display}, error);
  if (!x11) {
    std::cerr << "tessaro-play: " << error << "\n";
    return kWrongCommandLine;
  }
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const Platform platform = x11->GetPlatform();
  WarnWhenInputIsRefused(platform.input);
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
