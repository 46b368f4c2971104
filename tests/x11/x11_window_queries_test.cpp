#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/x11_platform.h"
#include "screen/game_screen.h"
#include "screen/visibility_check.h"
#include "tests/x11/x11_test_desktop.h"
#include "tests/x11/x11_test_window.h"

namespace x11_test {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The windows of `ours` in the order `all` lists them.
std::vector<WindowHandle> Among(const std::vector<WindowHandle>& all,
                                const std::vector<WindowHandle>& ours) {
  std::vector<WindowHandle> found;
  for (const WindowHandle window : all) {
    if (std::ranges::find(ours, window) != ours.end()) found.push_back(window);
  }
  return found;
}

bool Lists(const std::vector<WindowHandle>& all, WindowHandle window) {
  return std::ranges::find(all, window) != all.end();
}

Window ParentOf(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
  if (children != nullptr) XFree(children);
  return parent;
}

// The outer rectangle of the window's top-level ancestor below the root (the window
// manager's frame), border included, in root coordinates.
Rect FrameRect(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  for (Window parent = ParentOf(display, window); parent != root && parent != 0;
       parent = ParentOf(display, window)) {
    window = parent;
  }
  XWindowAttributes frame{};
  XGetWindowAttributes(display, window, &frame);
  const int border = frame.border_width;
  return {frame.x, frame.y, frame.x + frame.width + 2 * border,
          frame.y + frame.height + 2 * border};
}

// Where the window's own area starts, in root coordinates.
Point ClientOrigin(Display* display, Window window) {
  Point origin;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin.x, &origin.y,
                        &child);
  return origin;
}

// A desktop with the window manager of the case's parameter, shared by the cases of a suite;
// each case removes the windows it made.
class DesktopSuite : public ::testing::TestWithParam<WindowManager> {
 protected:
  struct Started {
    std::unique_ptr<TestDesktop> desktop;
    std::unique_ptr<X11Platform> platform;
  };

  static void TearDownTestSuite() {
    s_current = nullptr;
    s_started.clear();
  }

  void SetUp() override {
    Started& started = s_started[GetParam()];
    if (!started.desktop) {
      started.desktop = std::make_unique<TestDesktop>(TestDesktopOptions{
          .width = kScreenWidth, .height = kScreenHeight, .windowManager = GetParam()});
      if (started.desktop->Error().empty()) started.platform = started.desktop->OpenPlatform();
    }
    s_current = &started;
    ASSERT_EQ(started.desktop->Error(), "");
    ASSERT_NE(started.platform, nullptr);
  }

  static const TestDesktop& Desktop() { return *s_current->desktop; }
  static const browser_test::XDisplay& Connection() { return Desktop().Connection(); }
  static Display* X() { return Connection().Get(); }
  static WindowQueries& Windows() { return s_current->platform->GetPlatform().windows; }
  static WindowHandle Root() { return WindowHandle{Connection().Root()}; }

  static std::unique_ptr<TestWindow> Make(const TestWindowParams& params) {
    return std::make_unique<TestWindow>(Connection(), params);
  }

  // A top-level window, once the window manager has framed and shown it.
  static std::unique_ptr<TestWindow> Managed(TestWindowParams params) {
    if (params.title.empty()) params.title = "managed";
    std::unique_ptr<TestWindow> window = Make(params);
    EXPECT_TRUE(WaitUntil([&] { return IsManagedAndViewable(Connection(), window->Id()); }));
    return window;
  }

  static inline std::map<WindowManager, Started> s_started;
  static inline Started* s_current = nullptr;
};

std::string ManagerName(const ::testing::TestParamInfo<WindowManager>& info) {
  switch (info.param) {
    case WindowManager::kNone: return "NoManager";
    case WindowManager::kOpenbox: return "Openbox";
    case WindowManager::kTwm: return "Twm";
  }
  return "Unknown";
}

// ---------------------------------------------------------------------------------------------
// With a window manager that frames its clients: openbox, which keeps the EWMH lists, and twm,
// which keeps none, so that the clients are found inside its frames.

class X11FramedWindowsTest : public DesktopSuite {};

