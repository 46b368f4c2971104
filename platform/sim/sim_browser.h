#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/game.h"
#include "platform/sim/sim_browser_params.h"
#include "platform/sim/sim_desktop.h"

class SimBrowserTab;

// A browser window on the simulated desktop, showing the native Glimfield game: a toolbar strip,
// the page, and the game area at the page offset, scaled by the page zoom times the device scale
// as Chromium draws it. The game runs on the desktop's virtual clock, is played through the
// pointer the desktop routes to the window, and Ctrl+0 resets the page zoom to 100 % while the
// window is in front; the device scale stays. At 100 % on a 100 % device scale the screen shows
// the game area exactly as glimfield::Render draws it.
//
// Creating a SimBrowser puts the window on the desktop; destroying it removes the window. The
// desktop must outlive it. Thread-safe: the window's painter and handlers may run on any thread
// that composes the screen or sends input, and the accessors may be called meanwhile.
class SimBrowser {
 public:
  explicit SimBrowser(SimDesktop& desktop, const SimBrowserParams& params = {});
  ~SimBrowser();
  SimBrowser(const SimBrowser&) = delete;
  SimBrowser& operator=(const SimBrowser&) = delete;

  WindowHandle Window() const { return m_window; }
  // The screen point of the game area's top-left, at any scale, wherever the window is now.
  Point GameOrigin() const;

  // The page zoom in percent, 25 to 500 (std::invalid_argument otherwise).
  int Zoom() const;
  void SetZoom(int zoomPercent);
  // The display's scale the window draws at, in percent; fixed when the window is made.
  int DeviceScale() const;
  // How many times Ctrl+0 reached the window.
  int ZoomResetCount() const;

  // The game as it is now, the virtual clock's time included.
  glimfield::Scene SceneNow() const;
  // Lets inspect look at the game, caught up with the clock, while no event can change it.
  void WithGame(const std::function<void(const glimfield::Game&)>& inspect) const;
  // Every game that ended, oldest first.
  std::vector<glimfield::FinishedGame> FinishedGames() const;

 private:
  SimDesktop& m_desktop;
  Point m_pageOffset;
  std::shared_ptr<SimBrowserTab> m_tab;  // shared with the window's callbacks
  WindowHandle m_window;
};
