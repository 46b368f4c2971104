// Choosing the game window and finding the game in it, on the simulated desktop: the search
// regions, the confirmation after moves, the restart after resizes, the zoom reset and the
// window choice among other windows.

#include <gtest/gtest.h>

#include <string>

#include "screen/game_screen.h"
#include "screen/visibility_check.h"
#include "tests/integration/hosted_game.h"

namespace {

constexpr std::uint32_t kStep = 500;  // between discovery steps

SimBrowserParams BrowserAt(Rect rect, Point pageOffset = {32, 104}, int zoom = 100,
                           int deviceScale = 100) {
  SimBrowserParams params;
  params.rect = rect;
  params.pageOffset = pageOffset;
  params.zoomPercent = zoom;
  params.deviceScalePercent = deviceScale;
  return params;
}

// Steps discovery until the anchor is found; the number of steps taken, or 0.
int StepsToLocate(HostedGame& hosted, int limit = 6) {
  for (int step = 1; step <= limit; ++step) {
    if (hosted.board.m_screen.LocateGame()) return step;
    hosted.desktop.AdvanceClock(kStep);
  }
  return 0;
}

// Where the anchor's middle shows in the window, at the browser's display scale.
Point ExpectedAnchor(const HostedGame& hosted) {
  Rect window;
  hosted.desktop.GetWindowRect(hosted.browser.Window(), window);
  const Point origin = hosted.browser.GameOrigin();
  const DisplayScale scale{hosted.browser.DeviceScale(), 100};
  return {origin.x - window.left + scale.SamplePoint(kAnchorInGame.x),
          origin.y - window.top + scale.SamplePoint(kAnchorInGame.y)};
}

TEST(SearchRegionTest, CoversQuartersBandsAndTheBoxAroundTheLastAnchor) {
  const Rect window{100, 50, 100 + 801, 50 + 600};
  const struct {
    int region;
    InclusiveRect expected;
  } cases[] = {
      {1, {0, 0, 400, 300}},     {2, {400, 0, 801, 300}}, {3, {0, 300, 400, 600}},
      {4, {400, 300, 801, 600}}, {5, {370, 0, 430, 600}}, {6, {0, 270, 801, 330}},
      {7, {75, 15, 125, 65}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SearchRegion(c.region, window, {100, 40}), c.expected) << "region " << c.region;
  }
}

class GameDiscoveryTest : public ::testing::TestWithParam<SimBrowserParams> {};

TEST_P(GameDiscoveryTest, FindsTheGameConfirmsItAfterAMoveAndSearchesAgainAfterAResize) {
  HostedGame hosted(GetParam());
  hosted.desktop.AdvanceClock(2000);  // the page has connected
  ASSERT_GT(StepsToLocate(hosted), 0);
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), ExpectedAnchor(hosted));

  Rect rect = GetParam().rect;
  rect.left += 37, rect.right += 37, rect.top += 11, rect.bottom += 11;
  hosted.desktop.SetRect(hosted.browser.Window(), rect);
  EXPECT_TRUE(hosted.board.m_screen.LocateGame());
  EXPECT_EQ(s_nSearchRegion, 7);
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), ExpectedAnchor(hosted));

  rect.right += 1;
  hosted.desktop.SetRect(hosted.browser.Window(), rect);
  hosted.board.m_screen.LocateGame();
  EXPECT_EQ(s_nSearchRegion, 1);
  EXPECT_GT(StepsToLocate(hosted), 0);
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), ExpectedAnchor(hosted));
}

// On a scaled display a round at 1 : 1 misses; the step that ends it searches the whole window
// at the display scales (once the zoom reset is done) and finds the game with its scale, which
// confirmations and searches keep using until the window changes.
class ScaledDiscoveryTest : public ::testing::TestWithParam<int> {};

