#include <gtest/gtest.h>

#include <cctype>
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
#include "tests/unit/settings_test_system.h"

namespace {

TEST(ResolveBesideProgram, RelativePathsLandInTheProgramsFolder) {
  const struct {
    const char* directory;
    const char* path;
    const char* posix;
    const char* windows;
  } cases[] = {
      {"/opt/tessaro", "Lumotek.wav", "/opt/tessaro/Lumotek.wav", R"(\opt\tessaro\Lumotek.wav)"},
      {"/opt/tessaro", "sounds\\a.wav", "/opt/tessaro/sounds/a.wav",
       R"(\opt\tessaro\sounds\a.wav)"},
      {"/opt/tessaro", "sounds/a.wav", "/opt/tessaro/sounds/a.wav", R"(\opt\tessaro\sounds\a.wav)"},
      {"/opt//tessaro/", "a.wav", "/opt/tessaro/a.wav", R"(\opt\tessaro\a.wav)"},
      {"\\opt\\tessaro", "a.wav", "/opt/tessaro/a.wav", R"(\opt\tessaro\a.wav)"},
      {"/", "a.wav", "/a.wav", R"(\a.wav)"},
      {"/opt/tessaro", "/usr/share/sounds/a.wav", "/usr/share/sounds/a.wav",
       R"(\usr\share\sounds\a.wav)"},
      {"/opt/tessaro", "\\srv\\a.wav", "/srv/a.wav", R"(\srv\a.wav)"},
      // Drive letters are only Windows's.
      {"/opt/tessaro", "C:\\a.wav", "/opt/tessaro/C:/a.wav", R"(C:\a.wav)"},
      {"C:\\Tessaro", "d:/a.wav", "C:/Tessaro/d:/a.wav", R"(d:\a.wav)"},
      {"C:\\", "a.wav", "C:/a.wav", R"(C:\a.wav)"},
      {"C:\\Program Files\\Tessaro", "sounds/a.wav", "C:/Program Files/Tessaro/sounds/a.wav",
       R"(C:\Program Files\Tessaro\sounds\a.wav)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveBesideProgram(c.directory, c.path), OnWindows() ? c.windows : c.posix)
        << c.directory << " " << c.path;
  }
}

TEST(InstalledDataDirectory, IsShareTessaroInTheTreeAboveTheProgramsFolder) {
  const struct {
    const char* directory;
    const char* posix;
    const char* windows;
  } cases[] = {
      {"/usr/bin", "/usr/share/tessaro", R"(\usr\share\tessaro)"},
      {"/usr/local/bin/", "/usr/local/share/tessaro", R"(\usr\local\share\tessaro)"},
      {"/opt//tessaro/bin", "/opt/tessaro/share/tessaro", R"(\opt\tessaro\share\tessaro)"},
      {"/", "/share/tessaro", R"(\share\tessaro)"},
      {".", "../share/tessaro", R"(..\share\tessaro)"},
      {"C:\\Tessaro\\bin", "C:/Tessaro/share/tessaro", R"(C:\Tessaro\share\tessaro)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledDataDirectory(c.directory), OnWindows() ? c.windows : c.posix)
        << c.directory;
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
    EXPECT_EQ(FindProgramFile(bin.string(), c.path),
              std::filesystem::path(c.found).make_preferred().string())
        << c.path;
  }
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgram) {
  const std::string directory = ProgramDirectory();
  EXPECT_TRUE(std::filesystem::path(directory).is_absolute());
  EXPECT_FALSE(directory.ends_with('/') || directory.ends_with('\\'));
  EXPECT_EQ(PathFromUtf8(directory), ProgramFolder());
  EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / ProgramFileName("settings_tests")));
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
  if (OnWindows()) GTEST_SKIP() << "Windows keeps the user's settings under %APPDATA%";
  SettingsTestFolder folder;
  const std::filesystem::path writable = folder.Path() / "writable";
  const std::filesystem::path holding = folder.Path() / "holding";
  const std::filesystem::path missing = folder.Path() / "missing";  // neither holds nor writable
  std::filesystem::create_directory(writable);
  std::filesystem::create_directory(holding);
  std::ofstream(holding / "Glimfield.ini", std::ios::binary) << "[OPTIONS]\n";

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

TEST(ChooseSettingsPlace, OnWindowsBesideTheProgramWhenItMayBeWrittenElseInAppData) {
  if (!OnWindows()) GTEST_SKIP() << "only Windows has %APPDATA%";
  SettingsTestFolder folder;
  const std::filesystem::path writable = folder.Path() / "writable";
  const std::filesystem::path holding = folder.Path() / "holding";
  const std::filesystem::path missing = folder.Path() / "missing";  // neither holds nor writable
  std::filesystem::create_directory(writable);
  std::filesystem::create_directory(holding);
  std::ofstream(holding / "Glimfield.ini", std::ios::binary) << "[OPTIONS]\n";
  const std::filesystem::path programFiles = SystemProgramFolder();
  const std::string appData = (folder.Path() / "Roaming").string();
  const std::filesystem::path users = folder.Path() / "Roaming" / "Tessaro" / "Glimfield.ini";

  const struct {
    const char* what;
    std::filesystem::path program;
    std::map<std::string, std::string> environment;
    SettingsPlace expected;
  } cases[] = {
      {"folder holds one", holding, {{"APPDATA", appData}}, {holding / "Glimfield.ini", {}}},
      {"folder writable", writable, {{"APPDATA", appData}}, {writable / "Glimfield.ini", {}}},
      {"APPDATA", missing, {{"APPDATA", appData}}, {users, {}}},
      {"empty APPDATA", missing, {{"APPDATA", ""}}, {missing / "Glimfield.ini", {}}},
      {"relative APPDATA", missing, {{"APPDATA", "Roaming"}}, {missing / "Glimfield.ini", {}}},
      {"APPDATA without a drive",
       missing,
       {{"APPDATA", "/Roaming"}},
       {missing / "Glimfield.ini", {}}},
      {"no APPDATA", missing, {{"HOME", appData}}, {missing / "Glimfield.ini", {}}},
      // The Program Files folders are never the settings' place, even for an administrator
      // who may write them; without APPDATA the settings are not kept at all.
      {"Program Files", programFiles / "Tessaro", {{"APPDATA", appData}}, {users, {}}},
      {"Program Files, no APPDATA", programFiles / "Tessaro", {}, {{}, {}}},
  };
  for (const auto& c : cases) {
    const SettingsPlace place = ChooseSettingsPlace(c.program, Environment(c.environment));
    EXPECT_EQ(place.file, c.expected.file) << c.what;
    EXPECT_EQ(place.startingValues, c.expected.startingValues) << c.what;
  }
}

TEST(IsSystemProgramFolder, OnWindowsNamesTheProgramFilesAndWindowsFoldersAndWhatTheyHold) {
  if (!OnWindows()) GTEST_SKIP() << "only Windows has these folders";
  const std::string programFiles = SystemProgramFolder().string();
  const std::string windows = std::getenv("SystemRoot");
  for (const std::string& folder :
       {programFiles, programFiles + "\\", programFiles + "\\Tessaro",
        programFiles + "\\Tessaro\\bin\\",
        programFiles + "\\..\\" + std::filesystem::path(programFiles).filename().string() +
            "\\Tessaro",
        programFiles + " (x86)\\Tessaro", windows, windows + "\\System32"}) {
    EXPECT_TRUE(IsSystemProgramFolder(folder)) << folder;
    std::string upper = folder;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(IsSystemProgramFolder(upper)) << upper;
  }
  for (const std::string& folder :
       {programFiles + " Extra", programFiles.substr(0, 3), programFiles.substr(0, 3) + "Tessaro",
        std::string("D:\\Tessaro"), std::string(""), std::string("Program Files\\Tessaro")}) {
    EXPECT_FALSE(IsSystemProgramFolder(folder)) << folder;
  }
}

TEST(IsSystemProgramFolder, NamesTheSystemsProgramFoldersOnly) {
  if (OnWindows()) GTEST_SKIP() << "Windows has no such folders";
  for (const char* folder : {"/usr/bin", "/usr/bin/", "/usr//bin", "/usr/local/bin", "/bin",
                             "/usr/sbin", "/usr/games", "/usr/local/games", "/usr/lib/../bin"}) {
    EXPECT_TRUE(IsSystemProgramFolder(folder)) << folder;
  }
  for (const char* folder : {"/usr", "/usr/bin/tools", "/opt/tessaro/bin", "/home/u/bin", "/",
                             "usr/bin", "", "/usr/share/tessaro"}) {
    EXPECT_FALSE(IsSystemProgramFolder(folder)) << folder;
  }
}

// Run as root or administrator, who may write /usr/bin or Program Files: the settings still go
// to the user's config folder, and a save without one writes nothing anywhere.
TEST(ChooseSettingsPlace, RootNeverKeepsSettingsInASystemProgramFolder) {
  const std::filesystem::path beside = SystemProgramFolder() / "Glimfield.ini";
  if (std::filesystem::exists(beside)) GTEST_SKIP() << beside << " is there already";
  PortableProfileFile profile;
  CConfig config(profile, ChooseSettingsPlace(SystemProgramFolder(), Environment({})));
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
  if (const std::string failure = GiveUpRootRights(); !failure.empty()) return failure;
  SettingsTestFolder folder;
  const std::filesystem::path program = folder.Path() / "program";
  std::filesystem::create_directory(program);
  std::ofstream(program / "Glimfield.ini", std::ios::binary)
      << "[OPTIONS]\nPlaySpeed=1500\nAlwaysOnTop=0\n[PogoRooms]\nLobby=https://a.test/\n";
  if (const std::string failure = DenyWriting(program / "Glimfield.ini"); !failure.empty()) {
    return failure;
  }
  if (const std::string failure = DenyWriting(program); !failure.empty()) return failure;
  const EnvironmentLookup environment =
      Environment({{UsersFolderVariable(), (folder.Path() / "config").string()}});
  const std::filesystem::path users = folder.Path() / "config" / UsersSubfolder() / "Glimfield.ini";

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
  AllowAll(program);
  AllowAll(program / "Glimfield.ini");
  return {};
}

TEST(ChooseSettingsPlace, AReadOnlyFileBesideTheProgramGivesTheStartingValuesOfTheUsersFile) {
  {
    const SettingsTestFolder scratch;
    if (const std::string unsupported = ProbeDenyWriting(scratch.Path()); !unsupported.empty()) {
      GTEST_SKIP() << unsupported;
    }
  }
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
