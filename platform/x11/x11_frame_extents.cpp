#include "platform/x11/x11_frame_extents.h"

#include <X11/Xatom.h>

#include "platform/x11/x11_properties.h"

namespace {

constexpr long kWatchedEvents = PropertyChangeMask | StructureNotifyMask;

// The events the watch brings: property changes and everything StructureNotifyMask selects.
Bool IsWatchEvent(Display* /*display*/, XEvent* event, XPointer /*unused*/) {
  switch (event->type) {
    case PropertyNotify:
    case ConfigureNotify:
    case DestroyNotify:
    case MapNotify:
    case UnmapNotify:
    case ReparentNotify:
    case GravityNotify:
    case CirculateNotify: return True;
    default: return False;
  }
}

}  // namespace

std::vector<unsigned long> X11FrameExtents::Of(Display* display, Window window) {
  TakeWindowEvents(display);
  if (window == m_watched && m_kept) return *m_kept;
  Watch(display, window);
  // The watch is in place before the read is answered: a later change is announced.
  m_kept = ReadLongs(display, window, m_atom, XA_CARDINAL);
  return *m_kept;
}

void X11FrameExtents::TakeWindowEvents(Display* display) {
  XEvent event{};
  while (XCheckIfEvent(display, &event, IsWatchEvent, nullptr) != 0) {
    // The watched window's own events name it as the window they were reported on.
    if (event.xany.window != m_watched) continue;
    const bool extentsChanged = event.type == PropertyNotify && event.xproperty.atom == m_atom;
    const bool gone = event.type == DestroyNotify;
    if (extentsChanged || gone) m_kept.reset();
    if (gone) m_watched = 0;
  }
}

void X11FrameExtents::Watch(Display* display, Window window) {
  // The window watched before keeps quiet from now on; that it may have gone meanwhile is
  // harmless (the session's trap takes the error).
  if (m_watched != 0 && m_watched != window) XSelectInput(display, m_watched, NoEventMask);
  XSelectInput(display, window, kWatchedEvents);
  m_watched = window;
}
