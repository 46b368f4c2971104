#include "platform/sim/sim_input_state.h"

namespace {

struct ButtonFlag {
  std::uint32_t flag;
  SimPhysicalButton button;
  bool down;
};

constexpr ButtonFlag kButtonFlagsInOrder[] = {
    {kMouseLeftDown, SimPhysicalButton::Left, true},
    {kMouseLeftUp, SimPhysicalButton::Left, false},
    {kMouseRightDown, SimPhysicalButton::Right, true},
    {kMouseRightUp, SimPhysicalButton::Right, false},
};

}  // namespace

bool SimInputState::IsDown(VirtualKey key) const {
  if (key == VirtualKey::LeftButton) return m_leftDown;
  if (key == VirtualKey::RightButton) return m_rightDown;
  return m_keysDown.contains(key);
}

void SimInputState::SetKey(VirtualKey key, bool down) {
  if (down) {
    m_keysDown.insert(key);
  } else {
    m_keysDown.erase(key);
  }
}

SimKeyState SimInputState::Modifiers() const {
  return {.control = m_keysDown.contains(VirtualKey::Control)};
}

SimMouseEvent SimInputState::MoveEvent() const {
  return EventAtPointer(SimMouseEvent::Kind::Move, SimButton::Primary);
}

std::vector<SimMouseEvent> SimInputState::ApplyButtonFlags(std::uint32_t flags) {
  std::vector<SimMouseEvent> events;
  for (const ButtonFlag& entry : kButtonFlagsInOrder) {
    if ((flags & entry.flag) != 0) events.push_back(SetButton(entry.button, entry.down));
  }
  return events;
}

SimMouseEvent SimInputState::SetButton(SimPhysicalButton button, bool down) {
  (button == SimPhysicalButton::Left ? m_leftDown : m_rightDown) = down;
  return EventAtPointer(down ? SimMouseEvent::Kind::Down : SimMouseEvent::Kind::Up,
                        Logical(button));
}

SimButton SimInputState::Logical(SimPhysicalButton button) const {
  const bool primary = (button == SimPhysicalButton::Left) != m_swapped;
  return primary ? SimButton::Primary : SimButton::Secondary;
}

SimMouseEvent SimInputState::EventAtPointer(SimMouseEvent::Kind kind, SimButton button) const {
  const bool leftIsPrimary = !m_swapped;
  return {.kind = kind,
          .button = button,
          .position = m_pointer,
          .primaryHeld = leftIsPrimary ? m_leftDown : m_rightDown,
          .secondaryHeld = leftIsPrimary ? m_rightDown : m_leftDown};
}
