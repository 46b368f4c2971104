#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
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

TEST(InstalledDataDirectory, IsShareTessaroInTheTreeAboveTheProgramsFolder) {
  const struct {
    const char* directory;
    const char* data;
  } cases[] = {
      {"/usr/bin", "/usr/share/tessaro"},
      {"/usr/local/bin/", "/usr/local/share/tessaro"},
      {"/opt//tessaro/bin", "/opt/tessaro/share/tessaro"},
      {"/", "/share/tessaro"},
      {".", "../share/tessaro"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledDataDirectory(c.directory), c.data) << c.directory;
  }
}

// A data file named in the settings: beside the program first (the build tree, a portable
// copy), then in the installed tree's share/tessaro, else beside the program.
TEST(FindProgramFile, LooksBesideTheProgramThenInTheInstalledDataFolder) {
  SettingsTestFolder folder;
  const std::filesystem::path bin = folder.Path() / "bin";
  const std::filesystem::path data = folder.Path() / "share" / "tessaro";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(data / "sounds");
  std::ofstream(bin / "beside.wav") << "RIFF";
  std::ofstream(bin / "both.wav") << "RIFF";
  std::ofstream(data / "both.wav") << "RIFF";
  std::ofstream(data / "Lumotek.wav") << "RIFF";
  std::ofstream(data / "sounds" / "bell.wav") << "RIFF";
  std::filesystem::create_directory(bin / "folder.wav");  // a folder is no sound
  std::ofstream(data / "folder.wav") << "RIFF";

  const struct {
    const char* path;
    std::filesystem::path found;
  } cases[] = {
      {"beside.wav", bin / "beside.wav"},
      {"both.wav", bin / "both.wav"},
      {"Lumotek.wav", data / "Lumotek.wav"},
      {"sounds\\bell.wav", data / "sounds" / "bell.wav"},
      {"folder.wav", data / "folder.wav"},
      {"missing.wav", bin / "missing.wav"},
      {"/nowhere/Lumotek.wav", "/nowhere/Lumotek.wav"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindProgramFile(bin.string(), c.path), c.found.string()) << c.path;
  }
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgram) {
  const std::string directory = ProgramDirectory();
  EXPECT_TRUE(directory.starts_with('/'));
  EXPECT_FALSE(directory.ends_with('/'));
  EXPECT_TRUE(std::filesystem::exists(directory + "/settings_tests"));
}

// An environment of these variables only.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(ChooseSettingsPlace, BesideTheProgramWhenItMayBeWrittenElseInTheUsersConfigFolder) {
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
    SettingsPlace expected;
  } cases[] = {
      {"folder holds one", holding, {{"XDG_CONFIG_HOME", "/x"}}, {holding / "Glimfield.ini", {}}},
      {"folder writable", writable, {{"XDG_CONFIG_HOME", "/x"}}, {writable / "Glimfield.ini", {}}},
      {"XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}},
       {"/x/tessaro/Glimfield.ini", {}}},
      {"HOME", missing, {{"HOME", "/h"}}, {"/h/.config/tessaro/Glimfield.ini", {}}},
      {"empty XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}},
       {"/h/.config/tessaro/Glimfield.ini", {}}},
      {"relative XDG_CONFIG_HOME",
       missing,
       {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/h"}},
       {"/h/.config/tessaro/Glimfield.ini", {}}},
      {"no HOME either", missing, {}, {missing / "Glimfield.ini", {}}},
      // A system program folder is never the settings' place, even for root who may write it;
      // without a home folder the settings are not kept at all.
      {"system folder", "/usr/bin", {{"HOME", "/h"}}, {"/h/.config/tessaro/Glimfield.ini", {}}},
      {"system folder, no HOME", "/usr/bin", {}, {{}, {}}},
  };
  for (const auto& c : cases) {
    const SettingsPlace place = ChooseSettingsPlace(c.program, Environment(c.environment));
    EXPECT_EQ(place.file, c.expected.file) << c.what;
    EXPECT_EQ(place.startingValues, c.expected.startingValues) << c.what;
  }
}

