#include "tests/browser/x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace browser_test {

namespace {

// Gives the receiving program time to see each event separately.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

void Send(const XDisplay& display) {
  XSync(display.Get(), False);
  Pause();
}

}  // namespace

bool HasXTest(const XDisplay& display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  return XTestQueryExtension(display.Get(), &eventBase, &errorBase, &major, &minor) != 0;
}

bool PressKeys(const XDisplay& display, std::initializer_list<const char*> keysymNames) {
  std::vector<unsigned> codes;
  for (const char* name : keysymNames) {
    const KeySym keysym = XStringToKeysym(name);
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display.Get(), keysym);
    if (code == 0) return false;
    codes.push_back(code);
  }
  for (const unsigned code : codes) {
    XTestFakeKeyEvent(display.Get(), code, True, CurrentTime);
    Send(display);
  }
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    XTestFakeKeyEvent(display.Get(), *code, False, CurrentTime);
    Send(display);
  }
  return true;
}

void MovePointer(const XDisplay& display, int x, int y) {
  XTestFakeMotionEvent(display.Get(), -1, x, y, CurrentTime);
  Send(display);
}

void PressButton(const XDisplay& display, unsigned button) {
  XTestFakeButtonEvent(display.Get(), button, True, CurrentTime);
  Send(display);
}

void ReleaseButton(const XDisplay& display, unsigned button) {
  XTestFakeButtonEvent(display.Get(), button, False, CurrentTime);
  Send(display);
}

void Click(const XDisplay& display, int x, int y, unsigned button) {
  MovePointer(display, x, y);
  PressButton(display, button);
  ReleaseButton(display, button);
}

}  // namespace browser_test
