#include "win32/open_in_browser.h"

#include <shellapi.h>

#include <filesystem>
#include <system_error>

#include "extras/support_requests.h"
#include "extras/web_address.h"
#include "platform/win32/win32_text.h"

namespace {

bool IsManual(const std::filesystem::path& file) {
  std::error_code error;
  return file.filename() == std::filesystem::path(kManualFileName) &&
         std::filesystem::is_regular_file(file, error);
}

}  // namespace

void ShellExecuteOpen(const std::wstring& target, int showCommand) {
  ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, showCommand);
}

PageOpener Win32PageOpener(int showCommand, ShellOpen open) {
  return {
      .openAddress =
          [open, showCommand](const std::string& address) {
            if (IsOpenableWebAddress(address)) open(WideFromUtf8(address), showCommand);
          },
      .openDocument =
          [open, showCommand](const std::filesystem::path& file) {
            if (IsManual(file)) open(file.wstring(), showCommand);
          },
  };
}
