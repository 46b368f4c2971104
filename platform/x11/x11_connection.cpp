#include "platform/x11/x11_connection.h"

#include <cstdlib>
#include <utility>

#include "platform/x11/x11_process_setup.h"

namespace {

std::string DisplayNameForMessages(const std::string& displayName) {
  if (!displayName.empty()) return displayName;
  const char* fromEnvironment = std::getenv("DISPLAY");
  return fromEnvironment != nullptr ? fromEnvironment : "";
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(const std::string& displayName,
                                                   std::string& error) {
  PrepareXlibForThisProcess();
  std::unique_ptr<Display, Closer> display(
      XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str()));
  if (!display) {
    const std::string shown = DisplayNameForMessages(displayName);
    error = shown.empty() ? "no X display named and DISPLAY is not set"
                          : "cannot open the X display \"" + shown + "\"";
    return nullptr;
  }
  EndProcessWhenConnectionIsLost(display.get());
  return std::unique_ptr<X11Connection>(new X11Connection(std::move(display)));
}

X11Connection::X11Connection(std::unique_ptr<Display, Closer> display)
    : m_display(std::move(display)), m_atoms(X11Atoms::Intern(m_display.get())) {}

Size X11Connection::ScreenSize() const {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (XGetGeometry(Get(), Root(), &root, &x, &y, &width, &height, &border, &depth) == 0) {
    return {DisplayWidth(Get(), ScreenNumber()), DisplayHeight(Get(), ScreenNumber())};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}
