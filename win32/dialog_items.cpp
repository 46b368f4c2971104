#include "win32/dialog_items.h"

#include "platform/win32/win32_text.h"

bool IsItemChecked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void SetItemChecked(HWND dialog, int id, bool checked) {
  ::CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

int ItemFlag(HWND dialog, int id) { return IsItemChecked(dialog, id) ? 1 : 0; }

std::string ItemText(HWND dialog, int id) {
  const HWND item = ::GetDlgItem(dialog, id);
  const int length = ::GetWindowTextLengthW(item);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(item, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Utf8FromWide(text);
}

void SetItemText(HWND dialog, int id, std::string_view text) {
  SetItemText(dialog, id, WideFromUtf8(text));
}

void SetItemText(HWND dialog, int id, const std::wstring& text) {
  ::SetDlgItemTextW(dialog, id, text.c_str());
}

void EnableItem(HWND dialog, int id, bool enabled) {
  ::EnableWindow(::GetDlgItem(dialog, id), enabled ? TRUE : FALSE);
}
