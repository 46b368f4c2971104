#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "model/glimfield_board.h"
#include "tools/tessaro_window/window_reading.h"

// The board view drawn outside the program with the program's own painting: Board::OnPaint
// through the Qt painter, with the same pictures and fonts, on Qt's offscreen platform. What a
// capture of tessaro's window is compared with.
namespace tessaro_window {

// Makes sure a Qt application exists to draw with: one on the offscreen platform, with the
// program's font substitutions, unless this process runs one already. False when the faces the
// program draws with are not installed.
bool EnsureDrawingApplication();

// The view of a board that setUp has filled in (grid, moves, flags, statistics).
RgbPicture RenderBoardView(const std::function<void(CGlimfieldBoard&)>& setUp);

// The view showing only the skin and these statistics, as it does while no grid is read.
RgbPicture RenderStatistics(int games, int tokens, int best);

// Whether the view shows more than the skin above its statistics: the button of a game screen
// or a grid, so the program has found the game.
bool ShowsWhatWasFound(const RgbPicture& view);

// The pixels inside the three statistics lines that have the statistics' text colour, as
// indices into the view: the lines' ink, whatever lies under it.
std::vector<std::size_t> StatisticsInk(const RgbPicture& view);

}  // namespace tessaro_window
