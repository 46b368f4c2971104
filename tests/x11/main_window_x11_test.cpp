// The main window on a real X display with a window manager: the handle it records as its own
// is the client window the X11 backend lists, and keeping it on top changes the window's
// _NET_WM_STATE without making a new window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "qt/glimfield_dlg.h"
#include "screen/visibility_check.h"
#include "settings/portable_profile_file.h"
#include "tests/browser/temp_dir.h"
#include "tests/x11/x11_test_desktop.h"
// Last: Xlib's macros must not meet the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11_test {
namespace {

const std::string kCaption = "Tessaro 2.2 - Pogo Version";

// The names of the atoms of the window's _NET_WM_STATE.
std::vector<std::string> NetWmState(const browser_test::XDisplay& display, WindowHandle window) {
  Display* connection = display.Get();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<std::string> names;
  const Atom state = XInternAtom(connection, "_NET_WM_STATE", False);
  if (XGetWindowProperty(connection, static_cast<Window>(window), state, 0, 64, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success) {
    return names;
  }
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; data != nullptr && format == 32 && i < count; ++i) {
    char* name = XGetAtomName(connection, atoms[i]);
    if (name != nullptr) names.emplace_back(name);
    XFree(name);
  }
  XFree(data);
  return names;
}

bool IsAbove(const browser_test::XDisplay& display, WindowHandle window) {
  const std::vector<std::string> state = NetWmState(display, window);
  return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
}

// Waits, letting Qt run, until the condition holds.
template <typename Condition>
bool WaitWithEvents(Condition condition) {
  return WaitUntil([&] {
    QApplication::processEvents();
    return condition();
  });
}

// Qt on the test's own display, for the one window of a case.
class MainWindowOnX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(desktop.Error(), "");
    qputenv("DISPLAY", QByteArray::fromStdString(desktop.Name()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    application = std::make_unique<QApplication>(argc, argv.data());
    x11 = desktop.OpenPlatform();
    ASSERT_NE(x11, nullptr);
  }

  void TearDown() override {
    x11.reset();
    application.reset();
  }

  TestDesktop desktop{{.width = 800, .height = 600}};
  int argc = 1;
  std::string programName = "main_window_x11_tests";
  std::vector<char*> argv{programName.data(), nullptr};
  std::unique_ptr<QApplication> application;
  std::unique_ptr<X11Platform> x11;
  browser_test::TempDir dir;
  PortableProfileFile profile;
};

TEST_F(MainWindowOnX11Test, OwnWindowIsTheClientWindowTheBackendListsAndKeepsOnTopOnRequest) {
  const Platform platform = x11->GetPlatform();
  CGlimfieldDlg window(platform, CConfig(profile, dir.Path() / "Glimfield.ini"));
  window.show();
  const WindowHandle own = s_hOwnMainWnd;
  ASSERT_EQ(own, WindowHandle(window.winId()));

  // The window manager lists it as the one window of that title.
  ASSERT_TRUE(WaitWithEvents([&] {
    const std::vector<WindowHandle> listed = platform.windows.EnumWindows();
    return std::find(listed.begin(), listed.end(), own) != listed.end();
  }));
  int titled = 0;
  for (const WindowHandle listed : platform.windows.EnumWindows()) {
    titled += platform.windows.GetWindowTextA(listed) == kCaption ? 1 : 0;
  }
  EXPECT_EQ(titled, 1);
  EXPECT_EQ(platform.windows.GetWindowTextA(own), kCaption);
  Window transientFor = None;
  EXPECT_EQ(
      XGetTransientForHint(desktop.Connection().Get(), static_cast<Window>(own), &transientFor), 0)
      << "a top-level of its own";

  // On top by default; the option turns it off and on again on the same window.
  EXPECT_TRUE(WaitWithEvents([&] { return IsAbove(desktop.Connection(), own); }));
  window.BringToForeground(false);
  EXPECT_TRUE(WaitWithEvents([&] { return !IsAbove(desktop.Connection(), own); }));
  window.BringToForeground(true);
  EXPECT_TRUE(WaitWithEvents([&] { return IsAbove(desktop.Connection(), own); }));
  EXPECT_EQ(WindowHandle(window.winId()), own);
  EXPECT_TRUE(platform.windows.IsWindow(own));

  // Hidden and restored: whatever native window it has then is the one recorded and listed.
  window.hide();
  window.Commands().Run(kRestoreCommand);
  ASSERT_TRUE(WaitWithEvents([&] {
    const std::vector<WindowHandle> listed = platform.windows.EnumWindows();
    return std::find(listed.begin(), listed.end(), s_hOwnMainWnd) != listed.end();
  }));
  EXPECT_EQ(platform.windows.GetWindowTextA(s_hOwnMainWnd), kCaption);
}

}  // namespace
}  // namespace x11_test
