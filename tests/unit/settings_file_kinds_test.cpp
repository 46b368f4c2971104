#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/settings_file_reading.h"
#include "tests/unit/settings_test_folder.h"
#include "tests/unit/settings_test_system.h"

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

using Maker =
    std::function<std::string(const SettingsTestFolder& folder, std::filesystem::path& file)>;

struct KindCase {
  const char* name;
  // Puts the thing at file (which it may change); returns why it cannot be made on this system.
  Maker make;
  bool readable;  // read and written as a settings file; else defaults, left alone
  // Keeps the file busy while the settings are read and written; returns why it cannot.
  std::function<std::string(const std::filesystem::path& file, std::shared_ptr<void>& hold)> hold =
      {};
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Writes the settings file, and then does what more is given.
Maker Settings(
    const std::string& bytes, std::function<std::string(const std::filesystem::path&)> more =
                                  [](auto&) { return std::string(); }) {
  return [bytes, more](const SettingsTestFolder& folder, std::filesystem::path& file) {
    folder.Write("Glimfield.ini", bytes);
    return more(file);
  };
}

const KindCase kCases[] = {
    {"RegularFile", Settings(kSettings), true},
    {"LinkToARegularFile",
     [](auto& folder, auto& file) {
       folder.Write("target.ini", kSettings);
       return MakeSymbolicLink("target.ini", file);
     },
     true},
    {"FileOfExactlyTheLargestSize", Settings(SettingsOfSize(kMaxSettingsFileBytes)), true},
    {"FileOneByteTooLarge", Settings(SettingsOfSize(kMaxSettingsFileBytes + 1)), false},
    {"Folder",
     [](auto&, auto& file) {
       std::filesystem::create_directory(file);
       return std::string();
     },
     false},
    {"FifoThatNoOneWritesTo", [](auto&, auto& file) { return MakeFifo(file); }, false},
    {"LinkToAnEndlessDevice", [](auto&, auto& file) { return LinkToEndlessDevice(file); }, false},
    {"DeviceNameThatWaitsForTyping",
     [](auto& folder, auto& file) { return WaitingDeviceIn(folder.Path(), file); }, false},
    {"FileWithoutReadPermission", Settings(kSettings, DenyReading), false},
    {"FileThatAnotherProgramHoldsUnshared", Settings(kSettings), false, HoldUnshared},
};

class SettingsFileKindsTest : public ::testing::TestWithParam<KindCase> {};

// Whatever lies at the settings path, start-up neither blocks nor reads without end: a file
// that cannot be read gives the defaults and is never written over, since its contents would
// be lost.
TEST_P(SettingsFileKindsTest, OnlyRegularFilesOfASaneSizeAreReadAndReplaced) {
  const KindCase& c = GetParam();
  const SettingsTestFolder folder;
  std::filesystem::path file = folder.File("Glimfield.ini");
  if (const std::string unsupported = c.make(folder, file); !unsupported.empty()) {
    GTEST_SKIP() << unsupported;
  }
  const std::string before = Fingerprint(file);
  const std::vector<std::string> names = folder.Names();
  {
    std::shared_ptr<void> hold;
    if (c.hold) {
      if (const std::string unsupported = c.hold(file, hold); !unsupported.empty()) {
        GTEST_SKIP() << unsupported;
      }
    }
    PortableProfileFile profile;
    CConfig config(profile, file);

    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", kDefaultSpeed),
              c.readable ? 700 : kDefaultSpeed);
    config.WriteInt("OPTIONS", "PlaySpeed", 900);

    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", kDefaultSpeed),
              c.readable ? 900 : kDefaultSpeed);
  }
  if (!c.readable) {
    EXPECT_EQ(Fingerprint(file), before);
  }
  EXPECT_EQ(folder.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileKindsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
