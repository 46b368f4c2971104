#include "model/game_not_found_text.h"

#include "res/string_table.h"

std::string GameNotFoundText(const Platform& platform) {
  return LoadResourceString(platform.waylandSession ? IDS_BROWSER_NOT_ON_X11 : IDS_GAME_NOT_FOUND);
}
