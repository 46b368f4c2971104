#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/wine/ticker_test_servers.h"
#include "tests/wine/ticker_test_window.h"
#include "tests/wine/win32_shell_test_support.h"
#include "win32/resource.h"
#include "win32/status_bar_ticker.h"

namespace {

// The longest a case waits for the ticker: beyond its whole download's time limit.
constexpr DWORD kOutcomeLimit = 30000;

using namespace std::chrono_literals;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr wchar_t kBandClass[] = L"TessaroTickerBand";

const char* const kTickerFile =
    "1/1/2000 - 0:00 AM\r\n1/1/2100 - 11:59 PM\r\n600\r\nGLIMFIELD\r\nBig news\r\n";
const char* const kLongTickerFile =
    "1/1/2000 0:00\n1/1/2100 0:00\n600\nALL\nGlimfield tournament tonight at eight\n"
    "1/1/2000 0:00\n1/1/2100 0:00\n600\nPOGO\nNew rooms open\n";
const char* const kNothingDueFile = "1/1/2000 0:00\n1/1/2100 0:00\n600\nPuzzle\nNot for us\n";

// A mark of this test's own in the addresses it asks for, to find its requests in the servers'
// log: the case's name and the moment it began.
std::string CaseMark() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::string mark =
      std::string(test->test_suite_name()) + "." + test->name() + "." +
      std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  std::replace(mark.begin(), mark.end(), '/', '-');
  return mark;
}

