#pragma once

#include <string>
#include <string_view>

// The system's UTF-16 texts as the UTF-8 the logic works with, and back.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
