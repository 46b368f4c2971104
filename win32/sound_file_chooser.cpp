#include "win32/sound_file_chooser.h"

#include <commdlg.h>

#include <cwchar>
#include <vector>

#include "platform/win32/win32_text.h"

namespace {

// Room for the longest path the system knows, with its NUL.
constexpr DWORD kPathCapacity = 32768;

}  // namespace

std::optional<std::string> AskForSoundFile(HWND owner) {
  // The name field starts as a pattern, so that the list shows the wave files.
  std::vector<wchar_t> file(kPathCapacity, L'\0');
  std::wcscpy(file.data(), L"*.wav");

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kPathCapacity;
  dialog.lpstrDefExt = L"wav";
  // The process keeps its current folder whatever folder the user opens.
  dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
  if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
  return Utf8FromWide(file.data());
}
