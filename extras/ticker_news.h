#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "extras/ticker_item.h"

// The news a ticker shows once its file has been read: the items, the categories it shows and
// the count of seconds the line is composed with. Both shells' tickers keep one.
class TickerNews {
 public:
  void SetCategories(std::vector<std::string> categories) { m_categories = std::move(categories); }
  // Takes the items read from the file, counting from 0 again; false when there are none.
  bool SetItems(std::vector<TickerItem> items);
  // The line of the items due now at the present count (ComposeTickerText).
  std::string Compose() const;
  // One second has passed.
  void Advance() { ++m_tickCount; }
  void Clear() { m_items.clear(); }

 private:
  std::vector<TickerItem> m_items;
  std::vector<std::string> m_categories;
  std::int32_t m_tickCount = 0;
};
