#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/win32_text.h"
#include "settings/config.h"
#include "settings/options_controls.h"
#include "settings/portable_profile_file.h"
#include "settings/program_options.h"
#include "settings/program_paths.h"
#include "settings/settings_location.h"
#include "settings/settings_location_calls.h"
#include "tests/wine/modal_dialog_driver.h"
#include "win32/options_dialog.h"

namespace {

using namespace options_controls;

constexpr wchar_t kTitle[] = L"Program Options";

// The step on the slider, the text of a control, the state of a box: read with the controls'
// own messages.
int SliderStep(HWND dialog) {
  return static_cast<int>(::SendDlgItemMessageW(dialog, kPlaySpeed, TBM_GETPOS, 0, 0));
}
std::wstring Text(HWND dialog, int id) { return WindowText(::GetDlgItem(dialog, id)); }
bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }
int PlayTimeSelection(HWND dialog) {
  return static_cast<int>(::SendDlgItemMessageW(dialog, kPlayTime, CB_GETCURSEL, 0, 0));
}

// What the user does: a click on a button or box, arrow keys on the focused slider, text typed
// into the sound file's box.
void Click(HWND dialog, int id) { ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0); }
void MoveSlider(HWND dialog, int to) {
  const HWND slider = ::GetDlgItem(dialog, kPlaySpeed);
  ::SetFocus(slider);
  while (SliderStep(dialog) != to) {
    const WPARAM key = SliderStep(dialog) < to ? VK_RIGHT : VK_LEFT;
    const int before = SliderStep(dialog);
    ::SendMessageW(slider, WM_KEYDOWN, key, 1);
    ::SendMessageW(slider, WM_KEYUP, key, 0xC0000001);
    if (SliderStep(dialog) == before) break;  // stuck at an end
  }
}
void Type(HWND dialog, int id, const std::wstring& text) {
  ::SetDlgItemTextW(dialog, id, text.c_str());
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A folder of the test's own under the system's temporary folder, removed with everything in
// it (read-only files too) at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const std::wstring unique = std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                std::to_wstring(::GetTickCount64()) + L"-" +
                                std::to_wstring(s_count++);
    m_path = std::filesystem::temp_directory_path() / (L"tessaro-options-" + unique);
    std::filesystem::create_directories(m_path);
  }
  ~TemporaryFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, error)) {
      ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(m_path, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  static inline int s_count = 0;
  std::filesystem::path m_path;
};

// A file handle of the test's, closed at the end of its scope.
struct HandleCloser {
  void operator()(HANDLE handle) const {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// The process's %APPDATA% pointed at another folder while it lives.
class AppDataAt {
 public:
  explicit AppDataAt(const std::filesystem::path& folder) {
    wchar_t old[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"APPDATA", old, MAX_PATH) > 0) m_old = old;
    ::SetEnvironmentVariableW(L"APPDATA", folder.c_str());
  }
  ~AppDataAt() { ::SetEnvironmentVariableW(L"APPDATA", m_old ? m_old->c_str() : nullptr); }
  AppDataAt(const AppDataAt&) = delete;
  AppDataAt& operator=(const AppDataAt&) = delete;

 private:
  std::optional<std::wstring> m_old;
};

class Win32OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_owner = ::CreateWindowExW(0, L"STATIC", L"Options owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                400, 300, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_owner, nullptr);
  }
  void TearDown() override { ::DestroyWindow(m_owner); }

  std::filesystem::path SettingsFile() const { return m_folder.Path() / "Glimfield.ini"; }
  void WriteSettings(const std::string& text) { WriteBytes(SettingsFile(), text); }

  // Shows the dialog on these options over the owner window; the driver's steps act on it.
  INT_PTR Run(COptionsDlg& dialog) {
    const INT_PTR result = dialog.DoModal(m_owner);
    EXPECT_TRUE(m_driver.Done()) << "a dialog the test waited for never showed";
    return result;
  }
  COptionsDlg Dialog(const ProgramOptions& options) {
    return COptionsDlg(options, m_config,
                       [this](const std::string& path) { m_played.push_back(path); });
  }

  TemporaryFolder m_folder;
  PortableProfileFile m_profile;
  CConfig m_config{m_profile, SettingsFile()};
  ModalDialogDriver m_driver;
  std::vector<std::string> m_played;
  HWND m_owner = nullptr;
};

// The record with every option away from its default.
ProgramOptions Unusual() {
  ProgramOptions options;
  options.nPredict = 7;
  options.bUseDualClick = 0;
  options.bTreasureChests = 1;
  options.bSaveGoldCards = 1;
  options.AlwaysOnTop = 0;
  options.AlwaysHint = 0;
  options.MinimizeToTray = 1;
  options.AlwaysPlayAgain = 0;
  options.PlayTime = 5;
  options.PlaySoundStartup2 = 1;
  options.SoundFile = "Klänge\\Glöckchen.wav";
  options.PlaySpeed = 4000;
  options.WildBingosOnly = 0;
  options.UseWildCard = 1;
  options.AdvancedPlanning = 1;
  return options;
}

TEST_F(Win32OptionsDialogTest, TheSliderShowsPlaySpeedInStepsOfPlaySpeedMin) {
  const struct {
    int playSpeed;
    const char* playSpeedMin;
    int thumb;
    const wchar_t* title;
    int moveTo;                    // 0: left alone
    const char* playSpeedMinAtOk;  // the file changed while the dialog is open; null: not
    int stored;
  } cases[] = {
      {1000, "500", 2, L"Play Speed      2", 7, nullptr, 3500},
      {1400, "500", 2, L"Play Speed      2", 0, nullptr, 1000},
      {200, "500", 1, L"Play Speed      0", 0, nullptr, 500},
      {1000, "250", 4, L"Play Speed      4", 10, nullptr, 2500},
      {1000, "0", 2, L"Play Speed      2", 1, nullptr, 500},  // a step of 0 serves as 500
      {1000, "-30", 2, L"Play Speed      2", 0, nullptr, 1000},
      {9000, "500", 10, L"Play Speed      18", 0, nullptr, 5000},
      {1000, "500", 2, L"Play Speed      2", 3, "300", 900},  // OK reads the step afresh
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.playSpeed) + " by " + c.playSpeedMin);
    WriteSettings(std::string("[OPTIONS]\nPlaySpeedMin=") + c.playSpeedMin + "\n");
    ProgramOptions options;
    options.PlaySpeed = c.playSpeed;
    COptionsDlg dialog = Dialog(options);
    m_driver.OnDialog(kTitle, [&](HWND window) {
      EXPECT_EQ(SliderStep(window), c.thumb);
      EXPECT_EQ(Text(window, kPlaySpeedGroup), c.title);
      if (c.moveTo != 0) {
        MoveSlider(window, c.moveTo);
        EXPECT_EQ(SliderStep(window), c.moveTo);
        EXPECT_EQ(Text(window, kPlaySpeedGroup), L"Play Speed      " + std::to_wstring(c.moveTo));
      }
      if (c.playSpeedMinAtOk != nullptr) {
        WriteSettings(std::string("[OPTIONS]\nPlaySpeedMin=") + c.playSpeedMinAtOk + "\n");
      }
      Click(window, kOk);
    });
    EXPECT_EQ(Run(dialog), IDOK);
    EXPECT_EQ(dialog.Options().PlaySpeed, c.stored);
  }
}