INSTANTIATE_TEST_SUITE_P(Managers, X11FramedWindowsTest,
                         ::testing::Values(WindowManager::kOpenbox, WindowManager::kTwm),
                         ManagerName);

TEST_P(X11FramedWindowsTest, ListsTopLevelWindowsTopmostFirstAndFollowsRaising) {
  const auto a = Managed({.rect = {10, 30, 210, 230}});
  const auto b = Managed({.rect = {40, 60, 240, 260}});
  const auto c = Managed({.rect = {70, 90, 270, 290}});
  const std::vector ours{a->Handle(), b->Handle(), c->Handle()};

  EXPECT_TRUE(WaitUntil([&] {
    return Among(Windows().EnumWindows(), ours) ==
           std::vector{c->Handle(), b->Handle(), a->Handle()};
  }));
  EXPECT_TRUE(Windows().BringWindowToTop(a->Handle()));
  EXPECT_TRUE(WaitUntil([&] {
    return Among(Windows().EnumWindows(), ours) ==
           std::vector{a->Handle(), c->Handle(), b->Handle()};
  }));
}

TEST_P(X11FramedWindowsTest, SetForegroundWindowActivatesAndRaisesTheTopLevelWindow) {
  const auto a = Managed({.rect = {10, 30, 210, 230}});
  const auto child = Make({.rect = {5, 5, 50, 50}, .parent = a->Id()});
  const auto b = Managed({.rect = {40, 60, 240, 260}});
  const std::vector ours{a->Handle(), b->Handle()};
  EXPECT_TRUE(Windows().SetForegroundWindow(b->Handle()));
  ASSERT_TRUE(WaitUntil([&] { return Windows().GetForegroundWindow() == b->Handle(); }));

  // A child brings its top-level window forward.
  EXPECT_TRUE(Windows().SetForegroundWindow(child->Handle()));
  EXPECT_TRUE(WaitUntil([&] {
    return Windows().GetForegroundWindow() == a->Handle() &&
           Among(Windows().EnumWindows(), ours) == std::vector{a->Handle(), b->Handle()};
  }));
}

TEST_P(X11FramedWindowsTest, RectangleIncludesTheFrame) {
  const auto window = Managed({.rect = {100, 120, 400, 320}});
  Rect rect;
  ASSERT_TRUE(Windows().GetWindowRect(window->Handle(), rect));
  EXPECT_EQ(rect, FrameRect(X(), window->Id()));
  // The frame adds a title bar above the client area and at most a border elsewhere.
  const Point client = ClientOrigin(X(), window->Id());
  EXPECT_LT(rect.top, client.y);
  EXPECT_LE(rect.left, client.x);
  EXPECT_GE(rect.right, client.x + 300);
  EXPECT_GE(rect.bottom, client.y + 200);
}

TEST_P(X11FramedWindowsTest, MinimisedWindowIsIconicAndStillVisible) {
  const auto window = Managed({.rect = {100, 120, 400, 320}});
  EXPECT_FALSE(Windows().IsIconic(window->Handle()));
  EXPECT_TRUE(Windows().IsWindowVisible(window->Handle()));

  XIconifyWindow(X(), window->Id(), DefaultScreen(X()));
  XSync(X(), False);
  EXPECT_TRUE(WaitUntil([&] { return Windows().IsIconic(window->Handle()); }));
  EXPECT_TRUE(Windows().IsWindowVisible(window->Handle()));
  EXPECT_TRUE(Lists(Windows().EnumWindows(), window->Handle()));

  // Activating it restores it.
  EXPECT_TRUE(Windows().SetForegroundWindow(window->Handle()));
  EXPECT_TRUE(WaitUntil([&] { return !Windows().IsIconic(window->Handle()); }));
}

