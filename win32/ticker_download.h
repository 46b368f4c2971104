#pragma once

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

// What one download of the ticker file may take.
struct TickerDownloadLimits {
  // The largest file accepted; a longer one is refused as a whole.
  std::size_t maxBytes = 64 * 1024;
  // From the start to the last byte.
  std::chrono::milliseconds timeLimit{20000};
  int maxRedirects = 5;
};

// Fetches an https address into memory with WinHTTP, on the calling thread, and gives its body;
// none when anything goes wrong. Only https is fetched, with WinHTTP's own certificate and
// host-name checks; redirects are followed only to https addresses, at most maxRedirects of
// them. Any other address, a failed check, an HTTP error, a body over maxBytes and a download
// that has not ended within timeLimit give nothing; so does setting the stop event, which ends
// the wait at once. Nothing is written to disk.
std::optional<std::string> DownloadTickerFile(const std::string& address,
                                              const TickerDownloadLimits& limits, HANDLE stop);
