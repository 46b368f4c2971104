#include <system_error>

#include "settings/running_program.h"

std::filesystem::path RunningProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}
