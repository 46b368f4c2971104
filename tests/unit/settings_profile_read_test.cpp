#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "settings/config.h"
#include "settings/portable_profile_file.h"
#include "tests/unit/settings_test_folder.h"

namespace {

class ProfileReadTest : public ::testing::Test {
 protected:
  // A settings file holding text (none at all for std::nullopt).
  CConfig ConfigWith(std::optional<std::string> text) {
    if (text) folder.Write("Glimfield.ini", *text);
    return CConfig(profile, folder.File("Glimfield.ini"));
  }

  SettingsTestFolder folder;
  PortableProfileFile profile;
};

struct StringCase {
  const char* what;
  std::optional<std::string> file;
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};

TEST_F(ProfileReadTest, GetStringFindsTheValueTheProfileCallsWould) {
  const StringCase cases[] = {
      {"no file at all", std::nullopt, "OPTIONS", "SoundFile", "dflt"},
      {"names without regard to case", "[options]\nsoundFILE=a.wav\n", "OPTIONS", "SoundFile",
       "a.wav"},
      {"CRLF lines", "[O]\r\nk=v\r\nx=1\r\n", "O", "k", "v"},
      {"last line without a break", "[O]\nk=v", "O", "k", "v"},
      {"byte-order mark", "\xEF\xBB\xBF[O]\nk=v\n", "O", "k", "v"},
      {"first key wins", "[O]\nk=1\nK=2\n", "O", "k", "1"},
      {"first section wins", "[O]\nx=1\n[o]\nk=2\n", "O", "k", "dflt"},
      {"blanks trimmed", "[ O ]\n \t k \t= a b \t\r\n", "O", "k", "a b"},
      {"split at the first =", "[O]\nk=a=b\n", "O", "k", "a=b"},
      {"empty value", "[O]\nk=\n", "O", "k", ""},
      {"double quotes removed", "[O]\nk=\" a \"\n", "O", "k", " a "},
      {"single quotes removed", "[O]\nk='a'\n", "O", "k", "a"},
      {"quotes that do not match kept", "[O]\nk=\"a'\n", "O", "k", "\"a'"},
      {"a lone quote kept", "[O]\nk=\"\n", "O", "k", "\""},
      {"comment is no key", "[O]\n;k=1\n", "O", "k", "dflt"},
      {"line without = is no key", "[O]\nk\n", "O", "k", "dflt"},
      {"key of another section", "[A]\nk=1\n[O]\n", "O", "k", "dflt"},
      {"key before any section", "k=1\n[O]\n", "O", "k", "dflt"},
      {"text after the header ignored", "[O] ; options\nk=v\n", "O", "k", "v"},
      {"unclosed header is no section", "[O\nk=v\n", "O", "k", "dflt"},
      {"a NUL cuts the value", std::string("[O]\nk=ab\0cd\n", 12), "O", "k", "ab"},
  };
  for (const StringCase& c : cases) {
    EXPECT_EQ(ConfigWith(c.file).GetString(c.section, c.key, "dflt"), c.expected) << c.what;
  }
}

TEST_F(ProfileReadTest, TheDefaultLosesItsTrailingBlanks) {
  EXPECT_EQ(ConfigWith(std::nullopt).GetString("O", "k", " a b \t"), " a b");
}

TEST_F(ProfileReadTest, GetIntReadsSignAndDigitsAsTheProfileIntegerCallDoes) {
  const struct {
    const char* line;  // in section O; "" for no line at all
    int expected;      // with the default 77
  } cases[] = {
      {"", 77},
      {"k=", 77},
      {"k=\"\"", 77},
      {"k=12", 12},
      {"k=-5", -5},
      {"k=+7", 7},
      {"k=  9  ", 9},
      {"k=12abc", 12},
      {"k=abc", 0},
      {"k=-", 0},
      {"k=- 5", 0},
      {"k=0x10", 0},
      {"k='15'", 15},
      {"k=\" 15\"", 15},
      {"k=2147483647", INT_MAX},
      {"k=2147483648", INT_MIN},
      {"k=4294967297", 1},
      {"k=-4294967295", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigWith("[O]\n" + std::string(c.line) + "\n").GetInt("O", "k", 77), c.expected)
        << c.line;
  }
}

TEST_F(ProfileReadTest, StringsAreCutToTheBuffer) {
  const std::string longValue(40000, 'x');
  const std::string value = ConfigWith("[O]\nk=" + longValue + "\n").GetString("O", "k", "");
  EXPECT_EQ(value, longValue.substr(0, CConfig::kBufferSize - 1));
}

TEST_F(ProfileReadTest, ReadSectionSplitsEachLineAtItsFirstEquals) {
  CConfig config = ConfigWith(
      "[PogoRooms]\r\n"
      "Lobby=a=b\r\n"
      "; rooms to come\r\n"
      "\r\n"
      "Just a name\r\n"
      "  Puzzle Room = https://example.test/p \r\n"
      "=no name\r\n"
      "[Other]\r\n"
      "x=1\r\n");
  std::vector<std::string> names{"stale"};
  std::vector<std::string> values{"stale", "stale"};
  EXPECT_EQ(config.ReadSection("pogorooms", names, values), 4);
  EXPECT_EQ(names, (std::vector<std::string>{"Lobby", "Just a name", "Puzzle Room", ""}));
  EXPECT_EQ(values, (std::vector<std::string>{"a=b", "", "https://example.test/p", "no name"}));

  EXPECT_EQ(config.ReadSection("Missing", names, values), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(values.empty());
}

// The section's lines fill the buffer "name=value\0" by "name=value\0" with a NUL after the
// last; what does not fit is cut, the last line seen ending where the buffer does.
TEST_F(ProfileReadTest, ReadSectionSeesOnlyWhatFitsTheBuffer) {
  const std::string first = "a=" + std::string(20000, 'x');  // 20002 characters and a NUL
  const std::string second = "b=" + std::string(20000, 'y');
  std::vector<std::string> names;
  std::vector<std::string> values;
  CConfig config = ConfigWith("[R]\n" + first + "\n" + second + "\nc=1\n");
  ASSERT_EQ(config.ReadSection("R", names, values), 2);
  EXPECT_EQ(values[0], std::string(20000, 'x'));
  const std::size_t room = CConfig::kBufferSize - 2 - (first.size() + 1);  // before the two NULs
  EXPECT_EQ(names[1], "b");
  EXPECT_EQ(values[1], std::string(room - 2, 'y'));

  const std::string exact = "a=" + std::string(CConfig::kBufferSize - 4, 'x');  // fills it
  ASSERT_EQ(ConfigWith("[R]\n" + exact + "\nb=1\n").ReadSection("R", names, values), 1);
  EXPECT_EQ(values[0].size(), CConfig::kBufferSize - 4);
}

}  // namespace
