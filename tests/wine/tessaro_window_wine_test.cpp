// tessaro.exe, the real program, beside the game in a Win32 window: its window's layout expanded
// and collapsed, its board view against the program's own painter, its Program Options saved and
// put into effect, automatic play started from the AUTOPLAY picture on the screen with the
// statistics the game logged, and its end on Esc or the close box while it plays.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/control_ids.h"
#include "app/main_window_layout.h"
#include "automation/input_synthesis.h"
#include "model/bitmap_view_painter.h"
#include "model/glimfield_board.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win32/win32_platform.h"
#include "screen/ext_bitmap.h"
#include "settings/config.h"
#include "settings/options_controls.h"
#include "settings/portable_profile_file.h"
#include "tests/wine/game_window_process.h"
#include "tests/wine/win32_shell_test_support.h"

namespace {

constexpr DWORD kStartTimeout = 30000;
constexpr DWORD kPlayTimeout = 180000;
constexpr DWORD kStopTime = 3000;
constexpr int kAutoplayPicture = 56;

// Automatic play at its quickest from game to game, hints only on request, no power-ups, and
// the window kept above the game so that its pictures can be read.
constexpr const char* kAutoplaySettings =
    "[OPTIONS]\n"
    "AlwaysPlayAgain=1\n"
    "PlaySpeed=200\n"
    "AlwaysOnTop=1\n"
    "AlwaysHint=0\n"
    "bUseDualClick=1\n"
    "WildBingosOnly=0\n"
    "UseWildCard=0\n"
    "PlayTime=0\n"
    "PlaySoundStartup2=0\n"
    "[WINDOW]\n"
    "EXPANDED=1\n";

// The window hides in the tray when it is minimised.
constexpr const char* kTraySettings =
    "[OPTIONS]\n"
    "MinimizeToTray=1\n"
    "PlaySoundStartup2=0\n";

// A quick level whose first two games Tessaro wins.
const std::vector<std::string> kQuickGame = {"--level", "quick", "--seed", "12"};

// Where a child lies in its parent's client area.
Rect ChildRect(HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Rect ScreenRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Size ClientSize(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

Rect Moved(const Rect& rect, int dy) {
  return {rect.left, rect.top + dy, rect.right, rect.bottom + dy};
}

Rect ButtonArea(const ButtonPlace& place) {
  return {place.at.x, place.at.y, place.at.x + kMainButtonSize.width,
          place.at.y + kMainButtonSize.height};
}

bool SamePixels(const CExtBitmap& a, const CExtBitmap& b, const Rect& area) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (a.GetPixelValue(x, y) != b.GetPixelValue(x, y)) return false;
    }
  }
  return true;
}

std::wstring ButtonText(HWND button) {
  wchar_t text[32]{};
  ::SendMessageW(button, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return text;
}

// The board view as the program's painter draws it for a board that setUp filled in.
CExtBitmap PaintedView(int games, int tokens, int best) {
  SimDesktop desktop;
  CGlimfieldBoard board(desktop.GetPlatform());
  board.m_games = games;
  board.m_tokens = tokens;
  board.m_best = best;
  CExtBitmap view(kBoardViewArea.Width(), kBoardViewArea.Height());
  BitmapViewPainter painter(view);
  board.OnPaint(painter, {kBoardViewArea.Width(), kBoardViewArea.Height()});
  return view;
}

// The first place in the picture where the whole needle shows exactly; nothing when it does not.
std::optional<Point> FindPicture(const CExtBitmap& haystack, const CExtBitmap& needle) {
  const Size outer = haystack.GetSize();
  const Size inner = needle.GetSize();
  for (int y = 0; y + inner.height <= outer.height; ++y) {
    for (int x = 0; x + inner.width <= outer.width; ++x) {
      bool same = true;
      for (int j = 0; same && j < inner.height; ++j) {
        for (int i = 0; same && i < inner.width; ++i) {
          same = haystack.GetPixelValue(x + i, y + j) == needle.GetPixelValue(i, j);
        }
      }
      if (same) return Point{x, y};
    }
  }
  return std::nullopt;
}

// tessaro.exe copied into a folder of the test's own with its settings file beside it, started,
// and its main window found.
class TessaroProgram {
 public:
  TessaroProgram(const std::filesystem::path& folder, const std::string& settings) {
    std::filesystem::copy_file(TESSARO_EXE, folder / "tessaro.exe",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "Glimfield.ini") << settings;
    m_process = std::make_unique<Win32ChildProcess>(
        (folder / "tessaro.exe").string(), std::vector<std::string>{}, folder / "tessaro.out");
    WaitUntil([&] { return (m_window = FindProcessWindow(m_process->Id())) != nullptr; },
              kStartTimeout);
    // The window has come up once it answers: its initialisation has run to the end.
    DWORD_PTR answer = 0;
    if (m_window != nullptr) {
      ::SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, kStartTimeout, &answer);
    }
  }

  HWND Window() const { return m_window; }
  HWND Control(int id) const { return ::GetDlgItem(m_window, id); }
  const Win32ChildProcess& Process() const { return *m_process; }

 private:
  std::unique_ptr<Win32ChildProcess> m_process;
  HWND m_window = nullptr;
};

