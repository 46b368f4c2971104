// play-seeds: plays the first board of the normal level for many session seeds natively, through
// Tessaro's own reading, planning and action choice on the simulated desktop, and prints how
// often it was won, how many boards ever had a safe cell flagged and how many were left
// unfinished.
//
//   play-seeds [--act-under-banner] [COUNT [FIRST [PASSES]]]
//       seeds FIRST .. FIRST+COUNT-1 (default 1000 from 1), at most PASSES passes a board
//       (default 1500); --act-under-banner also acts on looks under the game's banner

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/seed_trials/first_board_trial.h"

namespace {

struct Options {
  std::uint32_t count = 1000;
  std::uint32_t first = 1;
  int passes = 1500;
  bool actUnderBanner = false;
};

// A positive whole number, or nothing.
bool ParsePositive(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return end != text && *end == '\0' && value > 0 && value <= 100000000UL;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--act-under-banner") {
    options.actUnderBanner = true;
    first = 2;
  }
  if (argc - first > 3) return false;
  unsigned long values[3] = {options.count, options.first,
                             static_cast<unsigned long>(options.passes)};
  for (int index = first; index < argc; ++index) {
    if (!ParsePositive(argv[index], values[index - first])) return false;
  }
  options.count = static_cast<std::uint32_t>(values[0]);
  options.first = static_cast<std::uint32_t>(values[1]);
  options.passes = static_cast<int>(values[2]);
  return true;
}

void PrintSeeds(const char* label, const std::vector<std::uint32_t>& seeds) {
  std::printf("%s:", label);
  for (std::size_t index = 0; index < seeds.size() && index < 20; ++index) {
    std::printf(" %u", seeds[index]);
  }
  std::printf(seeds.size() > 20 ? " ...\n" : "\n");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: play-seeds [--act-under-banner] [COUNT [FIRST [PASSES]]]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::uint32_t won = 0;
  std::uint32_t bannerBoards = 0;
  std::vector<std::uint32_t> safeFlagged;
  std::vector<std::uint32_t> unfinished;
  for (std::uint32_t seed = options.first; seed - options.first < options.count; ++seed) {
    const TrialOutcome outcome = PlayFirstBoard(seed, options.passes, options.actUnderBanner);
    won += outcome.won ? 1 : 0;
    bannerBoards += outcome.bannerLooks > 0 ? 1 : 0;
    if (outcome.safeCellFlagged) safeFlagged.push_back(seed);
    if (!outcome.finished) unfinished.push_back(seed);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (options.actUnderBanner) std::printf("acting on looks under the banner\n");
  std::printf("seeds %u..%u: %u boards\n", options.first, options.first + options.count - 1,
              options.count);
  std::printf("won %u (%.2f %%)\n", won, 100.0 * won / options.count);
  std::printf("boards with a look under the banner %u\n", bannerBoards);
  std::printf("boards where a safe cell was flagged %zu\n", safeFlagged.size());
  std::printf("boards left unfinished %zu\n", unfinished.size());
  PrintSeeds("safe cell flagged, seeds", safeFlagged);
  PrintSeeds("unfinished, seeds", unfinished);
  std::printf("%.1f s\n", seconds);
  return 0;
}
