#include "platform/sim/sim_browser_pointer.h"

#include <array>

namespace {

using glimfield::PointerEvent;

glimfield::Button GameButton(SimButton button) {
  return button == SimButton::Primary ? glimfield::Button::Primary : glimfield::Button::Secondary;
}

bool UserHolds(const SimMouseEvent& event, SimButton button) {
  return button == SimButton::Primary ? event.primaryHeld : event.secondaryHeld;
}

bool Is(const SimMouseEvent& event, SimMouseEvent::Kind kind, SimButton button) {
  return event.kind == kind && event.button == button;
}

}  // namespace

std::vector<PointerEvent> SimBrowserPointer::Translate(const SimMouseEvent& event,
                                                       glimfield::Point at, bool onArea) {
  Events events;
  ReleaseMissed(event, events);
  switch (event.kind) {
    case SimMouseEvent::Kind::Move: OnMove(at, onArea, events); break;
    case SimMouseEvent::Kind::Down: OnDown(event.button, at, onArea, events); break;
    case SimMouseEvent::Kind::Up: OnUp(event.button, at, events); break;
  }
  m_onArea = onArea;
  return events;
}

// A button the game thinks is held was released unseen when the user no longer holds it (and
// this event is not its release), or when this event presses it again.
void SimBrowserPointer::ReleaseMissed(const SimMouseEvent& event, Events& events) {
  for (const SimButton button : std::array{SimButton::Primary, SimButton::Secondary}) {
    if (!Held(button)) continue;
    const bool released = !UserHolds(event, button) && !Is(event, SimMouseEvent::Kind::Up, button);
    if (!released && !Is(event, SimMouseEvent::Kind::Down, button)) continue;
    Held(button) = false;
    events.push_back({PointerEvent::Kind::Up, GameButton(button), kNowhere});
  }
}

void SimBrowserPointer::OnMove(glimfield::Point at, bool onArea, Events& events) const {
  if (onArea || m_primaryHeld || m_secondaryHeld) {
    events.push_back({PointerEvent::Kind::Move, glimfield::Button::Primary, at});
  } else if (m_onArea) {
    events.push_back({PointerEvent::Kind::Move, glimfield::Button::Primary, kNowhere});
  }
}

void SimBrowserPointer::OnDown(SimButton button, glimfield::Point at, bool onArea, Events& events) {
  if (!onArea) return;
  Held(button) = true;
  events.push_back({PointerEvent::Kind::Down, GameButton(button), at});
}

void SimBrowserPointer::OnUp(SimButton button, glimfield::Point at, Events& events) {
  if (!Held(button)) return;
  Held(button) = false;
  events.push_back({PointerEvent::Kind::Up, GameButton(button), at});
}

bool& SimBrowserPointer::Held(SimButton button) {
  return button == SimButton::Primary ? m_primaryHeld : m_secondaryHeld;
}
