#pragma once

#include <string>
#include <string_view>

// Where the program lies, and files named in the settings relative to it.

// The running executable's folder, without a trailing '/' (but "/" for the root folder); "."
// when the system does not tell.
std::string ProgramDirectory();

// The file to open for a path from the settings. '/' and '\' both separate folders. A path that
// starts with a separator (or, on Windows, a drive letter) is used as it is; any other resolves
// inside directory, whatever the current directory is: "sounds\a.wav" beside the program is
// <directory>/sounds/a.wav. Doubled separators in directory count once.
std::string ResolveBesideProgram(std::string_view directory, std::string_view path);
