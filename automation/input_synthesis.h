#pragma once

#include "platform/input.h"
#include "platform/types.h"

// The lowest layer of input: each call sends exactly one synthesised mouse event. The buttons
// are the user's: with swapped mouse buttons the primary button is the physical right one. The
// swap and the screen size are asked anew at every call, so a change in the system settings
// takes effect at the next event.

// Jumps the pointer to a screen point, mapped onto the absolute range 0..65535 of the primary
// screen as trunc(65535.0 / (extent - 1) * coordinate).
void MoveCursor(Input& input, Point screen);

void PrimaryDown(Input& input);
void PrimaryUp(Input& input);
void SecondaryDown(Input& input);
void SecondaryUp(Input& input);

// Both physical buttons at once, the same whatever the swap.
void BothDown(Input& input);
void BothUp(Input& input);
