#pragma once

#include <X11/Xlib.h>

#include <vector>

// The atoms the backend asks about, interned once when the display is opened.
struct X11Atoms {
  Atom wmState;
  Atom utf8String;
  Atom netSupported;
  Atom netSupportingWmCheck;
  Atom netClientListStacking;
  Atom netActiveWindow;
  Atom netRestackWindow;
  Atom netWmName;
  Atom netFrameExtents;
  Atom netWmState;
  Atom netWmStateHidden;
  Atom netWmWindowType;
  Atom resourceManager;
  // Window types that are never an application's main window: docks, desktops, menus,
  // tooltips, notifications, and the dialogs, tool windows, splash screens, drag images and
  // pop-up lists that stand above one.
  std::vector<Atom> excludedWindowTypes;

  // One round trip for all of them.
  static X11Atoms Intern(Display* display);
};
