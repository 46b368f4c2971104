#include "app/menu_commands.h"

#include <utility>

void MenuCommands::Set(int id, std::function<void()> handler) {
  if (handler) {
    m_handlers[id] = std::move(handler);
  } else {
    m_handlers.erase(id);
  }
}

bool MenuCommands::Run(int id) const {
  const auto found = m_handlers.find(id);
  if (found == m_handlers.end()) return false;
  // A copy, so a handler may replace itself while it runs.
  const std::function<void()> handler = found->second;
  handler();
  return true;
}
