// tessaro-play: Tessaro on the X11 desktop without its window. --hint makes one hint pass and
// prints what it found; --play plays until the asked number of games, the asked time, Ctrl-C,
// or until play stops by itself, printing each new status text and, last, the statistics.

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "automation/play_supervisor.h"
#include "model/glimfield_board.h"
#include "platform/x11/x11_platform.h"
#include "settings/apply_options.h"
#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "tools/tessaro_play/hint_report.h"
#include "tools/tessaro_play/runner_options.h"

namespace {

constexpr std::uint32_t kLookInterval = 250;  // between looks while finding the game
constexpr std::uint32_t kFindTime = 15000;    // the zoom reset alone waits three seconds
constexpr std::uint32_t kSupervisionTick = 200;

std::atomic<bool> s_interrupted{false};

// The first Ctrl-C stops play in order; a second one ends the program at once.
void OnInterrupt(int signal) {
  s_interrupted = true;
  std::signal(signal, SIG_DFL);
}

void ApplyOverrides(const RunnerOptions& runner, ProgramOptions& options) {
  if (runner.playSpeed) options.PlaySpeed = *runner.playSpeed;
  if (runner.alwaysPlayAgain) options.AlwaysPlayAgain = *runner.alwaysPlayAgain;
  if (runner.useDualClick) options.bUseDualClick = *runner.useDualClick;
  if (runner.useHint) options.UseWildCard = *runner.useHint;
  if (runner.useScan) options.WildBingosOnly = *runner.useScan;
}

// Looks at the game without acting until the play field is read or the time is up, as the
// hint timer does while automatic play is off; whether the play field was read.
bool LookUntilPlayFieldRead(CGlimfieldBoard& board, ThreadsAndTime& time) {
  board.m_mayAct = false;
  const std::uint32_t start = time.GetTickCount();
  while (!s_interrupted && time.GetTickCount() - start < kFindTime) {
    if (board.PlanAndPlay(true) && board.m_inGame) return true;
    time.Sleep(kLookInterval);
  }
  return false;
}

// Looks without acting until the game is located on any screen of it.
bool LookUntilLocated(CGlimfieldBoard& board, ThreadsAndTime& time) {
  board.m_mayAct = false;
  const std::uint32_t start = time.GetTickCount();
  while (!s_interrupted && time.GetTickCount() - start < kFindTime) {
    if (board.FindGame() && board.ReadBoard()) return true;
    if (board.m_screen.GetAnchor() != Point{0, 0}) return true;
    time.Sleep(kLookInterval);
  }
  return false;
}

int RunHint(CGlimfieldBoard& board, ThreadsAndTime& time) {
  const bool read = LookUntilPlayFieldRead(board, time);
  std::lock_guard lock(board.m_lock);
  std::cout << HintReport(board) << std::flush;
  return read ? 0 : 1;
}

void PrintStatistics(const Board& board) {
  std::cout << "games=" << board.m_games << " tokens=" << board.m_tokens << " best=" << board.m_best
            << std::endl;
}

int RunPlay(CGlimfieldBoard& board, const Platform& platform, const RunnerOptions& runner) {
  if (!LookUntilLocated(board, platform.time)) {
    std::cout << board.GetStatusText() << std::endl;
    PrintStatistics(board);
    return 1;
  }
  PlaySupervisor supervisor(platform);
  const auto start = std::chrono::steady_clock::now();
  board.m_autoPlay = 1;
  board.StartAutoPlay();
  std::string shown;
  while (!s_interrupted) {
    platform.time.Sleep(kSupervisionTick);
    const int passes = board.m_passCount.exchange(0);
    if (const std::string status = board.GetStatusText(); status != shown) {
      std::cout << status << std::endl;
      shown = status;
    }
    if (supervisor.MustStop(board, passes)) break;
    if (runner.games > 0 && board.m_games >= runner.games) break;
    if (runner.seconds > 0 &&
        std::chrono::steady_clock::now() - start >= std::chrono::seconds(runner.seconds)) {
      break;
    }
  }
  board.StopAutoPlay(true);
  board.m_autoPlay = 0;
  PrintStatistics(board);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<RunnerOptions> runner =
      ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!runner) {
    std::cerr << "tessaro-play: " << error << "\n" << kRunnerUsage;
    return 2;
  }
  const std::unique_ptr<X11Platform> x11 =
      X11Platform::Open({.displayName = runner->display}, error);
  if (!x11) {
    std::cerr << "tessaro-play: " << error << "\n";
    return 2;
  }
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const Platform platform = x11->GetPlatform();
  CGlimfieldBoard board(platform);
  PortableProfileFile profile;
  const CConfig config =
      runner->settings.empty() ? CConfig(profile) : CConfig(profile, runner->settings);
  std::cerr << "tessaro-play: settings from " << config.Path().string() << "\n";
  ProgramOptions options = LoadOptions(config);
  ApplyOverrides(*runner, options);
  ApplyOptionsToBoard(options, board);
  board.m_playPeriod = static_cast<std::uint32_t>(options.PlaySpeed);

  if (runner->mode == RunnerOptions::Mode::Hint) return RunHint(board, platform.time);
  return RunPlay(board, platform, *runner);
}
