#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>

// The display's pointer mapping, kept between calls: entry i is the logical button that
// physical button i + 1 acts as. The server announces every change with a MappingNotify event,
// which every client receives unasked; the kept mapping is dropped when one has arrived and
// read again when next needed. Used within a session of the connection.
class X11PointerMapping {
 public:
  struct Map {
    std::array<unsigned char, 256> logical{};
    int count = 0;
  };

  // Read from the server now, and kept.
  const Map& ReadNow(Display* display);
  // The kept mapping, read again when a change has been announced since. An event is seen
  // only once the server's answers to later requests have arrived: call it right after a
  // request that waited for a reply, so that no change made before that request goes
  // unnoticed.
  const Map& AfterReply(Display* display);

 private:
  // Takes the mapping events waiting in the queue; true when the pointer's mapping changed.
  // A changed keyboard mapping updates Xlib's key codes on the way.
  static bool TakeMappingEvents(Display* display);

  std::optional<Map> m_kept;
};
