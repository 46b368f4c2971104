#pragma once

#include <string_view>

// The display's dots per inch as the desktop's X resources give it (the root window's
// RESOURCE_MANAGER text, one "name:\tvalue" per line): the value of Xft.dpi, rounded, or 96
// when the resources name none or an unusable one.
int DpiFromResources(std::string_view resources);
