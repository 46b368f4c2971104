#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/platform.h"
#include "screen/ext_bitmap.h"
#include "screen/game_projection.h"
#include "screen/inclusive_rect.h"

// Where the game is: the window that shows it and the anchor image's place inside that window.
// Every game coordinate is derived from the anchor. One discovery step at a time may run in
// the whole process: callers serialise LocateGame and FindGameWindow.
class GameScreen {
 public:
  // Loads the anchor image.
  explicit GameScreen(const Platform& platform);
  // Drops the shared window capture.
  virtual ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // One discovery step: choose the game window, reset a new browser window's zoom once, and
  // search one region of the window for the anchor. True when the anchor was found. When a
  // whole round of regions has not found it at 1 : 1, the step after it searches the whole
  // window at the scales of scaled displays, once per window and size (again after a pause
  // while nothing is found); a scale found is kept with the window.
  bool LocateGame();
  // Chooses the game window into m_hGameWnd; false, with none chosen, when there is none.
  bool FindGameWindow();

  // Centre of the anchor image relative to the top-left corner of the game window's
  // rectangle (on a scaled display the pixel that shows its middle); (0, 0) means the game is
  // not located.
  Point GetAnchor() const { return m_ptAnchor; }
  // Where the located game lies in its window, and at which scale.
  const GameProjection& Projection() const { return m_projection; }
  // Forgets where the anchor was, so that the next discovery step searches afresh.
  void ForgetAnchor();

  WindowHandle m_hGameWnd = kNoWindow;
  Point m_ptAnchor;

 private:
  void ResetZoomWhenDue();
  // The search of one step at scale 1: the next region of the round, or around the last anchor.
  bool SearchAtUnitScale();
  // The search of one step at the scale kept with the window: around the last anchor, else the
  // whole window; the scale is given up after a round of misses.
  bool SearchAtKeptScale();
  // The whole window searched at every candidate scale, when due.
  bool SearchScalesWhenDue();
  // Searches picture, the window's pixels in region, for the anchor drawn at scale; sets the
  // anchor, the projection and s_ptLastAnchor when found.
  bool SearchRegionAtScale(const InclusiveRect& region, const CExtBitmap& picture,
                           DisplayScale scale);

  GameProjection m_projection;
  const CExtBitmap m_anchor;  // the image discovery searches for
  const Platform m_platform;
};

// Process-wide discovery state, kept between steps.
extern Rect s_rcWindow;
extern Rect s_rcPrevWindow;
extern WindowHandle s_hPrevWnd;
extern std::uint32_t s_dwWindowSeenTick;
extern std::atomic<bool> s_bZoomResetPending;
extern int s_nSearchRegion;
extern bool s_bAnchorFound;
extern Point s_ptLastAnchor;
// The scale the game window draws the game at, once found (1 until then), and the scaled
// search's own state.
extern DisplayScale s_scale;
extern bool s_bScaledSearchDue;
extern std::uint32_t s_dwScaledSearchTick;
extern int s_nKeptScaleMisses;

// The part of a window that search step region (1 to 7) covers, in window coordinates: the
// four quarters, a vertical and a horizontal band across the middle, and the box around the
// last anchor.
InclusiveRect SearchRegion(int region, const Rect& window, Point lastAnchor);

// Forgets everything discovery remembers, as at start-up.
void ResetGameDiscovery();

// Whether the user's primary mouse button is held right now (the right button when the
// buttons are swapped).
bool IsPrimaryButtonDown(const Input& input);

// The first descendant of parent, at any depth, whose title is not empty, contains every
// string of mustContain and none of mustNotContain; case-insensitive (ASCII) unless asked.
WindowHandle FindChildWindowByTitle(const WindowQueries& windows, WindowHandle parent,
                                    std::initializer_list<std::string_view> mustContain,
                                    std::initializer_list<std::string_view> mustNotContain,
                                    bool caseSensitive);

// Whether the window is a browser whose page zoom Ctrl+0 resets.
bool IsRecognisedBrowser(const WindowQueries& windows, WindowHandle window);
