#pragma once

#include <filesystem>

namespace browser_test {

// A fresh Firefox profile for a test: the page drawn at this display scale
// (layout.css.devPixelsPerPx) in a window of this size in CSS pixels, and nothing else on the
// screen or the network: no first-run, welcome or privacy-notice pages, no default-browser
// question, no telemetry, no session restore, no updates or background downloads. False when
// the files cannot be written.
bool WriteFirefoxProfile(const std::filesystem::path& directory, double scale, int windowWidth,
                         int windowHeight);

}  // namespace browser_test
