#pragma once

#include <QMenu>
#include <functional>

#include "extras/room_list.h"
#include "settings/config.h"

// Builds the Rooms menu, once, from the settings file's PogoRooms section: the placeholder
// entry the menu starts with goes, and each room is appended in file order with its name as
// text and command id kFirstRoomCommandId + i as data; choosing one calls onChosen with that
// id. Returns the rooms' addresses by command id (a line without '=' gives an empty one).
RoomUrlMap BuildRoomsMenu(QMenu& rooms, const CConfig& config,
                          const std::function<void(int commandId)>& onChosen);