TEST_P(X11FramedWindowsTest, WindowFromPointFindsTheDeepestWindowAndTheClientOfAFrame) {
  const auto window = Managed({.rect = {200, 150, 440, 310}});
  const auto child = Make({.rect = {20, 30, 70, 70}, .parent = window->Id()});
  const Point client = ClientOrigin(X(), window->Id());
  Rect outer;
  ASSERT_TRUE(Windows().GetWindowRect(window->Handle(), outer));

  struct Case {
    const char* where;
    Point point;
    WindowHandle expected;
  };
  const Case cases[] = {
      {"in the child", {client.x + 25, client.y + 35}, child->Handle()},
      {"child's last pixel", {client.x + 69, client.y + 69}, child->Handle()},
      {"client area", {client.x + 100, client.y + 100}, window->Handle()},
      {"client's first pixel", client, window->Handle()},
      {"title bar", {(outer.left + outer.right) / 2, outer.top + 2}, window->Handle()},
      {"frame's top-left corner", {outer.left, outer.top}, window->Handle()},
      {"empty desktop", {kScreenWidth - 1, kScreenHeight - 1}, Root()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(Windows().WindowFromPoint(c.point), c.expected);
  }
}

// Dialogs, tool windows, pop-up lists and the like are never an application's main window:
// not listed at all, so that the game window chosen is the browser below them, however large
// they are.
TEST_P(X11FramedWindowsTest, WindowsOfExcludedTypesAreNeverListedNorChosen) {
  const char* const excluded[] = {
      "_NET_WM_WINDOW_TYPE_DOCK",         "_NET_WM_WINDOW_TYPE_DESKTOP",
      "_NET_WM_WINDOW_TYPE_MENU",         "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
      "_NET_WM_WINDOW_TYPE_POPUP_MENU",   "_NET_WM_WINDOW_TYPE_TOOLTIP",
      "_NET_WM_WINDOW_TYPE_NOTIFICATION", "_NET_WM_WINDOW_TYPE_DIALOG",
      "_NET_WM_WINDOW_TYPE_UTILITY",      "_NET_WM_WINDOW_TYPE_TOOLBAR",
      "_NET_WM_WINDOW_TYPE_SPLASH",       "_NET_WM_WINDOW_TYPE_DND",
      "_NET_WM_WINDOW_TYPE_COMBO",
  };
  const auto browser = Managed({.rect = {10, 20, 590, 460},
                                .title = "Glimfield - Chromium",
                                .instance = "chromium",
                                .className = "Chromium",
                                .type = "_NET_WM_WINDOW_TYPE_NORMAL"});
  std::vector<std::unique_ptr<TestWindow>> windows;
  for (const char* type : excluded) {
    windows.push_back(Make({.rect = {20, 30, 620, 470}, .title = type, .type = type}));
  }
  // The manager handles requests in order: once this window is shown, so are the others.
  const auto normal = Managed({.rect = {10, 30, 110, 130}, .type = "_NET_WM_WINDOW_TYPE_NORMAL"});

  const std::vector<WindowHandle> listed = Windows().EnumWindows();
  EXPECT_TRUE(Lists(listed, normal->Handle()));
  EXPECT_TRUE(Lists(listed, browser->Handle()));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(excluded[i]);
    EXPECT_FALSE(Lists(listed, windows[i]->Handle()));
  }
  std::vector<WindowHandle> candidates;
  EnumCandidateWindows(Windows(), candidates);
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front(), browser->Handle());
}

// ---------------------------------------------------------------------------------------------
// With openbox only: activation and the EWMH lists.

class X11WindowQueriesTest : public DesktopSuite {};

INSTANTIATE_TEST_SUITE_P(Openbox, X11WindowQueriesTest, ::testing::Values(WindowManager::kOpenbox),
                         ManagerName);

