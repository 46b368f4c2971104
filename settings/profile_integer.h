#pragma once

#include <string_view>

// A profile value read as an integer: leading blanks skipped, then an optional '+' or '-', then
// decimal digits up to the first other character, accumulated modulo 2^32 and read as a signed
// 32-bit number. "12abc" gives 12, "abc" and "-" give 0, "4294967295" gives -1.
int ReadProfileInteger(std::string_view text);
