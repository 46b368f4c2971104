#include "tools/glimfield_window/window_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <random>

#include "platform/sim/sim_browser_page.h"

const char* const kWindowUsage =
    "usage: glimfield-window [--level quick|small|normal|classic] [--seed N] [--zoom PERCENT]\n"
    "                        [--at X,Y,W,H] [--title TEXT] [--results FILE]\n"
    "       glimfield-window --help\n"
    "Shows Glimfield in a window of class Chrome_WidgetWin_1 as a browser shows the page: a\n"
    "toolbar strip over the client area's top 80 rows, and the 600 x 540 game area with its\n"
    "top-left 32 pixels right of and 104 below the client area's, scaled by the page zoom around\n"
    "that corner. Clicks play the game where the window shows it; Ctrl+0 resets the zoom.\n"
    "  --level    the game's level (default normal)\n"
    "  --seed     the session's seed, 0 to 4294967295 (default a random one)\n"
    "  --zoom     the page zoom at the start, 25 to 500 percent (default 100)\n"
    "  --at       the window's place on the screen, frame included (default 100,60,800,700)\n"
    "  --title    the window's title (default \"Glimfield - Chromium\")\n"
    "  --results  append each finished game to FILE as one JSON object a line, as\n"
    "             scripts/serve-game logs them\n"
    "A value may also follow its option after '=' (--zoom=125). Once the window shows, one line\n"
    "\"ready X,Y\" gives the screen point of the game area's top-left; closing the window ends\n"
    "the program. Exit status: 0 the window was closed, 1 it could not open, 2 a wrong command\n"
    "line.\n";

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ReadLevel(WindowOptions& options, const std::string& text) {
  const std::optional<glimfield::Level> level = glimfield::LevelFromName(text);
  if (level) options.browser.level = *level;
  return level.has_value();
}

bool ReadSeed(WindowOptions& options, const std::string& text) {
  const std::optional<std::uint32_t> seed = Parse<std::uint32_t>(text);
  if (seed) options.browser.seed = *seed;
  return seed.has_value();
}

bool ReadZoom(WindowOptions& options, const std::string& text) {
  const std::optional<int> zoom = Parse<int>(text);
  if (!zoom || *zoom < SimBrowserPage::kMinZoomPercent || *zoom > SimBrowserPage::kMaxZoomPercent) {
    return false;
  }
  options.browser.zoomPercent = *zoom;
  return true;
}

// X,Y,W,H: the window's top-left and a size of at least one pixel.
bool ReadPlace(WindowOptions& options, const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t start = 0; start <= text.size() && numbers.size() < 5;) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::optional<int> number =
        Parse<int>(std::string_view(text).substr(start, comma - start));
    if (!number) return false;
    numbers.push_back(*number);
    start = comma + 1;
  }
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return false;
  options.browser.rect = {numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
  return true;
}

bool ReadTitle(WindowOptions& options, const std::string& text) {
  options.browser.title = text;
  return !text.empty();
}

bool ReadResults(WindowOptions& options, const std::string& text) {
  options.resultsFile = text;
  return !text.empty();
}

using Reader = std::function<bool(WindowOptions&, const std::string&)>;

const std::map<std::string, Reader, std::less<>>& ValueOptions() {
  static const std::map<std::string, Reader, std::less<>> options{
      {"--level", ReadLevel}, {"--seed", ReadSeed},   {"--zoom", ReadZoom},
      {"--at", ReadPlace},    {"--title", ReadTitle}, {"--results", ReadResults},
  };
  return options;
}

// The text in quotes, with control characters shown as '?' so that a reason stays one line.
std::string Quoted(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return "\"" + text + "\"";
}

// Reads the option at arguments[at] and its value; the place of the next argument, or nothing
// with the reason in error.
std::optional<std::size_t> ReadOption(const std::vector<std::string>& arguments, std::size_t at,
                                      WindowOptions& options, std::string& error) {
  const std::string& argument = arguments[at];
  const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
  const std::string name = argument.substr(0, equals);
  if ((name == "--help" || name == "-h") && equals == std::string::npos) {
    options.help = true;
    return at + 1;
  }
  const auto option = ValueOptions().find(name);
  if (option == ValueOptions().end()) {
    error = "unknown option " + Quoted(argument);
    return std::nullopt;
  }
  const bool attached = equals != std::string::npos;
  if (!attached && at + 1 == arguments.size()) {
    error = name + " needs a value";
    return std::nullopt;
  }
  const std::string value = attached ? argument.substr(equals + 1) : arguments[at + 1];
  if (!option->second(options, value)) {
    error = name + " cannot be " + Quoted(value);
    return std::nullopt;
  }
  return attached ? at + 1 : at + 2;
}

}  // namespace

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  WindowOptions options;
  options.browser.seed = std::random_device()();
  error.clear();
  for (std::size_t at = 0; at < arguments.size();) {
    const std::optional<std::size_t> next = ReadOption(arguments, at, options, error);
    if (!next) return std::nullopt;
    if (options.help) return options;
    at = *next;
  }
  return options;
}
