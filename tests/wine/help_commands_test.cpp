// The Rooms menu built on the main window's menu bar (menu 128) from a settings file, the Help
// commands in the command table, and the shell page opener that lets only web addresses and
// the manual through. The shell's open is recorded instead of made.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/control_ids.h"
#include "app/menu_commands.h"
#include "extras/maker_site.h"
#include "extras/support_requests.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_text.h"
#include "settings/portable_profile_file.h"
#include "settings/program_paths.h"
#include "tests/wine/win32_shell_test_support.h"
#include "win32/help_commands.h"
#include "win32/owned_handles.h"
#include "win32/resource.h"
#include "win32/rooms_menu.h"

namespace {

using Opened = std::pair<std::wstring, int>;

std::wstring Wide(std::string_view text) { return WideFromUtf8(text); }

// What the shell was asked to open.
class ShellRecorder {
 public:
  ShellOpen Open() {
    return [this](const std::wstring& target, int show) { m_opened.emplace_back(target, show); };
  }
  const std::vector<Opened>& Calls() const { return m_opened; }
  void Clear() { m_opened.clear(); }

 private:
  std::vector<std::pair<std::wstring, int>> m_opened;
};

struct Item {
  std::wstring text;
  UINT id;
  friend bool operator==(const Item&, const Item&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << Utf8FromWide(item.text) << " (" << item.id << ")";
  }
};

std::vector<Item> Items(HMENU menu) {
  std::vector<Item> items;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    items.push_back({MenuItemText(menu, i), ::GetMenuItemID(menu, i)});
  }
  return items;
}

// The main window's menu bar from the resources, with the rooms of a settings file installed.
class RoomsMenuTest : public ::testing::Test {
 protected:
  RoomUrlMap Install(std::string_view settings) {
    const CConfig config(profile, folder.Write("Glimfield.ini", settings));
    return InstallRoomCommands(commands, bar.get(), config, shell.Open());
  }

  HMENU Rooms() const { return RoomsPopup(bar.get()); }

  TempFolder folder;
  PortableProfileFile profile;
  OwnedMenu bar{::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAIN_MENU))};
  MenuCommands commands;
  ShellRecorder shell;
};

TEST_F(RoomsMenuTest, TheRoomsReplaceThePlaceholderInFileOrder) {
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(Items(Rooms()), (std::vector<Item>{{L"ID_ROOMS", ID_ROOMS_PLACEHOLDER}}));
  const RoomUrlMap rooms = Install(
      "[OPTIONS]\nAlwaysOnTop=0\n"
      "[PogoRooms]\n"
      "Zebra Lounge=https://games.example.com/zebra\n"
      "Caf\xC3\xA9 \xC3\x9C=https://games.example.com/caf\xC3\xA9\n"
      "No address here\n"
      "Sneaky=file:///C:/Windows/System32/calc.exe\n");
  EXPECT_EQ(Items(Rooms()), (std::vector<Item>{{L"Zebra Lounge", 50000},
                                               {L"Caf\u00E9 \u00DC", 50001},
                                               {L"No address here", 50002},
                                               {L"Sneaky", 50003}}));
  EXPECT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms.at(50002), "");
  for (const int id : {50000, 50001, 50002, 50003}) EXPECT_TRUE(commands.Has(id)) << id;
  EXPECT_FALSE(commands.Has(50004));

  // Each room opens its page in the browser; no address, or one that is no web address, opens
  // nothing.
  for (const int id : {50003, 50002, 50001, 50000}) EXPECT_TRUE(commands.Run(id));
  EXPECT_EQ(shell.Calls(),
            (std::vector<Opened>{{L"https://games.example.com/caf\u00E9", SW_SHOWNORMAL},
                                 {L"https://games.example.com/zebra", SW_SHOWNORMAL}}));
}

TEST_F(RoomsMenuTest, WithoutPogoRoomsTheRoomsMenuIsEmpty) {
  EXPECT_TRUE(Install("[OPTIONS]\nAlwaysOnTop=0\n").empty());
  EXPECT_EQ(::GetMenuItemCount(Rooms()), 0);
  EXPECT_FALSE(commands.Has(ID_ROOMS_PLACEHOLDER));
}

// Only ids up to 52000 reach the rooms: the 2002nd room and those after it are listed but do
// nothing.
TEST_F(RoomsMenuTest, RoomsAfterTheLastCommandAreListedButDoNothing) {
  std::string settings = "[PogoRooms]\n";
  // Short lines, so that all of them fit into what one section may hold.
  for (int i = 0; i < 2005; ++i) settings += std::to_string(i) + "=\n";
  Install(settings);
  EXPECT_EQ(::GetMenuItemCount(Rooms()), 2005);
  EXPECT_EQ(::GetMenuItemID(Rooms(), 2004), 52004u);
  EXPECT_TRUE(commands.Has(kLastRoomCommandId));
  EXPECT_FALSE(commands.Has(kLastRoomCommandId + 1));
}

TEST_F(RoomsMenuTest, AMenuBarWithoutARoomsPopupIsLeftAlone) {
  const OwnedMenu single(::CreateMenu());
  ::AppendMenuW(single.get(), MF_STRING, 1, L"Only");
  const CConfig config(profile,
                       folder.Write("Glimfield.ini", "[PogoRooms]\nA=https://a.example/\n"));
  EXPECT_TRUE(InstallRoomCommands(commands, single.get(), config, shell.Open()).empty());
  EXPECT_EQ(::GetMenuItemCount(single.get()), 1);
  EXPECT_FALSE(commands.Has(kFirstRoomCommandId));
}

