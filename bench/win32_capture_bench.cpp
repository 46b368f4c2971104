// The board frame captured through the Win32 backend, under Wine (scripts/bench-wine runs it on
// an Xvfb display of its own), beside a memcpy of its bytes. The frame is read from a window
// that paints a known pattern, and the capture is checked against it.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/frame_copy.h"
#include "bench/lower_bound_reporter.h"
#include "model/board_geometry.h"
#include "platform/win32/win32_platform.h"
#include "tests/wine/win32_test_window.h"

namespace {

constexpr Point kFrameInWindow{30, 20};

// A pattern window in front of everything, and the Win32 platform that reads it.
class PatternOnScreen {
 public:
  PatternOnScreen() {
    m_platform.windows.SetForegroundWindow(m_window.Handle());
    PumpMessagesFor(300);
  }

  Capture& Capturer() { return m_platform.capture; }

  Rect Frame() const {
    const Point origin = m_window.ClientOrigin();
    const Point at{origin.x + kFrameInWindow.x, origin.y + kFrameInWindow.y};
    return {at.x, at.y, at.x + kFrameWidth, at.y + kFrameHeight};
  }

  // Whether a capture of Frame() holds the pattern at the frame's corners.
  static bool ShowsPattern(const std::vector<std::byte>& bits) {
    for (const Point at : {Point{0, 0}, Point{kFrameWidth - 1, kFrameHeight - 1}}) {
      const std::size_t offset =
          (static_cast<std::size_t>(kFrameHeight - 1 - at.y) * kFrameWidth + at.x) * 4;
      const std::uint32_t pixel = std::to_integer<std::uint32_t>(bits[offset + 2]) << 16 |
                                  std::to_integer<std::uint32_t>(bits[offset + 1]) << 8 |
                                  std::to_integer<std::uint32_t>(bits[offset]);
      const Point client{kFrameInWindow.x + at.x, kFrameInWindow.y + at.y};
      if (pixel != Win32TestWindow::TestPattern(client)) return false;
    }
    return true;
  }

 private:
  Win32Platform m_win32;
  Platform m_platform = m_win32.GetPlatform();
  Win32TestWindow m_window{
      {.title = L"pattern", .rect = {60, 50, 760, 650}, .style = WS_POPUP | WS_VISIBLE}};
};

// Made once, for all the runs of the benchmark.
PatternOnScreen& TheScreen() {
  static PatternOnScreen screen;
  return screen;
}

void CaptureBoardFrame(benchmark::State& state) {
  PatternOnScreen& screen = TheScreen();
  const Rect frame = screen.Frame();
  std::vector<std::byte> bits = FrameBytes();
  int depth = 0;
  bool captured = true;
  for (auto _ : state) {
    captured = screen.Capturer().CaptureScreenRect(frame, bits, depth) && captured;
    benchmark::ClobberMemory();
  }
  if (!captured || !PatternOnScreen::ShowsPattern(bits)) {
    state.SkipWithError("the capture did not read the pattern window");
  }
  state.SetLabel(std::to_string(depth) + "-bit screen");
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(CaptureBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyFrameBytes)->Name("CaptureBoardFrame" + kLowerBound)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
