#include "tools/tessaro_play/runner_options.h"

#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <string_view>

const char* const kRunnerUsage =
    "usage: tessaro-play --hint | --play [--games N] [--seconds S]\n"
    "                    [--display NAME] [--settings FILE] [--play-speed MS]\n"
    "                    [--always-play-again 0|1] [--dual-click 0|1] [--use-hint 0|1]\n"
    "                    [--use-scan 0|1] [--advanced-planning 0|1]\n"
    "       tessaro-play --help\n"
    "--hint makes one pass and prints the grid and the planned moves; --play plays until N\n"
    "games, S seconds, Ctrl-C, or until play stops by itself, and prints games=G tokens=T\n"
    "best=B. A value may also follow its option after '=' (--games=3). Options not given come\n"
    "from the settings file (Glimfield.ini beside the program, else in\n"
    "$XDG_CONFIG_HOME/tessaro/).\n"
    "Exit status: 0 done, 1 the game (for --hint its play field) was not found, 2 a wrong\n"
    "command line or no display, 130 stopped by Ctrl-C.\n";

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
      {"--advanced-planning", Switch(&RunnerOptions::advancedPlanning)},
  };
  return options;
}

// The options that only make sense while playing.
constexpr std::array<std::string_view, 2> kPlayOnlyOptions{"--games", "--seconds"};

// An argument as written: "--name=value" split at its first '=', anything else whole.
struct Argument {
  std::string name;
  std::optional<std::string> value;
};

Argument Split(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The text in quotes, with control characters shown as '?' so that a reason stays one line.
std::string Quoted(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return "\"" + text + "\"";
}

// What the named options say together: the mode, or the reason why they make no sense.
std::string SettleMode(const std::set<std::string, std::less<>>& named, RunnerOptions& options) {
  const bool hint = named.contains("--hint");
  const bool play = named.contains("--play");
  if (hint && play) return "--hint and --play cannot be used together";
  if (!hint && !play) return "say --hint or --play";
  options.mode = play ? RunnerOptions::Mode::Play : RunnerOptions::Mode::Hint;
  for (std::string_view option : kPlayOnlyOptions) {
    if (hint && named.contains(option)) {
      return std::string(option) + " goes with --play, not --hint";
    }
  }
  return {};
}

// Reads one option at arguments[at], and its value when it takes one, into options; the place
// of the next argument, or nothing with the reason in error.
std::optional<std::size_t> ReadOption(const std::vector<std::string>& arguments, std::size_t at,
                                      RunnerOptions& options,
                                      std::set<std::string, std::less<>>& named,
                                      std::string& error) {
  const auto [name, attached] = Split(arguments[at]);
  const bool flag = name == "--hint" || name == "--play" || name == "--help" || name == "-h";
  const auto option = ValueOptions().find(name);
  if (!flag && option == ValueOptions().end()) {
    error = "unknown option " + Quoted(arguments[at]);
    return std::nullopt;
  }
  if (flag && attached) {
    error = name + " takes no value";
    return std::nullopt;
  }
  if (flag) {
    named.insert(name);
    return at + 1;
  }
  if (!attached && at + 1 == arguments.size()) {
    error = name + " needs a value";
    return std::nullopt;
  }
  const std::string& value = attached ? *attached : arguments[at + 1];
  if (!option->second(options, value)) {
    error = name + " cannot be " + Quoted(value);
    return std::nullopt;
  }
  named.insert(name);
  return attached ? at + 1 : at + 2;
}

}  // namespace

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  RunnerOptions options;
  std::set<std::string, std::less<>> named;
  error.clear();
  for (std::size_t at = 0; at < arguments.size();) {
    const std::optional<std::size_t> next = ReadOption(arguments, at, options, named, error);
    if (!next) return std::nullopt;
    if (named.contains("--help") || named.contains("-h")) {
      options.help = true;
      return options;
    }
    at = *next;
  }
  error = SettleMode(named, options);
  if (!error.empty()) return std::nullopt;
  return options;
}
