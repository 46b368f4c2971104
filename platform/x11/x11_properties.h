#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

// Reading window properties. Every read answers "missing" when the window has gone.

// A property's raw value: its type, and its items as bytes (format 8) or as longs (formats 16
// and 32, which Xlib hands out as longs).
struct X11Property {
  Atom type = 0;
  int format = 0;
  std::string bytes{};
  std::vector<unsigned long> longs{};
};

// The property of any type; nothing when it is missing.
std::optional<X11Property> ReadProperty(Display* display, Window window, Atom property);

// The values of a format-32 property of the given type (CARDINAL, ATOM, WINDOW); empty when it
// is missing or of another type.
std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type);

// The first value of such a property, or nothing.
std::optional<unsigned long> ReadLong(Display* display, Window window, Atom property, Atom type);
