#include "settings/apply_options.h"

#include <algorithm>

#include "model/board.h"
#include "settings/play_speed.h"
#include "settings/program_options.h"

void ApplyOptionsToBoard(ProgramOptions& options, Board& board) {
  board.m_playAgain = options.AlwaysPlayAgain;
  options.PlaySpeed = std::max(options.PlaySpeed, kPlaySpeedFloor);
  board.m_treasureChests = options.bTreasureChests;
  board.m_saveGoldCards = options.bSaveGoldCards;
  board.m_useDualClick = options.bUseDualClick;
  board.m_useScan = options.WildBingosOnly;
  board.m_useHint = options.UseWildCard;
  board.m_advancedPlanning = options.AdvancedPlanning;
}
