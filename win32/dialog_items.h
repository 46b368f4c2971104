#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The controls of a dialog by id, read and set with their own messages; texts in UTF-8.

bool IsItemChecked(HWND dialog, int id);
void SetItemChecked(HWND dialog, int id, bool checked);
// A flag of the options: 1 when the box is checked, else 0.
int ItemFlag(HWND dialog, int id);

std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, std::string_view text);
void SetItemText(HWND dialog, int id, const std::wstring& text);

void EnableItem(HWND dialog, int id, bool enabled);
