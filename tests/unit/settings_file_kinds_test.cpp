#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/settings_file_reading.h"
#include "tests/unit/settings_test_folder.h"

namespace {

constexpr int kDefaultSpeed = 5;
const std::string kSettings = "[OPTIONS]\nPlaySpeed=700\n";

// The settings followed by a comment that brings the file to exactly size bytes.
std::string SettingsOfSize(std::size_t size) {
  return kSettings + "; " + std::string(size - kSettings.size() - 3, 'x') + "\n";
}

// What lies at the path: its kind, and for a file its contents, for a link its target.
std::string Fingerprint(const std::filesystem::path& path) {
  const std::filesystem::file_status status = std::filesystem::symlink_status(path);
  std::string print = std::to_string(static_cast<int>(status.type()));
  if (std::filesystem::is_symlink(status)) print += std::filesystem::read_symlink(path).string();
  if (std::filesystem::is_regular_file(status)) {
    const std::string bytes = SettingsTestFolder::ReadFile(path);
    print += std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
  }
  return print;
}

struct KindCase {
  const char* what;
  std::function<void(const SettingsTestFolder& folder, const std::filesystem::path& file)> make;
  bool readable;              // read and written as a settings file; else defaults, left alone
  bool needsNonRoot = false;  // root reads any file, so the case shows nothing as root
};

// Whatever lies at the settings path, start-up neither blocks nor reads without end: a file
// that cannot be read gives the defaults and is never written over, since its contents would
// be lost.
TEST(SettingsFileKindsTest, OnlyRegularFilesOfASaneSizeAreReadAndReplaced) {
  const KindCase cases[] = {
      {"a regular file", [](auto& folder, auto&) { folder.Write("Glimfield.ini", kSettings); },
       true},
      {"a link to a regular file",
       [](auto& folder, auto& file) {
         folder.Write("target.ini", kSettings);
         std::filesystem::create_symlink("target.ini", file);
       },
       true},
      {"a file of exactly the largest size",
       [](auto& folder, auto&) {
         folder.Write("Glimfield.ini", SettingsOfSize(kMaxSettingsFileBytes));
       },
       true},
      {"a file one byte too large",
       [](auto& folder, auto&) {
         folder.Write("Glimfield.ini", SettingsOfSize(kMaxSettingsFileBytes + 1));
       },
       false},
      {"a folder", [](auto&, auto& file) { std::filesystem::create_directory(file); }, false},
      {"a FIFO that no one writes to",
       [](auto&, auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
      {"a link to an endless device",
       [](auto&, auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, false},
      {"a file without read permission",
       [](auto& folder, auto& file) {
         folder.Write("Glimfield.ini", kSettings);
         std::filesystem::permissions(file, std::filesystem::perms::owner_write);
       },
       false, true},
  };
  for (const KindCase& c : cases) {
    if (c.needsNonRoot && ::geteuid() == 0) continue;
    SCOPED_TRACE(c.what);
    const SettingsTestFolder folder;
    const std::filesystem::path file = folder.File("Glimfield.ini");
    c.make(folder, file);
    const std::string before = Fingerprint(file);
    const std::vector<std::string> names = folder.Names();
    PortableProfileFile profile;
    CConfig config(profile, file);

    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", kDefaultSpeed),
              c.readable ? 700 : kDefaultSpeed);
    config.WriteInt("OPTIONS", "PlaySpeed", 900);

    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", kDefaultSpeed),
              c.readable ? 900 : kDefaultSpeed);
    if (!c.readable) {
      EXPECT_EQ(Fingerprint(file), before);
    }
    EXPECT_EQ(folder.Names(), names);
  }
}

}  // namespace
