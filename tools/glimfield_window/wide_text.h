#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16 and the program UTF-8: the conversions between them. Text that is not
// valid in its encoding comes out with replacement characters.

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