class TessaroWindowWineTest : public ::testing::Test {
 protected:
  TempFolder m_folder;
  Win32Platform m_win32;
  Platform m_platform = m_win32.GetPlatform();

  CExtBitmap CaptureScreen(const Rect& rect) {
    CExtBitmap picture;
    int depth = 0;
    picture.CaptureScreenRect(m_platform.capture, rect, depth);
    return picture;
  }

  void Click(Point screen) {
    MoveCursor(m_platform.input, screen);
    PrimaryDown(m_platform.input);
    PrimaryUp(m_platform.input);
  }

  void ClickControl(HWND control) {
    const Rect rect = ScreenRect(control);
    Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }

  static void PressEscape() {
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
  }

  // Every rectangle the collapse toggle changes, and the client area's size.
  struct Layout {
    Size client;
    Rect placeholder;
    std::vector<Rect> buttons;
    bool viewShown = false;
    friend bool operator==(const Layout&, const Layout&) = default;
  };

  static Layout ReadLayout(const TessaroProgram& tessaro) {
    Layout layout{ClientSize(tessaro.Window()),
                  ChildRect(tessaro.Control(kTickerPlaceholder)),
                  {},
                  ::IsWindowVisible(tessaro.Control(kBoardViewControl)) != FALSE};
    for (const ButtonPlace& place : kMainButtonPlaces) {
      layout.buttons.push_back(ChildRect(tessaro.Control(place.id)));
    }
    return layout;
  }

  static Layout ExpectedLayout(bool expanded) {
    const int shift = expanded ? 0 : -kCollapseHeight;
    const Size client{kMainClientSize.width, kMainClientSize.height + shift};
    Layout layout{client, TickerPlaceholderArea(client), {}, expanded};
    for (const ButtonPlace& place : kMainButtonPlaces) {
      layout.buttons.push_back(Moved(ButtonArea(place), shift));
    }
    return layout;
  }
};

TEST_F(TessaroWindowWineTest, LaysOutItsControlsExpandedAndCollapsedAndPaintsTheViewAsThePainter) {
  const TessaroProgram tessaro(m_folder.Path(), kAutoplaySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
  ASSERT_TRUE(WaitUntil([&] { return ReadLayout(tessaro) == ExpectedLayout(true); }, 5000));
  EXPECT_EQ(ChildRect(tessaro.Control(kBoardViewControl)), kBoardViewArea);

  // No game anywhere: the view shows the skin and empty statistics, pixel for pixel as the
  // program's painter draws them.
  const CExtBitmap expected = PaintedView(0, 0, 0);
  const Rect wholeView{0, 0, kBoardViewArea.Width(), kBoardViewArea.Height()};
  EXPECT_TRUE(WaitUntil(
      [&] {
        return SamePixels(CaptureScreen(ScreenRect(tessaro.Control(kBoardViewControl))), expected,
                          wholeView);
      },
      5000));

  ClickControl(tessaro.Control(kCollapseButton));
  EXPECT_TRUE(WaitUntil([&] { return ReadLayout(tessaro) == ExpectedLayout(false); }, 5000));
  ClickControl(tessaro.Control(kCollapseButton));
  EXPECT_TRUE(WaitUntil([&] { return ReadLayout(tessaro) == ExpectedLayout(true); }, 5000));
}

// The screen's resolution as the desktop's settings give it to programs started afterwards; the
// former value comes back at the end.
class ScreenDpiSetting {
 public:
  explicit ScreenDpiSetting(DWORD dpi) {
    DWORD size = sizeof(m_former);
    m_hadOne = ::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &m_former,
                              &size) == ERROR_SUCCESS;
    Set(dpi);
  }
  ~ScreenDpiSetting() {
    if (m_hadOne) {
      Set(m_former);
    } else {
      ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }
  }
  ScreenDpiSetting(const ScreenDpiSetting&) = delete;
  ScreenDpiSetting& operator=(const ScreenDpiSetting&) = delete;

 private:
  static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
  static constexpr const wchar_t* kValue = L"LogPixels";

  static void Set(DWORD dpi) {
    ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &dpi, sizeof(dpi));
  }

  DWORD m_former = 96;
  bool m_hadOne = false;
};

