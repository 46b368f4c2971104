#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/browser/game_in_browser.h"
#include "tests/browser/x_display.h"

// What the tests of tessaro-play in Chromium share: waiting, the page's game area and zoom, the
// runner's printed counts and the games the server logged.

namespace browser_test {

std::string ReadFile(const std::filesystem::path& path);

// Polls done every 100 ms until it holds or the timeout passes; false on the timeout.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// The game area's top-left corner once the page shows it at 1:1; nothing on the timeout.
std::optional<Point> WaitForGameArea(const XDisplay& display, std::chrono::milliseconds timeout);

// Zooms the page to 125 % as a user does (a click beside the game, Ctrl+= twice) and waits until
// the game no longer shows at 1:1; false when it still does at the timeout.
bool ZoomPageTo125(const XDisplay& display, Point area, std::chrono::milliseconds timeout);

struct Statistics {
  int games = 0;
  int tokens = 0;
  int best = 0;
  int wins = 0;
};

// The games the server logged, one JSON line each.
Statistics LoggedGames(const std::filesystem::path& path);

// One run of tessaro-play on the browser's display.
struct RunnerRun {
  bool started = false;
  bool ended = false;  // it ended by itself within the timeout
  int status = -1;     // its exit status, or the status it was stopped with
  std::string printed;
};

// Runs the program with these arguments until it ends by itself or the timeout passes (it is
// then stopped), keeping what it printed.
RunnerRun RunUntilEnded(const GameInBrowser& browser, std::vector<std::string> arguments,
                        std::chrono::milliseconds timeout);

// The runner's last line, "games=G tokens=T best=B".
std::optional<Statistics> ReportedStatistics(const std::string& output);

}  // namespace browser_test
