#include "game/web/web_session.h"

#include <cstddef>
#include <optional>

#include "game/renderer.h"
#include "game/web/finished_game_json.h"
#include "game/web/rgba_frame.h"

namespace glimfield::web {

namespace {

constexpr std::size_t kPixels = static_cast<std::size_t>(kAreaWidth) * kAreaHeight;

}  // namespace

WebSession::WebSession(std::uint32_t seed, Level level)
    : m_game(seed, level), m_pixels(kPixels), m_rgba(kPixels * kBytesPerRgbaPixel) {}

const std::uint8_t* WebSession::RenderRgba() {
  Render(m_game.GetScene(), m_pixels);
  ToRgba(m_pixels, m_rgba);
  return m_rgba.data();
}

const char* WebSession::TakeFinishedJson() {
  const std::optional<FinishedGame> finished = m_game.TakeFinishedGame();
  m_finishedJson = finished ? FinishedGameJson(*finished) : std::string();
  return m_finishedJson.c_str();
}

}  // namespace glimfield::web