// The Help commands with the game's window as the board last found it.
class HelpCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner =
        ::CreateWindowExW(0, L"STATIC", L"Tessaro owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                          100, 300, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    InstallHelpCommands(commands, {.aboutOwner = owner,
                                   .windows = platform.GetPlatform().windows,
                                   .lastGameWindow = [this] { return gameWindow; },
                                   .shellOpen = shell.Open()});
  }
  void TearDown() override { ::DestroyWindow(owner); }

  Win32Platform platform;
  HWND owner = nullptr;
  WindowHandle gameWindow = kNoWindow;
  MenuCommands commands;
  ShellRecorder shell;
};

struct HelpCase {
  int command;
  std::string_view page;
};

TEST_F(HelpCommandsTest, EachCommandOpensItsPage) {
  const std::vector<HelpCase> cases = {
      {kRequestFeatureCommand, maker_site::kRequestFeaturePage},
      {kWebsiteCommand, maker_site::kForumPage},
      {kBugReportCommand, "https://www.tessaro-glimfield.net/bug-report.php?context=hlpmenu"},
  };
  for (const HelpCase& help : cases) {
    shell.Clear();
    EXPECT_TRUE(commands.Run(help.command)) << help.command;
    EXPECT_EQ(shell.Calls(), (std::vector<Opened>{{Wide(help.page), SW_SHOWNORMAL}}))
        << help.command;
  }
}

TEST_F(HelpCommandsTest, TheBugReportNamesTheGamesWindow) {
  const HWND game =
      ::CreateWindowExW(0, L"STATIC", L"Glimfield \u2013 Zebra Lounge & more", WS_OVERLAPPEDWINDOW,
                        0, 0, 100, 100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  gameWindow = ToHandle(game);
  EXPECT_TRUE(commands.Run(kBugReportCommand));
  EXPECT_EQ(shell.Calls(),
            (std::vector<Opened>{
                {L"https://www.tessaro-glimfield.net/bug-report.php?context=hlpmenu&window="
                 L"Glimfield%20%E2%80%93%20Zebra%20Lounge%20%26%20more",
                 SW_SHOWNORMAL}}));
  ::DestroyWindow(game);
}

// The manual beside the program or in the source tree, opened as a document; the home page
// when there is none.
TEST_F(HelpCommandsTest, InstructionsOpenTheManual) {
  EXPECT_TRUE(commands.Run(kInstructionsCommand));
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::wstring& target = shell.Calls().front().first;
  const bool manual = target.ends_with(L"tessaro.html");
  EXPECT_TRUE(manual || target == Wide(maker_site::kHomePage)) << Utf8FromWide(target);
}

// The About command shows the About box modally over the owner.
TEST_F(HelpCommandsTest, AboutShowsTheAboutBoxOverTheOwner) {
  static HWND seenOwner = nullptr;
  static bool seenDialog = false;
  seenOwner = nullptr;
  seenDialog = false;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND about = ::FindWindowW(L"#32770", L"About Tessaro");
    if (about == nullptr || seenDialog) return;
    seenDialog = ::GetDlgItem(about, IDC_WEBSITE_LINK) != nullptr;
    seenOwner = ::GetWindow(about, GW_OWNER);
    ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  EXPECT_TRUE(commands.Run(kAboutCommand));
  ::KillTimer(nullptr, timer);
  EXPECT_TRUE(seenDialog);
  EXPECT_EQ(seenOwner, owner);
  EXPECT_EQ(::FindWindowW(L"#32770", L"About Tessaro"), nullptr) << "closed when Run returns";
  EXPECT_TRUE(shell.Calls().empty());
}

struct AddressCase {
  std::string address;
  bool opened;
};

// Only web addresses reach the shell, whether they come through OpenInBrowser or straight to
// the opener.
TEST(Win32PageOpenerTest, OnlyWebAddressesReachTheShell) {
  const std::vector<AddressCase> cases = {
      {"https://www.example.com/", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/a?b=c#d", true},
      {"https://example.com/caf\xC3\xA9", true},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"calc.exe", false},
      {"\\\\server\\share\\program.exe", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"ftp://example.com/", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\r\ncalc.exe", false},
      {"", false},
  };
  for (const AddressCase& address : cases) {
    ShellRecorder shell;
    const PageOpener opener = Win32PageOpener(SW_SHOWNORMAL, shell.Open());
    EXPECT_EQ(OpenInBrowser(address.address, opener), address.opened) << address.address;
    opener.openAddress(address.address);
    const std::vector<Opened> expected =
        address.opened ? std::vector<Opened>(2, {Wide(address.address), SW_SHOWNORMAL})
                       : std::vector<Opened>{};
    EXPECT_EQ(shell.Calls(), expected) << address.address;
  }
}

// The one document the program opens is its manual.
TEST(Win32PageOpenerTest, OnlyTheManualOpensAsADocument) {
  const TempFolder folder;
  const std::filesystem::path manual = folder.Write("tessaro.html", "<html></html>");
  const std::filesystem::path program = folder.Write("tessaro.exe", "MZ");
  std::filesystem::create_directories(folder.Path() / "other");
  ShellRecorder shell;
  const PageOpener opener = Win32PageOpener(SW_SHOW, shell.Open());
  opener.openDocument(program);
  opener.openDocument(folder.Path() / "other" / "tessaro.html");  // not there
  opener.openDocument(folder.Path());
  opener.openDocument(manual);
  EXPECT_EQ(shell.Calls(), (std::vector<Opened>{{manual.wstring(), SW_SHOW}}));
}

}  // namespace
