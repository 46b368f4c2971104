#pragma once

class CGlimfieldDlg;

// Hangs the program's features into the main window before it is made: the Program Options
// dialog, the tray icon, the news ticker, the About box and the Help and Rooms menus.
void InstallProgramExtensions(CGlimfieldDlg& window);
