#include "platform/win32/win32_clock.h"

#include <windows.h>

std::uint32_t Win32Clock::GetTickCount() const { return ::GetTickCount(); }

void Win32Clock::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }
