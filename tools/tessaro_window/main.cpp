// tessaro-window: tessaro's main window seen from outside, as a person sees and uses it, for
// scripts: waits for it to show, presses its buttons with real clicks, tells which pictures the
// Start/Stop button shows, saves its inside as a picture and checks the statistics it shows.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/tessaro_window/view_rendering.h"
#include "tools/tessaro_window/window_layout.h"
#include "tools/tessaro_window/window_reading.h"
#include "tools/tessaro_window/x_desktop.h"

namespace {

using namespace tessaro_window;
using std::chrono::milliseconds;

constexpr int kNo = 1;
constexpr int kWrongCommandLine = 2;
constexpr milliseconds kPollInterval{10};
constexpr milliseconds kDefaultWait{10000};
constexpr milliseconds kStatisticsWait{5000};
constexpr milliseconds kGameWait{30000};

constexpr const char* kUsage =
    "usage: tessaro-window COMMAND\n"
    "  wait [SECONDS]                 wait until tessaro's window shows its skin (10 s at most);\n"
    "                                 prints \"shown <Unix time in ns> <x> <y>\"\n"
    "  wait-game [SECONDS]            wait until its board view shows what it found of the game\n"
    "                                 (a game screen's button or the grid; 30 s at most)\n"
    "  move X Y                       put the window's frame at (X, Y) of the screen\n"
    "  press show-hint|play-hint|start|collapse\n"
    "                                 click the button as a person does\n"
    "  button                         print start or stop: the Start/Stop button's pictures\n"
    "  capture FILE.ppm               save the window's inside as a picture\n"
    "  statistics GAMES TOKENS BEST   whether the board view shows these statistics\n";

// The window's inside on a fresh capture: where it starts and what it shows.
struct Inside {
  Point origin;
  RgbPicture picture;
};

std::optional<Inside> ReadInside(const XDesktop& desktop) {
  const unsigned long window = desktop.FindWindow(kTitle);
  const std::optional<Rect> area = window != 0 ? desktop.InsideOf(window) : std::nullopt;
  const std::optional<RgbPicture> screen = area ? desktop.Capture(*area) : std::nullopt;
  if (!screen) return std::nullopt;
  const std::optional<Point> skin = FindSkin(*screen, {0, 0, screen->width, screen->height});
  if (!skin) return std::nullopt;
  const Rect client{skin->x, skin->y, skin->x + kClient.width, skin->y + kClient.height};
  return Inside{{area->left + skin->x, area->top + skin->y}, Cut(*screen, client)};
}

// Reads the inside until done accepts it or the time is up; the last reading.
std::optional<Inside> ReadUntil(const XDesktop& desktop, milliseconds timeout,
                                const std::function<bool(const Inside&)>& done) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<Inside> inside;
  while (true) {
    inside = ReadInside(desktop);
    if ((inside && done(*inside)) || std::chrono::steady_clock::now() >= deadline) return inside;
    std::this_thread::sleep_for(kPollInterval);
  }
}

int NotShown() {
  std::fprintf(stderr, "tessaro-window: tessaro's window does not show on this display\n");
  return kNo;
}

int Wait(const XDesktop& desktop, milliseconds timeout) {
  const std::optional<Inside> inside =
      ReadUntil(desktop, timeout, [](const Inside&) { return true; });
  if (!inside) return NotShown();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "shown %lld %d %d\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
      inside->origin.x, inside->origin.y);
  return 0;
}

int WaitForGame(const XDesktop& desktop, milliseconds timeout) {
  EnsureDrawingApplication();
  const auto found = [](const Inside& in) {
    return ShowsWhatWasFound(Cut(in.picture, kBoardView));
  };
  const std::optional<Inside> inside = ReadUntil(desktop, timeout, found);
  if (!inside) return NotShown();
  if (found(*inside)) return 0;
  std::fprintf(stderr, "tessaro-window: tessaro has not found the game\n");
  return kNo;
}

// Moves the window and waits until its skin shows at the new place.
int Move(const XDesktop& desktop, Point frameTopLeft) {
  const unsigned long window = desktop.FindWindow(kTitle);
  if (window == 0) return NotShown();
  desktop.MoveWindow(window, frameTopLeft);
  const std::optional<Inside> inside = ReadUntil(desktop, kDefaultWait, [&](const Inside& in) {
    return in.origin.x >= frameTopLeft.x && in.origin.y >= frameTopLeft.y;
  });
  if (!inside) return NotShown();
  return inside->origin.x >= frameTopLeft.x && inside->origin.y >= frameTopLeft.y ? 0 : kNo;
}

