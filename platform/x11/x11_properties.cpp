#include "platform/x11/x11_properties.h"

#include <memory>

#include "platform/x11/x11_images.h"

namespace {

// Far more than any property the backend reads: counted in 32-bit units.
constexpr long kMaxPropertyLength = 1L << 20;

}  // namespace

std::optional<X11Property> ReadProperty(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, kMaxPropertyLength, False,
                                        AnyPropertyType, &type, &format, &count, &remaining, &raw);
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (status != Success || type == None || !data) return std::nullopt;
  X11Property result{.type = type, .format = format};
  if (format == 8) {
    result.bytes.assign(reinterpret_cast<const char*>(data.get()), count);
  } else if (format == 16) {
    const auto* values = reinterpret_cast<const short*>(data.get());
    for (unsigned long i = 0; i < count; ++i) {
      result.longs.push_back(static_cast<unsigned short>(values[i]));
    }
  } else {
    const auto* values = reinterpret_cast<const unsigned long*>(data.get());
    result.longs.assign(values, values + count);
  }
  return result;
}

std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type) {
  std::optional<X11Property> value = ReadProperty(display, window, property);
  if (!value || value->type != type || value->format != 32) return {};
  return std::move(value->longs);
}

std::optional<unsigned long> ReadLong(Display* display, Window window, Atom property, Atom type) {
  const std::vector<unsigned long> values = ReadLongs(display, window, property, type);
  if (values.empty()) return std::nullopt;
  return values.front();
}
