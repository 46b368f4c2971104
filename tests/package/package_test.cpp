// The Debian package that scripts/package builds (the package.build case runs it first): its
// contents and relations, lintian's verdict, and the package installed with apt-get, run from its
// menu entry and removed again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "extras/support_requests.h"
#include "settings/program_paths.h"
#include "tests/browser/temp_dir.h"
#include "tests/package/command_run.h"

namespace {

using package_test::CommandResult;
using package_test::RootCommandPrefix;
using package_test::RunAsRoot;
using package_test::RunCommand;

constexpr std::string_view kVersion = TESSARO_VERSION;
const std::filesystem::path kSourceDir = TESSARO_SOURCE_DIR;

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// tessaro_<version>_<architecture>.deb in the folder package.build wrote it to.
std::filesystem::path PackageFile() {
  const std::string architecture = Trimmed(RunCommand({"dpkg", "--print-architecture"}).output);
  return std::filesystem::path(TESSARO_PACKAGE_DIR) /
         ("tessaro_" + std::string(kVersion) + "_" + architecture + ".deb");
}

std::string ControlField(const std::string& field) {
  return Trimmed(RunCommand({"dpkg-deb", "--field", PackageFile().string(), field}).output);
}

// The package names of a relation field: "a (>= 1), b | c" gives a, b and c.
std::set<std::string> RelationNames(const std::string& field) {
  std::set<std::string> names;
  std::string name;
  bool inVersion = false;
  for (const char c : field + ",") {
    if (c == '(') inVersion = true;
    if (c == ')') inVersion = false;
    if (!inVersion && (c == ',' || c == '|')) {
      if (!name.empty()) names.insert(name);
      name.clear();
    } else if (!inVersion && c != ' ' && c != ')') {
      name.push_back(c);
    }
  }
  return names;
}

bool StartsWith(const std::filesystem::path& file, std::string_view magic) {
  return ReadFile(file).starts_with(magic);
}

// The copyright file's licence paragraph as the plain text it folds: one leading space gone,
// a lone "." an empty line.
std::string UnfoldedLicenceText(const std::string& copyright) {
  const std::size_t start = copyright.find("\n\nLicense: Expat\n");
  if (start == std::string::npos) return {};
  std::string text;
  for (const std::string& line : Lines(copyright.substr(start + 17))) {
    if (line.empty() || line.front() != ' ') break;
    text += (line == " ." ? std::string() : line.substr(1)) + "\n";
  }
  return text;
}

TEST(Package, HoldsTheProgramItsDataAndItsLicence) {
  ASSERT_TRUE(std::filesystem::is_regular_file(PackageFile())) << PackageFile();
  EXPECT_EQ(ControlField("Package"), "tessaro");
  EXPECT_EQ(ControlField("Version"), kVersion);

  browser_test::TempDir root;
  const CommandResult extracted =
      RunCommand({"dpkg-deb", "--extract", PackageFile().string(), root.Path().string()});
  ASSERT_EQ(extracted.status, 0) << extracted.output;

  const std::string png = "\x89PNG";
  const std::string gzip = "\x1f\x8b";
  const struct {
    const char* path;
    std::string startsWith;
  } files[] = {
      {"usr/bin/tessaro",
       "\x7f"
       "ELF"},
      {"usr/share/tessaro/Lumotek.wav", "RIFF"},
      {"usr/share/doc/tessaro/tessaro.html", ReadFile(kSourceDir / "docs/manual/tessaro.html")},
      {"usr/share/applications/tessaro.desktop", ReadFile(kSourceDir / "qt/tessaro.desktop")},
      {"usr/share/icons/hicolor/16x16/apps/tessaro.png", png},
      {"usr/share/icons/hicolor/48x48/apps/tessaro.png", png},
      {"usr/share/icons/hicolor/256x256/apps/tessaro.png", png},
      {"usr/share/man/man1/tessaro.1.gz", gzip},
      {"usr/share/doc/tessaro/changelog.gz", gzip},
  };
  for (const auto& file : files) {
    EXPECT_TRUE(StartsWith(root.Path() / file.path, file.startsWith)) << file.path;
  }

  // /usr/bin holds programs only: executable ELF files.
  for (const auto& entry : std::filesystem::directory_iterator(root.Path() / "usr/bin")) {
    const auto permissions = entry.status().permissions();
    EXPECT_TRUE(entry.is_regular_file() &&
                StartsWith(entry.path(),
                           "\x7f"
                           "ELF") &&
                (permissions & std::filesystem::perms::others_exec) != std::filesystem::perms::none)
        << entry.path() << " is no program";
  }

  // The copyright file carries the project's licence: its copyright line and its text.
  const std::string licence = ReadFile(kSourceDir / "LICENSE");
  const std::string copyright = ReadFile(root.Path() / "usr/share/doc/tessaro/copyright");
  const std::string holder = "2026 the Tessaro developers";
  EXPECT_NE(licence.find("Copyright (c) " + holder + "\n"), std::string::npos);
  EXPECT_NE(copyright.find("\nCopyright: " + holder + "\n"), std::string::npos) << copyright;
  const std::string licenceText = licence.substr(licence.find("\n\n", licence.find(holder)) + 2);
  EXPECT_EQ(UnfoldedLicenceText(copyright), licenceText);
}

// Every library the program links comes from a package it depends on; the programs and data it
// finds by name are there too, and nothing only the build needs.
TEST(Package, DependsOnWhatTheProgramLoadsAndNoBuildTools) {
  ASSERT_TRUE(std::filesystem::is_regular_file(PackageFile())) << PackageFile();
  const std::set<std::string> depends = RelationNames(ControlField("Depends"));
  for (const char* needed :
       {"libqt6gui6", "libqt6widgets6", "libqt6network6", "libqt6multimedia6", "libx11-6",
        "libxtst6", "libxext6", "fonts-liberation2", "xdg-utils", "ca-certificates"}) {
    EXPECT_TRUE(depends.contains(needed)) << needed;
  }
  for (const std::string& name : depends) {
    for (const char* buildOnly : {"-dev", "cmake", "ninja", "build-essential", "emscripten",
                                  "googletest", "clang", "chromium", "xvfb", "lintian"}) {
      EXPECT_EQ(name.find(buildOnly), std::string::npos) << name;
    }
  }

  browser_test::TempDir root;
  ASSERT_EQ(
      RunCommand({"dpkg-deb", "--extract", PackageFile().string(), root.Path().string()}).status,
      0);
  const CommandResult dynamic =
      RunCommand({"objdump", "-p", (root.Path() / "usr/bin/tessaro").string()});
  ASSERT_EQ(dynamic.status, 0) << dynamic.output;
  int libraries = 0;
  for (const std::string& line : Lines(dynamic.output)) {
    std::istringstream words(line);
    std::string tag;
    std::string soname;
    if (!(words >> tag >> soname) || tag != "NEEDED") continue;
    ++libraries;
    const CommandResult owners = RunCommand({"dpkg-query", "--search", "*/" + soname});
    bool declared = false;
    for (const std::string& owner : Lines(owners.output)) {
      const std::string package = owner.substr(0, owner.find_first_of(":,"));
      declared = declared || depends.contains(package);
    }
    EXPECT_TRUE(declared) << soname << " comes from " << owners.output;
  }
  EXPECT_GE(libraries, 8);
}

TEST(Package, LintianFindsNoErrors) {
  ASSERT_TRUE(std::filesystem::is_regular_file(PackageFile())) << PackageFile();
  const CommandResult lintian = RunCommand({"lintian", "--info", PackageFile().string()});
  ASSERT_EQ(lintian.output.find("cannot start"), std::string::npos)
      << lintian.output << " (scripts/setup installs lintian)";
  std::cout << "lintian:\n" << lintian.output << std::endl;
  for (const std::string& line : Lines(lintian.output)) {
    EXPECT_FALSE(line.starts_with("E: ")) << line;
  }
}

bool IsInstalled() {
  return RunCommand({"dpkg-query", "--show", "--showformat=${Status}", "tessaro"}).output ==
         "install ok installed";
}

CommandResult AptGet(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"env", "DEBIAN_FRONTEND=noninteractive", "apt-get",
                                       "--option", "DPkg::Lock::Timeout=300", "--yes"});
  return RunAsRoot(arguments);
}