TEST(IsSystemProgramFolder, NamesTheSystemsProgramFoldersOnly) {
  for (const char* folder : {"/usr/bin", "/usr/bin/", "/usr//bin", "/usr/local/bin", "/bin",
                             "/usr/sbin", "/usr/games", "/usr/local/games", "/usr/lib/../bin"}) {
    EXPECT_TRUE(IsSystemProgramFolder(folder)) << folder;
  }
  for (const char* folder : {"/usr", "/usr/bin/tools", "/opt/tessaro/bin", "/home/u/bin", "/",
                             "usr/bin", "", "/usr/share/tessaro"}) {
    EXPECT_FALSE(IsSystemProgramFolder(folder)) << folder;
  }
}

// Run as root, who may write /usr/bin: the settings still go to the user's config folder, and a
// save without a home folder writes nothing anywhere.
TEST(ChooseSettingsPlace, RootNeverKeepsSettingsInASystemProgramFolder) {
  const std::filesystem::path beside = "/usr/bin/Glimfield.ini";
  if (std::filesystem::exists(beside)) GTEST_SKIP() << beside << " is there already";
  PortableProfileFile profile;
  CConfig config(profile, ChooseSettingsPlace("/usr/bin", Environment({})));
  ProgramOptions options = LoadOptions(config);
  options.AlwaysOnTop = 0;
  SaveOptions(options, config);
  const bool written = std::filesystem::remove(beside);
  EXPECT_FALSE(written);
  EXPECT_EQ(LoadOptions(config).AlwaysOnTop, ProgramOptions{}.AlwaysOnTop);
}

// A settings file the program may not change, beside it in a folder it may not write: the
// first save lands in the user's config folder with every key of the old file, and from then
// on that file is the one used. The scenario runs in a child process without the rights of
// root, who may write anything.
std::string ReadOnlyFolderScenario() {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return "no user";
  SettingsTestFolder folder;
  const std::filesystem::path program = folder.Path() / "program";
  std::filesystem::create_directory(program);
  std::ofstream(program / "Glimfield.ini")
      << "[OPTIONS]\nPlaySpeed=1500\nAlwaysOnTop=0\n[PogoRooms]\nLobby=https://a.test/\n";
  std::filesystem::permissions(program / "Glimfield.ini", std::filesystem::perms::owner_read);
  std::filesystem::permissions(
      program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const EnvironmentLookup environment =
      Environment({{"XDG_CONFIG_HOME", (folder.Path() / "config").string()}});
  const std::filesystem::path users = folder.Path() / "config" / "tessaro" / "Glimfield.ini";

  PortableProfileFile profile;
  CConfig before(profile, ChooseSettingsPlace(program, environment));
  if (before.Path() != users) return "not saved in the user's folder: " + before.Path().string();
  ProgramOptions options = LoadOptions(before);
  if (options.PlaySpeed != 1500 || options.AlwaysOnTop != 0) return "starting values not read";
  options.AlwaysOnTop = 1;
  SaveOptions(options, before);

  CConfig after(profile, ChooseSettingsPlace(program, environment));
  std::vector<std::string> names;
  std::vector<std::string> addresses;
  if (after.Path() != users || after.ReadSection("PogoRooms", names, addresses) != 1 ||
      addresses.front() != "https://a.test/") {
    return "old keys lost";
  }
  if (LoadOptions(after).AlwaysOnTop != 1) return "the save is not read at the next start";
  if (SettingsTestFolder::ReadFile(program / "Glimfield.ini").find("AlwaysOnTop=0") ==
      std::string::npos) {
    return "the file beside the program changed";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  return {};
}

TEST(ChooseSettingsPlace, AReadOnlyFileBesideTheProgramGivesTheStartingValuesOfTheUsersFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string failure = ReadOnlyFolderScenario();
        std::fprintf(stderr, "%s", failure.c_str());
        std::exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
