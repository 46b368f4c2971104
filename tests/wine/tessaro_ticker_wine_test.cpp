// tessaro.exe's news ticker: the band over the placeholder when the file at its TickerUrl comes
// over trusted https, and no download at all when the Ctrl key is held while the window comes up.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/control_ids.h"
#include "tests/wine/game_window_process.h"
#include "tests/wine/ticker_test_servers.h"

namespace {

constexpr DWORD kStartTimeout = 30000;
constexpr DWORD kBandTimeout = 15000;
constexpr const char* kTickerFile =
    "1/1/2000 - 0:00 AM\r\n1/1/2100 - 11:59 PM\r\n600\r\nGLIMFIELD\r\nBig news\r\n";

RECT ChildRect(HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The news band among the window's children, when it shows.
HWND ShownBand(HWND window) {
  const HWND band = ::FindWindowExW(window, nullptr, L"TessaroTickerBand", nullptr);
  return band != nullptr && ::IsWindowVisible(band) ? band : nullptr;
}

class CtrlKeyHeld {
 public:
  CtrlKeyHeld() { Send(0); }
  ~CtrlKeyHeld() { Send(KEYEVENTF_KEYUP); }
  CtrlKeyHeld(const CtrlKeyHeld&) = delete;
  CtrlKeyHeld& operator=(const CtrlKeyHeld&) = delete;

 private:
  static void Send(DWORD flags) {
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_CONTROL;
    key.ki.dwFlags = flags;
    ::SendInput(1, &key, sizeof(INPUT));
  }
};

class TessaroTickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TickerTestServers::Get().IsRunning()) << "the fixture ticker_servers is missing";
    ASSERT_TRUE(TickerTestServers::TrustAuthority());
  }

  // tessaro.exe from a folder of its own, its ticker's file on the test server.
  void Start() {
    std::filesystem::copy_file(TESSARO_EXE, m_folder.Path() / "tessaro.exe");
    std::ofstream(m_folder.Path() / "Glimfield.ini")
        << "[OPTIONS]\nPlaySoundStartup2=0\nTickerUrl=" << m_address << "\n";
    m_process = std::make_unique<Win32ChildProcess>((m_folder.Path() / "tessaro.exe").string(),
                                                    std::vector<std::string>{},
                                                    m_folder.Path() / "tessaro.out");
    WaitUntil([&] { return (m_window = FindProcessWindow(m_process->Id())) != nullptr; },
              kStartTimeout);
  }

  std::size_t Downloads() const { return TickerTestServers::Requests("https", m_mark).size(); }

  TempFolder m_folder;
  const std::string m_mark = ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             std::to_string(::GetTickCount());
  const std::string m_address = TickerTestServers::Get().Address(
      "https", "/tickertext/ticker.txt?case=" + m_mark + "&text=" + QueryEscaped(kTickerFile));
  std::unique_ptr<Win32ChildProcess> m_process;
  HWND m_window = nullptr;
};

TEST_F(TessaroTickerTest, ShowsTheNewsOverThePlaceholder) {
  Start();
  ASSERT_NE(m_window, nullptr) << m_process->Output();
  HWND band = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (band = ShownBand(m_window)) != nullptr; }, kBandTimeout));
  const RECT shown = ChildRect(band);
  const RECT place = ChildRect(::GetDlgItem(m_window, kTickerPlaceholder));
  EXPECT_EQ(shown.left, place.left);
  EXPECT_EQ(shown.top, place.top);
  EXPECT_EQ(shown.right, place.right);
  EXPECT_EQ(shown.bottom, place.bottom);
  EXPECT_EQ(Downloads(), 1u);
}

TEST_F(TessaroTickerTest, HoldingCtrlWhileTheWindowComesUpLeavesTheTickerOut) {
  {
    const CtrlKeyHeld ctrl;
    ASSERT_TRUE(WaitUntil([] { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }, 5000))
        << "the desktop never saw the Ctrl key go down";
    Start();
    ASSERT_NE(m_window, nullptr) << m_process->Output();
    // The window's initialisation has run once its status line is set.
    ::Sleep(2000);
  }
  ::Sleep(3000);
  EXPECT_EQ(ShownBand(m_window), nullptr);
  EXPECT_EQ(Downloads(), 0u) << "the ticker's file was fetched";
}

}  // namespace
