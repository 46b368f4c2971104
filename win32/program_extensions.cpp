#include "win32/program_extensions.h"

#include <memory>
#include <optional>
#include <string>

#include "app/control_ids.h"
#include "extras/maker_site.h"
#include "platform/win32/win32_text.h"
#include "res/string_table.h"
#include "settings/section_names.h"
#include "win32/help_commands.h"
#include "win32/main_window.h"
#include "win32/options_dialog.h"
#include "win32/resource.h"
#include "win32/sound_file_player.h"
#include "win32/status_bar_ticker.h"
#include "win32/system_tray.h"

namespace {

// The message the tray's icon sends to its window.
constexpr UINT kTrayCallbackMessage = 1034;
// White news on red.
constexpr std::uint32_t kTickerTextColour = 0xFFFFFF;
constexpr std::uint32_t kTickerBackgroundColour = 0x0000FF;

// The Rooms menu from the settings, and the Help menu's pages and About box.
void InstallMenus(CGlimfieldDlg& window) {
  window.GetExtensions().installMenuCommands = [&window](HWND handle) {
    InstallRoomCommands(window.Commands(), ::GetMenu(handle), window.Config());
    InstallHelpCommands(window.Commands(), {.aboutOwner = handle,
                                            .windows = window.GetPlatform().windows,
                                            .lastGameWindow = [&window] {
                                              return window.GetBoard().m_lastGameWnd.load();
                                            }});
  };
}

// The tray icon belongs to the window's extensions and goes with the window; its menu's
// commands (Restore, Options, Exit) reach the window as the menu bar's do.
void InstallTray(CGlimfieldDlg& window) {
  const auto tray = std::make_shared<CSystemTray>([&window](int command) {
    ::SendMessageW(window.Handle(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  });
  CGlimfieldDlg::Extensions& extensions = window.GetExtensions();
  extensions.createTrayIcon = [tray, &window] {
    tray->Create(nullptr, kTrayCallbackMessage, WideFromUtf8(LoadResourceString(IDS_TRAY_TIP)),
                 window.Icon(), IDR_TRAY_MENU);
    // A double click restores the window; the icon waits out of the tray until the options
    // call it.
    tray->SetDefaultCommand(kRestoreCommand, false);
    tray->SetTargetWindow(window.Handle());
    tray->TakeFromTray();
  };
  extensions.addToTray = [tray] { return tray->AddToTray(); };
  extensions.takeFromTray = [tray] { tray->TakeFromTray(); };
}

// The ticker belongs to the window's extensions: it goes with the window, ending a download
// still under way. Its address is the setting TickerUrl, read only, the maker's file when there
// is none.
void InstallTicker(CGlimfieldDlg& window) {
  const auto ticker = std::make_shared<CStatusBarTicker>();
  CGlimfieldDlg::Extensions& extensions = window.GetExtensions();
  extensions.configureTicker = [ticker, &window](HWND handle, int placeholderId,
                                                 const std::vector<std::string>& categories) {
    const std::string address = window.Config().GetString(kOptionsSection, "TickerUrl",
                                                          std::string(maker_site::kTickerAddress));
    ticker->Configure(handle, placeholderId, address, categories, kTickerTextColour,
                      kTickerBackgroundColour);
  };
  extensions.startTicker = [ticker] { ticker->Start(); };
}

// The Program Options dialog over the window's settings; its Test button plays with the
// system's wave player, as the start-up sound does.
void InstallOptions(CGlimfieldDlg& window) {
  window.GetExtensions().editOptions =
      [&window](HWND owner, const ProgramOptions& options) -> std::optional<ProgramOptions> {
    COptionsDlg dialog(options, window.Config(),
                       [](const std::string& path) { PlayWaveFile(path); });
    if (dialog.DoModal(owner) != IDOK) return std::nullopt;
    return dialog.Options();
  };
}

}  // namespace

void InstallProgramExtensions(CGlimfieldDlg& window) {
  InstallMenus(window);
  InstallTray(window);
  InstallTicker(window);
  InstallOptions(window);
}
