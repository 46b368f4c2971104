#include "tools/tessaro_play/desktop.h"

#include <iostream>
#include <memory>
#include <utility>

#include "platform/x11/x11_platform.h"

namespace {

class X11Desktop : public Desktop {
 public:
  explicit X11Desktop(std::unique_ptr<X11Platform> x11) : m_x11(std::move(x11)) {}
  Platform GetPlatform() override { return m_x11->GetPlatform(); }

 private:
  std::unique_ptr<X11Platform> m_x11;
};

// A move of the pointer by nothing: refused only when the display takes no synthesised input
// at all (an X server without the XTest extension).
void WarnWhenInputIsRefused(Input& input) {
  InputEvent stayPut;
  stayPut.flags = kMouseMove;
  if (input.SendInput(stayPut)) return;
  std::cerr << "tessaro-play: warning: the display has no XTest extension; Tessaro's clicks and "
               "keys will do nothing\n";
}

}  // namespace

std::unique_ptr<Desktop> OpenDesktop(const RunnerOptions& options, std::string& error) {
  std::unique_ptr<X11Platform> x11 = X11Platform::Open({.displayName = options.display}, error);
  if (!x11) return nullptr;
  auto desktop = std::make_unique<X11Desktop>(std::move(x11));
  WarnWhenInputIsRefused(desktop->GetPlatform().input);
  return desktop;
}
