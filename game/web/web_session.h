#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

// One game shown by the page: the game itself, the frame the page copies into its canvas and
// the text of the last finished game, kept alive here so the page can read them from memory.

namespace glimfield::web {

class WebSession {
 public:
  WebSession(std::uint32_t seed, Level level);

  Game& GetGame() { return m_game; }

  // Renders the current scene; the bytes are RGBA, kAreaWidth x kAreaHeight, top row first.
  const std::uint8_t* RenderRgba();

  // The game that ended since the last call as one JSON object, or an empty text.
  const char* TakeFinishedJson();

 private:
  Game m_game;
  std::vector<std::uint32_t> m_pixels;
  std::vector<std::uint8_t> m_rgba;
  std::string m_finishedJson;
};

}  // namespace glimfield::web
