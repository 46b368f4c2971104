#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/browser/child_process.h"
#include "tests/browser/orphan_reaper.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/virtual_display.h"
#include "tests/browser/weston_desktop.h"
#include "tests/browser/x_display.h"

namespace browser_test {

// Where the pieces come from; the build passes its own paths.
struct GameInBrowserPaths {
  std::filesystem::path serveGame;  // scripts/serve-game
  std::filesystem::path pageDir;    // the built page, build/game/web
};

// The desktop the browser runs on: Xvfb with openbox, or a Wayland session (weston with
// XWayland) where Chromium runs under X11 or natively on Wayland.
enum class BrowserDesktop { kX11, kWaylandBrowserOnX11, kWaylandBrowserOnWayland };

enum class Browser { kChromium, kFirefox };

// Which browser shows the page, and at which display scale: device pixels per CSS pixel, as
// on a display whose desktop is set to 125 %, 150 % or 200 % (the page's zoom stays at 100 %).
// Firefox runs on the X11 desktop only.
struct BrowserChoice {
  Browser browser = Browser::kChromium;
  double scale = 1.0;
};

// "chromium" or "firefox", for messages and names of files.
std::string BrowserName(Browser browser);

// Glimfield served and open in a browser on a display of its own: Xvfb (1280 x 1024 x 24),
// openbox as the window manager, scripts/serve-game on a free port, and Chromium (or Firefox)
// with a fresh profile in a 900 x 760 window at the top-left corner. At a display scale above 1
// the screen is 2000 x 1600 and the window 700 x 720 CSS pixels, which the scale enlarges: the
// whole game and a window beside the browser still fit. On a Wayland desktop weston's headless
// output of the same size and XWayland stand for Xvfb and openbox, and weston places the
// browser's window itself. Everything is ended in reverse order
// on destruction, whatever happened, and whatever the children left behind is reaped.
class GameInBrowser {
 public:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 1024;
  static constexpr int kWindowWidth = 900;
  static constexpr int kWindowHeight = 760;
  static constexpr int kScaledScreenWidth = 2000;
  static constexpr int kScaledScreenHeight = 1600;
  static constexpr int kScaledWindowWidth = 700;  // CSS pixels
  static constexpr int kScaledWindowHeight = 720;

  explicit GameInBrowser(GameInBrowserPaths paths, BrowserDesktop desktop = BrowserDesktop::kX11,
                         BrowserChoice choice = {});
  ~GameInBrowser();
  GameInBrowser(const GameInBrowser&) = delete;
  GameInBrowser& operator=(const GameInBrowser&) = delete;

  // Starts everything and opens the page with this query ("?seed=1&level=quick"); an empty
  // text when all went well, else what failed.
  std::string Start(const std::string& query);

  // The connection to the display, for captures and input.
  const XDisplay& Display() const { return *m_display; }
  // The screen's size in pixels, and the browser window's in CSS pixels.
  int ScreenWidth() const;
  int ScreenHeight() const;
  int WindowWidth() const;
  int WindowHeight() const;
  int Port() const { return m_port; }
  // The file the server appends finished games to.
  std::filesystem::path ResultsPath() const;
  // The last lines the server and the browser wrote, to explain a failure.
  std::string OutputTails() const;
  // DISPLAY=... for programs that are to run on this display; on a Wayland desktop also the
  // variables that tell a program it runs in a Wayland session.
  std::vector<std::string> DisplayEnvironment() const;

 private:
  std::string StartX11Desktop();
  std::string StartWaylandDesktop();
  std::string StartWindowManager();
  std::string StartServer();
  std::string StartBrowser(const std::string& url);
  std::string StartChromium(const std::string& url);
  std::string StartFirefox(const std::string& url);
  std::string PlaceFirefoxWindow();
  bool Scaled() const { return m_choice.scale != 1.0; }
  std::string ScaleArgument() const;
  std::string PageAddress(const std::string& query) const;
  std::filesystem::path OutputPath(const std::string& name) const;

  GameInBrowserPaths m_paths;
  BrowserDesktop m_desktop;
  BrowserChoice m_choice;
  TempDir m_dir;
  // Outlives the children below and goes before the directory they write into.
  OrphanReaper m_reaper;
  int m_port = 0;
  // Destroyed from the bottom up: the browser first, the display server last.
  std::unique_ptr<VirtualDisplay> m_xvfb;
  std::unique_ptr<WestonDesktop> m_weston;
  std::string m_displayName;
  std::unique_ptr<XDisplay> m_display;
  std::unique_ptr<ChildProcess> m_openbox;
  std::unique_ptr<ChildProcess> m_server;
  std::unique_ptr<ChildProcess> m_browser;
};

}  // namespace browser_test