// The package installed with apt-get for one case, and purged again after it unless it was
// installed before.
class InstalledPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!RootCommandPrefix()) GTEST_SKIP() << "installing a package needs root or sudo -n";
    ASSERT_TRUE(std::filesystem::is_regular_file(PackageFile())) << PackageFile();
    m_wasInstalled = IsInstalled();
    // Without the recommended sound server: the cases need none, and CI time stays low.
    const CommandResult install =
        AptGet({"install", "--reinstall", "--no-install-recommends", PackageFile().string()});
    ASSERT_EQ(install.status, 0) << install.output;
  }
  void TearDown() override {
    if (!m_wasInstalled && IsInstalled()) AptGet({"purge", "tessaro"});
  }

 private:
  bool m_wasInstalled = false;
};

// The menu entry's command, field codes (%f, %U, ...) left out.
std::vector<std::string> MenuEntryCommand(const std::filesystem::path& desktopFile) {
  std::vector<std::string> command;
  for (const std::string& line : Lines(ReadFile(desktopFile))) {
    if (!line.starts_with("Exec=")) continue;
    std::istringstream words(line.substr(5));
    for (std::string word; words >> word;) {
      if (!word.starts_with('%')) command.push_back(word);
    }
  }
  return command;
}

TEST_F(InstalledPackage, RunsFromItsMenuEntry) {
  std::vector<std::string> command = MenuEntryCommand("/usr/share/applications/tessaro.desktop");
  ASSERT_FALSE(command.empty());
  command.push_back("--version");
  const CommandResult version =
      RunCommand(command, {"PATH=/usr/local/bin:/usr/bin:/bin", "DISPLAY="});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "tessaro " + std::string(kVersion) + "\n");
  EXPECT_TRUE(std::filesystem::is_regular_file("/usr/share/icons/hicolor/48x48/apps/tessaro.png"));
}

