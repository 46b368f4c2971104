#include "qt/main_menu.h"

#include <vector>

#include "app/control_ids.h"
#include "app/menu_commands.h"

namespace {

// One line of a popup: a command with its text, or a separator (id 0).
struct MenuItem {
  int id;
  const char* text;
};

struct Popup {
  const char* title;
  std::vector<MenuItem> items;
};

void AddItems(QMenu& menu, const std::vector<MenuItem>& items, const MenuCommands& commands) {
  for (const MenuItem& item : items) {
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromUtf8(item.text));
    action->setData(item.id);
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, [&commands, id] { commands.Run(id); });
  }
}

}  // namespace

void BuildMainMenu(QMenuBar& bar, const MenuCommands& commands) {
  const Popup popups[] = {
      {"&Options",
       {{kOptionsCommand, "&Program options..."},
        {0, ""},
        {kRequestFeatureCommand, "Request a feature"}}},
      {"&Rooms", {{kFirstRoomCommand, "ID_ROOMS"}}},
      {"&Help",
       {{kAboutCommand, "&About..."},
        {kWebsiteCommand, "&Website"},
        {kInstructionsCommand, "&Instructions"},
        {0, ""},
        {kBugReportCommand, "&Submit a bug report"}}},
  };
  for (const Popup& popup : popups) {
    AddItems(*bar.addMenu(QString::fromUtf8(popup.title)), popup.items, commands);
  }
}

QAction* FindMenuAction(const QMenuBar& bar, int id) {
  for (QAction* top : bar.actions()) {
    if (top->menu() == nullptr) continue;
    for (QAction* action : top->menu()->actions()) {
      if (!action->isSeparator() && action->data().toInt() == id) return action;
    }
  }
  return nullptr;
}

QMenu* FindMenu(const QMenuBar& bar, const QString& title) {
  for (QAction* top : bar.actions()) {
    if (top->menu() != nullptr && top->text() == title) return top->menu();
  }
  return nullptr;
}