// Whatever the screen's resolution, the client area is the skin's 227 x 328 pixels: the frame
// and the menu bar grow around it (the menu bar onto a second line at 192 dots per inch).
TEST_F(TessaroWindowWineTest, KeepsTheSkinsSizeOnFinerScreens) {
  for (const DWORD dpi : {96, 120, 144, 192}) {
    const ScreenDpiSetting setting(dpi);
    const TessaroProgram tessaro(m_folder.Path(), kAutoplaySettings);
    ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
    EXPECT_EQ(ClientSize(tessaro.Window()), kMainClientSize) << dpi << " dpi";
    ::PostMessageW(tessaro.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(tessaro.Process().WaitForExit(kStopTime), 0u);
  }
}

// Minimised with MinimizeToTray, the window hides and its icon waits in Wine's tray; a double
// click there brings it back, and the tray menu's Exit ends the program while it is hidden.
TEST_F(TessaroWindowWineTest, HidesInTheTrayComesBackAndExitsFromThere) {
  const TessaroProgram tessaro(m_folder.Path(), kTraySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
  ASSERT_TRUE(WaitUntil([] { return WineTrayIcons().size() == 1; }, 5000));
  const HWND icon = WineTrayIcons().front();
  const auto minimise = [&] {
    ::PostMessageW(tessaro.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return WaitUntil([&] { return !::IsWindowVisible(tessaro.Window()); }, 5000);
  };

  ASSERT_TRUE(minimise()) << tessaro.Process().Output();
  ::PostMessageW(icon, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(8, 8));
  EXPECT_TRUE(WaitUntil(
      [&] { return ::IsWindowVisible(tessaro.Window()) && !::IsIconic(tessaro.Window()); }, 5000));
  EXPECT_EQ(WineTrayIcons().size(), 1u) << "the options keep the icon in the tray";

  ASSERT_TRUE(minimise());
  ::PostMessageW(icon, WM_RBUTTONUP, 0, MAKELPARAM(8, 8));
  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        return (menu = ::FindWindowW(L"#32768", nullptr)) != nullptr && ::IsWindowVisible(menu);
      },
      5000));
  ::PostMessageW(menu, WM_CHAR, 'e', 0);
  EXPECT_EQ(tessaro.Process().WaitForExit(kStopTime), 0u);
  EXPECT_TRUE(WaitUntil([] { return WineTrayIcons().empty(); }, 5000)) << "the icon leaves";
}

// The system menu's About item: only the command's upper twelve bits count.
TEST_F(TessaroWindowWineTest, TheSystemMenusAboutItemOpensTheAboutBox) {
  const TessaroProgram tessaro(m_folder.Path(), kTraySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
  for (const WPARAM command : {16, 23, 31}) {
    ::PostMessageW(tessaro.Window(), WM_SYSCOMMAND, command, 0);
    HWND about = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (about = ::FindWindowW(L"#32770", L"About Tessaro")) != nullptr; }, 5000))
        << command;
    ::PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(about); }, 5000));
  }
}