// The program's main window with the program's ticker, which downloads from the test servers.
class Win32TickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TickerTestServers::Get().IsRunning())
        << "the ticker's test servers are not running (ctest starts them: ticker_servers_start)";
    ASSERT_TRUE(TickerTestServers::TrustAuthority()) << "the test authority could not be trusted";
    window = std::make_unique<TickerTestWindow>();
    ASSERT_NE(window->Hwnd(), nullptr);
    ticker = std::make_unique<CStatusBarTicker>();
  }
  void TearDown() override {
    ticker.reset();
    window.reset();
  }

  // The path on a server with the text to serve and this test's mark in the query.
  std::string Address(const char* server, const std::string& path,
                      const char* text = kTickerFile) const {
    const char* separator = path.find('?') == std::string::npos ? "?" : "&";
    return TickerTestServers::Get().Address(
        server, path + separator + "case=" + QueryEscaped(mark) + "&text=" + QueryEscaped(text));
  }

  // Starts the ticker as the main window does, downloading from address within the time limit.
  void Open(const std::string& address, std::chrono::milliseconds timeLimit = 20s) {
    ticker->SetDownloadLimits({64 * 1024, timeLimit, 5});
    ticker->Configure(window->Hwnd(), IDC_TICKER_PLACEHOLDER, address,
                      {"ALL", "GLIMFIELD", "PUZZLE", "POGO"}, kWhite, kRed);
    ticker->Start();
  }

  bool BandShows() const {
    return ticker->Band() != nullptr && ticker->Band()->Hwnd() != nullptr &&
           ::IsWindowVisible(ticker->Band()->Hwnd());
  }

  // Waits until the band shows or the ticker has ended.
  bool WaitForOutcome() {
    return PumpMessagesUntil([&] { return ticker->HasEnded() || BandShows(); }, kOutcomeLimit);
  }

  RECT BandRect() const {
    RECT band{};
    ::GetWindowRect(ticker->Band()->Hwnd(), &band);
    ::MapWindowPoints(HWND_DESKTOP, window->Hwnd(), reinterpret_cast<POINT*>(&band), 2);
    return band;
  }

  // Lets the band paint what it has now.
  void Repaint() {
    ::RedrawWindow(window->Hwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  const std::string mark = CaseMark();
  std::unique_ptr<TickerTestWindow> window;
  std::unique_ptr<CStatusBarTicker> ticker;
};

TEST_F(Win32TickerTest, ValidFileShowsTheBandOverThePlaceholder) {
  Open(Address("https", "/tickertext/ticker.txt"));
  ASSERT_TRUE(WaitForOutcome());
  ASSERT_TRUE(BandShows()) << "the ticker ended without a band";
  TickerBand& band = *ticker->Band();
  EXPECT_EQ(band.Line(), "Big news");
  const RECT shown = BandRect();
  const RECT place = window->PlaceholderRect();
  EXPECT_TRUE(::EqualRect(&shown, &place));
  EXPECT_EQ(::GetParent(band.Hwnd()), window->Hwnd());
  EXPECT_EQ(TickerTestServers::Requests("https", mark).size(), 1u);

  Repaint();
  EXPECT_EQ(band.Drawn(), L"Big news") << "a line that fits is drawn whole";
  EXPECT_EQ(ScreenPixel(window->Hwnd(), {place.left, place.top}), kRed);
  EXPECT_EQ(ScreenPixel(window->Hwnd(), {place.right - 1, place.bottom - 1}), kRed);
  band.Step();
  Repaint();
  EXPECT_EQ(band.Drawn(), L"Big news") << "a line that fits stays still";
  EXPECT_TRUE(window->StillWorks());
  SaveWindowShot(window->Hwnd(), "win32-ticker-news");
}

TEST_F(Win32TickerTest, LongNewsScrollsOneCharacterPerStep) {
  Open(Address("https", "/tickertext/ticker.txt", kLongTickerFile));
  ASSERT_TRUE(WaitForOutcome());
  ASSERT_TRUE(BandShows());
  TickerBand& band = *ticker->Band();
  const std::string composed = "Glimfield tournament tonight at eight ... New rooms open";
  ASSERT_EQ(band.Line(), composed);
  const std::wstring line(composed.begin(), composed.end());
  Repaint();
  SaveWindowShot(window->Hwnd(), "win32-ticker-long-start");
  // The band's own timer moves it.
  const std::wstring first = band.Drawn();
  EXPECT_TRUE(PumpMessagesUntil([&] { return band.Drawn() != first; }, kOutcomeLimit));
  // Each step draws the line one character further on, or from its start again; repainting
  // in between moves nothing.
  for (int step = 0; step < 80; ++step) {
    const std::wstring before = band.Drawn();
    band.Step();
    Repaint();
    Repaint();
    const std::wstring after = band.Drawn();
    EXPECT_TRUE(after.starts_with(before.substr(1)) || after == line) << step;
    EXPECT_NE(after, before) << "step " << step;
  }
  SaveWindowShot(window->Hwnd(), "win32-ticker-long-scrolled");
}

struct RedirectCase {
  const char* name;
  int hops;
  bool shown;
};

void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.name; }

