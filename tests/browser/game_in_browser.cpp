#include "tests/browser/game_in_browser.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/browser/local_http.h"
#include "tests/browser/x_windows.h"

namespace browser_test {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{5000};  // for each program

template <typename Condition>
bool WaitFor(Condition condition, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(50));
  }
  return true;
}

// The last lines of a program's output, leaving out Chromium's complaints about the missing
// D-Bus session, which say nothing about the test.
std::string LastLines(const std::filesystem::path& path, int count) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.find("dbus/") == std::string::npos) lines.push_back(line);
  }
  std::ostringstream tail;
  const std::size_t first = lines.size() > static_cast<std::size_t>(count)
                                ? lines.size() - static_cast<std::size_t>(count)
                                : 0;
  for (std::size_t i = first; i < lines.size(); ++i) tail << "  " << lines[i] << "\n";
  return tail.str();
}

}  // namespace

GameInBrowser::GameInBrowser(GameInBrowserPaths paths, BrowserDesktop desktop)
    : m_paths(std::move(paths)), m_desktop(desktop) {}

// The browser goes first and the display server last; the connection to the display is
// closed before its server ends.
GameInBrowser::~GameInBrowser() {
  m_chromium.reset();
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

std::string GameInBrowser::StartX11Desktop() {
  m_xvfb = std::make_unique<VirtualDisplay>(kScreenWidth, kScreenHeight, OutputPath("xvfb"),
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
  m_weston = std::make_unique<WestonDesktop>(kScreenWidth, kScreenHeight, runtimeDir,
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
  ChildOptions options;
  options.arguments = {"chromium"};
  // As root Chromium runs only without its sandbox; --test-type keeps it from announcing that
  // in a bar that would push the page down while the test looks at it.
  if (geteuid() == 0)
    options.arguments.insert(options.arguments.end(), {"--no-sandbox", "--test-type"});
  const std::vector<std::string> flags = {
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
      "--window-size=" + std::to_string(kWindowWidth) + "," + std::to_string(kWindowHeight),
      "--window-position=0,0",
      url};
  options.arguments.insert(options.arguments.end(), flags.begin(), flags.end());
  options.environment = DisplayEnvironment();
  options.environment.push_back("XDG_CONFIG_HOME=" + (m_dir.Path() / "config").string());
  options.environment.push_back("XDG_CACHE_HOME=" + (m_dir.Path() / "cache").string());
  options.outputPath = OutputPath("chromium");
  m_chromium = std::make_unique<ChildProcess>(options);
  if (!m_chromium->Started()) return "chromium did not start";
  return {};
}

std::string GameInBrowser::PageAddress(const std::string& query) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + "/" + query;
}

std::filesystem::path GameInBrowser::ResultsPath() const { return m_dir.Path() / "results.jsonl"; }

std::string GameInBrowser::OutputTails() const {
  std::string tails = "serve-game:\n" + LastLines(OutputPath("serve-game"), 10) + "chromium:\n" +
                      LastLines(OutputPath("chromium"), 20);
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
