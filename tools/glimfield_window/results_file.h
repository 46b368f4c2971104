#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"

// The finished games of a page appended to a file as the game's server logs them
// (scripts/serve-game): one JSON object a line, e.g.
// {"seed":7,"level":"quick","board":1,"outcome":"win","screen":"result","tokens":40,"opened":9}
class ResultsFile {
 public:
  // path is UTF-8; an empty one records nothing.
  explicit ResultsFile(const std::string& path);

  // Appends the games not appended yet; games holds every game that ended, oldest first. A line
  // that cannot be written is reported on standard error and not tried again.
  void Record(const std::vector<glimfield::FinishedGame>& games);

 private:
  std::filesystem::path m_path;
  std::size_t m_recorded = 0;
};