std::optional<Point> ButtonNamed(std::string_view name) {
  if (name == "show-hint") return kShowHint;
  if (name == "play-hint") return kPlayHint;
  if (name == "start") return kStartStop;
  if (name == "collapse") return kCollapse;
  return std::nullopt;
}

int Press(const XDesktop& desktop, Point button) {
  const std::optional<Inside> inside = ReadInside(desktop);
  if (!inside) return NotShown();
  const Point centre = ButtonCentre(button);
  if (desktop.Click({inside->origin.x + centre.x, inside->origin.y + centre.y})) return 0;
  std::fprintf(stderr, "tessaro-window: the display has no XTest extension\n");
  return kNo;
}

int PrintButton(const XDesktop& desktop) {
  const std::optional<Inside> inside = ReadInside(desktop);
  if (!inside) return NotShown();
  switch (ReadStartButton(inside->picture)) {
    case StartButtonLook::kStart: std::printf("start\n"); return 0;
    case StartButtonLook::kStop: std::printf("stop\n"); return 0;
    case StartButtonLook::kNeither: break;
  }
  std::printf("neither\n");
  return kNo;
}

int SaveCapture(const XDesktop& desktop, const std::string& path) {
  const std::optional<Inside> inside = ReadInside(desktop);
  if (!inside) return NotShown();
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << inside->picture.width << " " << inside->picture.height << "\n255\n";
  for (const std::uint32_t pixel : inside->picture.pixels) {
    const char rgb[3] = {static_cast<char>(pixel >> 16 & 0xFF),
                         static_cast<char>(pixel >> 8 & 0xFF), static_cast<char>(pixel & 0xFF)};
    file.write(rgb, sizeof rgb);
  }
  return file ? 0 : kNo;
}

// The statistics' ink in the window equals the ink of the view drawn with these numbers; a
// repaint still on its way is waited for.
int CheckStatistics(const XDesktop& desktop, int games, int tokens, int best) {
  if (!EnsureDrawingApplication()) {
    std::fprintf(stderr, "tessaro-window: the faces tessaro draws with are not installed\n");
  }
  const std::vector<std::size_t> expected = StatisticsInk(RenderStatistics(games, tokens, best));
  const std::optional<Inside> inside = ReadUntil(desktop, kStatisticsWait, [&](const Inside& in) {
    return StatisticsInk(Cut(in.picture, kBoardView)) == expected;
  });
  if (!inside) return NotShown();
  const bool same = StatisticsInk(Cut(inside->picture, kBoardView)) == expected;
  std::printf("the window %s games=%d tokens=%d best=%d\n", same ? "shows" : "does not show", games,
              tokens, best);
  return same ? 0 : kNo;
}

std::optional<int> Number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 1000000000) return std::nullopt;
  return static_cast<int>(value);
}

int Run(const std::vector<std::string_view>& arguments, const XDesktop& desktop) {
  const std::string_view command = arguments.empty() ? "" : arguments[0];
  const std::size_t count = arguments.size();
  if (command == "wait" && count <= 2) {
    const std::optional<int> seconds =
        count == 2 ? Number(arguments[1].data()) : std::optional<int>(kDefaultWait.count() / 1000);
    if (seconds) return Wait(desktop, milliseconds(*seconds * 1000));
  }
  if (command == "wait-game" && count <= 2) {
    const std::optional<int> seconds =
        count == 2 ? Number(arguments[1].data()) : std::optional<int>(kGameWait.count() / 1000);
    if (seconds) return WaitForGame(desktop, milliseconds(*seconds * 1000));
  }
  if (command == "move" && count == 3) {
    const std::optional<int> x = Number(arguments[1].data());
    const std::optional<int> y = Number(arguments[2].data());
    if (x && y) return Move(desktop, {*x, *y});
  }
  if (command == "press" && count == 2) {
    if (const std::optional<Point> button = ButtonNamed(arguments[1])) {
      return Press(desktop, *button);
    }
  }
  if (command == "button" && count == 1) return PrintButton(desktop);
  if (command == "capture" && count == 2) return SaveCapture(desktop, std::string(arguments[1]));
  if (command == "statistics" && count == 4) {
    const auto games = Number(arguments[1].data());
    const auto tokens = Number(arguments[2].data());
    const auto best = Number(arguments[3].data());
    if (games && tokens && best) return CheckStatistics(desktop, *games, *tokens, *best);
  }
  std::fputs(kUsage, stderr);
  return kWrongCommandLine;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const XDesktop desktop;
  if (!desktop.IsOpen()) {
    std::fprintf(stderr, "tessaro-window: cannot open the X display\n");
    return kNo;
  }
  return Run(arguments, desktop);
}
