#pragma once

#include <filesystem>

// The running program's own file, from the system (posix_running_program.cpp,
// platform/win32/win32_running_program.cpp); empty when the system does not tell.
std::filesystem::path RunningProgramFile();
