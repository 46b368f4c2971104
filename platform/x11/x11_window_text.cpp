#include "platform/x11/x11_window_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>

#include "platform/x11/x11_properties.h"

namespace {

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

// Compound text and other encodings go through Xlib's converter.
std::string ConvertedText(Display* display, const X11Property& property) {
  XTextProperty text{};
  text.value = reinterpret_cast<unsigned char*>(const_cast<char*>(property.bytes.data()));
  text.encoding = property.type;
  text.format = property.format;
  text.nitems = property.bytes.size();
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(display, &text, &list, &count) < Success || list == nullptr) {
    return property.bytes;
  }
  const std::unique_ptr<char*, decltype(&XFreeStringList)> owned(list, XFreeStringList);
  return count > 0 ? std::string(list[0]) : std::string();
}

// Text properties may end with a terminating zero, which is not part of the text.
std::string WithoutTrailingZeros(std::string text) {
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

std::string ReadWindowTitle(Display* display, const X11Atoms& atoms, Window window) {
  const std::optional<X11Property> netName = ReadProperty(display, window, atoms.netWmName);
  if (netName && netName->type == atoms.utf8String && netName->format == 8) {
    return WithoutTrailingZeros(netName->bytes);
  }
  const std::optional<X11Property> name = ReadProperty(display, window, XA_WM_NAME);
  if (!name || name->format != 8) return {};
  if (name->type == atoms.utf8String) return WithoutTrailingZeros(name->bytes);
  if (name->type == XA_STRING) return Latin1ToUtf8(WithoutTrailingZeros(name->bytes));
  return ConvertedText(display, *name);
}

std::string ReadWindowClass(Display* display, Window window) {
  const std::optional<X11Property> hint = ReadProperty(display, window, XA_WM_CLASS);
  if (!hint || hint->format != 8) return {};
  // "instance\0class\0", in Latin-1.
  const std::string& both = hint->bytes;
  const std::size_t split = both.find('\0');
  if (split == std::string::npos) return Latin1ToUtf8(both);
  const std::string className = WithoutTrailingZeros(both.substr(split + 1));
  return Latin1ToUtf8(className.empty() ? both.substr(0, split) : className);
}
