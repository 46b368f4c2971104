#include "screen/game_screen.h"

#include <array>
#include <cctype>
#include <string>

#include "screen/pattern_search.h"
#include "screen/scaled_search.h"
#include "screen/visibility_check.h"
#include "screen/window_text.h"

Rect s_rcWindow;
Rect s_rcPrevWindow;
WindowHandle s_hPrevWnd = kNoWindow;
std::uint32_t s_dwWindowSeenTick = 0;
std::atomic<bool> s_bZoomResetPending{false};
int s_nSearchRegion = 0;
bool s_bAnchorFound = false;
Point s_ptLastAnchor;
DisplayScale s_scale;
bool s_bScaledSearchDue = true;
std::uint32_t s_dwScaledSearchTick = 0;
int s_nKeptScaleMisses = 0;

namespace {

constexpr int kAnchorId = 153;
constexpr int kAnchorTolerance = 25;
constexpr std::uint32_t kZoomResetDelay = 3000;
constexpr int kConfirmRegion = 7;
constexpr int kConfirmReach = 25;
constexpr int kBandReach = 30;
// While no game is found, the whole window is searched at the display scales again after this
// pause; a new window or a new size makes the search due at once.
constexpr std::uint32_t kScaledSearchPause = 10000;

// Window classes of browsers whose page zoom Ctrl+0 resets: the Windows ones, then the X11
// class names of the common browsers.
constexpr std::array<std::string_view, 27> kBrowserClasses{
    "IEFrame",
    "Chrome_WidgetWin_1",
    "MozillaWindowClass",
    "Chromium",
    "chromium",
    "Google-chrome",
    "google-chrome",
    "firefox",
    "Firefox",
    "Microsoft-edge",
    "microsoft-edge",
    "Brave-browser",
    "brave-browser",
    "Vivaldi",
    "vivaldi",
    "Opera",
    "opera",
    "Epiphany",  // GNOME Web
    "epiphany",
    "LibreWolf",
    "librewolf",
    "Falkon",
    "falkon",
    "qutebrowser",
    "Tor Browser",
    "Floorp",
    "floorp",
};
constexpr std::string_view kEdgeFrameClass = "ApplicationFrameWindow";
constexpr std::string_view kEdgeTitle = "Microsoft Edge";

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < part.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(text[at + i])) ==
             std::tolower(static_cast<unsigned char>(part[i]));
    }
    if (same) return true;
  }
  return false;
}

bool Contains(std::string_view text, std::string_view part, bool caseSensitive) {
  return caseSensitive ? text.find(part) != std::string_view::npos
                       : ContainsIgnoringCase(text, part);
}

void SendKey(Input& input, VirtualKey key, bool up) {
  InputEvent event;
  event.type = InputEvent::Type::Keyboard;
  event.key = key;
  event.keyUp = up;
  input.SendInput(event);
}

}  // namespace

GameScreen::GameScreen(const Platform& platform)
    : m_anchor(LoadTemplate(kAnchorId)), m_platform(platform) {}

GameScreen::~GameScreen() { s_hWindowCapture.DeleteObject(); }

void ResetGameDiscovery() {
  s_rcWindow = {};
  s_rcPrevWindow = {};
  s_hPrevWnd = kNoWindow;
  s_dwWindowSeenTick = 0;
  s_bZoomResetPending = false;
  s_nSearchRegion = 0;
  s_bAnchorFound = false;
  s_ptLastAnchor = {};
  s_scale = {};
  s_bScaledSearchDue = true;
  s_dwScaledSearchTick = 0;
  s_nKeptScaleMisses = 0;
  s_hRememberedWnd = kNoWindow;
  s_hWindowCapture.DeleteObject();
  s_nColourTolerance = 0;
}

bool IsPrimaryButtonDown(const Input& input) {
  return input.GetAsyncKeyState(ButtonsSwapped(input) ? VirtualKey::RightButton
                                                      : VirtualKey::LeftButton);
}

WindowHandle FindChildWindowByTitle(const WindowQueries& windows, WindowHandle parent,
                                    std::initializer_list<std::string_view> mustContain,
                                    std::initializer_list<std::string_view> mustNotContain,
                                    bool caseSensitive) {
  constexpr std::size_t kTitleBuffer = 16768;
  for (WindowHandle child : windows.EnumChildWindows(parent)) {
    const std::string title = TitleOf(windows, child, kTitleBuffer);
    if (title.empty()) continue;
    bool wanted = true;
    for (std::string_view part : mustContain)
      wanted = wanted && Contains(title, part, caseSensitive);
    for (std::string_view part : mustNotContain) {
      wanted = wanted && !Contains(title, part, caseSensitive);
    }
    if (wanted) return child;
  }
  return kNoWindow;
}

