#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_browser_params.h"

// What the command line asks of glimfield-window.
struct WindowOptions {
  bool help = false;  // --help: print the usage and do nothing else
  // The window and its page: class, title, placement, zoom, seed and level. The seed is a
  // random one unless the command line names it, as the page picks one.
  SimBrowserParams browser;
  std::string resultsFile;  // UTF-8; empty when finished games are not recorded
};

// Reads the arguments after the program's name (UTF-8), each value option as "--name value" or
// "--name=value"; "--help" anywhere before an error asks for the usage alone. Nothing, with a
// one-line reason in error, when the arguments make no sense.
std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

extern const char* const kWindowUsage;
