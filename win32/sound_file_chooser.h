#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Asks the user for an existing wave file in the system's Open dialog, owned by owner (which it
// keeps disabled meanwhile). The chosen file's full path in UTF-8; nothing when cancelled.
std::optional<std::string> AskForSoundFile(HWND owner);