bool IsRecognisedBrowser(const WindowQueries& windows, WindowHandle window) {
  const std::string className = ClassNameOf(windows, window);
  for (std::string_view browser : kBrowserClasses) {
    if (className.find(browser) != std::string::npos) return true;
  }
  return className.find(kEdgeFrameClass) != std::string::npos &&
         FindChildWindowByTitle(windows, window, {kEdgeTitle}, {}, false) != kNoWindow;
}

bool GameScreen::FindGameWindow() {
  const WindowQueries& windows = m_platform.windows;
  const WindowHandle desktop = windows.GetDesktopWindow();
  m_hGameWnd = kNoWindow;
  if (windows.IsWindow(s_hRememberedWnd) && windows.IsWindowVisible(s_hRememberedWnd) &&
      !windows.IsIconic(s_hRememberedWnd) && s_hRememberedWnd != desktop) {
    m_hGameWnd = s_hRememberedWnd;
    return true;
  }
  std::vector<WindowHandle> candidates;
  EnumCandidateWindows(windows, candidates);
  for (WindowHandle candidate : candidates) {
    if (candidate == s_hOwnMainWnd || candidate == desktop) continue;
    m_hGameWnd = candidate;
    const bool located = m_ptAnchor != Point{0, 0};
    if (located && s_hRememberedWnd == kNoWindow) {
      const Point anchor = WindowToScreen(windows, m_hGameWnd, m_ptAnchor);
      if (GetTopLevelWindow(windows, windows.WindowFromPoint(anchor)) == m_hGameWnd) {
        s_hRememberedWnd = m_hGameWnd;
      }
    }
    if (located && s_hRememberedWnd != m_hGameWnd) {
      s_hRememberedWnd = kNoWindow;
      m_hGameWnd = kNoWindow;
      return false;
    }
    break;
  }
  return m_hGameWnd != kNoWindow;
}

bool GameScreen::LocateGame() {
  if (!FindGameWindow() || IsPrimaryButtonDown(m_platform.input)) {
    ForgetAnchor();
    return false;
  }
  s_rcWindow = {};
  m_platform.windows.GetWindowRect(m_hGameWnd, s_rcWindow);
  if (s_rcWindow.Width() != s_rcPrevWindow.Width() ||
      s_rcWindow.Height() != s_rcPrevWindow.Height()) {
    s_bAnchorFound = false;
    s_bScaledSearchDue = true;
  }
  s_rcPrevWindow = s_rcWindow;
  if (m_hGameWnd != s_hPrevWnd) {
    s_bAnchorFound = false;
    // The scale belongs to the window it was found in.
    s_scale = {};
    s_nKeptScaleMisses = 0;
    s_bScaledSearchDue = true;
    if (m_platform.windows.IsWindow(m_hGameWnd)) {
      s_bZoomResetPending = true;
      s_dwWindowSeenTick = m_platform.time.GetTickCount();
    }
  }
  ResetZoomWhenDue();
  s_hPrevWnd = m_hGameWnd;

  const bool found = s_scale.IsUnit() ? SearchAtUnitScale() : SearchAtKeptScale();
  s_bAnchorFound = found;
  if (!found) {
    m_ptAnchor = {};
    m_projection = {};
  }
  return found;
}

bool GameScreen::SearchAtUnitScale() {
  ++s_nSearchRegion;
  if (s_nSearchRegion >= kConfirmRegion) s_nSearchRegion = 1;
  if (s_bAnchorFound) s_nSearchRegion = kConfirmRegion;

  // Only the searched region is read from the screen, not the whole window: confirming the
  // anchor reads 51 x 51 pixels instead of the window's every pixel.
  const InclusiveRect region = SearchRegion(s_nSearchRegion, s_rcWindow, s_ptLastAnchor);
  const CExtBitmap picture = GrabWindowRegion(m_platform, s_rcWindow, region);
  s_nColourTolerance = kAnchorTolerance;
  const bool found = FindTemplateInPicture(picture, m_anchor, s_ptLastAnchor, region);
  s_nColourTolerance = 0;
  if (found) {
    m_ptAnchor = s_ptLastAnchor;
    m_projection = {{m_ptAnchor.x - kAnchorInGame.x, m_ptAnchor.y - kAnchorInGame.y}, {}};
    return true;
  }
  // A whole round has missed at 1 : 1: the game may be drawn larger, on a scaled display.
  return s_nSearchRegion == kConfirmRegion - 1 && SearchScalesWhenDue();
}

