#pragma once

#include <cstdint>

#include "platform/input.h"
#include "platform/threads_and_time.h"
#include "platform/types.h"

// A short, timed run of pointer jumps, clicks and pauses, sent in the order the calls are
// chained: MoveTo(p).Pause(10).LeftClick(5).Pause(3). Clicks use the user's buttons (a left
// click is the primary button). The pauses are plain sleeps of the platform clock: they last a
// few milliseconds and are not cut short by a stop request.
class ClickSequence {
 public:
  ClickSequence(Input& input, ThreadsAndTime& time) : m_input(input), m_time(time) {}

  ClickSequence& MoveTo(Point screen);
  // A pause of 0 sends nothing and does not sleep.
  ClickSequence& Pause(std::uint32_t milliseconds);
  // Button down, held for the given time, button up.
  ClickSequence& LeftClick(std::uint32_t held);
  ClickSequence& RightClick(std::uint32_t held);
  ClickSequence& DualClick(std::uint32_t held);

 private:
  Input& m_input;
  ThreadsAndTime& m_time;
};
