// The tray icon on the system's notification area: Shell_NotifyIconW's answers, Wine's own
// tray window (x11drv's standalone "Wine System Tray", which shows each icon as a child
// window), the shell's callback messages and the tray menu.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/wine/win32_shell_test_support.h"
#include "win32/resource.h"
#include "win32/system_tray.h"

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;

// Whether the shell knows the icon now: it accepts a change only to an icon it holds.
bool ShellHasIcon(const NOTIFYICONDATAW& iconData) {
  NOTIFYICONDATAW data = iconData;
  data.uFlags = NIF_TIP;
  return ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

POINT CentreOf(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// What one showing of the tray menu offered, read while it was open.
struct MenuSeen {
  std::vector<std::wstring> texts;
  std::vector<UINT> ids;
  UINT defaultId = 0;
};

// While the tray menu is open (its modal loop runs this thread's timers), reads it and then
// presses a key in it: WM_CHAR for a mnemonic, WM_KEYDOWN for other keys.
class MenuKeyPress {
 public:
  MenuKeyPress(UINT message, WPARAM key, const char* shotName = nullptr)
      : m_message(message), m_key(key), m_shotName(shotName) {
    s_current = this;
    m_timer = ::SetTimer(nullptr, 0, 50, &MenuKeyPress::OnTimer);
  }
  ~MenuKeyPress() {
    ::KillTimer(nullptr, m_timer);
    s_current = nullptr;
  }
  MenuKeyPress(const MenuKeyPress&) = delete;
  MenuKeyPress& operator=(const MenuKeyPress&) = delete;

  const MenuSeen& Seen() const { return m_seen; }
  bool Pressed() const { return m_pressed; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_current != nullptr) s_current->Press();
  }

  void Press() {
    const HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
    if (m_pressed || menuWindow == nullptr || !::IsWindowVisible(menuWindow)) return;
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      m_seen.texts.push_back(MenuItemText(menu, i));
      m_seen.ids.push_back(::GetMenuItemID(menu, i));
    }
    m_seen.defaultId = ::GetMenuDefaultItem(menu, FALSE, 0);
    if (m_shotName != nullptr) SaveScreenShot(m_shotName);
    ::PostMessageW(menuWindow, m_message, m_key, 0);
    m_pressed = true;
  }

  static inline MenuKeyPress* s_current = nullptr;
  UINT m_message;
  WPARAM m_key;
  const char* m_shotName;
  UINT_PTR m_timer = 0;
  MenuSeen m_seen;
  bool m_pressed = false;
};

class SystemTrayTest : public ::testing::Test {
 protected:
  void TearDown() override { tray.Dispose(); }

  bool Create(HWND notifyWindow = nullptr, std::wstring_view tooltip = L"Tessaro") {
    return tray.Create(notifyWindow, kCallbackMessage, tooltip,
                       ::LoadIconW(nullptr, IDI_APPLICATION), IDR_TRAY_MENU);
  }

  // The shell's callback message as the shell sends it about the icon.
  LRESULT ShellSays(UINT mouseMessage, UINT id = IDR_TRAY_MENU) {
    return ::SendMessageW(tray.Window(), kCallbackMessage, id, mouseMessage);
  }

  std::vector<int> commands;
  CSystemTray tray{[this](int id) { commands.push_back(id); }};
};

TEST_F(SystemTrayTest, TheIconGoesIntoTheTrayOutAndInAgain) {
  ASSERT_TRUE(Create());
  const NOTIFYICONDATAW& data = tray.IconData();
  EXPECT_EQ(data.hWnd, tray.Window());
  EXPECT_EQ(data.uID, static_cast<UINT>(IDR_TRAY_MENU));
  EXPECT_EQ(data.uCallbackMessage, kCallbackMessage);
  EXPECT_STREQ(data.szTip, L"Tessaro");
  EXPECT_TRUE(ShellHasIcon(data));
  EXPECT_TRUE(tray.IsShown());

  tray.TakeFromTray();
  EXPECT_FALSE(ShellHasIcon(data));
  EXPECT_TRUE(tray.IsOutOfTray());
  tray.TakeFromTray();  // already out: nothing happens
  EXPECT_TRUE(tray.IsOutOfTray());

  EXPECT_TRUE(tray.AddToTray());
  EXPECT_TRUE(ShellHasIcon(data));
  EXPECT_TRUE(tray.AddToTray());  // already in: not added twice
  EXPECT_TRUE(ShellHasIcon(data));

  tray.Dispose();
  EXPECT_FALSE(ShellHasIcon(data));
  EXPECT_FALSE(tray.IsEnabled());
  EXPECT_FALSE(tray.AddToTray());
  EXPECT_FALSE(ShellHasIcon(data));
}

