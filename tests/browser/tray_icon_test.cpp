// The real program's tray icon in a real tray host (trayer, which embeds XEmbed icons) under
// Xvfb with openbox: where the icon shows, what a double click and the tray menu do, the options
// dialog moving the icon in and out, and a desktop without any tray.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/browser/child_process.h"
#include "tests/browser/runner_session.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/tessaro_session.h"
#include "tests/browser/virtual_display.h"
#include "tests/browser/x_display.h"
#include "tests/browser/x_input.h"
#include "tests/browser/x_tray.h"
#include "tests/browser/x_windows.h"
#include "tools/tessaro_window/window_layout.h"

namespace browser_test {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{15000};
constexpr milliseconds kChangeTimeout{5000};
constexpr const char* kProgramClass = "tessaro";
constexpr const char* kHostClass = "trayer";

class TrayIconTest : public ::testing::Test {
 protected:
  ~TrayIconTest() override {
    m_tessaro.reset();
    m_trayer.reset();
    m_openbox.reset();
    m_display.reset();
    m_xvfb.reset();
  }

  // The desktop, with the tray host when asked for, and the program with these options.
  void Start(const std::string& options, bool withTrayHost = true) {
    m_xvfb = std::make_unique<VirtualDisplay>(1024, 768, Output("xvfb"), kStartTimeout);
    ASSERT_TRUE(m_xvfb->Started());
    m_display = std::make_unique<XDisplay>(m_xvfb->Name(), kStartTimeout);
    ASSERT_TRUE(m_display->IsOpen());
    m_openbox = Run({"openbox", "--sm-disable"}, "openbox");
    ASSERT_TRUE(WaitUntil([&] { return HasWindowManager(*m_display); }, kStartTimeout));
    if (withTrayHost) {
      m_trayer = Run({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                      "--width", "120", "--height", "32", "--transparent", "false"},
                     "trayer");
      ASSERT_TRUE(WaitUntil([&] { return FindWindowByTitle(*m_display, "panel").has_value(); },
                            kStartTimeout))
          << "trayer did not come up";
    }
    m_tessaro = std::make_unique<TessaroSession>(*m_display, TESSARO_PROGRAM,
                                                 "[OPTIONS]\nAlwaysOnTop=0\n" + options,
                                                 std::vector<std::string>{Environment()});
    const std::string error = m_tessaro->Start(kStartTimeout);
    ASSERT_EQ(error, "");
  }

  std::unique_ptr<ChildProcess> Run(std::vector<std::string> arguments, const char* name) {
    return std::make_unique<ChildProcess>(ChildOptions{.arguments = std::move(arguments),
                                                       .environment = {Environment()},
                                                       .outputPath = Output(name)});
  }
  std::string Environment() const { return "DISPLAY=" + m_xvfb->Name(); }
  std::string Output(const char* name) const { return (m_dir.Path() / name).string(); }

  std::vector<Rect> Icons() const { return TrayIcons(*m_display, kProgramClass, kHostClass); }
  bool WaitForIcons(std::size_t count) const {
    return WaitUntil([&] { return Icons().size() == count; }, kChangeTimeout);
  }
  // The main window as the window manager lists it now; 0 while it is hidden.
  XWindowId MainWindow() const {
    return FindWindowByTitle(*m_display, std::string(tessaro_window::kTitle)).value_or(0);
  }
  bool WindowShown() const {
    const XWindowId window = MainWindow();
    return window != 0 && IsMappedOnScreen(*m_display, window) && !IsMinimised(*m_display, window);
  }
  void Minimise() const { MinimiseWindow(*m_display, m_tessaro->Window()); }

