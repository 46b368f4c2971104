#include "win32/https_address.h"

#include <windows.h>
#include <winhttp.h>

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// Whether the location starts with a scheme ("letter *(letter / digit / + / - / .) :").
bool HasScheme(const std::wstring& location) {
  const std::size_t colon = location.find(L':');
  if (colon == std::wstring::npos || colon == 0 || !IsAsciiLetter(location.front())) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const wchar_t c = location[i];
    if (!IsAsciiLetter(c) && !(c >= L'0' && c <= L'9') && c != L'+' && c != L'-' && c != L'.') {
      return false;
    }
  }
  return true;
}

std::wstring Origin(const HttpsAddress& address) {
  return L"https://" + address.host + L":" + std::to_wstring(address.port);
}

// The current path up to and including its last "/", without the query.
std::wstring Folder(const std::wstring& path) {
  const std::wstring withoutQuery = path.substr(0, path.find(L'?'));
  const std::size_t slash = withoutQuery.rfind(L'/');
  return slash == std::wstring::npos ? L"/" : withoutQuery.substr(0, slash + 1);
}

}  // namespace

std::optional<HttpsAddress> CrackHttpsAddress(const std::wstring& address) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwSchemeLength = static_cast<DWORD>(-1);
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (address.empty() ||
      !::WinHttpCrackUrl(address.c_str(), static_cast<DWORD>(address.size()), 0, &parts)) {
    return std::nullopt;
  }
  if (parts.nScheme != INTERNET_SCHEME_HTTPS || parts.dwHostNameLength == 0) return std::nullopt;

  HttpsAddress https;
  https.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  https.port = parts.nPort;
  if (parts.dwUrlPathLength > 0) https.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  if (parts.dwExtraInfoLength > 0) https.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (https.path.empty() || https.path.front() != L'/') https.path.insert(0, L"/");
  return https;
}

std::wstring RedirectTarget(const HttpsAddress& from, const std::wstring& location) {
  if (HasScheme(location)) return location;
  if (location.starts_with(L"//")) return L"https:" + location;
  if (location.starts_with(L"/")) return Origin(from) + location;
  return Origin(from) + Folder(from.path) + location;
}
