#pragma once

#include <array>

#include "screen/ext_bitmap.h"

// Telling the game's screens apart in a captured board frame, and reading the tokens won.

// The screen signatures (18, in the order of the recognition table) and the digits 0 to 9.
struct ScreenTemplates {
  std::array<CExtBitmap, 18> screens;
  std::array<CExtBitmap, 10> digits;  // resources 2000 to 2009
};

inline constexpr std::array<int, 18> kScreenTemplateIds{5032, 5026, 617,  593,  587,  5030,
                                                        5031, 5050, 5052, 5053, 5060, 5062,
                                                        5100, 5102, 138,  130,  5085, 5064};

// Loads every template; false when one is missing (the others are still loaded).
bool LoadScreenTemplates(ScreenTemplates& templates);

// The rows of the recognition table, tested in this order; the first match decides.
enum class ScreenRow {
  None,         // nothing known
  GameEnd,      // game over with the red PLAY button
  OkAt267x348,  // dialogs with OK or YES buttons, by where the button is
  YesAt199x294,
  OkAt221x336,
  OkAt269x307,
  OkAt280x295,
  CloseAt384x165,  // a panel with a close (X) button
  OkAt266x329,
  WaitMonitoring,  // screens to wait out
  WaitWaiting,
  WaitOut,
  GreenPlay,  // the start screen
  Result,     // the tokens won and the red PLAY button
  PlayField,
};

ScreenRow RecogniseScreen(const ScreenTemplates& templates, const CExtBitmap& frame);

// Whether the play field's first signature, at the frame's top-left, is in sight. The game's
// banner covers it for a moment after a large opening; the play field is then recognised by its
// second signature alone, and the cells under the banner are not read as they are.
bool PlayFieldTopLeftInSight(const ScreenTemplates& templates, const CExtBitmap& frame);

// The number written with the digit templates from (x0, y) rightwards over 36 pixels; 0 when
// no digit is there.
int ReadScore(const ScreenTemplates& templates, const CExtBitmap& frame, int x0, int y);
