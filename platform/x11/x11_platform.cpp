#include "platform/x11/x11_platform.h"

#include <utility>

#include "platform/x11/wayland_session.h"
#include "platform/x11/x11_capture.h"
#include "platform/x11/x11_clock.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_window_queries.h"

std::unique_ptr<X11Platform> X11Platform::Open(const X11PlatformOptions& options,
                                               std::string& error) {
  std::unique_ptr<X11Connection> connection = X11Connection::Open(options.displayName, error);
  if (!connection) return nullptr;
  return std::unique_ptr<X11Platform>(new X11Platform(std::move(connection), options));
}

X11Platform::X11Platform(std::unique_ptr<X11Connection> connection,
                         const X11PlatformOptions& options)
    : m_connection(std::move(connection)),
      m_windows(std::make_unique<X11WindowQueries>(*m_connection)),
      m_input(std::make_unique<X11Input>(*m_connection)),
      m_clock(std::make_unique<X11Clock>()),
      m_capture(std::make_unique<X11Capture>(*m_connection, options.useSharedMemory, *m_clock)),
      m_waylandSession(IsWaylandSessionFromEnvironment()) {}

X11Platform::~X11Platform() = default;

Platform X11Platform::GetPlatform() {
  return {*m_windows, *m_input, *m_capture, *m_clock, m_waylandSession};
}

bool X11Platform::LastCaptureUsedSharedMemory() const { return m_capture->LastReadShared(); }
