#include "game/web/finished_game_json.h"

namespace glimfield::web {

namespace {

// Only Result and GameOver end a game. Any other screen is named "other", which the server
// refuses loudly rather than recording a wrong line.
std::string ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Result: return "result";
    case Screen::GameOver: return "gameover";
    default: return "other";
  }
}

std::string Field(const char* name, const std::string& text) {
  return std::string("\"") + name + "\":\"" + text + "\"";
}

std::string Field(const char* name, long long number) {
  return std::string("\"") + name + "\":" + std::to_string(number);
}

}  // namespace

std::string FinishedGameJson(const FinishedGame& game) {
  return "{" + Field("seed", static_cast<long long>(game.seed)) + "," +
         Field("level", std::string(LevelName(game.level))) + "," + Field("board", game.board) +
         "," + Field("outcome", std::string(game.won ? "win" : "loss")) + "," +
         Field("screen", ScreenName(game.screen)) + "," + Field("tokens", game.tokens) + "," +
         Field("opened", game.opened) + "}";
}

}  // namespace glimfield::web
