// win-rate: plays the first board of many session seeds on each level with each planner, the
// same seeds for both, and prints per level and planner the boards, the wins, the rate with its
// 95 % interval, the guesses per board and the planning time, mean and worst, then the reading
// the advanced planner took longest over.
//
//   win-rate [--through-screen [--scale PERCENT[,PERCENT...]]] [--board-defaults]
//            [--ignore-markers] [--levels quick,small,normal,classic]
//            [--planners standard,advanced] [COUNT [FIRST [PASSES]]]
//       seeds FIRST .. FIRST+COUNT-1 (default 1000 from 1), at most PASSES passes a board
//       (default 1500). By default each board is played straight on the game's board
//       (tools/win_rate/direct_trial.h); --through-screen plays it as play-seeds does, drawn in
//       the simulated browser and read from its picture, some hundred times slower; --scale gives
//       the display scales the browser draws at (default 100), a row for each. Through the
//       screen every look that read the play field is held cell by cell against what the game
//       showed at that moment: the looks compared, those skipped because the banner, the pause
//       or a dialog covered the field, those that passed over a plain field (unread), the cells
//       compared and misread, the share misread and the looks with a misread cell; the first
//       misread look is shown after the table. The seeds are played one after the other, so
//       disjoint ranges may run in processes of their own and their counts be added up. The options
//       are the program's defaults (Scan on, Hint off, dual clicks), or with --board-defaults
//       the board's own (no power-up), as play-seeds plays. --ignore-markers leaves the pickups'
//       markers unanswered on the game's board: plain minesweeper, as other players are measured.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/scene.h"
#include "model/grid_text.h"
#include "tools/win_rate/direct_trial.h"
#include "tools/win_rate/win_tally.h"

namespace {

struct Options {
  std::uint32_t count = 1000;
  std::uint32_t first = 1;
  int passes = 1500;
  bool throughScreen = false;
  bool boardDefaults = false;
  bool ignoreMarkers = false;
  std::vector<glimfield::Level> levels{glimfield::Level::Quick, glimfield::Level::Small,
                                       glimfield::Level::Normal, glimfield::Level::Classic};
  std::vector<bool> advanced{false, true};
  std::vector<int> scales{100};
  bool scalesGiven = false;
};

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    parts.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return parts;
}

bool ParseLevels(std::string_view text, Options& options) {
  options.levels.clear();
  for (const std::string& name : SplitAtCommas(text)) {
    const std::optional<glimfield::Level> level = glimfield::LevelFromName(name);
    if (!level) return false;
    options.levels.push_back(*level);
  }
  return true;
}

bool ParsePlanners(std::string_view text, Options& options) {
  options.advanced.clear();
  for (const std::string& name : SplitAtCommas(text)) {
    if (name != "standard" && name != "advanced") return false;
    options.advanced.push_back(name == "advanced");
  }
  return true;
}

bool ParseScales(std::string_view text, Options& options) {
  constexpr int kLeast = 100;
  constexpr int kMost = 500;
  options.scales.clear();
  for (const std::string& part : SplitAtCommas(text)) {
    char* end = nullptr;
    const long percent = std::strtol(part.c_str(), &end, 10);
    if (part.empty() || *end != '\0' || percent < kLeast || percent > kMost) return false;
    options.scales.push_back(static_cast<int>(percent));
  }
  options.scalesGiven = true;
  return true;
}

bool ParsePositive(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return end != text && *end == '\0' && value > 0 && value <= 100000000UL;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  std::vector<unsigned long> numbers;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    const bool hasValue = index + 1 < argc;
    if (argument == "--through-screen") {
      options.throughScreen = true;
    } else if (argument == "--board-defaults") {
      options.boardDefaults = true;
    } else if (argument == "--ignore-markers") {
      options.ignoreMarkers = true;
    } else if (argument == "--levels" && hasValue) {
      if (!ParseLevels(argv[++index], options)) return false;
    } else if (argument == "--planners" && hasValue) {
      if (!ParsePlanners(argv[++index], options)) return false;
    } else if (argument == "--scale" && hasValue) {
      if (!ParseScales(argv[++index], options)) return false;
    } else {
      unsigned long value = 0;
      if (!ParsePositive(argv[index], value) || numbers.size() == 3) return false;
      numbers.push_back(value);
    }
  }
  if (numbers.size() > 0) options.count = static_cast<std::uint32_t>(numbers[0]);
  if (numbers.size() > 1) options.first = static_cast<std::uint32_t>(numbers[1]);
  if (numbers.size() > 2) options.passes = static_cast<int>(numbers[2]);
  // The display scale only matters to a board drawn on the screen.
  return options.throughScreen || !options.scalesGiven;
}

