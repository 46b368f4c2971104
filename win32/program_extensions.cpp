#include "win32/program_extensions.h"

#include "win32/main_window.h"

void InstallProgramExtensions(CGlimfieldDlg&) {}
