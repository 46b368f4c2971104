// What the system reads of the program itself from the shell's resource script: the icons at
// the sizes asked for, the manifest and the version information.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "win32/resource.h"

namespace {

// The size of an icon as the system loaded it, from its colour bitmap (or its mask, which is
// twice as high, for a monochrome icon).
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {0, 0};
  BITMAP bitmap{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  const SIZE size{bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2};
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return size;
}

TEST(ProgramInfo, EveryIconLoadsAtItsSizes) {
  struct IconCase {
    int id;
    int size;
  };
  constexpr IconCase kCases[] = {{IDI_MAIN_ICON, 16},  {IDI_MAIN_ICON, 32}, {IDI_MAIN_ICON, 48},
                                 {IDI_MAIN_ICON, 256}, {IDI_BROWSE, 16},    {IDI_TEST_SOUND, 16}};
  for (const IconCase& c : kCases) {
    const auto icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id), IMAGE_ICON,
                                      c.size, c.size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr) << c.id << " at " << c.size;
    const SIZE size = IconSize(icon);
    EXPECT_EQ(size.cx, c.size) << c.id;
    EXPECT_EQ(size.cy, c.size) << c.id;
    DestroyIcon(icon);
  }
}

std::string_view ManifestText() {
  const HMODULE program = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(program, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  if (found == nullptr) return {};
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
  return {bytes, SizeofResource(program, found)};
}

TEST(ProgramInfo, TheManifestAsksForTheUsersOwnRightsAndEveryMonitorsDpi) {
  const std::string_view manifest = ManifestText();
  ASSERT_FALSE(manifest.empty());
  constexpr std::string_view kWanted[] = {
      R"(level="asInvoker")",
      "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm<",
      ">PerMonitorV2, PerMonitor</dpiAwareness>",
      R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
  };
  for (const std::string_view wanted : kWanted) {
    EXPECT_NE(manifest.find(wanted), std::string_view::npos) << wanted;
  }
  EXPECT_EQ(manifest.find("requireAdministrator"), std::string_view::npos);
  EXPECT_EQ(manifest.find("highestAvailable"), std::string_view::npos);
}

class VersionInfo {
 public:
  VersionInfo() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    m_data.resize(GetFileVersionInfoSizeW(path, nullptr));
    if (!m_data.empty())
      GetFileVersionInfoW(path, 0, static_cast<DWORD>(m_data.size()), m_data.data());
  }

  const VS_FIXEDFILEINFO* Fixed() const {
    void* value = nullptr;
    UINT length = 0;
    if (m_data.empty() || !VerQueryValueW(m_data.data(), L"\\", &value, &length)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  std::wstring Text(const wchar_t* name) const {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (m_data.empty() || !VerQueryValueW(m_data.data(), key.c_str(), &value, &length)) return {};
    return static_cast<const wchar_t*>(value);
  }

 private:
  std::vector<char> m_data;
};

TEST(ProgramInfo, TheVersionInformationNamesTheProgramAndTheProjectsVersion) {
  const VersionInfo info;
  const VS_FIXEDFILEINFO* fixed = info.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(TESSARO_VERSION_MINOR, TESSARO_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(TESSARO_VERSION_MINOR, TESSARO_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  const std::wstring version =
      std::to_wstring(TESSARO_VERSION_MAJOR) + L"." + std::to_wstring(TESSARO_VERSION_MINOR);
  EXPECT_EQ(info.Text(L"ProductName"), L"Tessaro");
  EXPECT_EQ(info.Text(L"OriginalFilename"), L"tessaro.exe");
  EXPECT_EQ(info.Text(L"FileVersion"), version);
  EXPECT_EQ(info.Text(L"ProductVersion"), version);
  EXPECT_FALSE(info.Text(L"FileDescription").empty());
}

}  // namespace
