#pragma once

#include "screen/ext_bitmap.h"

// The pictures the board view draws, loaded from the program's bitmap resources with the board
// and only read afterwards.
struct BoardViewPictures {
  CExtBitmap skin;       // 577: the main window's skin, whose top-left part is the background
  CExtBitmap leftClick;  // 573: red "L" on yellow
  CExtBitmap pointer;    // 574: green triangle on the pressed screen button
  CExtBitmap mine;       // 5104: red diamond
  CExtBitmap flag;       // 5105: grey diamond
  CExtBitmap dualClick;  // 5106: red "D" on yellow
  CExtBitmap scan;       // 5107: red "S" on yellow
  CExtBitmap question;   // 5108: red "?" on yellow
  CExtBitmap powerUp;    // 5109: red triangle on grey, beside the power-up to press
  CExtBitmap scanLabel;  // 5110: "Scan" on blue
  CExtBitmap hintLabel;  // 5111: "Hint" on blue

  // Loads every picture; false when one is missing (that one then draws nothing).
  bool Load();
};
