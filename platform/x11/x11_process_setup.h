#pragma once

#include <X11/Xlib.h>

// What Xlib needs once per process before this program's first connection:
// - XInitThreads, as the play worker and the user-interface thread both talk to the display;
// - a handler for a lost connection (the X server gone or killed), which Xlib offers no way
//   back from: it writes one line naming the display to standard error and ends the process
//   at once with a non-zero status, whichever thread noticed first. Protocol errors stay with
//   X11ErrorTrap;
// - SIGPIPE ignored unless the program handles it itself, so that writing to a server that has
//   gone fails into that handler instead of killing the process.
// Safe to call more than once and from any thread; must come before any other Xlib call.
void PrepareXlibForThisProcess();

// Lets the connection's loss end the process the same way when Xlib's exit handler, rather
// than the error handler, is the one that runs (Xlib 1.7 and later).
void EndProcessWhenConnectionIsLost(Display* display);

// The exit status of a process whose X connection was lost.
constexpr int kLostConnectionExitStatus = 3;