bool GameScreen::SearchAtKeptScale() {
  const Point last = s_ptLastAnchor;
  const int reach = s_scale.ScaledUp(kConfirmReach);
  const InclusiveRect region =
      s_bAnchorFound ? InclusiveRect{last.x - reach, last.y - reach, last.x + reach, last.y + reach}
                     : InclusiveRect{0, 0, s_rcWindow.Width(), s_rcWindow.Height()};
  if (SearchRegionAtScale(region, GrabWindowRegion(m_platform, s_rcWindow, region), s_scale)) {
    s_nKeptScaleMisses = 0;
    return true;
  }
  // The page may have been zoomed or the window moved to another display: after a round of
  // misses the search starts again at 1 : 1 and then at every scale.
  if (++s_nKeptScaleMisses >= kConfirmRegion) {
    s_scale = {};
    s_nKeptScaleMisses = 0;
    s_nSearchRegion = 0;
    s_bScaledSearchDue = true;
  }
  return false;
}

bool GameScreen::SearchScalesWhenDue() {
  // What a page shows before its zoom is reset is not what it will show.
  if (s_bZoomResetPending) return false;
  const std::uint32_t now = m_platform.time.GetTickCount();
  if (!s_bScaledSearchDue && now - s_dwScaledSearchTick < kScaledSearchPause) return false;
  s_bScaledSearchDue = false;
  s_dwScaledSearchTick = now;
  const InclusiveRect whole{0, 0, s_rcWindow.Width(), s_rcWindow.Height()};
  const CExtBitmap picture = GrabWindowRegion(m_platform, s_rcWindow, whole);
  for (const DisplayScale& scale :
       CandidateScales(m_platform.windows.GetDpiForWindow(m_hGameWnd))) {
    if (SearchRegionAtScale(whole, picture, scale)) {
      s_scale = scale;
      s_nKeptScaleMisses = 0;
      return true;
    }
  }
  return false;
}

bool GameScreen::SearchRegionAtScale(const InclusiveRect& region, const CExtBitmap& picture,
                                     DisplayScale scale) {
  const Size size = m_anchor.GetSize();
  const Point anchorTopLeft{kAnchorInGame.x - size.width / 2, kAnchorInGame.y - size.height / 2};
  Point origin;
  if (!SearchScaledPattern(picture, m_anchor, anchorTopLeft, scale, kAnchorTolerance, origin)) {
    return false;
  }
  m_projection = {{region.left + origin.x, region.top + origin.y}, scale};
  s_ptLastAnchor = m_projection.ToWindow(kAnchorInGame);
  m_ptAnchor = s_ptLastAnchor;
  return true;
}

void GameScreen::ForgetAnchor() {
  s_bAnchorFound = false;
  m_ptAnchor = {};
  m_projection = {};
}

// Sends Ctrl+0 to a newly seen browser window once it has been known for three seconds and is
// in the foreground.
void GameScreen::ResetZoomWhenDue() {
  if (!s_bZoomResetPending) return;
  // The clock is asked before the window system: while the delay runs, nothing else is.
  if (m_platform.time.GetTickCount() - s_dwWindowSeenTick < kZoomResetDelay) return;
  if (m_platform.windows.GetForegroundWindow() != m_hGameWnd) return;
  s_bZoomResetPending = false;
  if (!IsRecognisedBrowser(m_platform.windows, m_hGameWnd)) return;
  SendKey(m_platform.input, VirtualKey::Control, false);
  SendKey(m_platform.input, VirtualKey::Digit0, false);
  SendKey(m_platform.input, VirtualKey::Digit0, true);
  SendKey(m_platform.input, VirtualKey::Control, true);
}

InclusiveRect SearchRegion(int region, const Rect& window, Point lastAnchor) {
  const int w = window.Width();
  const int h = window.Height();
  switch (region) {
    case 1: return {0, 0, w / 2, h / 2};
    case 2: return {w / 2, 0, w, h / 2};
    case 3: return {0, h / 2, w / 2, h};
    case 4: return {w / 2, h / 2, w, h};
    case 5: return {w / 2 - kBandReach, 0, w / 2 + kBandReach, h};
    case 6: return {0, h / 2 - kBandReach, w, h / 2 + kBandReach};
    default:
      return {lastAnchor.x - kConfirmReach, lastAnchor.y - kConfirmReach,
              lastAnchor.x + kConfirmReach, lastAnchor.y + kConfirmReach};
  }
}