TEST_P(X11WindowQueriesTest, ChildWindowsAndOwnersFollowTheApplicationsTree) {
  const auto parent = Managed({.rect = {50, 60, 350, 260}});
  const auto first = Make({.rect = {0, 0, 40, 40}, .parent = parent->Id()});
  const auto grandchild = Make({.rect = {5, 5, 20, 20}, .parent = first->Id()});
  const auto second = Make({.rect = {50, 0, 90, 40}, .parent = parent->Id()});
  const auto owned = Managed({.rect = {80, 90, 200, 200}, .owner = parent->Id()});

  EXPECT_EQ(Windows().EnumChildWindows(parent->Handle()),
            (std::vector{first->Handle(), grandchild->Handle(), second->Handle()}));
  EXPECT_EQ(Windows().GetParent(parent->Handle()), kNoWindow);
  EXPECT_EQ(Windows().GetParent(first->Handle()), parent->Handle());
  EXPECT_EQ(Windows().GetParent(grandchild->Handle()), first->Handle());
  EXPECT_EQ(Windows().GetParent(owned->Handle()), parent->Handle());

  // The desktop's descendants are the top-level windows with theirs, frames left out.
  const std::vector<WindowHandle> all = Windows().EnumChildWindows(Root());
  const std::vector<WindowHandle> ours{parent->Handle(), first->Handle(), grandchild->Handle(),
                                       second->Handle(), owned->Handle()};
  EXPECT_EQ(Among(all, ours).size(), ours.size());
  for (const WindowHandle window : all) {
    EXPECT_NE(Windows().GetParent(window), Root());
  }
}

