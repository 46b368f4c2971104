#pragma once

#include <windows.h>

#include <functional>

#include "app/menu_commands.h"
#include "extras/room_list.h"
#include "platform/types.h"
#include "platform/window_queries.h"
#include "settings/config.h"
#include "win32/open_in_browser.h"

// The Help menu's commands and the Options menu's feature request, put into the main window's
// command table: its WM_COMMAND runs them by id (commands.Run(LOWORD(wParam))), and its system
// command 16 may run kAboutCommand. What the sources refer to must outlive the commands.
struct HelpCommandSources {
  // The window the About box is modal to.
  HWND aboutOwner = nullptr;
  // Where the titles of the windows a bug report names are read.
  const WindowQueries& windows;
  // The window the game was last found in; kNoWindow before the first find.
  std::function<WindowHandle()> lastGameWindow;
  // How the shell is asked to open the pages.
  ShellOpen shellOpen = ShellExecuteOpen;
};

// About (57664): the About box, modal. Website (32839): the maker's forum. Instructions
// (32840): the manual. Submit a bug report (32842): the bug page, from "hlpmenu", naming the
// game's window. Request a feature (32772): the maker's feature page.
void InstallHelpCommands(MenuCommands& commands, const HelpCommandSources& sources);

// Lists the rooms of the settings file in the bar's Rooms popup (BuildRoomsMenu) and gives each
// room command from kFirstRoomCommandId to kLastRoomCommandId its page; rooms listed after the
// last of those do nothing. Returns the rooms' addresses by command id.
RoomUrlMap InstallRoomCommands(MenuCommands& commands, HMENU menuBar, const CConfig& config,
                               const ShellOpen& shellOpen = ShellExecuteOpen);
