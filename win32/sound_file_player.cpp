#include "win32/sound_file_player.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include "platform/win32/win32_text.h"

bool PlayWaveFile(const std::string& path) {
  const std::wstring file = WideFromUtf8(path);
  return ::PlaySoundW(file.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT) != FALSE;
}
