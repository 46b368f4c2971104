#include "tools/gallery/board_scenes.h"

#include <array>
#include <mutex>
#include <string_view>

#include "model/grid_text.h"

namespace {

// Every cell code: '-' off field, '#' covered, '?' question mark, 'F' flagged, '.' open and
// the numbers 1 to 7.
constexpr std::array<std::string_view, 16> kEveryCell{"--############--",  //
                                                      "-##?###########-",  //
                                                      "###F211F########",  //
                                                      "##F3...2########",  //
                                                      "##F4...1##?#####",  //
                                                      "###5...2########",  //
                                                      "##F6...3F#######",  //
                                                      "##F7F..2########",  //
                                                      "#FFFF..1########",  //
                                                      "#1.....1########",  //
                                                      "#1.....12#######",  //
                                                      "#211...1?#######",  //
                                                      "###1...1########",  //
                                                      "###1...2########",  //
                                                      "-##2113F#######-",  //
                                                      "--############--"};

void ShowGrid(CGlimfieldBoard& board) {
  board.m_grid = *GridFromText(kEveryCell);
  board.m_boardShown = true;
}

void SetStatistics(CGlimfieldBoard& board) {
  board.m_games = 12;
  board.m_tokens = 3456;
  board.m_best = 789;
}

void SkinOnly(CGlimfieldBoard&) {}

void EveryCell(CGlimfieldBoard& board) {
  std::lock_guard lock(board.m_lock);
  ShowGrid(board);
}

void ShowScreenButton(CGlimfieldBoard& board, int pictureId) {
  std::lock_guard lock(board.m_lock);
  board.m_screenPicture.LoadFromResource(pictureId);
  board.m_showScreenPicture = true;
  board.m_showHints = true;
}

template <int kPictureId>
void ScreenButton(CGlimfieldBoard& board) {
  ShowScreenButton(board, kPictureId);
}

void Statistics(CGlimfieldBoard& board) { SetStatistics(board); }

constexpr std::array kScenes{
    BoardScene{"skin", SkinOnly},
    BoardScene{"every-cell", EveryCell},
    BoardScene{"hint-marks", SetUpHintScene},
    BoardScene{"screen-button-5055", ScreenButton<5055>},
    BoardScene{"screen-button-5056", ScreenButton<5056>},
    BoardScene{"screen-button-5058", ScreenButton<5058>},
    BoardScene{"screen-button-5101", ScreenButton<5101>},
    BoardScene{"screen-button-614", ScreenButton<614>},
    BoardScene{"statistics", Statistics},
};

}  // namespace

std::span<const BoardScene> BoardScenes() { return kScenes; }

void SetUpHintScene(CGlimfieldBoard& board) {
  std::lock_guard lock(board.m_lock);
  ShowGrid(board);
  SetStatistics(board);
  board.m_showHints = true;
  Move marker = CellMove(10, 7);
  marker.markerMove = true;
  // Left clicks, a right click, deduced mines (one on a question mark), a scan, the game's
  // Hint button and the answer to a cell marker.
  board.m_moves = {CellMove(12, 2), CellMove(13, 3), RightClickMove(11, 5), MineMove(9, 6),
                   MineMove(3, 1),  ScanMove(12, 9), HintButtonMove(),      marker};
  // Dual clicks on numbers.
  board.m_dualMoves = {CellMove(5, 2), CellMove(3, 3), CellMove(7, 7)};
}
