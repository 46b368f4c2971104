#pragma once

#include <string>

// Ids of the program's string table.
enum StringId : int {
  IDS_ABOUT_BOX = 101,
  IDS_TRAY_TIP = 107,
  IDS_GAME_NOT_FOUND = 503,
  IDS_PLAYING = 504,
  IDS_WAITING = 505,
  IDS_MONITORING_GAME = 508,
  IDS_MONITORING_GAME_BUSY = 513,
  IDS_256_COLOURS = 517,
  IDS_GAMES_FORMAT = 520,
  IDS_TOKENS_FORMAT = 521,
  IDS_BEST_FORMAT = 522,
  IDS_BROWSER_NOT_ON_X11 = 530,
  IDS_PLAY_NOT_STOPPED = 531,
  IDS_MOVED_BESIDE_GAME = 532,
};

// The text of a string-table entry; empty for an id the table does not hold.
std::string LoadResourceString(int id);
