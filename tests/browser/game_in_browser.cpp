#include "tests/browser/game_in_browser.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/browser/firefox_profile.h"
#include "tests/browser/local_http.h"
#include "tests/browser/x_windows.h"

namespace browser_test {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{5000};  // for each program
// Firefox with a fresh profile takes far longer to show its first window than Chromium: it
// sets the profile's databases up first, and on a busy machine that takes a while.
constexpr milliseconds kFirefoxWindowTimeout{45000};

template <typename Condition>
bool WaitFor(Condition condition, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(50));
  }
  return true;
}

// The last lines of a program's output, leaving out the browsers' complaints about the missing
// D-Bus session, which say nothing about the test.
std::string LastLines(const std::filesystem::path& path, int count) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.find("dbus/") == std::string::npos && line.find("DBus") == std::string::npos) {
      lines.push_back(line);
    }
  }
  std::ostringstream tail;
  const std::size_t first = lines.size() > static_cast<std::size_t>(count)
                                ? lines.size() - static_cast<std::size_t>(count)
                                : 0;
  for (std::size_t i = first; i < lines.size(); ++i) tail << "  " << lines[i] << "\n";
  return tail.str();
}

}  // namespace

std::string BrowserName(Browser browser) {
  return browser == Browser::kFirefox ? "firefox" : "chromium";
}

GameInBrowser::GameInBrowser(GameInBrowserPaths paths, BrowserDesktop desktop, BrowserChoice choice)
    : m_paths(std::move(paths)), m_desktop(desktop), m_choice(choice) {}

// The browser goes first and the display server last; the connection to the display is
// closed before its server ends.
GameInBrowser::~GameInBrowser() {
  m_browser.reset();
  m_server.reset();
  m_openbox.reset();
  m_display.reset();
  m_weston.reset();
  m_xvfb.reset();
}

std::string GameInBrowser::Start(const std::string& query) {
  if (m_dir.Path().empty()) return "no temporary directory";
  std::string error = m_desktop == BrowserDesktop::kX11 ? StartX11Desktop() : StartWaylandDesktop();
  if (error.empty()) error = StartServer();
  if (error.empty()) error = StartBrowser(PageAddress(query));
  return error;
}

int GameInBrowser::ScreenWidth() const { return Scaled() ? kScaledScreenWidth : kScreenWidth; }
int GameInBrowser::ScreenHeight() const { return Scaled() ? kScaledScreenHeight : kScreenHeight; }
int GameInBrowser::WindowWidth() const { return Scaled() ? kScaledWindowWidth : kWindowWidth; }
int GameInBrowser::WindowHeight() const { return Scaled() ? kScaledWindowHeight : kWindowHeight; }

std::string GameInBrowser::StartX11Desktop() {
  m_xvfb = std::make_unique<VirtualDisplay>(ScreenWidth(), ScreenHeight(), OutputPath("xvfb"),
                                            kStartTimeout);
  if (!m_xvfb->Started()) return "Xvfb did not start:\n" + LastLines(OutputPath("xvfb"), 10);
  m_displayName = m_xvfb->Name();
  m_display = std::make_unique<XDisplay>(m_displayName, kStartTimeout);
  if (!m_display->IsOpen()) return "no connection to " + m_displayName;
  return StartWindowManager();
}

// Weston manages the X11 windows itself; XWayland starts with the first X11 client.
std::string GameInBrowser::StartWaylandDesktop() {
  const std::filesystem::path runtimeDir = m_dir.Path() / "runtime";
  std::error_code error;
  std::filesystem::create_directory(runtimeDir, error);
  std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all, error);
  m_weston = std::make_unique<WestonDesktop>(ScreenWidth(), ScreenHeight(), runtimeDir,
                                             OutputPath("weston"), kStartTimeout);
  if (!m_weston->Started()) return "weston did not start:\n" + LastLines(OutputPath("weston"), 20);
  m_displayName = m_weston->XDisplayName();
  m_display = std::make_unique<XDisplay>(m_displayName, kStartTimeout);
  if (!m_display->IsOpen()) return "no connection to XWayland on " + m_displayName;
  return {};
}

std::string GameInBrowser::StartWindowManager() {
  ChildOptions options;
  options.arguments = {"openbox", "--sm-disable"};
  options.environment = DisplayEnvironment();
  options.outputPath = OutputPath("openbox");
  m_openbox = std::make_unique<ChildProcess>(options);
  if (!m_openbox->Started()) return "openbox did not start";
  if (!WaitFor([this] { return HasWindowManager(*m_display); }, kStartTimeout)) {
    return "openbox did not take the display:\n" + LastLines(OutputPath("openbox"), 10);
  }
  return {};
}

std::string GameInBrowser::StartServer() {
  m_port = FreePort();
  ChildOptions options;
  options.arguments = {"python3", m_paths.serveGame.string(), "--port", std::to_string(m_port),
                       "--log",   ResultsPath().string(),     "--root", m_paths.pageDir.string()};
  options.outputPath = OutputPath("serve-game");
  m_server = std::make_unique<ChildProcess>(options);
  if (!m_server->Started() || !WaitForPort(m_port, kStartTimeout)) {
    return "serve-game did not start:\n" + LastLines(OutputPath("serve-game"), 10);
  }
  return {};
}

