#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An https address taken apart for WinHTTP.
struct HttpsAddress {
  std::wstring host;
  std::uint16_t port = 443;
  // The path with its query, "/" at least.
  std::wstring path;

  bool operator==(const HttpsAddress&) const = default;
};

// The parts of an absolute https address (the scheme in any case); none for any other scheme,
// an address without a host, or one that does not read.
std::optional<HttpsAddress> CrackHttpsAddress(const std::wstring& address);

// The absolute address a redirect from `from` names in its Location: an address with a scheme as
// it is, "//host/..." with https, "/path" on the same host and port, anything else beside the
// current path's last "/".
std::wstring RedirectTarget(const HttpsAddress& from, const std::wstring& location);
