#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

class X11Capture;
class X11Clock;
class X11Connection;
class X11Input;
class X11WindowQueries;

struct X11PlatformOptions {
  // The X display, e.g. ":0"; empty for the one $DISPLAY names.
  std::string displayName;
  // Reads the screen through shared memory when the server offers it; false reads it with
  // XGetImage only.
  bool useSharedMemory = true;
};

// The platform on an X11 desktop: one connection to the display and the parts that answer
// through it. This header pulls in no X11 headers, so the shell can include it.
class X11Platform {
 public:
  // Nothing, with the reason in error, when the display cannot be opened.
  static std::unique_ptr<X11Platform> Open(const X11PlatformOptions& options, std::string& error);

  ~X11Platform();
  X11Platform(const X11Platform&) = delete;
  X11Platform& operator=(const X11Platform&) = delete;

  // Valid while this object lives. Says whether the desktop is a Wayland session, as the
  // environment told when the display was opened (see wayland_session.h).
  Platform GetPlatform();

  // Whether the last capture that read the screen went through shared memory.
  bool LastCaptureUsedSharedMemory() const;

 private:
  X11Platform(std::unique_ptr<X11Connection> connection, const X11PlatformOptions& options);

  // The parts use the connection, so it is made first and goes last.
  std::unique_ptr<X11Connection> m_connection;
  std::unique_ptr<X11WindowQueries> m_windows;
  std::unique_ptr<X11Input> m_input;
  std::unique_ptr<X11Clock> m_clock;
  std::unique_ptr<X11Capture> m_capture;
  // Read from the environment once, when the display is opened.
  bool m_waylandSession;
};