// The Program Options dialog of the window's thread, once it shows.
HWND FindProgramOptions(HWND mainWindow) {
  HWND found = nullptr;
  ::EnumThreadWindows(
      ::GetWindowThreadProcessId(mainWindow, nullptr),
      [](HWND window, LPARAM data) -> BOOL {
        wchar_t title[32]{};
        ::GetWindowTextW(window, title, 32);
        if (!::IsWindowVisible(window) || std::wstring(title) != L"Program Options") return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TopMost(HWND window) { return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The Options command shows Program Options over the window. Cancel leaves the settings file as
// it was; OK writes the edited options beside the program and puts them into effect: the window
// leaves the top-most layer, and PlaySpeed is the slider's step in steps of 500 ms.
TEST_F(TessaroWindowWineTest, ProgramOptionsFromTheMenuAreSavedOnOkAndTakeEffect) {
  using namespace options_controls;
  const TessaroProgram tessaro(m_folder.Path(), kAutoplaySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
  const std::filesystem::path settings = m_folder.Path() / "Glimfield.ini";
  const auto openOptions = [&] {
    ::PostMessageW(tessaro.Window(), WM_COMMAND, MAKEWPARAM(kOptionsCommand, 0), 0);
    HWND options = nullptr;
    WaitUntil([&] { return (options = FindProgramOptions(tessaro.Window())) != nullptr; },
              kStartTimeout);
    return options;
  };
  const auto click = [](HWND dialog, int id) { ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return TopMost(tessaro.Window()); }, kStartTimeout));

  const std::string before = FileBytes(settings);
  HWND options = openOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(::GetWindow(options, GW_OWNER), tessaro.Window());
  click(options, kAlwaysOnTop);
  click(options, kCancel);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(options); }, kStopTime));

  // Open again: the window has done all it does after Cancel.
  options = openOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(FileBytes(settings), before);
  EXPECT_TRUE(TopMost(tessaro.Window()));
  click(options, kAlwaysOnTop);
  // PlaySpeed 200 stands at the first step; two steps to the right.
  const HWND slider = ::GetDlgItem(options, kPlaySpeed);
  for (int step = 0; step < 2; ++step) {
    ::SendMessageW(slider, WM_KEYDOWN, VK_RIGHT, 1);
    ::SendMessageW(slider, WM_KEYUP, VK_RIGHT, 0xC0000001);
  }
  click(options, kOk);
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(options); }, kStopTime));
  // The window puts the options into effect once it has saved them all; the file is read only
  // then, as a reader would keep the program from replacing it.
  EXPECT_TRUE(WaitUntil([&] { return !TopMost(tessaro.Window()); }, kStopTime));
  PortableProfileFile profile;
  const CConfig saved(profile, settings);
  EXPECT_EQ(saved.GetInt("OPTIONS", "AlwaysOnTop", -1), 0);
  EXPECT_EQ(saved.GetInt("OPTIONS", "PlaySpeed", -1), 1500);
  EXPECT_EQ(saved.GetInt("OPTIONS", "AlwaysHint", -1), 0);        // as it was
  EXPECT_EQ(saved.GetInt("OPTIONS", "AdvancedPlanning", -1), 0);  // written last

  ::PostMessageW(tessaro.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(tessaro.Process().WaitForExit(kStopTime), 0u);
}

TEST_F(TessaroWindowWineTest, PlaysTwoQuickGamesFromTheAutoplayPictureAndEndsOnEscape) {
  const GameWindowProcess game(m_folder.Path(), kQuickGame);
  ASSERT_TRUE(game.Ready()) << game.Output();
  const TessaroProgram tessaro(m_folder.Path(), kAutoplaySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();

  // The AUTOPLAY picture, found on the screen where the window shows it and clicked there.
  CExtBitmap autoplay;
  ASSERT_TRUE(autoplay.LoadFromResource(kAutoplayPicture));
  std::optional<Point> found;
  const Rect window = ScreenRect(tessaro.Window());
  ASSERT_TRUE(WaitUntil([&] { return (found = FindPicture(CaptureScreen(window), autoplay)); },
                        kStartTimeout));
  const Size size = autoplay.GetSize();
  Click({window.left + found->x + size.width / 2, window.top + found->y + size.height / 2});

  LoggedGames logged;
  const Rect statistics{9, 190, 208, 220};
  const bool shown = WaitUntil(
      [&] {
        logged = ReadLoggedGames(game.ResultsPath());
        if (logged.games < 2) return false;
        const CExtBitmap view = CaptureScreen(ScreenRect(tessaro.Control(kBoardViewControl)));
        return SamePixels(view, PaintedView(logged.games, logged.tokens, logged.best), statistics);
      },
      kPlayTimeout);
  EXPECT_TRUE(shown) << "games=" << logged.games << " tokens=" << logged.tokens
                     << " best=" << logged.best;
  EXPECT_EQ(logged.wins, logged.games);

  // Esc reaches the window as it would from the keyboard, while play goes on.
  ::SetForegroundWindow(tessaro.Window());
  WaitUntil([&] { return ::GetForegroundWindow() == tessaro.Window(); }, 2000);
  PressEscape();
  EXPECT_EQ(tessaro.Process().WaitForExit(kStopTime), 0u);
}

TEST_F(TessaroWindowWineTest, TheCloseBoxEndsTheProgramWhilePlaying) {
  const GameWindowProcess game(m_folder.Path(), kQuickGame);
  ASSERT_TRUE(game.Ready()) << game.Output();
  const TessaroProgram tessaro(m_folder.Path(), kAutoplaySettings);
  ASSERT_NE(tessaro.Window(), nullptr) << tessaro.Process().Output();
  ClickControl(tessaro.Control(kStartStopButton));
  ASSERT_TRUE(WaitUntil([&] { return ButtonText(tessaro.Control(kStartStopButton)) == L"Stop"; },
                        kStartTimeout));
  ::Sleep(2000);
  ::PostMessageW(tessaro.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(tessaro.Process().WaitForExit(kStopTime), 0u);
}

}  // namespace
