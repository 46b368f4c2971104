#include "tools/tessaro_play/runner_options.h"

#include <charconv>
#include <functional>
#include <map>

const char* const kRunnerUsage =
    "usage: tessaro-play --hint | --play [--games N] [--seconds S]\n"
    "                    [--display NAME] [--settings FILE] [--play-speed MS]\n"
    "                    [--always-play-again 0|1] [--dual-click 0|1] [--use-hint 0|1]\n"
    "                    [--use-scan 0|1]\n"
    "Options not given come from the settings file (Glimfield.ini beside the program, else in\n"
    "$XDG_CONFIG_HOME/tessaro/).\n";

namespace {

std::optional<int> NonNegative(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

using Setter = std::function<bool(RunnerOptions&, const std::string&)>;

Setter Number(int RunnerOptions::*field) {
  return [field](RunnerOptions& options, const std::string& text) {
    const std::optional<int> value = NonNegative(text);
    if (value) options.*field = *value;
    return value.has_value();
  };
}

Setter Override(std::optional<int> RunnerOptions::*field) {
  return [field](RunnerOptions& options, const std::string& text) {
    options.*field = NonNegative(text);
    return (options.*field).has_value();
  };
}

// A switch of the settings file: 0 or 1.
Setter Switch(std::optional<int> RunnerOptions::*field) {
  return [field](RunnerOptions& options, const std::string& text) {
    if (text != "0" && text != "1") return false;
    options.*field = text == "1" ? 1 : 0;
    return true;
  };
}

Setter Text(std::string RunnerOptions::*field) {
  return [field](RunnerOptions& options, const std::string& text) {
    options.*field = text;
    return !text.empty();
  };
}

// The options that take a value.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options{
      {"--games", Number(&RunnerOptions::games)},
      {"--seconds", Number(&RunnerOptions::seconds)},
      {"--display", Text(&RunnerOptions::display)},
      {"--settings", Text(&RunnerOptions::settings)},
      {"--play-speed", Override(&RunnerOptions::playSpeed)},
      {"--always-play-again", Switch(&RunnerOptions::alwaysPlayAgain)},
      {"--dual-click", Switch(&RunnerOptions::useDualClick)},
      {"--use-hint", Switch(&RunnerOptions::useHint)},
      {"--use-scan", Switch(&RunnerOptions::useScan)},
  };
  return options;
}

}  // namespace

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  RunnerOptions options;
  bool modeGiven = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "--hint" || argument == "--play") {
      options.mode = argument == "--hint" ? RunnerOptions::Mode::Hint : RunnerOptions::Mode::Play;
      modeGiven = true;
      continue;
    }
    const auto option = ValueOptions().find(argument);
    if (option == ValueOptions().end()) {
      error = "unknown option " + argument;
      return std::nullopt;
    }
    if (at + 1 == arguments.size()) {
      error = argument + " needs a value";
      return std::nullopt;
    }
    if (!option->second(options, arguments[at + 1])) {
      error = argument + " cannot be " + arguments[at + 1];
      return std::nullopt;
    }
    ++at;
  }
  if (!modeGiven) {
    error = "say --hint or --play";
    return std::nullopt;
  }
  return options;
}
