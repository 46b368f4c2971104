// The cost of looking at the game on a real X server ($DISPLAY; scripts/bench-x11 starts
// Xvfb): the board frame captured through shared memory beside a memcpy of its bytes, and one
// whole look as the hint timer makes it (find the game window, confirm the anchor, capture
// and read the frame, plan) beside the captures that look cannot do without.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/frame_copy.h"
#include "bench/lower_bound_reporter.h"
#include "bench/mid_game.h"
#include "bench/x_picture_window.h"
#include "game/layout.h"
#include "game/renderer.h"
#include "model/board_geometry.h"
#include "platform/x11/x11_platform.h"
#include "screen/game_screen.h"
#include "tests/x11/x11_test_desktop.h"

namespace {

constexpr Rect kWindow{100, 60, 900, 760};
constexpr Point kPageOffset{32, 104};
constexpr int kMostDiscoverySteps = 12;
constexpr std::chrono::milliseconds kZoomResetSettles{5000};
// The power-up bar and the box discovery confirms the anchor in (51 x 51 around it).
constexpr Rect kPowerUpBarInGame{26, 480, 126, 504};
constexpr int kConfirmReach = 25;

std::string DisplayName() {
  const char* name = std::getenv("DISPLAY");
  return name != nullptr ? name : "";
}

std::vector<std::uint32_t> RenderMidGame() {
  const MidGame game(kWindow, kPageOffset);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(glimfield::kAreaWidth) *
                                    glimfield::kAreaHeight);
  glimfield::Render(game.browser.SceneNow(), pixels);
  return pixels;
}

// A mid-game Glimfield picture in a plain X window, and a board on the X11 platform that has
// found and read it.
class X11Look {
 public:
  X11Look()
      : m_display(DisplayName(), std::chrono::milliseconds(5000)),
        m_platform(X11Platform::Open({.displayName = DisplayName()}, m_error)) {
    if (!m_display.IsOpen() || !m_platform) {
      m_error = "no X display: " + m_error;
      return;
    }
    const std::vector<std::uint32_t> picture = RenderMidGame();
    m_window = std::make_unique<XPictureWindow>(
        m_display,
        XPictureWindow::Params{.rect = kWindow,
                               .title = "Glimfield",
                               .pictureAt = kPageOffset,
                               .pictureSize = {glimfield::kAreaWidth, glimfield::kAreaHeight}},
        picture);
    m_error = m_window->Error();
    if (m_error.empty()) m_error = Locate();
  }

  // Empty when the board reads the play field; else why not.
  const std::string& Error() const { return m_error; }
  CGlimfieldBoard& Board() { return *m_board; }
  Capture& Capturer() { return m_platform->GetPlatform().capture; }
  bool UsedSharedMemory() const { return m_platform->LastCaptureUsedSharedMemory(); }

  // One look without input, as the hint timer makes it.
  bool Look() { return m_board->FindGame() && m_board->ReadBoard() && m_board->PlanAndPlay(false); }

  // A rectangle in game space, on the screen.
  Rect GameToScreen(const Rect& game) const {
    const Point topLeft = m_board->GameToScreen({game.left, game.top});
    return {topLeft.x, topLeft.y, topLeft.x + game.Width(), topLeft.y + game.Height()};
  }

  Rect AnchorBox() const {
    Rect window;
    m_platform->GetPlatform().windows.GetWindowRect(m_board->m_gameWnd, window);
    const Point anchor = m_board->m_screen.GetAnchor();
    const Point at{window.left + anchor.x, window.top + anchor.y};
    return {at.x - kConfirmReach, at.y - kConfirmReach, at.x + kConfirmReach + 1,
            at.y + kConfirmReach + 1};
  }

  Rect Frame() const {
    Rect frame;
    m_board->GetFrameRect(frame);
    return frame;
  }

 private:
  // Finds and reads the game, then keeps looking until the window has been the active one
  // for the 3 s after which a new window's zoom reset is no longer due, as on a user's desktop
  // (without a window manager it never becomes active, and every look asks again).
  std::string Locate() {
    ResetGameDiscovery();
    m_window->Activate();
    m_board = std::make_unique<CGlimfieldBoard>(m_platform->GetPlatform());
    bool read = false;
    for (int step = 0; step < kMostDiscoverySteps && !read; ++step)
      read = Look() && m_board->m_inGame;
    if (!read) return "the board never read the play field";
    x11_test::WaitUntil(
        [this] {
          Look();
          return !s_bZoomResetPending;
        },
        kZoomResetSettles);
    return {};
  }

  std::string m_error;
  browser_test::XDisplay m_display;
  std::unique_ptr<X11Platform> m_platform;
  std::unique_ptr<XPictureWindow> m_window;
  std::unique_ptr<CGlimfieldBoard> m_board;
};

X11Look& TheLook() {
  static X11Look look;
  return look;
}

bool Ready(benchmark::State& state) {
  if (!TheLook().Error().empty()) state.SkipWithError(TheLook().Error().c_str());
  return TheLook().Error().empty();
}

void CaptureBoardFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  X11Look& look = TheLook();
  const Rect frame = look.Frame();
  std::vector<std::byte> bits = FrameBytes();
  int depth = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(look.Capturer().CaptureScreenRect(frame, bits, depth));
    benchmark::ClobberMemory();
  }
  if (!look.UsedSharedMemory()) state.SkipWithError("the capture did not use shared memory");
}

void WholeLook(benchmark::State& state) {
  if (!Ready(state)) return;
  X11Look& look = TheLook();
  for (auto _ : state) benchmark::DoNotOptimize(look.Look());
  if (!look.Board().m_inGame) state.SkipWithError("the play field was not read");
  if (s_bZoomResetPending) state.SetLabel("zoom reset still due");
}

// The captures a look cannot do without: the board frame, the power-up bar and the box the
// anchor is confirmed in.
void WholeLookLowerBound(benchmark::State& state) {
  if (!Ready(state)) return;
  X11Look& look = TheLook();
  const Rect areas[] = {look.Frame(), look.GameToScreen(kPowerUpBarInGame), look.AnchorBox()};
  for (auto _ : state) {
    for (const Rect& area : areas) {
      CExtBitmap bitmap;
      int depth = 0;
      benchmark::DoNotOptimize(bitmap.CaptureScreenRect(look.Capturer(), area, depth));
    }
  }
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(CaptureBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyFrameBytes)->Name("CaptureBoardFrame" + kLowerBound)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLook)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLookLowerBound)->Name("WholeLook" + kLowerBound)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
