#include "qt/rooms_menu.h"

#include <QAction>
#include <string>
#include <vector>

#include "settings/section_names.h"

RoomUrlMap BuildRoomsMenu(QMenu& rooms, const CConfig& config,
                          const std::function<void(int commandId)>& onChosen) {
  const QList<QAction*> entries = rooms.actions();
  if (!entries.isEmpty()) {
    QAction* placeholder = entries.front();
    rooms.removeAction(placeholder);
    // The menu owns it; it goes once the event loop is back, as a slot may still be using it.
    placeholder->deleteLater();
  }

  std::vector<std::string> names;
  std::vector<std::string> addresses;
  config.ReadSection(kRoomsSection, names, addresses);
  int id = kFirstRoomCommandId;
  for (const std::string& name : names) {
    QAction* action = rooms.addAction(QString::fromStdString(name));
    action->setData(id);
    QObject::connect(action, &QAction::triggered, [onChosen, id] { onChosen(id); });
    ++id;
  }
  return MakeRoomUrlMap(addresses);
}
