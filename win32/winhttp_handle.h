#pragma once

#include <windows.h>
#include <winhttp.h>

#include <memory>

struct WinHttpHandleCloser {
  void operator()(HINTERNET handle) const {
    if (handle != nullptr) ::WinHttpCloseHandle(handle);
  }
};

// A WinHTTP session, connection or request, closed when it goes. Closing a request cancels
// what it still has under way.
using WinHttpHandle = std::unique_ptr<void, WinHttpHandleCloser>;
