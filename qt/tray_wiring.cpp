#include <memory>

#include "app/control_ids.h"
#include "qt/glimfield_dlg.h"
#include "qt/program_extensions.h"
#include "qt/system_tray.h"

void InstallTray(CGlimfieldDlg& window) {
  // A child of the window, so the icon leaves the tray when the window goes.
  auto* tray = new CSystemTray([&window](int command) { window.Commands().Run(command); }, &window);
  CGlimfieldDlg::Extensions& extensions = window.GetExtensions();
  extensions.createTrayIcon = [tray, &window] {
    tray->Create(QStringLiteral("Tessaro"), window.Icon());
    // A click restores the window; the icon waits in the tray's place until the options
    // call it.
    tray->SetDefaultCommand(kRestoreCommand, false);
    tray->TakeFromTray();
  };
  extensions.addToTray = [tray] { return tray->AddToTray(); };
  extensions.takeFromTray = [tray] { tray->TakeFromTray(); };
}