TEST_F(Win32OptionsDialogTest, SoundControlsFollowTheStartupBoxAndPlayTimeFollowsPlayAgain) {
  ProgramOptions options;
  options.PlaySoundStartup2 = 1;
  COptionsDlg dialog = Dialog(options);
  const auto soundControls = [](HWND window) {
    return std::vector<bool>{Enabled(window, kSoundFile), Enabled(window, kTestSound),
                             Enabled(window, kBrowse)};
  };
  m_driver.OnDialog(kTitle, [&](HWND window) {
    EXPECT_EQ(soundControls(window), std::vector<bool>(3, true));
    Click(window, kPlaySoundOnStartup);
    EXPECT_EQ(soundControls(window), std::vector<bool>(3, false));
    Click(window, kPlaySoundOnStartup);
    EXPECT_EQ(soundControls(window), std::vector<bool>(3, true));

    EXPECT_TRUE(Enabled(window, kPlayTime));
    Click(window, kAlwaysPlayAgain);
    EXPECT_FALSE(Enabled(window, kPlayTime));

    // Default checks Always play again (the list comes back) and clears the sound box.
    Click(window, kDefault);
    EXPECT_TRUE(Checked(window, kAlwaysPlayAgain));
    EXPECT_TRUE(Enabled(window, kPlayTime));
    EXPECT_EQ(soundControls(window), std::vector<bool>(3, false));
    Click(window, kCancel);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
}

TEST_F(Win32OptionsDialogTest, TheRulesHoldFromTheStart) {
  ProgramOptions options = Unusual();  // Always play again off, sound on
  COptionsDlg dialog = Dialog(options);
  m_driver.OnDialog(kTitle, [&](HWND window) {
    EXPECT_FALSE(Enabled(window, kPlayTime));
    EXPECT_TRUE(Enabled(window, kSoundFile));
    EXPECT_TRUE(Enabled(window, kTestSound));
    EXPECT_TRUE(Enabled(window, kBrowse));
    Click(window, kCancel);
  });
  Run(dialog);
}

TEST_F(Win32OptionsDialogTest, EveryControlShowsItsOption) {
  COptionsDlg dialog = Dialog(Unusual());
  m_driver.OnDialog(kTitle, [&](HWND window) {
    EXPECT_FALSE(Checked(window, kAlwaysOnTop));
    EXPECT_FALSE(Checked(window, kAlwaysHint));
    EXPECT_TRUE(Checked(window, kMinimizeToTray));
    EXPECT_FALSE(Checked(window, kAlwaysPlayAgain));
    EXPECT_EQ(PlayTimeSelection(window), 5);
    EXPECT_TRUE(Checked(window, kPlaySoundOnStartup));
    EXPECT_EQ(Text(window, kSoundFile), L"Klänge\\Glöckchen.wav");
    EXPECT_EQ(SliderStep(window), 8);
    EXPECT_TRUE(Checked(window, kUseHint));
    EXPECT_FALSE(Checked(window, kUseScan));
    EXPECT_FALSE(Checked(window, kUseDualClicks));
    EXPECT_TRUE(Checked(window, kAdvancedPlanning));
    Click(window, kOk);
  });
  EXPECT_EQ(Run(dialog), IDOK);
  // Nothing touched: OK hands the record back as it came, the unseen fields too.
  EXPECT_EQ(dialog.Options(), Unusual());
}

TEST_F(Win32OptionsDialogTest, APlayTimeOffTheListShowsNoneAndIsStoredAsNone) {
  ProgramOptions options;
  options.PlayTime = 9;
  COptionsDlg dialog = Dialog(options);
  m_driver.OnDialog(kTitle, [&](HWND window) {
    EXPECT_EQ(PlayTimeSelection(window), CB_ERR);
    Click(window, kOk);
  });
  EXPECT_EQ(Run(dialog), IDOK);
  EXPECT_EQ(dialog.Options().PlayTime, -1);
}

TEST_F(Win32OptionsDialogTest, DefaultShowsTheDefaultsAndCancelAfterItChangesNothing) {
  WriteSettings("[OPTIONS]\nAlwaysHint=0\nPlaySpeed=4000\n");
  const std::string before = ReadBytes(SettingsFile());
  COptionsDlg dialog = Dialog(Unusual());
  m_driver.OnDialog(kTitle, [&](HWND window) {
    Click(window, kDefault);
    EXPECT_TRUE(Checked(window, kAlwaysOnTop));
    EXPECT_TRUE(Checked(window, kAlwaysHint));
    EXPECT_FALSE(Checked(window, kMinimizeToTray));
    EXPECT_TRUE(Checked(window, kAlwaysPlayAgain));
    EXPECT_EQ(PlayTimeSelection(window), 0);
    EXPECT_FALSE(Checked(window, kPlaySoundOnStartup));
    EXPECT_EQ(Text(window, kSoundFile), L"Lumotek.wav");
    EXPECT_EQ(SliderStep(window), 2);
    EXPECT_EQ(Text(window, kPlaySpeedGroup), L"Play Speed      2");
    EXPECT_FALSE(Checked(window, kUseHint));
    EXPECT_TRUE(Checked(window, kUseScan));
    EXPECT_TRUE(Checked(window, kUseDualClicks));
    EXPECT_FALSE(Checked(window, kAdvancedPlanning));
    Click(window, kCancel);
  });
  EXPECT_EQ(Run(dialog), IDCANCEL);
  EXPECT_EQ(ReadBytes(SettingsFile()), before);
}

TEST_F(Win32OptionsDialogTest, OkAfterDefaultGivesTheDefaultsButKeepsPrediction) {
  COptionsDlg dialog = Dialog(Unusual());
  m_driver.OnDialog(kTitle, [&](HWND window) {
    Click(window, kDefault);
    Click(window, kOk);
  });
  EXPECT_EQ(Run(dialog), IDOK);
  ProgramOptions expected;
  expected.nPredict = 7;
  EXPECT_EQ(dialog.Options(), expected);
}

TEST_F(Win32OptionsDialogTest, TheCloseBoxAndEscapeCancel) {
  const UINT closers[] = {WM_SYSCOMMAND, WM_KEYDOWN};
  for (const UINT closer : closers) {
    COptionsDlg dialog = Dialog(ProgramOptions{});
    m_driver.OnDialog(kTitle, [&](HWND window) {
      Click(window, kAlwaysOnTop);
      if (closer == WM_SYSCOMMAND) {
        ::SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else {
        // Escape pressed on a check box, as the dialog's loop hands it on.
        MSG escape{::GetDlgItem(window, kAlwaysOnTop), WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0, {}};
        ::IsDialogMessageW(window, &escape);
      }
    });
    EXPECT_EQ(Run(dialog), IDCANCEL) << closer;
  }
}

TEST_F(Win32OptionsDialogTest, TheDialogStandsOverItsOwnerAndKeepsItDisabled) {
  COptionsDlg dialog = Dialog(ProgramOptions{});
  m_driver.OnDialog(kTitle, [&](HWND window) {
    EXPECT_EQ(::GetWindow(window, GW_OWNER), m_owner);
    EXPECT_FALSE(::IsWindowEnabled(m_owner));
    // Centred over the owner, which leaves room all round.
    RECT dialogRect{}, ownerRect{};
    ::GetWindowRect(window, &dialogRect);
    ::GetWindowRect(m_owner, &ownerRect);
    EXPECT_NEAR(dialogRect.left + dialogRect.right, ownerRect.left + ownerRect.right, 1);
    EXPECT_NEAR(dialogRect.top + dialogRect.bottom, ownerRect.top + ownerRect.bottom, 1);
    Click(window, kOk);
  });
  EXPECT_EQ(Run(dialog), IDOK);
  EXPECT_TRUE(::IsWindowEnabled(m_owner));
}

TEST_F(Win32OptionsDialogTest, TestSoundPlaysTheFileTheBoxNames) {
  const std::string beside = ProgramDirectory() + "\\";
  const struct {
    const wchar_t* typed;
    std::vector<std::string> played;
  } cases[] = {
      {L"Lumotek.wav", {beside + "Lumotek.wav"}},
      {L"Klänge\\Glöckchen.wav", {beside + "Klänge\\Glöckchen.wav"}},
      {L"sounds/a.wav", {beside + "sounds\\a.wav"}},
      {L"D:\\Töne\\b.wav", {"D:\\Töne\\b.wav"}},
      {L"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8FromWide(c.typed));
    m_played.clear();
    ProgramOptions options;
    options.PlaySoundStartup2 = 1;
    COptionsDlg dialog = Dialog(options);
    m_driver.OnDialog(kTitle, [&](HWND window) {
      Type(window, kSoundFile, c.typed);
      Click(window, kTestSound);
      Click(window, kCancel);
    });
    Run(dialog);
    EXPECT_EQ(m_played, c.played);
  }
}

TEST_F(Win32OptionsDialogTest, BrowsePutsTheChosenFileIntoTheBox) {
  const struct {
    std::optional<std::string> chosen;
    std::string stored;
  } cases[] = {
      {"C:\\Töne\\Glöckchen.wav", "C:\\Töne\\Glöckchen.wav"},
      {std::nullopt, "Lumotek.wav"},  // cancelled: the box keeps its name
  };
  for (const auto& c : cases) {
    ProgramOptions options;
    options.PlaySoundStartup2 = 1;
    COptionsDlg dialog = Dialog(options);
    HWND owner = nullptr;
    dialog.SetChooseSoundFile([&](HWND asking) {
      owner = asking;
      return c.chosen;
    });
    HWND shown = nullptr;
    m_driver.OnDialog(kTitle, [&](HWND window) {
      shown = window;
      Click(window, kAlwaysHint);
      Click(window, kBrowse);
      EXPECT_EQ(Text(window, kSoundFile), WideFromUtf8(c.stored));
      EXPECT_FALSE(Checked(window, kAlwaysHint));  // other controls stay as the user left them
      Click(window, kOk);
    });
    EXPECT_EQ(Run(dialog), IDOK);
    EXPECT_EQ(owner, shown);
    EXPECT_EQ(dialog.Options().SoundFile, c.stored);
    EXPECT_EQ(dialog.Options().AlwaysHint, 0);
  }
}

// The system's own Open dialog, owned by the options (which it disables), for an existing file.
TEST_F(Win32OptionsDialogTest, BrowseAsksTheSystemsOpenDialogOwnedByTheOptions) {
  const std::filesystem::path sound = m_folder.Path() / L"Glöckchen.wav";
  WriteBytes(sound, "RIFF");
  ProgramOptions options;
  options.PlaySoundStartup2 = 1;
  COptionsDlg dialog = Dialog(options);
  HWND optionsWindow = nullptr;
  m_driver.OnDialog(kTitle, [&](HWND window) {
    optionsWindow = window;
    Click(window, kBrowse);
    EXPECT_EQ(Text(window, kSoundFile), sound.wstring());
    Click(window, kOk);
  });
  m_driver.OnDialog([&](HWND window) { return ::GetWindow(window, GW_OWNER) == optionsWindow; },
                    [&](HWND open) {
                      EXPECT_FALSE(::IsWindowEnabled(optionsWindow));
                      // The name box: a combo box with an edit in the system's dialog, an edit in
                      // older ones.
                      const HWND name = ::GetDlgItem(open, cmb13) ? ::GetDlgItem(open, cmb13)
                                                                  : ::GetDlgItem(open, edt1);
                      ASSERT_NE(name, nullptr);
                      EXPECT_EQ(WindowText(name), L"*.wav");
                      ::SetWindowTextW(name, sound.c_str());
                      ::SendMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(open, IDOK)));
                    });
  EXPECT_EQ(Run(dialog), IDOK);
  EXPECT_EQ(dialog.Options().SoundFile, Utf8FromWide(sound.wstring()));
}

// A control's place in dialog units, as the resource script gives it.
struct Placed {
  int id;               // -1: found by its class and text
  const wchar_t* kind;  // window class
  const wchar_t* text;
  RECT units;  // left, top, right, bottom
};

constexpr RECT Units(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

const Placed kLayout[] = {
    {-1, L"Button", L"Game", Units(7, 7, 86, 47)},
    {kAlwaysOnTop, L"Button", L"Always on top", Units(12, 16, 60, 10)},
    {kAlwaysHint, L"Button", L"Always hint", Units(12, 27, 51, 10)},
    {kMinimizeToTray, L"Button", L"Minimize to tray", Units(12, 38, 64, 10)},
    {-1, L"Button", L"Auto Play", Units(96, 7, 104, 47)},
    {kAlwaysPlayAgain, L"Button", L"Always play again", Units(102, 16, 72, 8)},
    {-1, L"Static", L"Play Time:", Units(102, 27, 34, 8)},
    {kPlayTime, L"ComboBox", L"never stop", Units(140, 25, 57, 96)},
    {-1, L"Button", L"Sound", Units(8, 57, 192, 38)},
    {kPlaySoundOnStartup, L"Button", L"Play sound on startup", Units(14, 65, 84, 10)},
    {kSoundFile, L"Edit", L"Lumotek.wav", Units(14, 78, 143, 12)},
    {kTestSound, L"Button", L"", Units(161, 78, 16, 13)},
    {kBrowse, L"Button", L"", Units(182, 78, 15, 13)},
    {kPlaySpeedGroup, L"Button", L"Play Speed      2", Units(8, 99, 191, 30)},
    {-1, L"Static", L"fast", Units(14, 110, 12, 8)},
    {kPlaySpeed, L"msctls_trackbar32", L"", Units(33, 109, 140, 15)},
    {-1, L"Static", L"slow", Units(176, 110, 15, 8)},
    {-1, L"Button", L"Power Up", Units(8, 131, 191, 37)},
    {kUseHint, L"Button", L"Use Hint", Units(14, 140, 43, 10)},
    {kUseScan, L"Button", L"Use Scan", Units(14, 154, 47, 10)},
    {-1, L"Button", L"", Units(8, 169, 191, 24)},
    {kUseDualClicks, L"Button", L"Use dual clicks", Units(14, 179, 80, 10)},
    {kAdvancedPlanning, L"Button", L"Advanced planning", Units(102, 179, 90, 10)},
    {kOk, L"Button", L"OK", Units(15, 200, 58, 16)},
    {kCancel, L"Button", L"Cancel", Units(77, 200, 58, 16)},
    {kDefault, L"Button", L"Default", Units(139, 200, 58, 16)},
};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

HWND FindControl(HWND dialog, const Placed& control) {
  if (control.id != -1) return ::GetDlgItem(dialog, control.id);
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(child) == -1 && _wcsicmp(ClassOf(child).c_str(), control.kind) == 0 &&
        WindowText(child) == control.text) {
      return child;
    }
  }
  return nullptr;
}

// Whether this runs under Wine, which tells its version.
bool UnderWine() {
  return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The control's rectangle in the dialog's client area; a drop-down list's with its list open,
// which is what its height in the template gives.
RECT ClientRect(HWND dialog, HWND control) {
  RECT rect{};
  if (ClassOf(control) == L"ComboBox") {
    ::SendMessageW(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
  } else {
    ::GetWindowRect(control, &rect);
  }
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Wine tells the height of a drop-down list's open list alone (without the box above it, and
// with its own idea of that box's height), where Windows gives the template's; there only the
// list's left, top and width are compared.
RECT Comparable(HWND control, RECT rect) {
  if (UnderWine() && ClassOf(control) == L"ComboBox") rect.bottom = rect.top;
  return rect;
}

// A rectangle in dialog units in pixels, as the system places a control of the template: its
// position and its size each converted on their own.
RECT InPixels(HWND dialog, const RECT& units) {
  RECT origin{units.left, units.top, 0, 0};
  RECT size{units.right - units.left, units.bottom - units.top, 0, 0};
  ::MapDialogRect(dialog, &origin);
  ::MapDialogRect(dialog, &size);
  return {origin.left, origin.top, origin.left + size.left, origin.top + size.top};
}

std::string Describe(const RECT& r) {
  std::ostringstream text;
  text << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
  return text.str();
}

TEST_F(Win32OptionsDialogTest, EveryControlStandsAtItsPlaceInDialogUnits) {
  COptionsDlg dialog = Dialog(ProgramOptions{});
  m_driver.OnDialog(kTitle, [&](HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(Describe(client), Describe(InPixels(window, Units(0, 0, 207, 224))));

    // Every child is one of the table's, and each stands where the table puts it.
    int children = 0;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      ++children;
    }
    EXPECT_EQ(children, static_cast<int>(std::size(kLayout)));
    for (const Placed& control : kLayout) {
      SCOPED_TRACE(Utf8FromWide(control.text) + " " + std::to_string(control.id));
      const HWND item = FindControl(window, control);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(_wcsicmp(ClassOf(item).c_str(), control.kind), 0) << Utf8FromWide(ClassOf(item));
      EXPECT_EQ(WindowText(item), control.text);
      EXPECT_EQ(Describe(Comparable(item, ClientRect(window, item))),
                Describe(Comparable(item, InPixels(window, control.units))));
    }
    Click(window, kCancel);
  });
  Run(dialog);
}

TEST_F(Win32OptionsDialogTest, TheControlsAreOfTheirKinds) {
  COptionsDlg dialog = Dialog(ProgramOptions{});
  m_driver.OnDialog(kTitle, [&](HWND window) {
    const auto style = [&](int id) {
      return static_cast<DWORD>(::GetWindowLongW(::GetDlgItem(window, id), GWL_STYLE));
    };
    for (const int box :
         {kAlwaysOnTop, kAlwaysHint, kMinimizeToTray, kAlwaysPlayAgain, kPlaySoundOnStartup,
          kUseHint, kUseScan, kUseDualClicks, kAdvancedPlanning}) {
      EXPECT_EQ(style(box) & BS_TYPEMASK, static_cast<DWORD>(BS_AUTOCHECKBOX)) << box;
    }
    EXPECT_EQ(style(kOk) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(style(kPlaySpeedGroup) & BS_TYPEMASK, static_cast<DWORD>(BS_GROUPBOX));
    EXPECT_EQ(style(kPlayTime) & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
    EXPECT_NE(style(kSoundFile) & ES_AUTOHSCROLL, 0u);

    // The two sound buttons show their icons, 16 by 16 pixels.
    for (const int button : {kTestSound, kBrowse}) {
      EXPECT_NE(style(button) & BS_ICON, 0u) << button;
      const auto icon = reinterpret_cast<HICON>(
          ::SendDlgItemMessageW(window, button, BM_GETIMAGE, IMAGE_ICON, 0));
      ASSERT_NE(icon, nullptr) << button;
      ICONINFO info{};
      ASSERT_TRUE(::GetIconInfo(icon, &info));
      BITMAP mask{};
      ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
      EXPECT_EQ(mask.bmWidth, 16);
      EXPECT_EQ(info.hbmColor ? mask.bmHeight : mask.bmHeight / 2, 16);
      ::DeleteObject(info.hbmMask);
      if (info.hbmColor) ::DeleteObject(info.hbmColor);
    }

    // The slider: steps 1 to 10, a tick at each, one step per key.
    const auto slider = [&](UINT message) {
      return static_cast<int>(::SendDlgItemMessageW(window, kPlaySpeed, message, 0, 0));
    };
    EXPECT_NE(style(kPlaySpeed) & TBS_AUTOTICKS, 0u);
    EXPECT_EQ(slider(TBM_GETRANGEMIN), 1);
    EXPECT_EQ(slider(TBM_GETRANGEMAX), 10);
    EXPECT_EQ(slider(TBM_GETLINESIZE), 1);
    EXPECT_EQ(slider(TBM_GETPAGESIZE), 1);
    EXPECT_EQ(slider(TBM_GETNUMTICS), 10);

    // The play times in their order.
    std::vector<std::wstring> entries;
    const int count = static_cast<int>(::SendDlgItemMessageW(window, kPlayTime, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::array<wchar_t, 32> entry{};
      ::SendDlgItemMessageW(window, kPlayTime, CB_GETLBTEXT, i,
                            reinterpret_cast<LPARAM>(entry.data()));
      entries.emplace_back(entry.data());
    }
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"never stop", L"1 hour", L"2 hours", L"4 hours",
                                                  L"8 hours", L"16 hours", L"24 hours"}));

    // The dialog's font, 8 points.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    ASSERT_NE(::GetObjectW(font, sizeof(face), &face), 0);
    EXPECT_EQ(std::wstring(face.lfFaceName), L"MS Sans Serif");
    Click(window, kCancel);
  });
  Run(dialog);
}

// The settings saved after OK, and where they go: beside the program when it may write there,
// else in the user's %APPDATA%\Tessaro, starting from the file beside the program.
class Win32OptionsSavingTest : public Win32OptionsDialogTest {
 protected:
  // The program's folder, the user's %APPDATA% and where the settings go for each, in a folder
  // of their own (one per case).
  struct Folders {
    std::filesystem::path program;
    std::filesystem::path appData;

    std::filesystem::path Beside() const { return program / "Glimfield.ini"; }
    std::filesystem::path InAppData() const { return appData / "Tessaro" / "Glimfield.ini"; }
    SettingsPlace Place() const { return ChooseSettingsPlace(program, EnvironmentVariable); }
  };
  Folders FoldersIn(const std::wstring& name) const {
    const std::filesystem::path root = m_folder.Path() / name;
    return {root / L"Programm Tessaro", root / L"Roaming Ölberg"};
  }

  // The options the place holds, edited in the dialog and confirmed, then saved as the main
  // window saves them.
  ProgramOptions EditAndSave(const SettingsPlace& place) {
    CConfig config(m_profile, place);
    COptionsDlg dialog(LoadOptions(config), config, [](const std::string&) {});
    m_driver.OnDialog(kTitle, [&](HWND window) {
      Click(window, kAlwaysOnTop);
      ::SendDlgItemMessageW(window, kPlayTime, CB_SETCURSEL, 3, 0);
      Click(window, kPlaySoundOnStartup);
      Type(window, kSoundFile, L"Klänge\\Glöckchen.wav");
      MoveSlider(window, 7);
      Click(window, kOk);
    });
    EXPECT_EQ(dialog.DoModal(m_owner), IDOK);
    SaveOptions(dialog.Options(), config);
    return dialog.Options();
  }
};

TEST_F(Win32OptionsSavingTest, OkSavesBesideTheProgramAndTheOptionsReadBack) {
  const Folders folders = FoldersIn(L"writable");
  const AppDataAt appData(folders.appData);
  std::filesystem::create_directories(folders.program);
  ASSERT_EQ(folders.Place().file, folders.Beside());
  const ProgramOptions saved = EditAndSave(folders.Place());
  EXPECT_EQ(saved.AlwaysOnTop, 0);
  EXPECT_EQ(saved.PlayTime, 3);
  EXPECT_EQ(saved.PlaySoundStartup2, 1);
  EXPECT_EQ(saved.SoundFile, "Klänge\\Glöckchen.wav");
  EXPECT_EQ(saved.PlaySpeed, 3500);

  EXPECT_TRUE(std::filesystem::exists(folders.Beside()));
  EXPECT_FALSE(std::filesystem::exists(folders.InAppData()));
  CConfig again(m_profile, folders.Place());
  EXPECT_EQ(LoadOptions(again), saved);
}

// Whether the system keeps writers out of a file with the read-only attribute: Windows does,
// Wine does not for a process of the host's superuser.
bool ReadOnlyAttributeHonoured(const std::filesystem::path& file) {
  const HANDLE writer = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (writer == INVALID_HANDLE_VALUE) return true;
  ::CloseHandle(writer);
  return false;
}

// A file beside the program that the program may not change gives the starting values; the
// first save copies them into %APPDATA%\Tessaro and adds the options, the file beside the
// program stays as it was.
TEST_F(Win32OptionsSavingTest, AFileBesideTheProgramThatMayNotBeWrittenSendsTheSaveToAppData) {
  const std::string starting = "[OPTIONS]\r\nAlwaysHint=0\r\nPlaySpeedMin=250\r\n";
  enum class Guard { kOpenByAnotherProgram, kReadOnlyAttribute };
  for (const Guard guard : {Guard::kOpenByAnotherProgram, Guard::kReadOnlyAttribute}) {
    const bool locked = guard == Guard::kOpenByAnotherProgram;
    SCOPED_TRACE(locked ? "open by another program" : "read-only");
    const Folders folders = FoldersIn(locked ? L"locked" : L"read-only");
    const AppDataAt appData(folders.appData);
    WriteBytes(folders.Beside(), starting);
    // Another program reading the file and letting nobody write it meanwhile, for the whole case.
    const OwnedHandle reader(locked ? ::CreateFileW(folders.Beside().c_str(), GENERIC_READ,
                                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr)
                                    : INVALID_HANDLE_VALUE);
    if (!locked) {
      ASSERT_TRUE(::SetFileAttributesW(folders.Beside().c_str(), FILE_ATTRIBUTE_READONLY));
      if (!ReadOnlyAttributeHonoured(folders.Beside())) {
        std::cout << "The read-only attribute keeps no writer out here (Wine as superuser).\n";
        continue;
      }
    }
    const SettingsPlace place = folders.Place();
    EXPECT_EQ(place.file, folders.InAppData());
    EXPECT_EQ(place.startingValues, folders.Beside());

    const ProgramOptions saved = EditAndSave(place);
    EXPECT_EQ(saved.AlwaysHint, 0);
    EXPECT_EQ(saved.PlaySpeed, 7 * 250);

    EXPECT_EQ(ReadBytes(folders.Beside()), starting);
    ASSERT_TRUE(std::filesystem::exists(folders.InAppData()));
    CConfig again(m_profile, folders.Place());
    EXPECT_EQ(again.Path(), folders.InAppData());
    EXPECT_EQ(LoadOptions(again), saved);
    EXPECT_EQ(again.GetInt("OPTIONS", "PlaySpeedMin", 0), 250);
  }
}

// A program folder that cannot be made (its parent is a file): the settings go to
// %APPDATA%\Tessaro from the defaults.
TEST_F(Win32OptionsSavingTest, AProgramFolderThatCannotBeMadeSendsTheSaveToAppData) {
  const Folders folders{m_folder.Path() / L"blocked" / L"Programm Tessaro",
                        m_folder.Path() / L"Roaming Ölberg"};
  WriteBytes(folders.program.parent_path(), "a file, not a folder");
  const AppDataAt appData(folders.appData);
  const SettingsPlace place = folders.Place();
  EXPECT_EQ(place.file, folders.InAppData());
  EXPECT_TRUE(place.startingValues.empty());

  const ProgramOptions saved = EditAndSave(place);
  ProgramOptions expected;
  expected.AlwaysOnTop = 0;
  expected.PlayTime = 3;
  expected.PlaySoundStartup2 = 1;
  expected.SoundFile = "Klänge\\Glöckchen.wav";
  expected.PlaySpeed = 3500;
  EXPECT_EQ(saved, expected);
  CConfig again(m_profile, folders.Place());
  EXPECT_EQ(LoadOptions(again), saved);
}

}  // namespace
