#include <gtest/gtest.h>

#include <string>

#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "tests/unit/settings_test_folder.h"

namespace {

class ProfileWriteTest : public ::testing::Test {
 protected:
  CConfig Config() { return CConfig(profile, folder.File("Glimfield.ini")); }

  SettingsTestFolder folder;
  PortableProfileFile profile;
};

struct WriteCase {
  const char* what;
  std::string before;  // "" for no file
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST_F(ProfileWriteTest, AWriteChangesOneLineAndKeepsEveryOtherInPlace) {
  const std::string kept =
      "; written by hand\r\n"
      "[WINDOW]\r\n"
      "EXPANDED=0\r\n"
      "\r\n";
  const WriteCase cases[] = {
      {"no file", "", "OPTIONS", "PlaySpeed", "500", "[OPTIONS]\r\nPlaySpeed=500\r\n"},
      {"value replaced in place, comments and unknown keys kept",
       kept + "[OPTIONS]\r\nMine=x\r\n; note\r\nplayspeed = 50 \r\nLast=1\r\n", "OPTIONS",
       "PlaySpeed", "500", kept + "[OPTIONS]\r\nMine=x\r\n; note\r\nplayspeed=500\r\nLast=1\r\n"},
      {"new key after the section's last line, before the blank line",
       "[OPTIONS]\r\na=1\r\n; about rooms\r\n\r\n[PogoRooms]\r\nLobby=x\r\n", "OPTIONS", "k", "v",
       "[OPTIONS]\r\na=1\r\nk=v\r\n; about rooms\r\n\r\n[PogoRooms]\r\nLobby=x\r\n"},
      {"new key after a header that ends the file", "[OPTIONS]", "OPTIONS", "k", "v",
       "[OPTIONS]\r\nk=v\r\n"},
      {"new section at the end, LF file without a final break", "[PogoRooms]\nLobby=x", "OPTIONS",
       "k", "v", "[PogoRooms]\nLobby=x\n[OPTIONS]\nk=v\n"},
      {"only the first of two sections", "[O]\nk=1\n[O]\nk=2\n", "O", "k", "9",
       "[O]\nk=9\n[O]\nk=2\n"},
      {"byte-order mark kept", "\xEF\xBB\xBF[O]\nk=1\n", "O", "k", "2", "\xEF\xBB\xBF[O]\nk=2\n"},
      {"blanks at the ends kept by quotes", "[O]\n", "O", "k", " a ", "[O]\nk=\" a \"\n"},
      {"a quoted value keeps its quotes", "[O]\n", "O", "k", "'a'", "[O]\nk=\"'a'\"\n"},
      {"a value is one line", "[O]\n", "O", "k", "a\r\n[X]", "[O]\nk=a\n"},
  };
  for (const WriteCase& c : cases) {
    std::filesystem::remove(folder.File("Glimfield.ini"));
    if (!c.before.empty()) folder.Write("Glimfield.ini", c.before);
    Config().WriteString(c.section, c.key, c.value);
    EXPECT_EQ(folder.Read("Glimfield.ini"), c.after) << c.what;
  }
}

TEST_F(ProfileWriteTest, WhatIsWrittenReadsBack) {
  folder.Write("Glimfield.ini", "[OPTIONS]\nSoundFile=old.wav\n");
  const std::string values[] = {
      "",   "plain.wav", "C:\\Sounds\\a b.wav", "  spaced  ", "\"quoted\"", "'single'",
      "\"", "a=b;c",     "[not a section]",     "\t",         "'mixed\"",   "''"};
  for (const std::string& value : values) {
    Config().WriteString("OPTIONS", "SoundFile", value);
    EXPECT_EQ(Config().GetString("OPTIONS", "SoundFile", "dflt"), value) << value;
  }
  for (const int value : {0, -1, 2147483647, -2147483647 - 1}) {
    Config().WriteInt("OPTIONS", "PlaySpeed", value);
    EXPECT_EQ(Config().GetInt("OPTIONS", "PlaySpeed", 5), value);
  }
}

}  // namespace
