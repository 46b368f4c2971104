#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/x11/x11_atoms.h"

// The texts a window carries, as UTF-8; empty when it has none or has gone.

// The title: _NET_WM_NAME (UTF-8), else WM_NAME, whose Latin-1 or compound text is converted.
std::string ReadWindowTitle(Display* display, const X11Atoms& atoms, Window window);

// The class part of WM_CLASS (the second string, e.g. "Chromium" for "chromium", "Chromium"),
// which names the application the way a class name does; the instance part when the class part
// is missing.
std::string ReadWindowClass(Display* display, Window window);
