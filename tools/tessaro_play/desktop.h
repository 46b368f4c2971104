#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "tools/tessaro_play/runner_options.h"

// The desktop the runner plays on: the X display on Linux, the Windows desktop on Windows.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // Valid while this object lives.
  virtual Platform GetPlatform() = 0;
};

// Nothing, with the reason in error, when the desktop cannot be reached. Warnings about a
// desktop that will not take Tessaro's input go to standard error.
std::unique_ptr<Desktop> OpenDesktop(const RunnerOptions& options, std::string& error);
