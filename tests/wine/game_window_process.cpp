#include "tests/wine/game_window_process.h"

#include <atomic>
#include <fstream>
#include <regex>

namespace {

constexpr DWORD kStartTimeout = 20000;

std::optional<Point> ReadyPoint(const std::string& output) {
  static const std::regex kReady(R"(ready (-?\d+),(-?\d+))");
  std::smatch match;
  if (!std::regex_search(output, match, kReady)) return std::nullopt;
  return Point{std::stoi(match[1]), std::stoi(match[2])};
}

int IntegerField(const std::string& line, const std::string& name) {
  const std::regex field("\"" + name + "\":(\\d+)");
  std::smatch match;
  return std::regex_search(line, match, field) ? std::stoi(match[1]) : 0;
}

}  // namespace

GameWindowProcess::GameWindowProcess(const std::filesystem::path& folder,
                                     const std::vector<std::string>& options)
    : m_results(folder / "results.jsonl") {
  std::vector<std::string> arguments = options;
  arguments.insert(arguments.end(), {"--results", m_results.string()});
  m_process = std::make_unique<Win32ChildProcess>(GLIMFIELD_WINDOW_EXE, arguments,
                                                  folder / "game-window.out");
  std::optional<Point> origin;
  WaitUntil([&] { return (origin = ReadyPoint(m_process->Output())).has_value(); }, kStartTimeout);
  if (!origin) return;
  m_origin = *origin;
  WaitUntil([&] { return (m_window = FindProcessWindow(m_process->Id())) != nullptr; },
            kStartTimeout);
}

LoggedGames ReadLoggedGames(const std::filesystem::path& results) {
  LoggedGames logged;
  std::ifstream file(results);
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    const int tokens = IntegerField(line, "tokens");
    ++logged.games;
    if (line.find("\"outcome\":\"win\"") != std::string::npos) ++logged.wins;
    logged.tokens += tokens;
    logged.best = std::max(logged.best, tokens);
  }
  return logged;
}
