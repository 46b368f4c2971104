#include "extras/ticker_news.h"

#include "extras/ticker_compose.h"

bool TickerNews::SetItems(std::vector<TickerItem> items) {
  m_items = std::move(items);
  m_tickCount = 0;
  return !m_items.empty();
}

std::string TickerNews::Compose() const {
  std::string line;
  ComposeTickerText(m_items, m_categories, m_tickCount, line);
  return line;
}