TEST_F(SystemTrayTest, WinesTrayShowsTheIconOnceWhileItIsIn) {
  if (!RunsUnderWine()) GTEST_SKIP() << "Wine's own tray window";
  ASSERT_TRUE(Create());
  ASSERT_NE(WineTrayWindow(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(WineTrayWindow()));
  EXPECT_EQ(WineTrayIcons().size(), 1u);
  PumpMessagesUntil([] { return false; }, 300);  // painted, for the picture
  SaveScreenShot("tray_icon");

  tray.TakeFromTray();
  EXPECT_TRUE(WineTrayIcons().empty());
  EXPECT_FALSE(::IsWindowVisible(WineTrayWindow())) << "the tray shows only while it has icons";

  tray.AddToTray();
  tray.AddToTray();
  EXPECT_EQ(WineTrayIcons().size(), 1u);
}

struct TooltipCase {
  std::wstring given;
  std::wstring kept;
  friend std::ostream& operator<<(std::ostream& out, const TooltipCase& tip) {
    return out << tip.given.size() << " characters";
  }
};

class TooltipTest : public SystemTrayTest, public ::testing::WithParamInterface<TooltipCase> {};

// The shell shows at most 127 characters, and never half of a surrogate pair.
TEST_P(TooltipTest, TheTooltipIsCutToWhatTheShellShows) {
  ASSERT_TRUE(Create(nullptr, GetParam().given));
  EXPECT_EQ(std::wstring(tray.IconData().szTip), GetParam().kept);
  EXPECT_TRUE(ShellHasIcon(tray.IconData()));
}

const std::wstring kSmiley = L"\U0001F600";

INSTANTIATE_TEST_SUITE_P(
    Tooltips, TooltipTest,
    ::testing::Values(
        TooltipCase{L"Tessaro", L"Tessaro"}, TooltipCase{L"", L""},
        TooltipCase{std::wstring(200, L'a'), std::wstring(127, L'a')},
        TooltipCase{std::wstring(125, L'a') + kSmiley + L"zz", std::wstring(125, L'a') + kSmiley},
        TooltipCase{std::wstring(126, L'a') + kSmiley + L"zz", std::wstring(126, L'a')},
        TooltipCase{L"Tessaro \u00E9\u00E8 \u4E2D\u6587", L"Tessaro \u00E9\u00E8 \u4E2D\u6587"}));

TEST_F(SystemTrayTest, AnotherWindowMayReceiveTheShellsMessages) {
  CSystemTray receiver([](int) {});
  ASSERT_TRUE(receiver.Create(nullptr, WM_USER + 99, L"receiver", ::LoadIconW(nullptr, IDI_WARNING),
                              IDR_TRAY_MENU + 1));
  ASSERT_TRUE(Create(receiver.Window()));
  EXPECT_EQ(tray.IconData().hWnd, receiver.Window());
  EXPECT_TRUE(ShellHasIcon(tray.IconData()));
  tray.TakeFromTray();
  EXPECT_FALSE(ShellHasIcon(tray.IconData()));
  EXPECT_TRUE(ShellHasIcon(receiver.IconData())) << "an icon of the same window stays";
}

struct ClickCase {
  UINT message;  // the mouse or selection message the shell reports
  std::vector<int> commands;
  friend std::ostream& operator<<(std::ostream& out, const ClickCase& click) {
    return out << "message 0x" << std::hex << click.message << std::dec;
  }
};

class TrayClickTest : public SystemTrayTest, public ::testing::WithParamInterface<ClickCase> {};

// A double click, or the selection with Enter or the space bar, stands for the default item;
// other mouse messages do nothing.
TEST_P(TrayClickTest, OnlyTheDoubleClickAndSelectionSendTheDefaultCommand) {
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(ID_RESTORE, false));
  EXPECT_EQ(ShellSays(GetParam().message), 1);
  EXPECT_EQ(commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(Clicks, TrayClickTest,
                         ::testing::Values(ClickCase{WM_LBUTTONDBLCLK, {ID_RESTORE}},
                                           ClickCase{NIN_SELECT, {ID_RESTORE}},
                                           ClickCase{NIN_KEYSELECT, {ID_RESTORE}},
                                           ClickCase{WM_LBUTTONDOWN, {}},
                                           ClickCase{WM_LBUTTONUP, {}}, ClickCase{WM_MOUSEMOVE, {}},
                                           ClickCase{WM_RBUTTONDOWN, {}}));

TEST_F(SystemTrayTest, MessagesAboutAnotherIconAreNotTheTrays) {
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(ID_RESTORE, false));
  EXPECT_EQ(ShellSays(WM_LBUTTONDBLCLK, IDR_TRAY_MENU + 1), 0);
  EXPECT_TRUE(commands.empty());
}

struct DefaultCase {
  UINT item;
  bool byPosition;
  std::vector<int> commands;
  friend std::ostream& operator<<(std::ostream& out, const DefaultCase& item) {
    return out << (item.byPosition ? "position " : "command ") << item.item;
  }
};

class DefaultItemTest : public SystemTrayTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultItemTest, TheDefaultItemIsACommandOrAPosition) {
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(GetParam().item, GetParam().byPosition));
  ShellSays(WM_LBUTTONDBLCLK);
  EXPECT_EQ(commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(Defaults, DefaultItemTest,
                         ::testing::Values(DefaultCase{ID_RESTORE, false, {ID_RESTORE}},
                                           DefaultCase{ID_APP_EXIT, false, {ID_APP_EXIT}},
                                           DefaultCase{0, true, {ID_RESTORE}},
                                           DefaultCase{1, true, {}},  // a separator
                                           DefaultCase{2, true, {ID_PROGRAM_OPTIONS}},
                                           DefaultCase{4, true, {ID_APP_EXIT}},
                                           DefaultCase{9, true, {}}));

TEST_F(SystemTrayTest, ADefaultItemNeedsTheMenuResource) {
  ASSERT_TRUE(tray.Create(nullptr, kCallbackMessage, L"Tessaro",
                          ::LoadIconW(nullptr, IDI_APPLICATION), 4321));
  EXPECT_FALSE(tray.SetDefaultCommand(ID_RESTORE, false));
  EXPECT_EQ(ShellSays(WM_RBUTTONUP, 4321), 0) << "no menu to show";
}

struct MenuCase {
  UINT message;
  WPARAM key;
  std::vector<int> commands;
  friend std::ostream& operator<<(std::ostream& out, const MenuCase& press) {
    return out << (press.message == WM_CHAR ? "character " : "key ") << press.key;
  }
};

class TrayMenuTest : public SystemTrayTest, public ::testing::WithParamInterface<MenuCase> {};

// A right click (or the context-menu key) opens Restore, Options and Exit with Restore as the
// default item; the item chosen reaches the owner, Escape sends nothing.
TEST_P(TrayMenuTest, TheChosenItemReachesTheOwner) {
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(ID_RESTORE, false));
  ::SetCursorPos(600, 400);
  for (const UINT opener : {static_cast<UINT>(WM_RBUTTONUP), static_cast<UINT>(WM_CONTEXTMENU)}) {
    commands.clear();
    const MenuKeyPress press(GetParam().message, GetParam().key);
    EXPECT_EQ(ShellSays(opener), 1);
    ASSERT_TRUE(press.Pressed());
    EXPECT_EQ(press.Seen().texts,
              (std::vector<std::wstring>{L"&Restore", L"", L"&Options...", L"", L"&Exit"}));
    EXPECT_EQ(press.Seen().ids,
              (std::vector<UINT>{ID_RESTORE, 0, ID_PROGRAM_OPTIONS, 0, ID_APP_EXIT}));
    EXPECT_EQ(press.Seen().defaultId, static_cast<UINT>(ID_RESTORE));
    EXPECT_EQ(commands, GetParam().commands);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, TrayMenuTest,
                         ::testing::Values(MenuCase{WM_CHAR, 'r', {ID_RESTORE}},
                                           MenuCase{WM_CHAR, 'o', {ID_PROGRAM_OPTIONS}},
                                           MenuCase{WM_CHAR, 'e', {ID_APP_EXIT}},
                                           MenuCase{WM_KEYDOWN, VK_ESCAPE, {}}));

// The whole way through Wine's tray: the user's clicks on the icon's window there reach the
// shell, which tells the tray, which sends the commands.
TEST_F(SystemTrayTest, ClicksOnTheIconInWinesTrayReachTheOwner) {
  if (!RunsUnderWine()) GTEST_SKIP() << "Wine's own tray window";
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(ID_RESTORE, false));
  const std::vector<HWND> icons = WineTrayIcons();
  ASSERT_EQ(icons.size(), 1u);
  const HWND icon = icons.front();

  ::PostMessageW(icon, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(8, 8));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands, std::vector<int>{ID_RESTORE});

  commands.clear();
  ::SetCursorPos(CentreOf(icon).x, CentreOf(icon).y);
  const MenuKeyPress press(WM_CHAR, 'o', "tray_menu");
  ::PostMessageW(icon, WM_RBUTTONUP, 0, MAKELPARAM(8, 8));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !commands.empty(); }));
  EXPECT_EQ(commands, std::vector<int>{ID_PROGRAM_OPTIONS});
  EXPECT_EQ(press.Seen().defaultId, static_cast<UINT>(ID_RESTORE));
}

