#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/file_replacement.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "tests/unit/settings_test_folder.h"
#include "tests/unit/settings_test_system.h"

namespace {

const std::string kOld = "[OPTIONS]\r\nPlaySpeed=700\r\n[Mine]\r\nkeep=me\r\n";
const std::string kNew = "[OPTIONS]\r\nPlaySpeed=900\r\n[Mine]\r\nkeep=me\r\n";

class FileReplacementTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.Write("Glimfield.ini", kOld); }

  SettingsTestFolder folder;
};

// The process dies after the temporary file is complete and before the rename: at that moment
// the settings file must still be the old one, whole, and the new contents wholly elsewhere.
TEST_F(FileReplacementTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  std::string settingsAtCrash;
  std::vector<std::string> temporaryAtCrash;
  FileReplaceSteps steps;
  steps.rename = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    settingsAtCrash = SettingsTestFolder::ReadFile(to);
    temporaryAtCrash.push_back(SettingsTestFolder::ReadFile(from));
    EXPECT_EQ(from.parent_path(), to.parent_path());
    return false;  // the rename never happens
  };
  PortableProfileFile profile(steps);
  CConfig(profile, folder.File("Glimfield.ini")).WriteInt("OPTIONS", "PlaySpeed", 900);

  EXPECT_EQ(settingsAtCrash, kOld);
  EXPECT_EQ(temporaryAtCrash, std::vector<std::string>{kNew});
  EXPECT_EQ(folder.Read("Glimfield.ini"), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Glimfield.ini"});
}

// A disk that fills up half way through: the write fails silently and the file stays as it was.
TEST_F(FileReplacementTest, AFullDiskLeavesTheOldFileWhole) {
  FileReplaceSteps steps;
  steps.write = [](OpenedFile& file, std::string_view bytes) {
    WriteAllBytes(file, bytes.substr(0, bytes.size() / 2));
    return false;
  };
  PortableProfileFile profile(steps);
  CConfig config(profile, folder.File("Glimfield.ini"));
  ProgramOptions options;
  options.PlaySpeed = 900;
  SaveOptions(options, config);

  EXPECT_EQ(folder.Read("Glimfield.ini"), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Glimfield.ini"});
}

TEST_F(FileReplacementTest, AReplacedFileKeepsItsPermissions) {
  GiveUnusualPermissions(folder.File("Glimfield.ini"));

  ASSERT_TRUE(ReplaceFileContents(folder.File("Glimfield.ini"), kNew));

  EXPECT_EQ(folder.Read("Glimfield.ini"), kNew);
  EXPECT_TRUE(HasUnusualPermissions(folder.File("Glimfield.ini")));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Glimfield.ini"});
}

TEST_F(FileReplacementTest, ALinkIsFollowedAndKeptWithItsFilesPermissions) {
  if (const std::string unsupported = MakeSymbolicLink("Glimfield.ini", folder.File("link.ini"));
      !unsupported.empty()) {
    GTEST_SKIP() << unsupported;
  }
  GiveUnusualPermissions(folder.File("Glimfield.ini"));

  ASSERT_TRUE(ReplaceFileContents(folder.File("link.ini"), kNew));

  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.ini")));
  EXPECT_EQ(folder.Read("Glimfield.ini"), kNew);
  EXPECT_TRUE(HasUnusualPermissions(folder.File("Glimfield.ini")));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Glimfield.ini", "link.ini"}));
}

TEST_F(FileReplacementTest, MissingFoldersAreCreatedForTheOwnerOnly) {
  const std::filesystem::path file = folder.Path() / "config" / "tessaro" / "Glimfield.ini";
  ASSERT_TRUE(ReplaceFileContents(file, kNew));
  EXPECT_EQ(SettingsTestFolder::ReadFile(file), kNew);
  const std::optional<bool> ownersOnly = IsOwnersOnly(file.parent_path());
  if (!ownersOnly) GTEST_SKIP() << "folders take the access rights they inherit here";
  EXPECT_TRUE(*ownersOnly);
  EXPECT_EQ(IsOwnersOnly(file.parent_path().parent_path()), true);
}

}  // namespace
