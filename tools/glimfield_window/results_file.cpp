#include "tools/glimfield_window/results_file.h"

#include <fstream>
#include <iostream>

#include "game/web/finished_game_json.h"

namespace {

std::filesystem::path FromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The server opens the log for each line, so that a line is complete once it is reported.
bool AppendLine(const std::filesystem::path& path, const std::string& line) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file << line << '\n';
  file.close();
  return !file.fail();
}

}  // namespace

ResultsFile::ResultsFile(const std::string& path) : m_path(FromUtf8(path)) {}

void ResultsFile::Record(const std::vector<glimfield::FinishedGame>& games) {
  for (; m_recorded < games.size(); ++m_recorded) {
    if (m_path.empty()) continue;
    if (!AppendLine(m_path, glimfield::web::FinishedGameJson(games[m_recorded]))) {
      std::cerr << "glimfield-window: cannot append a finished game to the results file\n";
    }
  }
}
