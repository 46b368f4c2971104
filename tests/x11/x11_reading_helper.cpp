// Reads the X display named by its argument from two threads, as the play worker and the user
// interface do, until the process is ended; says "ready" on standard output once it has read
// the display from both. Used by the tests of a lost connection.
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/x11_platform.h"

namespace {

constexpr Rect kArea{0, 0, 64, 48};

void ReadScreenForever(Capture& capture, std::atomic<bool>& readOnce) {
  std::vector<std::byte> bits(static_cast<std::size_t>(kArea.Width() * kArea.Height() * 4));
  int bitsPerPixel = 0;
  for (;;) {
    capture.CaptureScreenRect(kArea, bits, bitsPerPixel);
    readOnce = true;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: x11_reading_helper DISPLAY\n", stderr);
    return 2;
  }
  std::string error;
  const std::unique_ptr<X11Platform> platform = X11Platform::Open({.displayName = argv[1]}, error);
  if (!platform) {
    std::fprintf(stderr, "x11_reading_helper: %s\n", error.c_str());
    return 2;
  }
  Platform desktop = platform->GetPlatform();
  std::atomic<bool> readOnce = false;
  std::thread worker(ReadScreenForever, std::ref(desktop.capture), std::ref(readOnce));
  bool ready = false;
  for (;;) {
    for (const WindowHandle window : desktop.windows.EnumWindows()) {
      Rect rect;
      desktop.windows.GetWindowRect(window, rect);
    }
    if (!ready && readOnce) {
      std::puts("ready");
      std::fflush(stdout);
      ready = true;
    }
  }
}