WinTally PlayLevel(const Options& options, glimfield::Level level, bool advanced,
                   int scalePercent) {
  const TrialSettings settings{.level = level,
                               .programOptions = !options.boardDefaults,
                               .advancedPlanning = advanced,
                               .ignoreMarkers = options.ignoreMarkers,
                               .deviceScalePercent = scalePercent};
  WinTally tally;
  for (std::uint32_t seed = options.first; seed - options.first < options.count; ++seed) {
    tally.Add(seed, options.throughScreen ? PlayFirstBoard(seed, options.passes, settings)
                                          : PlayBoardDirectly(seed, options.passes, settings));
  }
  return tally;
}

// The first look of the row that read a cell otherwise than the game showed it.
void PrintFirstMisread(const RowLabel& label, const WinTally& tally) {
  if (!tally.firstMisread) return;
  std::printf("\nfirst misread look: level %.*s, planner %.*s, scale %d %%, seed %u; read:\n",
              static_cast<int>(label.level.size()), label.level.data(),
              static_cast<int>(label.planner.size()), label.planner.data(),
              label.scalePercent.value_or(100), tally.firstMisreadSeed);
  std::printf("%sshown:\n%s", GridToText(tally.firstMisread->read).c_str(),
              GridToText(tally.firstMisread->shown).c_str());
}

// What is printed after the table: the time taken, the first misread look of each row that had
// one, and the reading the advanced planner took longest over.
class Summary {
 public:
  void Add(const RowLabel& label, bool advanced, const WinTally& tally) {
    m_boards += tally.boards;
    if (tally.firstMisread) m_misread.emplace_back(label, tally);
    if (advanced && (!m_hardest || tally.worstPlanSeconds > m_hardest->worstPlanSeconds)) {
      m_hardest = tally;
      m_hardestLevel = label.level;
    }
  }

  void Print() const {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    std::printf("\n%d boards in %.1f s: %.1f boards a minute\n", m_boards, seconds,
                seconds > 0 ? 60.0 * m_boards / seconds : 0.0);
    for (const auto& [label, tally] : m_misread) PrintFirstMisread(label, tally);
    if (!m_hardest) return;
    std::printf("\nslowest advanced pass: %.2f ms, level %.*s, seed %u, on\n",
                1e3 * m_hardest->worstPlanSeconds, static_cast<int>(m_hardestLevel.size()),
                m_hardestLevel.data(), m_hardest->worstSeed);
    std::printf("%s", GridToText(m_hardest->worstPlanGrid).c_str());
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  int m_boards = 0;
  std::vector<std::pair<RowLabel, WinTally>> m_misread;
  std::optional<WinTally> m_hardest;
  std::string_view m_hardestLevel;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options) || options.levels.empty() || options.advanced.empty()) {
    std::fprintf(stderr,
                 "usage: win-rate [--through-screen [--scale PERCENT[,PERCENT...]]]\n"
                 "                [--board-defaults] [--ignore-markers]\n"
                 "                [--levels quick,small,normal,classic]\n"
                 "                [--planners standard,advanced] [COUNT [FIRST [PASSES]]]\n");
    return 2;
  }
  std::printf("seeds %u..%u, %s%s, %s\n", options.first, options.first + options.count - 1,
              options.throughScreen ? "through the screen" : "straight on the game's board",
              options.ignoreMarkers && !options.throughScreen ? " ignoring markers" : "",
              options.boardDefaults ? "the board's defaults (no power-up)"
                                    : "the program's default options");
  PrintHeading(options.throughScreen);
  Summary summary;
  for (const glimfield::Level level : options.levels) {
    for (const bool advanced : options.advanced) {
      for (const int scale : options.scales) {
        const WinTally tally = PlayLevel(options, level, advanced, scale);
        const RowLabel label{glimfield::LevelName(level), advanced ? "advanced" : "standard",
                             options.throughScreen ? std::optional<int>(scale) : std::nullopt};
        PrintRow(label, tally);
        std::fflush(stdout);
        summary.Add(label, advanced, tally);
      }
    }
  }
  summary.Print();
  return 0;
}
