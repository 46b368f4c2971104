#include "automation/click_sequence.h"

#include "automation/input_synthesis.h"

ClickSequence& ClickSequence::MoveTo(Point screen) {
  MoveCursor(m_input, screen);
  return *this;
}

ClickSequence& ClickSequence::Pause(std::uint32_t milliseconds) {
  if (milliseconds > 0) m_time.Sleep(milliseconds);
  return *this;
}

ClickSequence& ClickSequence::LeftClick(std::uint32_t held) {
  PrimaryDown(m_input);
  Pause(held);
  PrimaryUp(m_input);
  return *this;
}

ClickSequence& ClickSequence::RightClick(std::uint32_t held) {
  SecondaryDown(m_input);
  Pause(held);
  SecondaryUp(m_input);
  return *this;
}

ClickSequence& ClickSequence::DualClick(std::uint32_t held) {
  BothDown(m_input);
  Pause(held);
  BothUp(m_input);
  return *this;
}