std::string GameInBrowser::StartBrowser(const std::string& url) {
  return m_choice.browser == Browser::kFirefox ? StartFirefox(url) : StartChromium(url);
}

std::string GameInBrowser::StartChromium(const std::string& url) {
  ChildOptions options;
  options.arguments = {"chromium"};
  // As root Chromium runs only without its sandbox; --test-type keeps it from announcing that
  // in a bar that would push the page down while the test looks at it.
  if (geteuid() == 0)
    options.arguments.insert(options.arguments.end(), {"--no-sandbox", "--test-type"});
  std::vector<std::string> flags = {
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      m_desktop == BrowserDesktop::kWaylandBrowserOnWayland ? "--ozone-platform=wayland"
                                                            : "--ozone-platform=x11",
      "--password-store=basic",
      "--user-data-dir=" + (m_dir.Path() / "profile").string(),
      "--window-size=" + std::to_string(WindowWidth()) + "," + std::to_string(WindowHeight()),
      "--window-position=0,0"};
  if (Scaled()) flags.push_back("--force-device-scale-factor=" + ScaleArgument());
  flags.push_back(url);
  options.arguments.insert(options.arguments.end(), flags.begin(), flags.end());
  options.environment = DisplayEnvironment();
  options.environment.push_back("XDG_CONFIG_HOME=" + (m_dir.Path() / "config").string());
  options.environment.push_back("XDG_CACHE_HOME=" + (m_dir.Path() / "cache").string());
  options.outputPath = OutputPath("chromium");
  m_browser = std::make_unique<ChildProcess>(options);
  if (!m_browser->Started()) return "chromium did not start";
  return {};
}

// Firefox with a profile of its own that sets the scale and the window's size; its window is
// then moved to the top-left corner, where openbox would not put it by itself.
std::string GameInBrowser::StartFirefox(const std::string& url) {
  if (m_desktop != BrowserDesktop::kX11) return "Firefox runs on the X11 desktop only";
  const std::filesystem::path profile = m_dir.Path() / "profile";
  if (!WriteFirefoxProfile(profile, m_choice.scale, WindowWidth(), WindowHeight())) {
    return "cannot write the Firefox profile";
  }
  ChildOptions options;
  options.arguments = {"firefox-esr", "--no-remote",    "--new-instance",
                       "--profile",   profile.string(), url};
  options.environment = DisplayEnvironment();
  options.environment.insert(options.environment.end(),
                             {"HOME=" + (m_dir.Path() / "home").string(),
                              "XDG_CONFIG_HOME=" + (m_dir.Path() / "config").string(),
                              "XDG_CACHE_HOME=" + (m_dir.Path() / "cache").string(),
                              "MOZ_CRASHREPORTER_DISABLE=1", "MOZ_ENABLE_WAYLAND=0"});
  options.outputPath = OutputPath("firefox");
  m_browser = std::make_unique<ChildProcess>(options);
  if (!m_browser->Started()) return "firefox did not start";
  return PlaceFirefoxWindow();
}

std::string GameInBrowser::PlaceFirefoxWindow() {
  std::optional<XWindowId> window;
  const bool shown = WaitFor(
      [&] { return (window = FindWindowByTitle(*m_display, "Mozilla Firefox")).has_value(); },
      kFirefoxWindowTimeout);
  if (!shown) return "Firefox showed no window:\n" + LastLines(OutputPath("firefox"), 20);
  MoveWindowTo(*m_display, *window, 0, 0);
  const bool placed = WaitFor(
      [&] {
        const std::optional<Rect> frame = FrameRectOnScreen(*m_display, *window);
        return frame && frame->left == 0 && frame->top == 0;
      },
      kStartTimeout);
  return placed ? std::string() : "Firefox's window did not go to the top-left corner";
}

std::string GameInBrowser::ScaleArgument() const {
  std::ostringstream text;
  text << m_choice.scale;
  return text.str();
}

std::string GameInBrowser::PageAddress(const std::string& query) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + "/" + query;
}

std::filesystem::path GameInBrowser::ResultsPath() const { return m_dir.Path() / "results.jsonl"; }

std::string GameInBrowser::OutputTails() const {
  const std::string browser = BrowserName(m_choice.browser);
  std::string tails = "serve-game:\n" + LastLines(OutputPath("serve-game"), 10) + browser + ":\n" +
                      LastLines(OutputPath(browser), 20);
  if (m_weston) tails += "weston:\n" + LastLines(OutputPath("weston"), 20);
  return tails;
}

std::filesystem::path GameInBrowser::OutputPath(const std::string& name) const {
  return m_dir.Path() / (name + ".log");
}

std::vector<std::string> GameInBrowser::DisplayEnvironment() const {
  if (m_weston) return m_weston->Environment();
  return {"DISPLAY=" + m_displayName, "WAYLAND_DISPLAY="};
}

}  // namespace browser_test
