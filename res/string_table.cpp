#include "res/string_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Entry {
  int id;
  std::string_view text;
};

constexpr std::array kStrings{
#define TESSARO_STRING(number, name, text) Entry{name, text},
#include "res/string_texts.inc"
#undef TESSARO_STRING
};
static_assert(std::ranges::is_sorted(kStrings, {}, &Entry::id));

}  // namespace

std::string LoadResourceString(int id) {
  const auto entry = std::ranges::lower_bound(kStrings, id, {}, &Entry::id);
  if (entry == kStrings.end() || entry->id != id) return {};
  return std::string(entry->text);
}
