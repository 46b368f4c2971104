// glimfield-window: Glimfield in a Win32 window that passes for a browser showing the page, for
// testing Tessaro on Windows and under Wine, where no real browser shows the game. The usage is
// in window_options.cpp.

#include <windows.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_text.h"
#include "tools/glimfield_window/game_window.h"
#include "tools/glimfield_window/window_options.h"

namespace {

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::vector<std::wstring> wide(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (const std::wstring& argument : wide) arguments.push_back(Utf8FromWide(argument));
  std::string error;
  const std::optional<WindowOptions> options = ParseWindowOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "glimfield-window: %s (glimfield-window --help shows the usage)\n",
                 error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(kWindowUsage, stdout);
    return 0;
  }
  // The page is drawn pixel for pixel, never stretched by the system.
  SetProcessDPIAware();
  try {
    const GameWindow window(*options);
    const POINT origin = window.GameOrigin();
    std::printf("ready %ld,%ld\n", origin.x, origin.y);
    std::fflush(stdout);
    return RunMessageLoop();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "glimfield-window: %s\n", failure.what());
    return 1;
  }
}
