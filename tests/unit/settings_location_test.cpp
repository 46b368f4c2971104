#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "settings/program_paths.h"
#include "settings/settings_location.h"
#include "tests/unit/settings_test_folder.h"

namespace {

TEST(ResolveBesideProgram, RelativePathsLandInTheProgramsFolder) {
  const struct {
    const char* directory;
    const char* path;
    const char* resolved;
  } cases[] = {
      {"/opt/tessaro", "Lumotek.wav", "/opt/tessaro/Lumotek.wav"},
      {"/opt/tessaro", "sounds\\a.wav", "/opt/tessaro/sounds/a.wav"},
      {"/opt/tessaro", "sounds/a.wav", "/opt/tessaro/sounds/a.wav"},
      {"/opt//tessaro/", "a.wav", "/opt/tessaro/a.wav"},
      {"\\opt\\tessaro", "a.wav", "/opt/tessaro/a.wav"},
      {"/", "a.wav", "/a.wav"},
      {"/opt/tessaro", "/usr/share/sounds/a.wav", "/usr/share/sounds/a.wav"},
      {"/opt/tessaro", "\\srv\\a.wav", "/srv/a.wav"},
      {"/opt/tessaro", "C:\\a.wav", "/opt/tessaro/C:/a.wav"},  // no drives here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveBesideProgram(c.directory, c.path), c.resolved)
        << c.directory << " " << c.path;
  }
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgram) {
  const std::string directory = ProgramDirectory();
  EXPECT_TRUE(directory.starts_with('/'));
  EXPECT_FALSE(directory.ends_with('/'));
  EXPECT_TRUE(std::filesystem::exists(directory + "/settings_tests"));
}

TEST(ChooseSettingsFile, BesideTheProgramWhenPossibleElseInTheUsersConfigFolder) {
  SettingsTestFolder folder;
  const std::filesystem::path writable = folder.Path() / "writable";
  const std::filesystem::path holding = folder.Path() / "holding";
  const std::filesystem::path missing = folder.Path() / "missing";  // neither holds nor writable
  std::filesystem::create_directory(writable);
  std::filesystem::create_directory(holding);
  std::ofstream(holding / "Glimfield.ini") << "[OPTIONS]\n";

  const struct {
    const char* what;
    std::filesystem::path program;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
  } cases[] = {
      {"folder holds one", holding, {{"XDG_CONFIG_HOME", "/x"}}, holding / "Glimfield.ini"},
      {"folder writable", writable, {{"XDG_CONFIG_HOME", "/x"}}, writable / "Glimfield.ini"},
      {"XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}},
       "/x/tessaro/Glimfield.ini"},
      {"HOME", missing, {{"HOME", "/h"}}, "/h/.config/tessaro/Glimfield.ini"},
      {"empty XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}},
       "/h/.config/tessaro/Glimfield.ini"},
      {"relative XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/h"}},
       "/h/.config/tessaro/Glimfield.ini"},
      {"no HOME either", missing, {}, missing / "Glimfield.ini"},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(ChooseSettingsFile(c.program, lookup), c.expected) << c.what;
  }
}

}  // namespace