TEST_P(ScaledDiscoveryTest, FindsTheGameAtItsScaleAndKeepsTheScaleWithTheWindow) {
  HostedGame hosted(BrowserAt({0, 0, 1280, 1024}, {40, 90}, 100, GetParam()));
  const DisplayScale expected = ScaleFromDpi(96 * GetParam() / 100);
  hosted.desktop.AdvanceClock(2000);
  // Rounds at 1 : 1 first: the scales are searched when a round has missed, after the zoom
  // reset.
  EXPECT_GT(StepsToLocate(hosted, 20), 6);
  const GameScreen& screen = hosted.board.m_screen;
  EXPECT_EQ(screen.Projection().scale, expected);
  EXPECT_EQ(screen.GetAnchor(), ExpectedAnchor(hosted));

  Rect rect{0, 0, 1280, 1024};
  rect.left += 37, rect.right += 37, rect.top += 11, rect.bottom += 11;
  hosted.desktop.SetRect(hosted.browser.Window(), rect);
  EXPECT_TRUE(hosted.board.m_screen.LocateGame()) << "confirmed around the last anchor";
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), ExpectedAnchor(hosted));

  rect.right += 1;
  hosted.desktop.SetRect(hosted.browser.Window(), rect);
  EXPECT_TRUE(hosted.board.m_screen.LocateGame()) << "the whole window at the kept scale";
  EXPECT_NE(s_nSearchRegion, 7);
  EXPECT_EQ(screen.Projection().scale, expected);
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), ExpectedAnchor(hosted));

  // Another window forgets the scale: its game is sought at 1 : 1 first.
  const SimBrowser other(hosted.desktop, BrowserAt({100, 60, 900, 760}));
  hosted.desktop.SetVisible(hosted.browser.Window(), false);
  hosted.desktop.SetForegroundWindow(other.Window());
  hosted.desktop.AdvanceClock(2000);
  EXPECT_GT(StepsToLocate(hosted, 20), 0);
  EXPECT_EQ(screen.m_hGameWnd, other.Window());
  EXPECT_EQ(screen.Projection().scale, DisplayScale{});
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, ScaledDiscoveryTest, ::testing::Values(125, 150, 175, 200));

// The game in each quarter and straddling the middle lines, and a window reaching past the
// screen's edge.
INSTANTIATE_TEST_SUITE_P(Placements, GameDiscoveryTest,
                         ::testing::Values(BrowserAt({0, 0, 1280, 1000}, {0, 90}),
                                           BrowserAt({0, 0, 1280, 1000}, {660, 90}),
                                           BrowserAt({0, 0, 1280, 1000}, {10, 450}),
                                           BrowserAt({0, 0, 1280, 1000}, {670, 455}),
                                           BrowserAt({0, 0, 1280, 1000}, {150, 240}),
                                           BrowserAt({60, 30, 760, 730}, {50, 100}),
                                           BrowserAt({-120, 500, 700, 1200}, {130, 90})));

TEST(ZoomResetTest, ResetsANewBrowserWindowOnceAfterThreeSecondsInFront) {
  HostedGame hosted(BrowserAt({100, 60, 900, 760}, {32, 104}, 125));
  GameScreen& screen = hosted.board.m_screen;
  for (std::uint32_t elapsed = 0; elapsed < 3000; elapsed += kStep) {
    EXPECT_FALSE(screen.LocateGame()) << elapsed << " ms";
    hosted.desktop.AdvanceClock(kStep);
  }
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 0);
  EXPECT_TRUE(s_bZoomResetPending);
  screen.LocateGame();
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 1);
  EXPECT_FALSE(s_bZoomResetPending);
  EXPECT_GT(StepsToLocate(hosted), 0);
  for (int step = 0; step < 20; ++step) screen.LocateGame();
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 1);
}

TEST(ZoomResetTest, StepAt2999MillisecondsSendsNothing) {
  HostedGame hosted(BrowserAt({100, 60, 900, 760}, {32, 104}, 125));
  hosted.board.m_screen.LocateGame();
  hosted.desktop.AdvanceClock(2999);
  hosted.board.m_screen.LocateGame();
  EXPECT_TRUE(hosted.desktop.GetSentInput().empty());
  hosted.desktop.AdvanceClock(1);
  hosted.board.m_screen.LocateGame();
  EXPECT_EQ(hosted.desktop.GetSentInput().size(), 4u);
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 1);
}

