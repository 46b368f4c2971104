#include <memory>

#include "app/control_ids.h"
#include "extras/room_list.h"
#include "extras/support_services.h"
#include "qt/about_dlg.h"
#include "qt/glimfield_dlg.h"
#include "qt/open_in_browser.h"
#include "qt/program_extensions.h"
#include "qt/rooms_menu.h"

namespace {

constexpr const char* kHelpMenuContext = "hlpmenu";

// Each room's command opens its address; ids without a room, or beyond the last command the
// rooms may use, have no handler and do nothing.
void InstallRoomCommands(CGlimfieldDlg& window, const RoomUrlMap& rooms) {
  for (const auto& [id, address] : rooms) {
    if (!RoomAddressFor(rooms, id)) continue;
    window.Commands().Set(id, [address] { OpenInBrowser(address, QtPageOpener()); });
  }
}

}  // namespace

// The services are shared by the handlers, which the window keeps for its whole life.
void InstallHelpMenus(CGlimfieldDlg& window) {
  const auto support =
      std::make_shared<const SupportServices>(window.GetPlatform().windows, QtPageOpener());

  window.GetExtensions().buildRoomsMenu = [&window](QMenu& menu) {
    InstallRoomCommands(window, BuildRoomsMenu(menu, window.Config(),
                                               [&window](int id) { window.Commands().Run(id); }));
  };

  MenuCommands& commands = window.Commands();
  commands.Set(kRequestFeatureCommand, [support] { support->RequestAFeature(); });
  commands.Set(kAboutCommand, [&window] {
    CAboutDlg about(QtPageOpener(), &window);
    about.exec();
  });
  commands.Set(kWebsiteCommand, [support] { support->Forum(); });
  commands.Set(kInstructionsCommand, [support] { support->HelpFile(); });
  commands.Set(kBugReportCommand, [support, &window] {
    support->BugReport(kHelpMenuContext, window.GetBoard().m_lastGameWnd.load());
  });
}
