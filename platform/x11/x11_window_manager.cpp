#include "platform/x11/x11_window_manager.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/x11/x11_properties.h"

namespace {

// The source indication of EWMH requests: a pager, which acts for the user, so the manager
// does not hold the request back as it may for an application stealing the focus.
constexpr long kSourceIsPager = 2;

}  // namespace

bool X11WindowManager::IsRunning() const {
  const std::optional<unsigned long> check =
      ReadLong(m_display, m_root, m_atoms.netSupportingWmCheck, XA_WINDOW);
  if (!check || *check == 0) return false;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(m_display, *check, &attributes) != 0;
}

std::optional<std::vector<Window>> X11WindowManager::ClientsBottomFirst() const {
  const std::optional<X11Property> list =
      ReadProperty(m_display, m_root, m_atoms.netClientListStacking);
  if (!list || list->type != XA_WINDOW || list->format != 32) return std::nullopt;
  return std::vector<Window>(list->longs.begin(), list->longs.end());
}

std::optional<Window> X11WindowManager::ActiveWindow() const {
  const std::optional<X11Property> active =
      ReadProperty(m_display, m_root, m_atoms.netActiveWindow);
  if (!active || active->type != XA_WINDOW || active->format != 32) return std::nullopt;
  return active->longs.empty() ? 0 : active->longs.front();
}

bool X11WindowManager::RequestActivation(Window window) const {
  if (!Supports(m_atoms.netActiveWindow)) return false;
  const Window current = ActiveWindow().value_or(0);
  SendToRoot(window, m_atoms.netActiveWindow, kSourceIsPager, CurrentTime,
             static_cast<long>(current));
  return true;
}

bool X11WindowManager::RequestRaise(Window window) const {
  if (!Supports(m_atoms.netRestackWindow)) return false;
  // No sibling: on top of the whole stack.
  SendToRoot(window, m_atoms.netRestackWindow, kSourceIsPager, None, Above);
  return true;
}

bool X11WindowManager::Supports(Atom request) const {
  if (!IsRunning()) return false;
  const std::vector<unsigned long> supported =
      ReadLongs(m_display, m_root, m_atoms.netSupported, XA_ATOM);
  return std::ranges::find(supported, request) != supported.end();
}

void X11WindowManager::SendToRoot(Window window, Atom messageType, long first, long second,
                                  long third) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = messageType;
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  event.xclient.data.l[2] = third;
  XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
