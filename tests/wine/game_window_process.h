#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/wine/win32_child_process.h"
#include "tests/wine/win32_shell_test_support.h"

// glimfield-window.exe, the game in a Win32 window of a browser's class, started for one test
// and closed at its end. Its finished games go to a results file of the test's own.
class GameWindowProcess {
 public:
  // Starts the window with the given options (see glimfield-window --help) and waits until it
  // shows the game; Ready() tells whether it did.
  GameWindowProcess(const std::filesystem::path& folder, const std::vector<std::string>& options);

  bool Ready() const { return m_window != nullptr; }
  HWND Window() const { return m_window; }
  // The screen point of the game's top-left corner at zoom 100 %.
  Point GameOrigin() const { return m_origin; }
  const std::filesystem::path& ResultsPath() const { return m_results; }
  std::string Output() const { return m_process->Output(); }

 private:
  std::filesystem::path m_results;
  std::unique_ptr<Win32ChildProcess> m_process;
  HWND m_window = nullptr;
  Point m_origin;
};

// The games a results file lists: how many, how many won, their tokens and the best of them.
struct LoggedGames {
  int games = 0;
  int wins = 0;
  int tokens = 0;
  int best = 0;
};
LoggedGames ReadLoggedGames(const std::filesystem::path& results);
