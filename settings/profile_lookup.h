#pragma once

#include <optional>
#include <string>
#include <string_view>

// Questions asked of a profile file's text. Only the first section of a name counts, and in it
// only the first entry of a key: later ones are never read (nor written, see profile_edit.h).

// The trimmed value of key in section, quotes and all; nothing when there is no such entry.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

// The value without one pair of enclosing quotes, when it starts and ends with the same quote
// character (' or "); unchanged otherwise. Quotes keep blanks at the ends of a value.
std::string_view StripProfileQuotes(std::string_view value);

// The lines of section, each followed by a NUL: "key=value" (trimmed on both sides) for an
// entry, the trimmed text for a line without '='. Comments and blank lines are left out.
std::string PackProfileSection(std::string_view text, std::string_view section);