TEST(ZoomResetTest, WaitsUntilTheBrowserIsInFront) {
  HostedGame hosted(BrowserAt({100, 60, 900, 760}, {32, 104}, 125));
  SimWindowParams dialog{.className = "Dialog", .title = "Note", .rect = {1000, 800, 1200, 900}};
  const WindowHandle note = hosted.desktop.CreateTopLevelWindow(dialog);
  hosted.desktop.SetForegroundWindow(note);
  for (int step = 0; step < 10; ++step) {
    hosted.board.m_screen.LocateGame();
    hosted.desktop.AdvanceClock(kStep);
  }
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 0);
  hosted.desktop.SetForegroundWindow(hosted.browser.Window());
  hosted.board.m_screen.LocateGame();
  EXPECT_EQ(hosted.browser.ZoomResetCount(), 1);
}

// Only browsers get the keys; any other window is still searched.
TEST(ZoomResetTest, SendsKeysOnlyToRecognisedBrowsers) {
  const struct {
    std::string className;
    std::string childTitle;  // of a child window, when not empty
    bool browser;
  } cases[] = {
      {"Chrome_WidgetWin_1", "", true},
      {"Chromium", "", true},
      {"Navigator", "", false},
      {"firefox", "", true},
      {"MozillaWindowClass", "", true},
      {"ApplicationFrameWindow", "", false},
      {"ApplicationFrameWindow", "Start - MICROSOFT EDGE", true},
      {"XTerm", "", false},
  };
  for (const auto& c : cases) {
    SimBrowserParams params = BrowserAt({100, 60, 900, 760});
    params.className = c.className;
    HostedGame hosted(params);
    if (!c.childTitle.empty()) {
      hosted.desktop.CreateChildWindow({.parent = hosted.browser.Window(),
                                        .className = "Frame",
                                        .title = c.childTitle,
                                        .rect = {110, 70, 300, 90}});
    }
    hosted.board.m_screen.LocateGame();
    hosted.desktop.AdvanceClock(3000);
    hosted.board.m_screen.LocateGame();
    EXPECT_EQ(hosted.desktop.GetSentInput().size(), c.browser ? 4u : 0u) << c.className;
    EXPECT_GT(StepsToLocate(hosted), 0) << c.className;
  }
}

TEST(GameDiscoveryTest, HeldPrimaryButtonForgetsTheGameUntilReleased) {
  HostedGame hosted(BrowserAt({100, 60, 900, 760}));
  hosted.desktop.AdvanceClock(2000);
  ASSERT_GT(StepsToLocate(hosted), 0);
  ASSERT_TRUE(hosted.board.m_screen.LocateGame());
  hosted.desktop.MovePointer({5, 5});
  hosted.desktop.SetButtonsSwapped(true);
  hosted.desktop.PressButton(SimPhysicalButton::Right);
  EXPECT_FALSE(hosted.board.m_screen.LocateGame());
  EXPECT_EQ(hosted.board.m_screen.GetAnchor(), (Point{0, 0}));
  hosted.desktop.ReleaseButton(SimPhysicalButton::Right);
  hosted.board.m_screen.LocateGame();
  EXPECT_EQ(s_nSearchRegion, 1);
}

// The game's browser closes and another opens, with a small window always on top where the old
// anchor would be in it: the new game is found, not tested for ever at the old anchor's place.
TEST(GameDiscoveryTest, FindsTheGameAgainInANewWindowAfterItsWindowCloses) {
  HostedGame hosted(BrowserAt({100, 60, 900, 760}));
  hosted.desktop.AdvanceClock(2000);
  ASSERT_TRUE(hosted.PlayUntil([&] { return hosted.board.m_inGame.load(); }, 40));
  const Point oldAnchor = hosted.board.m_screen.GetAnchor();
  hosted.desktop.DestroyWindow(hosted.browser.Window());

  const Rect rect{600, 100, 1270, 1000};
  SimBrowser other(hosted.desktop, BrowserAt(rect, {0, 300}));
  const Point covered{rect.left + oldAnchor.x, rect.top + oldAnchor.y};
  hosted.desktop.CreateTopLevelWindow(
      {.className = "Clock",
       .title = "Clock",
       .rect = {covered.x - 20, covered.y - 20, covered.x + 20, covered.y + 20},
       .alwaysOnTop = true});
  hosted.desktop.SetForegroundWindow(other.Window());
  EXPECT_TRUE(hosted.PlayUntil(
      [&] { return hosted.board.m_gameWnd == other.Window() && hosted.board.m_inGame; }, 40))
      << hosted.board.GetStatusText();
}

class WindowChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameDiscovery(); }
  void TearDown() override { s_hOwnMainWnd = kNoWindow; }

  WindowHandle Add(std::string className, std::string title, Rect rect, bool onTop = false) {
    return desktop.CreateTopLevelWindow({.className = std::move(className),
                                         .title = std::move(title),
                                         .rect = rect,
                                         .alwaysOnTop = onTop});
  }

  SimDesktop desktop;
};

TEST_F(WindowChoiceTest, CandidatesAreLargeVisibleTitledOrdinaryWindows) {
  const struct {
    std::string className;
    std::string title;
    Size size;
    bool visible;
    bool minimised;
    bool candidate;
  } cases[] = {
      {"Chrome_WidgetWin_1", "Glimfield", {800, 600}, true, false, true},
      {"Chrome_WidgetWin_1", "Glimfield", {451, 401}, true, false, true},
      {"Chrome_WidgetWin_1", "Glimfield", {450, 401}, true, false, false},
      {"Chrome_WidgetWin_1", "Glimfield", {451, 400}, true, false, false},
      {"Chrome_WidgetWin_1", "", {800, 600}, true, false, false},
      {"Chrome_WidgetWin_1", "Glimfield", {800, 600}, false, false, false},
      {"Chrome_WidgetWin_1", "Glimfield", {800, 600}, true, true, false},
      {"MyButtonHost", "Glimfield", {800, 600}, true, false, false},
      {"mybuttonhost", "Glimfield", {800, 600}, true, false, true},
      {"Qt5QWindowIcon", "Tool", {800, 600}, true, false, false},
      {"ApplicationFrameWindow", "Microsoft Store", {800, 600}, true, false, false},
      {"ApplicationFrameWindow", "microsoft store", {800, 600}, true, false, true},
  };
  for (const auto& c : cases) {
    const WindowHandle window =
        desktop.CreateTopLevelWindow({.className = c.className,
                                      .title = c.title,
                                      .rect = {10, 10, 10 + c.size.width, 10 + c.size.height},
                                      .visible = c.visible,
                                      .minimised = c.minimised});
    EXPECT_EQ(IsCandidateWindow(desktop, window), c.candidate)
        << c.className << " '" << c.title << "' " << c.size.width << "x" << c.size.height;
    desktop.DestroyWindow(window);
  }
}

TEST_F(WindowChoiceTest, TakesTheTopmostCandidateButNeverTheProgramsOwnWindow) {
  const WindowHandle browser = Add("Chrome_WidgetWin_1", "Glimfield", {0, 0, 800, 600});
  Add("Small", "Palette", {0, 0, 300, 300});
  s_hOwnMainWnd = Add("TessaroMain", "Tessaro", {100, 100, 700, 600});
  GameScreen screen(desktop.GetPlatform());
  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(screen.m_hGameWnd, browser);
}

TEST_F(WindowChoiceTest, RemembersAWindowWhoseAnchorIsReallyShowing) {
  const WindowHandle browser = Add("Chrome_WidgetWin_1", "Glimfield", {0, 0, 800, 600});
  GameScreen screen(desktop.GetPlatform());
  screen.m_ptAnchor = {500, 300};

  // A small window always on top, over the anchor: the game is not really showing.
  const WindowHandle cover = Add("Overlay", "Clock", {480, 280, 560, 340}, true);
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_EQ(screen.m_hGameWnd, kNoWindow);
  desktop.DestroyWindow(cover);

  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(s_hRememberedWnd, browser);

  // Remembered, it stays the game window under another large window, until minimised.
  Add("Editor", "Notes", {0, 0, 900, 700});
  EXPECT_TRUE(screen.FindGameWindow());
  EXPECT_EQ(screen.m_hGameWnd, browser);
  desktop.SetMinimised(browser, true);
  EXPECT_FALSE(screen.FindGameWindow());
  EXPECT_EQ(s_hRememberedWnd, kNoWindow);
}

}  // namespace
