#include "tests/browser/runner_session.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "game/layout.h"
#include "tests/browser/area_check.h"
#include "tests/browser/child_process.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_input.h"

namespace browser_test {

using std::chrono::milliseconds;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool WaitUntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return true;
}

std::optional<Point> WaitForGameArea(const XDisplay& display, milliseconds timeout) {
  std::optional<Point> area;
  WaitUntil(
      [&] {
        const auto screen = CaptureScreen(display);
        area = screen ? FindGameArea(*screen) : std::nullopt;
        return area.has_value();
      },
      timeout);
  return area;
}

bool ZoomPageTo125(const XDisplay& display, Point area, milliseconds timeout) {
  Click(display, area.x + glimfield::kAreaWidth + 40, area.y + 40);
  if (!PressKeys(display, {"Control_L", "equal"})) return false;
  if (!PressKeys(display, {"Control_L", "equal"})) return false;
  return WaitUntil(
      [&] {
        const auto screen = CaptureScreen(display);
        return screen && !FindGameArea(*screen);
      },
      timeout);
}

Statistics LoggedGames(const std::filesystem::path& path) {
  static const std::regex kTokens(R"re("tokens":(\d+))re");
  Statistics logged;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, kTokens)) continue;
    const int tokens = std::stoi(match[1]);
    ++logged.games;
    logged.tokens += tokens;
    logged.best = std::max(logged.best, tokens);
    logged.wins += line.find(R"("outcome":"win")") != std::string::npos;
  }
  return logged;
}

RunnerRun RunUntilEnded(const GameInBrowser& browser, std::vector<std::string> arguments,
                        std::chrono::milliseconds timeout) {
  const std::filesystem::path output = browser.ResultsPath().parent_path() / "tessaro-play.out";
  ChildProcess runner({.arguments = std::move(arguments),
                       .environment = browser.DisplayEnvironment(),
                       .outputPath = output.string()});
  RunnerRun run;
  run.started = runner.Started();
  if (!run.started) return run;
  run.ended = WaitUntil([&] { return !runner.IsRunning(); }, timeout);
  run.status = runner.Stop();
  run.printed = ReadFile(output);
  return run;
}

std::optional<Statistics> ReportedStatistics(const std::string& output) {
  static const std::regex kLast(R"(games=(\d+) tokens=(\d+) best=(\d+)\s*$)");
  std::smatch match;
  if (!std::regex_search(output, match, kLast)) return std::nullopt;
  return Statistics{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
}

}  // namespace browser_test
