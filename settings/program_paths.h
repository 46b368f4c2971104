#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the program lies, and files named in the settings relative to it. Paths held in strings
// are in UTF-8 on Windows.

// The path for a file name in UTF-8.
std::filesystem::path PathFromUtf8(std::string_view name);

// The running executable's folder; "." when the system does not tell.
std::filesystem::path ProgramFolder();

// The running executable's folder as text, without a trailing separator (but "/" or "C:\" for
// the root folder); "." when the system does not tell.
std::string ProgramDirectory();

// The file to open for a path from the settings. '/' and '\' both separate folders. A path that
// starts with a separator (or, on Windows, a drive letter) is used as it is; any other resolves
// inside directory, whatever the current directory is: "sounds\a.wav" beside the program is
// <directory>/sounds/a.wav. Doubled separators in directory count once.
std::string ResolveBesideProgram(std::string_view directory, std::string_view path);

// The program's own data folder in the tree it is installed in: <directory>/../share/tessaro,
// without the ".." step.
std::string InstalledDataDirectory(std::string_view directory);

// The file to open for a data file named in the settings, such as the start-up sound: an
// absolute path as it is; a relative one beside the program when it is there (the build tree
// and a portable copy), else in the installed data folder (InstalledDataDirectory) when it is
// there, else beside the program, where opening it then fails.
std::string FindProgramFile(std::string_view directory, std::string_view path);