TEST_P(X11WindowQueriesTest, TheDesktopWindowIsTheRoot) {
  const WindowHandle desktop = Windows().GetDesktopWindow();
  EXPECT_EQ(desktop, Root());
  EXPECT_TRUE(Windows().IsWindow(desktop));
  EXPECT_TRUE(Windows().IsWindowVisible(desktop));
  EXPECT_FALSE(Windows().IsIconic(desktop));
  Rect rect;
  EXPECT_TRUE(Windows().GetWindowRect(desktop, rect));
  EXPECT_EQ(rect, (Rect{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(Windows().GetParent(desktop), kNoWindow);
  EXPECT_FALSE(Lists(Windows().EnumWindows(), desktop));
}

TEST_P(X11WindowQueriesTest, TitlesAreUtf8) {
  struct Case {
    TestWindowParams params;
    std::string expected;
  };
  const Case cases[] = {
      {{.title = "Glimfield \xE2\x80\x94 \xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE2\x9C\x93"},
       "Glimfield \xE2\x80\x94 \xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE2\x9C\x93"},
      {{.latin1Name = "Caf\xE9"}, "Caf\xC3\xA9"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TestWindowParams params = c.params;
    params.map = false;
    const auto window = Make(params);
    EXPECT_EQ(Windows().GetWindowTextA(window->Handle()), c.expected);
  }
}

TEST_P(X11WindowQueriesTest, ClassNamesAreTheClassPartOfWmClass) {
  struct Case {
    std::string instance;
    std::string className;
    std::string expected;
  };
  const Case cases[] = {
      {"chromium", "Chromium", "Chromium"},
      {"only-instance", "", "only-instance"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const auto window = Make({.instance = c.instance, .className = c.className, .map = false});
    EXPECT_EQ(Windows().GetClassNameA(window->Handle()), c.expected);
  }
}

// The browsers whose zoom Ctrl+0 resets, known by the class part of WM_CLASS as they set it on
// X11; the instance part never decides.
TEST_P(X11WindowQueriesTest, BrowsersAreRecognisedByTheClassPartOfWmClass) {
  struct Case {
    std::string instance;
    std::string className;
    bool recognised;
  };
  const Case cases[] = {
      {"chromium", "Chromium", true},
      {"epiphany", "Epiphany", true},
      {"org.gnome.Epiphany", "Org.gnome.Epiphany", true},
      {"Navigator", "librewolf", true},
      {"Navigator", "LibreWolf", true},
      {"falkon", "Falkon", true},
      {"qutebrowser", "qutebrowser", true},
      {"Navigator", "Tor Browser", true},
      {"Navigator", "floorp", true},
      {"xterm", "XTerm", false},
      {"librewolf", "Mousepad", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instance + ", " + c.className);
    const auto window = Make({.instance = c.instance, .className = c.className, .map = false});
    EXPECT_EQ(IsRecognisedBrowser(Windows(), window->Handle()), c.recognised);
  }
}

TEST_P(X11WindowQueriesTest, HandlesThatNameNoWindowAnswerAsMissing) {
  auto gone = Managed({.rect = {10, 30, 210, 230}});
  const WindowHandle destroyed = gone->Handle();
  gone->Destroy();
  ASSERT_TRUE(WaitUntil([&] { return !Lists(Windows().EnumWindows(), destroyed); }));

  for (const WindowHandle handle : {destroyed, WindowHandle{0x7FFFFFF0}, kNoWindow}) {
    SCOPED_TRACE(static_cast<unsigned long>(handle));
    EXPECT_FALSE(Windows().IsWindow(handle));
    EXPECT_FALSE(Windows().IsWindowVisible(handle));
    EXPECT_FALSE(Windows().IsIconic(handle));
    EXPECT_EQ(Windows().GetWindowTextA(handle), "");
    EXPECT_EQ(Windows().GetClassNameA(handle), "");
    Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(Windows().GetWindowRect(handle, rect));
    EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(Windows().GetParent(handle), kNoWindow);
    EXPECT_TRUE(Windows().EnumChildWindows(handle).empty());
    EXPECT_FALSE(Windows().BringWindowToTop(handle));
    EXPECT_FALSE(Windows().SetForegroundWindow(handle));
  }
}

TEST_P(X11WindowQueriesTest, WindowsDestroyedDuringWalksAnswerHarmlessly) {
  const browser_test::XDisplay other(Desktop().Name(), std::chrono::milliseconds(5000));
  ASSERT_TRUE(other.IsOpen());
  std::atomic<bool> stop = false;
  std::thread churn([&] {
    while (!stop) {
      TestWindow top(other, {.rect = {20, 40, 220, 240}, .title = "churn"});
      TestWindow child(other, {.rect = {5, 5, 50, 50}, .parent = top.Id()});
      TestWindow grandchild(other, {.rect = {1, 1, 10, 10}, .parent = child.Id()});
    }
  });
  for (int round = 0; round < 100; ++round) {
    for (const WindowHandle window : Windows().EnumChildWindows(Root())) {
      Rect rect;
      Windows().GetWindowRect(window, rect);
      Windows().GetWindowTextA(window);
      Windows().IsWindowVisible(window);
      Windows().GetParent(window);
    }
    Windows().WindowFromPoint({30, 50});
  }
  stop = true;
  churn.join();
  EXPECT_TRUE(Windows().IsWindow(Root()));
}

// ---------------------------------------------------------------------------------------------
// Without a window manager: the root's children are the top-level windows.

class X11WindowQueriesWithoutManagerTest : public DesktopSuite {};

INSTANTIATE_TEST_SUITE_P(NoManager, X11WindowQueriesWithoutManagerTest,
                         ::testing::Values(WindowManager::kNone), ManagerName);

TEST_P(X11WindowQueriesWithoutManagerTest, ListsMappedRootChildrenTopmostFirst) {
  const auto a = Make({.rect = {10, 30, 210, 230}, .title = "a"});
  const auto b = Make({.rect = {40, 60, 240, 260}, .title = "b"});
  const auto hidden = Make({.rect = {40, 60, 240, 260}, .title = "hidden", .map = false});
  const auto c = Make({.rect = {70, 90, 270, 290}, .title = "c"});
  const std::vector ours{a->Handle(), b->Handle(), c->Handle(), hidden->Handle()};

  EXPECT_EQ(Among(Windows().EnumWindows(), ours),
            (std::vector{c->Handle(), b->Handle(), a->Handle()}));
  EXPECT_TRUE(Windows().BringWindowToTop(a->Handle()));
  EXPECT_EQ(Among(Windows().EnumWindows(), ours),
            (std::vector{a->Handle(), c->Handle(), b->Handle()}));
  EXPECT_FALSE(Windows().IsWindowVisible(hidden->Handle()));
}

TEST_P(X11WindowQueriesWithoutManagerTest, RectangleIsTheWindowsOwnAndPointsFindIt) {
  const auto window = Make({.rect = {100, 120, 400, 320}, .title = "plain"});
  Rect rect;
  ASSERT_TRUE(Windows().GetWindowRect(window->Handle(), rect));
  EXPECT_EQ(rect, (Rect{100, 120, 400, 320}));
  EXPECT_EQ(Windows().WindowFromPoint({100, 120}), window->Handle());
  EXPECT_EQ(Windows().WindowFromPoint({399, 319}), window->Handle());
  EXPECT_EQ(Windows().WindowFromPoint({400, 320}), Root());
}

// The frame extents are kept between calls: every change another program makes in between,
// to the extents or to the window, shows in the very next rectangle, and a window that has
// gone answers false.
TEST_P(X11WindowQueriesWithoutManagerTest, RectangleFollowsEveryChangeOfTheFrameAndWindow) {
  const auto window = Make({.rect = {100, 120, 400, 320}, .title = "framed"});
  const auto other = Make({.rect = {10, 20, 60, 70}, .title = "other"});
  const Atom extents = XInternAtom(X(), "_NET_FRAME_EXTENTS", False);
  const auto announce = [&](std::vector<long> values) {
    XChangeProperty(X(), window->Id(), extents, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()),
                    static_cast<int>(values.size()));
  };
  struct Step {
    std::string name;
    std::function<void()> change;
    Rect expected;
  };
  const Step steps[] = {
      {"no frame", [] {}, {100, 120, 400, 320}},
      {"a frame announced",
       [&] {
         announce({1, 2, 20, 3});
       },
       {99, 100, 402, 323}},
      {"the frame changed",
       [&] {
         announce({4, 4, 4, 4});
       },
       {96, 116, 404, 324}},
      {"the window moved", [&] { XMoveWindow(X(), window->Id(), 50, 60); }, {46, 56, 354, 264}},
      {"another window asked about meanwhile",
       [&] {
         Rect ignored;
         Windows().GetWindowRect(other->Handle(), ignored);
         announce({0, 0, 10, 0});
       },
       {50, 50, 350, 260}},
      {"the frame withdrawn",
       [&] { XDeleteProperty(X(), window->Id(), extents); },
       {50, 60, 350, 260}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    XSync(X(), False);
    Rect rect;
    ASSERT_TRUE(Windows().GetWindowRect(window->Handle(), rect));
    EXPECT_EQ(rect, step.expected);
  }
  window->Destroy();
  XSync(X(), False);
  Rect rect;
  EXPECT_FALSE(Windows().GetWindowRect(window->Handle(), rect));
}

TEST_P(X11WindowQueriesWithoutManagerTest, ForegroundIsTheWindowWithTheFocus) {
  const auto a = Make({.rect = {10, 30, 210, 230}, .title = "a"});
  const auto b = Make({.rect = {40, 60, 240, 260}, .title = "b"});
  EXPECT_TRUE(Windows().SetForegroundWindow(a->Handle()));
  EXPECT_EQ(Windows().GetForegroundWindow(), a->Handle());
  EXPECT_EQ(Windows().EnumWindows().front(), a->Handle());
}

// The display's scale comes from the desktop's Xft.dpi resource, read anew at each question;
// anything unusable there counts as unscaled.
TEST_P(X11WindowQueriesTest, TheDotsPerInchAreTheDesktopsXftDpiResource) {
  Display* display = Connection().Get();
  const Atom resourceManager = XInternAtom(display, "RESOURCE_MANAGER", False);
  const auto setResources = [&](const std::string& text) {
    XChangeProperty(display, Connection().Root(), resourceManager, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    XSync(display, False);
  };
  const auto window = Managed({.rect = {10, 30, 110, 130}});
  const struct {
    const char* resources;
    int dpi;
  } cases[] = {
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi: 120.4", 120},
      {"Xft.dpi:\tlarge\n", 96},
      {"Xft.dpi:\t9600\n", 96},
      {"*background:\tgrey\n", 96},
      {"", 96},
  };
  for (const auto& c : cases) {
    setResources(c.resources);
    EXPECT_EQ(Windows().GetDpiForWindow(window->Handle()), c.dpi) << c.resources;
  }
  XDeleteProperty(display, Connection().Root(), resourceManager);
  XSync(display, False);
  EXPECT_EQ(Windows().GetDpiForWindow(window->Handle()), 96);
}

}  // namespace
}  // namespace x11_test
