#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks of the runner.
struct RunnerOptions {
  enum class Mode { Hint, Play };
  Mode mode = Mode::Hint;
  bool help = false;     // --help: print the usage and do nothing else
  int games = 0;         // stop after this many counted games; 0 for no limit
  int seconds = 0;       // stop after this long; 0 for no limit
  std::string display;   // the X display; empty for $DISPLAY
  std::string settings;  // the settings file; empty for its usual place
  // Overrides of the settings file's options, when given.
  std::optional<int> playSpeed;
  std::optional<int> alwaysPlayAgain;
  std::optional<int> useDualClick;
  std::optional<int> useHint;
  std::optional<int> useScan;
  std::optional<int> advancedPlanning;
};

// Reads the arguments after the program's name, each value option as "--name value" or
// "--name=value"; "--help" anywhere before an error asks for the usage alone. Nothing, with a
// one-line reason in error, when the arguments make no sense.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

extern const char* const kRunnerUsage;
