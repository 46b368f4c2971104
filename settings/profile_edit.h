#pragma once

#include <string>
#include <string_view>

// Changing one value in a profile file's text, leaving every other byte where it was.

// What is written after "key=" so that reading the entry gives value back: value up to its
// first line break or NUL (a value is one line), in double quotes when reading would otherwise
// change it (blanks at either end, or enclosing quotes of its own).
std::string ProfileValueText(std::string_view value);

// The text with key in section set to value. The first entry of key in the first section of
// that name is rewritten in place, keeping the key's spelling; otherwise a new entry goes after
// the section's last entry, or a new section with the entry goes at the end. New lines end the
// way the text's first line does (CRLF for a text without line breaks). Section and key are
// written as given and must not hold line breaks, '=' or ']'.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);
