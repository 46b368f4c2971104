#include "platform/x11/x11_connection.h"

#include <cstdlib>
#include <utility>

#include "platform/x11/x11_geometry.h"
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
  const std::optional<X11Geometry> root = GetGeometry(Get(), Root());
  if (!root) return {DisplayWidth(Get(), ScreenNumber()), DisplayHeight(Get(), ScreenNumber())};
  return {static_cast<int>(root->width), static_cast<int>(root->height)};
}
