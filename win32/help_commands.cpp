#include "win32/help_commands.h"

#include <memory>
#include <string>

#include "app/control_ids.h"
#include "extras/support_services.h"
#include "win32/about_dlg.h"
#include "win32/rooms_menu.h"

namespace {

constexpr const char* kHelpMenuContext = "hlpmenu";

}  // namespace

void InstallHelpCommands(MenuCommands& commands, const HelpCommandSources& sources) {
  // Shared by the handlers, which the window keeps for its whole life.
  const auto support = std::make_shared<const SupportServices>(
      sources.windows, Win32PageOpener(SW_SHOWNORMAL, sources.shellOpen));
  const HWND owner = sources.aboutOwner;
  const ShellOpen shellOpen = sources.shellOpen;
  const std::function<WindowHandle()> lastGameWindow = sources.lastGameWindow;

  commands.Set(kRequestFeatureCommand, [support] { support->RequestAFeature(); });
  commands.Set(kAboutCommand, [owner, shellOpen] {
    CAboutDlg about(Win32PageOpener(SW_SHOW, shellOpen));
    about.DoModal(owner);
  });
  commands.Set(kWebsiteCommand, [support] { support->Forum(); });
  commands.Set(kInstructionsCommand, [support] { support->HelpFile(); });
  commands.Set(kBugReportCommand, [support, lastGameWindow] {
    support->BugReport(kHelpMenuContext, lastGameWindow ? lastGameWindow() : kNoWindow);
  });
}

RoomUrlMap InstallRoomCommands(MenuCommands& commands, HMENU menuBar, const CConfig& config,
                               const ShellOpen& shellOpen) {
  const RoomUrlMap rooms = BuildRoomsMenu(RoomsPopup(menuBar), config);
  const PageOpener opener = Win32PageOpener(SW_SHOWNORMAL, shellOpen);
  for (const auto& [id, address] : rooms) {
    if (!RoomAddressFor(rooms, id)) continue;
    commands.Set(id, [opener, address] { OpenInBrowser(address, opener); });
  }
  return rooms;
}
