#pragma once

class CGlimfieldDlg;

// The features that hang into the main window through its extensions, each set before the
// window is first shown.

// The tray icon and the main window's reactions to it.
void InstallTray(CGlimfieldDlg& window);
// The news ticker over the status strip.
void InstallTicker(CGlimfieldDlg& window);
// The Rooms menu, the Help menu's services and the About box.
void InstallHelpMenus(CGlimfieldDlg& window);

// All of them: what the program itself runs with.
inline void InstallProgramExtensions(CGlimfieldDlg& window) {
  InstallTray(window);
  InstallTicker(window);
  InstallHelpMenus(window);
}
