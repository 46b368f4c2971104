#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_geometry.h"
#include "tests/x11/x11_test_desktop.h"

namespace x11_test {
namespace {

// Counts the errors that reach the handler installed before a trap.
int g_errorsPastTheTrap = 0;

int CountError(Display* /*display*/, XErrorEvent* /*error*/) {
  ++g_errorsPastTheTrap;
  return 0;
}

// A trap must catch every error of the requests made while it lives, whether the request
// waits for a reply or not, and let none through to be reported later.
class X11ErrorTrapTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_desktop =
        std::make_unique<TestDesktop>(TestDesktopOptions{.windowManager = WindowManager::kNone});
  }
  static void TearDownTestSuite() { s_desktop.reset(); }

  void SetUp() override {
    ASSERT_EQ(s_desktop->Error(), "");
    m_previous = XSetErrorHandler(CountError);
    g_errorsPastTheTrap = 0;
    const Window made = XCreateSimpleWindow(X(), Root(), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(X(), made);
    XSync(X(), False);
    m_gone = made;
  }
  void TearDown() override { XSetErrorHandler(m_previous); }

  static Display* X() { return s_desktop->Connection().Get(); }
  static Window Root() { return DefaultRootWindow(X()); }

  static std::unique_ptr<TestDesktop> s_desktop;
  XErrorHandler m_previous = nullptr;
  Window m_gone = 0;
};

std::unique_ptr<TestDesktop> X11ErrorTrapTest::s_desktop;

bool GeometryOf(Display* display, Window window) {
  return GetGeometry(display, window).has_value();
}

TEST_F(X11ErrorTrapTest, EveryFailedRequestIsCaughtAndNoneReportedLater) {
  struct Case {
    std::string name;
    std::function<void(Display*, Window gone, Window root)> requests;
    bool fails;
  };
  const Case cases[] = {
      {"a query with a reply", [](Display* d, Window gone, Window) { GeometryOf(d, gone); }, true},
      {"a request without a reply", [](Display* d, Window gone, Window) { XMapWindow(d, gone); },
       true},
      {"a request without a reply, then a query that succeeds",
       [](Display* d, Window gone, Window root) {
         XMapWindow(d, gone);
         GeometryOf(d, root);
       },
       true},
      {"only queries that succeed", [](Display* d, Window, Window root) { GeometryOf(d, root); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      X11ErrorTrap trap(X());
      c.requests(X(), m_gone, Root());
      EXPECT_EQ(trap.SyncAndCheck(), !c.fails);
      EXPECT_TRUE(trap.SyncAndCheck());  // each error counts once
    }
    {
      const X11ErrorTrap trap(X());
      c.requests(X(), m_gone, Root());
    }
    XSync(X(), False);
    EXPECT_EQ(g_errorsPastTheTrap, 0);
  }
}

TEST_F(X11ErrorTrapTest, AFailedQueryAnswersFalseAtOnce) {
  const X11ErrorTrap trap(X());
  EXPECT_FALSE(GeometryOf(X(), m_gone));
  EXPECT_TRUE(GeometryOf(X(), Root()));
}

}  // namespace
}  // namespace x11_test
