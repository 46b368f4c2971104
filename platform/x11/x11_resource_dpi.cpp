#include "platform/x11/x11_resource_dpi.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kUnscaledDpi = 96;
// Beyond these the value is not a display's: a typo, or a resource meant for something else.
constexpr double kLowestDpi = 48;
constexpr double kHighestDpi = 480;
constexpr std::string_view kDpiResource = "Xft.dpi:";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

int DpiFromResources(std::string_view resources) {
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    if (!line.starts_with(kDpiResource)) continue;
    const std::string value(Trimmed(line.substr(kDpiResource.size())));
    char* parsedEnd = nullptr;
    const double dpi = std::strtod(value.c_str(), &parsedEnd);
    if (value.empty() || *parsedEnd != '\0' || !(dpi >= kLowestDpi && dpi <= kHighestDpi)) {
      return kUnscaledDpi;
    }
    return static_cast<int>(std::lround(dpi));
  }
  return kUnscaledDpi;
}
