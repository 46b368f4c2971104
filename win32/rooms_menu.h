#pragma once

#include <windows.h>

#include "extras/room_list.h"
#include "settings/config.h"

// The Rooms popup of a menu bar: its second popup (index 1); null when the bar has none.
HMENU RoomsPopup(HMENU menuBar);

// Builds the Rooms menu, once, from the settings file's PogoRooms section: the placeholder item
// the popup starts with goes, and each room is appended in file order with its name as text and
// command id kFirstRoomCommandId + i. Returns the rooms' addresses by command id (a line without
// '=' gives an empty one); nothing is listed when popup is null.
RoomUrlMap BuildRoomsMenu(HMENU popup, const CConfig& config);