TEST_F(SystemTrayTest, TheDoubleClickBringsTheTargetWindowForward) {
  const HWND target =
      ::CreateWindowExW(0, L"STATIC", L"Tessaro main window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200,
                        200, 300, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(target, nullptr);
  const HWND other =
      ::CreateWindowExW(0, L"STATIC", L"Another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 250, 250,
                        300, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SetForegroundWindow(other);
  PumpMessagesUntil([&] { return ::GetForegroundWindow() == other; });
  ASSERT_TRUE(Create());
  ASSERT_TRUE(tray.SetDefaultCommand(ID_RESTORE, false));
  tray.SetTargetWindow(target);
  ShellSays(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(PumpMessagesUntil([&] { return ::GetForegroundWindow() == target; }));
  EXPECT_EQ(commands, std::vector<int>{ID_RESTORE});
  ::DestroyWindow(other);
  ::DestroyWindow(target);
}

// A new task bar (Explorer started again) knows no icons: the tray adds its icon again when
// it was in, and leaves it out when it was out.
TEST_F(SystemTrayTest, TheIconReturnsWhenTheTaskbarIsCreatedAnew) {
  ASSERT_TRUE(Create());
  const UINT taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
  NOTIFYICONDATAW lost = tray.IconData();
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &lost));  // the old shell went with the icon
  ASSERT_FALSE(ShellHasIcon(tray.IconData()));

  ::PostMessageW(HWND_BROADCAST, taskbarCreated, 0, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShellHasIcon(tray.IconData()); }));

  tray.TakeFromTray();
  ::SendMessageW(tray.Window(), taskbarCreated, 0, 0);
  EXPECT_FALSE(ShellHasIcon(tray.IconData())) << "an icon taken out stays out";
  EXPECT_TRUE(tray.AddToTray());
  EXPECT_TRUE(ShellHasIcon(tray.IconData()));
}

}  // namespace
