#pragma once

#include <string>

#include "game/game.h"

// A finished game as the one-line JSON object the page posts to the server's /result, e.g.
// {"seed":12345,"level":"quick","board":3,"outcome":"win","screen":"result","tokens":40,
//  "opened":9}

namespace glimfield::web {

std::string FinishedGameJson(const FinishedGame& game);

}  // namespace glimfield::web
