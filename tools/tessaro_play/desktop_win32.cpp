#include "tools/tessaro_play/desktop.h"

#include <iostream>
#include <memory>

#include "platform/win32/win32_platform.h"

namespace {

class Win32Desktop : public Desktop {
 public:
  Platform GetPlatform() override { return m_win32.GetPlatform(); }

 private:
  Win32Platform m_win32;
};

}  // namespace

// The Windows desktop is always there; --display names an X display and means nothing here.
std::unique_ptr<Desktop> OpenDesktop(const RunnerOptions& options, std::string&) {
  if (!options.display.empty()) {
    std::cerr << "tessaro-play: warning: --display is for X11 desktops and is ignored here\n";
  }
  return std::make_unique<Win32Desktop>();
}