  static Point Centre(const Rect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  // Opens Program Options from the menu bar with the keyboard, clicks "Minimize to tray" and
  // confirms with the Return key.
  void ToggleMinimizeToTrayInTheDialog() const {
    const XWindowId window = MainWindow();
    RequestActivation(*m_display, window);
    ASSERT_TRUE(WaitUntil([&] { return ActiveWindow(*m_display) == window; }, kChangeTimeout));
    PressKeys(*m_display, {"Alt_L", "o"});
    std::this_thread::sleep_for(milliseconds(300));
    PressKeys(*m_display, {"p"});
    std::optional<XWindowId> dialog;
    ASSERT_TRUE(WaitUntil(
        [&] { return (dialog = FindWindowByTitle(*m_display, "Program Options")).has_value(); },
        kChangeTimeout));
    std::optional<Rect> inside;
    ASSERT_TRUE(
        WaitUntil([&] { return (inside = ClientRectOnScreen(*m_display, *dialog)).has_value(); },
                  kChangeTimeout));
    // The box's square, at (12, 38) of the dialog's 207 x 224 units, 5 units down.
    const int width = inside->right - inside->left;
    const int height = inside->bottom - inside->top;
    Click(*m_display, inside->left + 12 * width / 207 + 6, inside->top + 43 * height / 224);
    std::this_thread::sleep_for(milliseconds(200));
    PressKeys(*m_display, {"Return"});
    ASSERT_TRUE(WaitUntil([&] { return !FindWindowByTitle(*m_display, "Program Options"); },
                          kChangeTimeout));
  }

  // Exit chosen in the icon's menu: the program ends at once with status 0, its icon with it.
  void ExitFromTheTrayMenu() {
    const Point icon = Centre(Icons().front());
    Click(*m_display, icon.x, icon.y, kSecondaryButton);
    ASSERT_TRUE(
        WaitUntil([&] { return ShowsPopupMenu(*m_display, kProgramClass); }, kChangeTimeout));
    PressKeys(*m_display, {"e"});
    const TessaroEnding ending = m_tessaro->WaitForEnd(milliseconds(5000));
    EXPECT_TRUE(ending.ended);
    EXPECT_EQ(ending.status, 0);
    EXPECT_TRUE(WaitForIcons(0)) << "the icon left the tray";
  }

  TempDir m_dir;
  std::unique_ptr<VirtualDisplay> m_xvfb;
  std::unique_ptr<XDisplay> m_display;
  std::unique_ptr<ChildProcess> m_openbox;
  std::unique_ptr<ChildProcess> m_trayer;
  std::unique_ptr<TessaroSession> m_tessaro;
};

TEST_F(TrayIconTest, WithTheOptionOffTheIconNeverShowsAndMinimisingIsOrdinary) {
  Start("MinimizeToTray=0\n");
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_TRUE(Icons().empty());
  Minimise();
  ASSERT_TRUE(
      WaitUntil([&] { return IsMinimised(*m_display, m_tessaro->Window()); }, kChangeTimeout));
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_TRUE(Icons().empty());
  EXPECT_NE(MainWindow(), 0u) << "a minimised window stays in the window list";
}

// A click restores the window: trays that report single activations only (StatusNotifier
// hosts) and the XEmbed tray's double click alike.
TEST_F(TrayIconTest, MinimisingHidesTheWindowAndAClickOrDoubleClickOnTheIconBringsItBack) {
  Start("MinimizeToTray=1\n");
  ASSERT_TRUE(WaitForIcons(1)) << "the icon shows from the start";
  for (const int clicks : {1, 2}) {
    SCOPED_TRACE(clicks);
    Minimise();
    ASSERT_TRUE(WaitUntil([&] { return MainWindow() == 0; }, kChangeTimeout))
        << "the window leaves the window list";
    std::this_thread::sleep_for(milliseconds(300));
    ASSERT_EQ(Icons().size(), 1u) << "adding the icon again adds no second one";

    const Point icon = Centre(Icons().front());
    for (int click = 0; click < clicks; ++click) Click(*m_display, icon.x, icon.y);
    EXPECT_TRUE(WaitUntil([&] { return WindowShown(); }, kChangeTimeout));
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(Icons().size(), 1u) << "the icon stays while the option is on";
  }
}

TEST_F(TrayIconTest, TheOptionsDialogShowsAndRemovesTheIconAtOnce) {
  Start("MinimizeToTray=0\n");
  ASSERT_TRUE(Icons().empty());
  ToggleMinimizeToTrayInTheDialog();
  EXPECT_TRUE(WaitForIcons(1)) << "switched on";
  ToggleMinimizeToTrayInTheDialog();
  EXPECT_TRUE(WaitForIcons(0)) << "switched off";
}

// Exit ends the program whether the window shows or waits hidden in the tray, and the icon
// leaves the tray with it.
TEST_F(TrayIconTest, ExitInTheTrayMenuEndsTheProgram) {
  Start("MinimizeToTray=1\n");
  ASSERT_TRUE(WaitForIcons(1));
  ExitFromTheTrayMenu();
}

TEST_F(TrayIconTest, ExitInTheTrayMenuEndsTheProgramHiddenInTheTray) {
  Start("MinimizeToTray=1\n");
  ASSERT_TRUE(WaitForIcons(1));
  Minimise();
  ASSERT_TRUE(WaitUntil([&] { return MainWindow() == 0; }, kChangeTimeout));
  ExitFromTheTrayMenu();
}

// The close box of a minimised window ends the program as well.
TEST_F(TrayIconTest, TheCloseBoxOfAMinimisedWindowEndsTheProgram) {
  Start("MinimizeToTray=0\n");
  Minimise();
  ASSERT_TRUE(
      WaitUntil([&] { return IsMinimised(*m_display, m_tessaro->Window()); }, kChangeTimeout));
  RequestClose(*m_display, m_tessaro->Window());
  const TessaroEnding ending = m_tessaro->WaitForEnd(milliseconds(5000));
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.status, 0);
}

// Neither a tray nor a sound device here: the start-up sound asked for changes nothing.
TEST_F(TrayIconTest, WithoutATrayOrSoundTheProgramRunsAndMinimisesAsUsual) {
  Start(std::string("MinimizeToTray=1\nPlaySoundStartup2=1\nSoundFile=") + TESSARO_SOUND + "\n",
        false);
  Minimise();
  ASSERT_TRUE(
      WaitUntil([&] { return IsMinimised(*m_display, m_tessaro->Window()); }, kChangeTimeout));
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_NE(MainWindow(), 0u) << "with no tray to come back from, the window is not hidden";
  EXPECT_TRUE(m_tessaro->IsRunning());
  EXPECT_EQ(m_tessaro->Close(milliseconds(5000)).status, 0);
}

}  // namespace
}  // namespace browser_test
