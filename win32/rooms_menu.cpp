#include "win32/rooms_menu.h"

#include <string>
#include <vector>

#include "platform/win32/win32_text.h"
#include "settings/section_names.h"

HMENU RoomsPopup(HMENU menuBar) { return menuBar != nullptr ? ::GetSubMenu(menuBar, 1) : nullptr; }

RoomUrlMap BuildRoomsMenu(HMENU popup, const CConfig& config) {
  if (popup == nullptr) return {};
  ::RemoveMenu(popup, 0, MF_BYPOSITION);

  std::vector<std::string> names;
  std::vector<std::string> addresses;
  config.ReadSection(kRoomsSection, names, addresses);
  UINT_PTR id = kFirstRoomCommandId;
  for (const std::string& name : names) {
    ::AppendMenuW(popup, MF_STRING, id++, WideFromUtf8(name).c_str());
  }
  return MakeRoomUrlMap(addresses);
}
