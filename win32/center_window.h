#pragma once

#include <windows.h>

// Moves a top-level window so that its centre lies on its owner's centre (on the work area's
// without an owner), kept inside the work area of the owner's monitor: where a dialog that the
// user opened from a window is looked for.
void CenterOverOwner(HWND window);
