// The functions the page calls. They keep one game at a time; the page creates it from the
// address's seed and level, then feeds it pointer events, keys and elapsed time, and reads
// back frames and finished games.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/web/web_session.h"

namespace {

using glimfield::web::WebSession;

std::unique_ptr<WebSession>& Session() {
  static std::unique_ptr<WebSession> session;
  return session;
}

// The page passes the mouse button as the browser numbers it.
constexpr int kBrowserSecondaryButton = 2;

glimfield::PointerEvent::Kind KindFromCode(int kind) {
  switch (kind) {
    case 1: return glimfield::PointerEvent::Kind::Down;
    case 2: return glimfield::PointerEvent::Kind::Up;
    default: return glimfield::PointerEvent::Kind::Move;
  }
}

}  // namespace

extern "C" {

// Starts a new game; returns 0, keeping the old one, when the level name is unknown.
int glimfield_create(std::uint32_t seed, const char* levelName) {
  const std::optional<glimfield::Level> level = glimfield::LevelFromName(levelName);
  if (!level) return 0;
  Session() = std::make_unique<WebSession>(seed, *level);
  return 1;
}

// kind: 0 move, 1 down, 2 up; button: 0 primary, 2 secondary; x, y in game-area pixels.
void glimfield_pointer(int kind, int button, int x, int y) {
  if (!Session()) return;
  glimfield::PointerEvent event;
  event.kind = KindFromCode(kind);
  event.button =
      button == kBrowserSecondaryButton ? glimfield::Button::Secondary : glimfield::Button::Primary;
  event.at = {x, y};
  Session()->GetGame().HandlePointer(event);
}

void glimfield_key(int key) {
  if (Session()) Session()->GetGame().HandleKey(static_cast<char>(key));
}

void glimfield_advance(std::uint32_t milliseconds) {
  if (Session()) Session()->GetGame().Advance(milliseconds);
}

// The current frame as RGBA bytes, kAreaWidth x kAreaHeight, top row first; null before a
// game was created.
const std::uint8_t* glimfield_render() { return Session() ? Session()->RenderRgba() : nullptr; }

// The game finished since the last call as a JSON object, or an empty text.
const char* glimfield_take_finished() { return Session() ? Session()->TakeFinishedJson() : ""; }

int glimfield_width() { return glimfield::kAreaWidth; }
int glimfield_height() { return glimfield::kAreaHeight; }

}  // extern "C"
