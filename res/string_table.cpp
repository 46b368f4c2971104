#include "res/string_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Entry {
  int id;
  std::string_view text;
};

// Sorted by id.
constexpr std::array kStrings{
    Entry{IDS_ABOUT_BOX, "&About Tessaro..."},
    Entry{IDS_TRAY_TIP, "Tessaro"},
    Entry{IDS_GAME_NOT_FOUND, "Game Not Found"},
    Entry{IDS_PLAYING, "Playing"},
    Entry{IDS_WAITING, " Waiting"},
    Entry{IDS_MONITORING_GAME, "Monitoring game"},
    Entry{IDS_MONITORING_GAME_BUSY, "Monitoring game..."},
    Entry{IDS_256_COLOURS, "256 color mode is not supported"},
    Entry{IDS_GAMES_FORMAT, "Games: %d"},
    Entry{IDS_TOKENS_FORMAT, "Tokens: %d"},
    Entry{IDS_BEST_FORMAT, "Best: %d"},
    Entry{IDS_BROWSER_NOT_ON_X11, "Browser must run on X11"},
    Entry{IDS_PLAY_NOT_STOPPED, "Play has not stopped yet"},
    Entry{IDS_MOVED_BESIDE_GAME, "Moved off the game"},
};
static_assert(std::ranges::is_sorted(kStrings, {}, &Entry::id));

}  // namespace

std::string LoadResourceString(int id) {
  const auto entry = std::ranges::lower_bound(kStrings, id, {}, &Entry::id);
  if (entry == kStrings.end() || entry->id != id) return {};
  return std::string(entry->text);
}
