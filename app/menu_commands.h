#pragma once

#include <functional>
#include <map>

// The handlers of the menu commands, by command id. A command without a handler does nothing,
// so the menus can offer an entry before the feature behind it exists.
class MenuCommands {
 public:
  // Replaces the handler of the command; an empty function removes it.
  void Set(int id, std::function<void()> handler);
  bool Has(int id) const { return m_handlers.contains(id); }
  // Runs the command's handler; false when it has none.
  bool Run(int id) const;

 private:
  std::map<int, std::function<void()>> m_handlers;
};
