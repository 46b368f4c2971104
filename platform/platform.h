#pragma once

#include "platform/capture.h"
#include "platform/input.h"
#include "platform/threads_and_time.h"
#include "platform/window_queries.h"

// Everything the logic may ask of the platform, handed to a board when it is built. The
// backends (a real desktop, or the simulated one of the tests) own the objects behind it.
struct Platform {
  WindowQueries& windows;
  Input& input;
  Capture& capture;
  ThreadsAndTime& time;
  // The desktop is a Wayland session: the program runs through XWayland and sees, reads and
  // clicks only the windows of programs that run under X11 there.
  bool waylandSession = false;
};
