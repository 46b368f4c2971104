#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "extras/page_opener.h"

// What the shell is asked to open: ShellExecuteW with the verb "open" on target, no parameters
// and no directory, with this show command. Failures are ignored: nothing is shown.
using ShellOpen = std::function<void(const std::wstring& target, int showCommand)>;
void ShellExecuteOpen(const std::wstring& target, int showCommand);

// The program's pages opened by the shell, in the user's default browser: web addresses that
// pass IsOpenableWebAddress, and the manual (a file named kManualFileName that exists). Nothing
// else ever reaches open, whoever calls the opener.
PageOpener Win32PageOpener(int showCommand = SW_SHOWNORMAL, ShellOpen open = ShellExecuteOpen);
