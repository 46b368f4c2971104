#include "platform/x11/x11_input.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>

#include "platform/absolute_coordinates.h"

namespace {

constexpr unsigned kLeftButton = 1;
constexpr unsigned kRightButton = 3;
// Core events report the first five buttons in the pointer state.
constexpr unsigned kButtonsInState = 5;

struct ButtonFlag {
  std::uint32_t flag;
  unsigned button;
  bool down;
};

// The left button before the right, down before up.
constexpr std::array kButtonFlagsInOrder = {
    ButtonFlag{kMouseLeftDown, kLeftButton, true},
    ButtonFlag{kMouseLeftUp, kLeftButton, false},
    ButtonFlag{kMouseRightDown, kRightButton, true},
    ButtonFlag{kMouseRightUp, kRightButton, false},
};

KeySym KeySymOf(VirtualKey key) {
  switch (key) {
    case VirtualKey::Control: return XK_Control_L;
    case VirtualKey::Digit0: return XK_0;
    case VirtualKey::LeftButton:
    case VirtualKey::RightButton: return NoSymbol;
  }
  return NoSymbol;
}

bool QueryXTest(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;
}

struct PointerState {
  Point position;
  unsigned mask = 0;
  bool onThisScreen = false;
};

PointerState QueryPointer(Display* display, Window root) {
  Window rootReturn = 0;
  Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  const bool onThisScreen = XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY,
                                          &windowX, &windowY, &mask) != 0;
  return {{rootX, rootY}, mask, onThisScreen};
}

}  // namespace

X11Input::X11Input(X11Connection& connection) : m_connection(connection) {
  const X11Connection::Session session = m_connection.Begin();
  m_hasXTest = QueryXTest(m_connection.Get());
}

bool X11Input::SendInput(const InputEvent& event) {
  if (!m_hasXTest) return false;
  return event.type == InputEvent::Type::Keyboard ? SendKey(event) : SendMouse(event);
}

bool X11Input::SendKey(const InputEvent& event) {
  X11Connection::Session session = m_connection.Begin();
  Display* display = m_connection.Get();
  const KeySym keySym = KeySymOf(event.key);
  const KeyCode code = keySym == NoSymbol ? 0 : XKeysymToKeycode(display, keySym);
  if (code == 0) return false;
  const bool sent = XTestFakeKeyEvent(display, code, event.keyUp ? False : True, CurrentTime) != 0;
  return session.Trap().SyncAndCheck() && sent;
}

bool X11Input::SendMouse(const InputEvent& event) {
  X11Connection::Session session = m_connection.Begin();
  Display* display = m_connection.Get();
  bool sent = true;
  if ((event.flags & kMouseMove) != 0 && (event.flags & kMouseAbsolute) != 0) {
    const Size screen = m_connection.ScreenSize();
    sent = XTestFakeMotionEvent(display, m_connection.ScreenNumber(),
                                PixelFromAbsolute(event.dx, screen.width),
                                PixelFromAbsolute(event.dy, screen.height), CurrentTime) != 0;
  } else if ((event.flags & kMouseMove) != 0) {
    sent = XTestFakeRelativeMotionEvent(display, event.dx, event.dy, CurrentTime) != 0;
  }
  for (const ButtonFlag& entry : kButtonFlagsInOrder) {
    if ((event.flags & entry.flag) == 0) continue;
    sent =
        XTestFakeButtonEvent(display, entry.button, entry.down ? True : False, CurrentTime) != 0 &&
        sent;
  }
  return session.Trap().SyncAndCheck() && sent;
}

bool X11Input::GetAsyncKeyState(VirtualKey key) const {
  const X11Connection::Session session = m_connection.Begin();
  const PointerState pointer = QueryPointer(m_connection.Get(), m_connection.Root());
  switch (key) {
    case VirtualKey::LeftButton: return IsPhysicalButtonDown(kLeftButton, pointer.mask);
    case VirtualKey::RightButton: return IsPhysicalButtonDown(kRightButton, pointer.mask);
    case VirtualKey::Control: return (pointer.mask & ControlMask) != 0;
    case VirtualKey::Digit0: return IsKeyDown(key);
  }
  return false;
}

// The pointer state holds logical buttons; the physical button acts as the one its mapping
// entry names.
bool X11Input::IsPhysicalButtonDown(unsigned physicalButton, unsigned pointerState) const {
  // The pointer query has just had its reply, so the kept mapping is as current as the state.
  const X11PointerMapping::Map& map = m_pointerMapping.AfterReply(m_connection.Get());
  if (physicalButton > static_cast<unsigned>(map.count)) return false;
  const unsigned logical = map.logical[physicalButton - 1];
  if (logical == 0 || logical > kButtonsInState) return false;
  return (pointerState & (Button1Mask << (logical - 1))) != 0;
}

bool X11Input::IsKeyDown(VirtualKey key) const {
  Display* display = m_connection.Get();
  const KeyCode code = XKeysymToKeycode(display, KeySymOf(key));
  if (code == 0) return false;
  std::array<char, 32> keys{};
  XQueryKeymap(display, keys.data());
  return (static_cast<unsigned char>(keys[code / 8]) & (1U << (code % 8))) != 0;
}

int X11Input::GetSystemMetrics(SystemMetric metric) const {
  const X11Connection::Session session = m_connection.Begin();
  switch (metric) {
    case SystemMetric::ScreenWidth: return m_connection.ScreenSize().width;
    case SystemMetric::ScreenHeight: return m_connection.ScreenSize().height;
    case SystemMetric::SwapButton: {
      // Asked anew each time: no reply has come lately that would bring a change's news.
      const X11PointerMapping::Map& map = m_pointerMapping.ReadNow(m_connection.Get());
      return map.count >= 3 && map.logical[0] == kRightButton && map.logical[2] == kLeftButton ? 1
                                                                                               : 0;
    }
  }
  return 0;
}

bool X11Input::GetCursorPos(Point& point) const {
  const X11Connection::Session session = m_connection.Begin();
  const PointerState pointer = QueryPointer(m_connection.Get(), m_connection.Root());
  if (!pointer.onThisScreen) return false;
  point = pointer.position;
  return true;
}
