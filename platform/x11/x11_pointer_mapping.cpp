#include "platform/x11/x11_pointer_mapping.h"

const X11PointerMapping::Map& X11PointerMapping::ReadNow(Display* display) {
  TakeMappingEvents(display);  // announce what this read already sees
  Map map;
  map.count = XGetPointerMapping(display, map.logical.data(), static_cast<int>(map.logical.size()));
  m_kept = map;
  return *m_kept;
}

const X11PointerMapping::Map& X11PointerMapping::AfterReply(Display* display) {
  if (TakeMappingEvents(display) || !m_kept) return ReadNow(display);
  return *m_kept;
}

bool X11PointerMapping::TakeMappingEvents(Display* display) {
  bool pointerChanged = false;
  XEvent event{};
  while (XCheckTypedEvent(display, MappingNotify, &event) != 0) {
    if (event.xmapping.request == MappingPointer) {
      pointerChanged = true;
    } else {
      XRefreshKeyboardMapping(&event.xmapping);
    }
  }
  return pointerChanged;
}
