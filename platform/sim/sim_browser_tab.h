#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "game/game.h"
#include "platform/input.h"
#include "platform/sim/sim_browser_page.h"
#include "platform/sim/sim_browser_params.h"
#include "platform/sim/sim_browser_pointer.h"
#include "platform/sim/sim_window_callbacks.h"
#include "platform/threads_and_time.h"

// The live page of a simulated browser window: the Glimfield game, the clock that drives it,
// the page zoom, the device scale and the last frame rendered. The window's painter and handlers
// call into it from whichever thread composes the screen or sends input; one lock guards it all.
//
// The game keeps pace with the clock lazily: before each paint, input or inspection it is
// advanced by the ticks that passed since the previous one.
class SimBrowserTab {
 public:
  SimBrowserTab(const ThreadsAndTime& clock, const SimBrowserParams& params);
  SimBrowserTab(const SimBrowserTab&) = delete;
  SimBrowserTab& operator=(const SimBrowserTab&) = delete;

  // The window's callbacks.
  void Paint(const Rect& area, std::span<std::uint32_t> pixels, int stride);
  void HandleMouse(const SimMouseEvent& event);
  // Ctrl+0 resets the page zoom to 100 %; the device scale stays.
  void HandleKey(VirtualKey key, bool down, const SimKeyState& modifiers);

  int Zoom() const;
  void SetZoom(int zoomPercent);
  int DeviceScale() const;
  // How many times Ctrl+0 reached the page, whatever the zoom was.
  int ZoomResetCount() const;

  glimfield::Scene SceneNow();
  void WithGame(const std::function<void(const glimfield::Game&)>& inspect);
  std::vector<glimfield::FinishedGame> FinishedGames() const;

 private:
  void CatchUpLocked();
  void ForwardLocked(const glimfield::PointerEvent& event);
  void GameChangedLocked();
  std::span<const std::uint32_t> FrameLocked();

  const ThreadsAndTime& m_clock;
  mutable std::mutex m_mutex;

  // Guarded by m_mutex.
  glimfield::Game m_game;
  std::uint32_t m_lastTick;  // when the game last caught up with the clock
  SimBrowserPage m_page;
  SimBrowserPointer m_pointer;
  std::vector<std::uint32_t> m_frame;
  bool m_frameStale = true;  // the game may have changed since m_frame was rendered
  std::vector<glimfield::FinishedGame> m_finished;
  int m_zoomResets = 0;
};
