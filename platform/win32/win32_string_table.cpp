// The core's strings from the program's own STRINGTABLE.

#include <windows.h>

#include "platform/win32/win32_text.h"
#include "res/string_table.h"

std::string LoadResourceString(int id) {
  if (id <= 0 || id > 0xFFFF) return {};
  // With no buffer, LoadStringW hands out the resource's own read-only text and its length.
  const wchar_t* text = nullptr;
  const int length = ::LoadStringW(::GetModuleHandleW(nullptr), static_cast<UINT>(id),
                                   reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return {};
  return Utf8FromWide({text, static_cast<std::size_t>(length)});
}
