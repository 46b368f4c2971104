#pragma once

#include "app/board_view.h"
#include "app/skin_dialog.h"

// The main window's layout as the gallery composes it: a 227 x 328 skin with the board view
// over its top 232 rows and the four 99 x 33 buttons below it.
inline constexpr QSize kExpandedWindow{227, 328};
inline constexpr QRect kBoardViewArea{0, 0, 227, 232};

// Places the dialog's four buttons; a collapsed window shows the skin from offset rows down,
// so its buttons move up as far.
void PlaceButtons(CSkinDialog& dialog, int offset);
