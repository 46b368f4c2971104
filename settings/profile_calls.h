#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The answers of the profile calls (see platform/profile_file.h) for a file's whole text; an
// empty text is a missing file.

int ProfileIntFromText(std::string_view text, std::string_view section, std::string_view key,
                       int defaultValue);

std::string ProfileStringFromText(std::string_view text, std::string_view section,
                                  std::string_view key, std::string_view defaultValue,
                                  std::size_t bufferSize);

std::string ProfileSectionFromText(std::string_view text, std::string_view section,
                                   std::size_t bufferSize);
