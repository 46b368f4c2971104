#pragma once

#include <initializer_list>

#include "tests/browser/x_display.h"

// Real input through the XTest extension, delivered like a person's to the window that has
// the focus or lies under the pointer.

namespace browser_test {

bool HasXTest(const XDisplay& display);

// Presses the keys in order and releases them in reverse, e.g. {"Control_L", "equal"}. Key
// names are X keysym names. False when a name has no key on this display.
bool PressKeys(const XDisplay& display, std::initializer_list<const char*> keysymNames);

// X's button numbers.
inline constexpr unsigned kPrimaryButton = 1;
inline constexpr unsigned kSecondaryButton = 3;

void MovePointer(const XDisplay& display, int x, int y);
void PressButton(const XDisplay& display, unsigned button);
void ReleaseButton(const XDisplay& display, unsigned button);
// Moves to the point, then presses and releases the button.
void Click(const XDisplay& display, int x, int y, unsigned button = kPrimaryButton);

}  // namespace browser_test