// The installed program finds its start-up sound and its manual in the installed tree.
TEST_F(InstalledPackage, FindsItsSoundAndManual) {
  EXPECT_EQ(FindProgramFile("/usr/bin", "Lumotek.wav"), "/usr/share/tessaro/Lumotek.wav");
  EXPECT_EQ(FindManual(ManualPlaces("/usr/bin", {})),
            std::filesystem::path("/usr/share/doc/tessaro/tessaro.html"));
}

// tessaro --help names the settings file under the user's HOME, for root (who may write
// /usr/bin) as for an ordinary user; root without a HOME keeps no settings file at all; and
// nothing is written beside the program.
TEST_F(InstalledPackage, KeepsTheSettingsInTheUsersConfigFolder) {
  const bool root = ::geteuid() == 0;
  browser_test::TempDir home;
  std::filesystem::permissions(home.Path(), std::filesystem::perms::all);  // for nobody too
  const std::string usersFile = (home.Path() / ".config/tessaro/Glimfield.ini").string();
  const std::vector<std::string> withHome = {"HOME=" + home.Path().string(), "XDG_CONFIG_HOME="};
  const struct {
    const char* who;
    bool needsRoot;
    std::vector<std::string> prefix;
    std::vector<std::string> environment;
    std::string expected;
  } cases[] = {
      {root ? "root" : "this user", false, {}, withHome, "Settings file: " + usersFile + "\n"},
      {"nobody",
       true,
       {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"},
       withHome,
       "Settings file: " + usersFile + "\n"},
      {"root without HOME",
       true,
       {"env", "-u", "HOME", "-u", "XDG_CONFIG_HOME"},
       {},
       "Settings file: none (HOME is not set)"},
  };
  for (const auto& c : cases) {
    if (c.needsRoot && !root) continue;
    std::vector<std::string> command = c.prefix;
    command.insert(command.end(), {"tessaro", "--help"});
    const CommandResult help = RunCommand(command, c.environment);
    EXPECT_EQ(help.status, 0) << c.who << ": " << help.output;
    EXPECT_NE(help.output.find(c.expected), std::string::npos) << c.who << ": " << help.output;
  }
  EXPECT_FALSE(std::filesystem::exists("/usr/bin/Glimfield.ini"));
}

// Removing the package leaves none of its files, and of its folders only those other packages
// own as well.
TEST_F(InstalledPackage, RemovalLeavesNothingOfTheProgram) {
  const CommandResult listed = RunCommand({"dpkg", "--listfiles", "tessaro"});
  ASSERT_EQ(listed.status, 0) << listed.output;
  const std::vector<std::string> paths = Lines(listed.output);
  ASSERT_GT(paths.size(), 10u);
  const CommandResult purge = AptGet({"purge", "tessaro"});
  ASSERT_EQ(purge.status, 0) << purge.output;
  EXPECT_FALSE(IsInstalled());
  for (const std::string& path : paths) {
    if (path == "/." || !std::filesystem::exists(path)) continue;
    const bool shared = std::filesystem::is_directory(path) &&
                        RunCommand({"dpkg-query", "--search", path}).status == 0;
    EXPECT_TRUE(shared) << path << " is left behind";
  }
}

}  // namespace
