#pragma once

#include <optional>
#include <string>
#include <vector>

namespace package_test {

// What a finished command gave: its exit status (-1 when it could not start or was killed by a
// signal) and its standard output and error, interleaved as written.
struct CommandResult {
  int status = -1;
  std::string output;
};

// Runs the program (looked up on PATH) with its arguments and waits for it. Its standard input
// is /dev/null; environment holds NAME=value entries added to, or replacing, this process's.
CommandResult RunCommand(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

// The words that run a command as root: none for root, "sudo -n" when sudo grants it without a
// password; nothing when neither works.
std::optional<std::vector<std::string>> RootCommandPrefix();

// The command run as root (RootCommandPrefix must have given a prefix).
CommandResult RunAsRoot(const std::vector<std::string>& arguments);

}  // namespace package_test