class Win32TickerRedirects : public Win32TickerTest,
                             public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(Win32TickerRedirects, AreFollowedOverHttpsUpToFive) {
  const RedirectCase& c = GetParam();
  Open(Address("https", "/hops/" + std::to_string(c.hops)));
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_EQ(BandShows(), c.shown);
  EXPECT_EQ(ticker->HasEnded(), !c.shown);
  const std::size_t asked = c.shown ? c.hops + 1 : c.hops;
  EXPECT_EQ(TickerTestServers::Requests("https", mark).size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Hops, Win32TickerRedirects,
                         ::testing::Values(RedirectCase{"One", 1, true},
                                           RedirectCase{"Five", 5, true},
                                           RedirectCase{"Six", 6, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct FailureCase {
  const char* name;
  const char* server;
  const char* path;
  std::chrono::milliseconds timeLimit;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Win32TickerFails : public Win32TickerTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Win32TickerFails, ShowsNoBandAndLeavesTheWindowWorking) {
  const FailureCase& c = GetParam();
  Open(Address(c.server, c.path), c.timeLimit);
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_TRUE(ticker->HasEnded());
  EXPECT_EQ(ticker->Band(), nullptr);
  EXPECT_EQ(ChildWindowsOfClass(window->Hwnd(), kBandClass), 0);
  EXPECT_TRUE(window->StillWorks());
  EXPECT_TRUE(TickerTestServers::Requests("plain", mark).empty()) << "nothing asked over http";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, Win32TickerFails,
    ::testing::Values(FailureCase{"NameDoesNotMatch", "other", "/tickertext/ticker.txt", 20s},
                      FailureCase{"UntrustedAuthority", "stranger", "/tickertext/ticker.txt", 20s},
                      FailureCase{"PlainHttp", "plain", "/tickertext/ticker.txt", 20s},
                      FailureCase{"OverTheCap", "https", "/big", 20s},
                      FailureCase{"OverTheCapWithoutLength", "https", "/bigchunked", 20s},
                      FailureCase{"NeverAnswers", "silent", "/tickertext/ticker.txt", 1s},
                      FailureCase{"NoAnswerAfterTheHandshake", "https", "/hang", 1s},
                      // Every byte in time, the whole file not: 10 s at 2 s for all.
                      FailureCase{"TricklesBeyondTheTimeLimit", "https", "/trickle", 2s},
                      FailureCase{"NotFound", "https", "/notfound", 20s},
                      FailureCase{"RedirectToHttp", "https", "/tohttp", 20s}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Win32TickerTest, NothingDueEndsWithoutShowingTheBand) {
  Open(Address("https", "/tickertext/ticker.txt", kNothingDueFile));
  ASSERT_TRUE(PumpMessagesUntil([&] { return ticker->HasEnded(); }, kOutcomeLimit));
  EXPECT_EQ(ticker->Band(), nullptr);
  EXPECT_EQ(ChildWindowsOfClass(window->Hwnd(), kBandClass), 0);
  EXPECT_EQ(TickerTestServers::Requests("https", mark).size(), 1u);
}

TEST_F(Win32TickerTest, NoPlaceholderEndsWithoutABand) {
  ticker->Configure(window->Hwnd(), IDC_TICKER_PLACEHOLDER + 1000,
                    Address("https", "/tickertext/ticker.txt"), {"GLIMFIELD"}, kWhite, kRed);
  ticker->Start();
  ASSERT_TRUE(PumpMessagesUntil([&] { return ticker->HasEnded(); }, kOutcomeLimit));
  EXPECT_EQ(ticker->Band(), nullptr);
  EXPECT_EQ(ChildWindowsOfClass(window->Hwnd(), kBandClass), 0);
  EXPECT_TRUE(window->StillWorks());
}

TEST_F(Win32TickerTest, ClosingTheWindowTakesTheBandAndEndsTheTicker) {
  Open(Address("https", "/tickertext/ticker.txt"));
  ASSERT_TRUE(WaitForOutcome());
  ASSERT_TRUE(BandShows());
  window->Destroy();
  EXPECT_EQ(ticker->Band()->Hwnd(), nullptr) << "gone with its parent";
  EXPECT_TRUE(PumpMessagesUntil([&] { return ticker->HasEnded(); }, kOutcomeLimit));
}

// The time limit is far beyond the case's own: only an abort can end these downloads in time.
struct HangingCase {
  const char* name;
  const char* server;
  const char* path;
};

void PrintTo(const HangingCase& c, std::ostream* os) { *os << c.name; }

class Win32TickerHangs : public Win32TickerTest,
                         public ::testing::WithParamInterface<HangingCase> {};

TEST_P(Win32TickerHangs, DestroyingTheTickerEndsTheDownloadAtOnce) {
  const HangingCase& c = GetParam();
  Open(Address(c.server, c.path), 1h);
  PumpFor(500);
  EXPECT_FALSE(ticker->HasEnded()) << "still waiting for the server";
  window->Destroy();
  ticker.reset();
}

INSTANTIATE_TEST_SUITE_P(Servers, Win32TickerHangs,
                         ::testing::Values(HangingCase{"BeforeTheHandshake", "silent",
                                                       "/tickertext/ticker.txt"},
                                           HangingCase{"AfterTheRequest", "https", "/hang"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
