#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "qt/glimfield_dlg.h"
#include "qt/program_extensions.h"
#include "qt/status_bar_ticker.h"
#include "settings/portable_profile_file.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/shot_saver.h"
#include "tests/gui/ticker_test_server.h"

namespace {

using namespace std::chrono_literals;

constexpr PackedColour kRed = 0x0000FF;
constexpr int kOutcomeWaitMs = 30000;

const char* const kTickerFile =
    "1/1/2000 - 0:00 AM\r\n1/1/2100 - 11:59 PM\r\n600\r\nGLIMFIELD\r\nBig news\r\n";
const char* const kLongTickerFile =
    "1/1/2000 0:00\n1/1/2100 0:00\n600\nALL\nGlimfield tournament tonight at eight\n"
    "1/1/2000 0:00\n1/1/2100 0:00\n600\nPOGO\nNew rooms open\n";

// The test's certificate authority, trusted through the environment as the program's users
// would trust theirs, with a certificate for this machine and one for another host.
class Certificates {
 public:
  static Certificates& Get() {
    static Certificates certificates;
    return certificates;
  }
  bool IsValid() const { return m_valid; }
  TestAuthority authority;

 private:
  Certificates()
      : m_valid(authority.IsValid() &&
                authority.MakeServerCertificate(QStringLiteral("local"),
                                                QStringLiteral("localhost"), true) &&
                authority.MakeServerCertificate(QStringLiteral("other"),
                                                QStringLiteral("other.test"), false)) {}
  bool m_valid = false;
};

// The main window with the program's ticker, its TickerUrl naming a local test server.
class TickerDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Certificates::Get().IsValid()) << "openssl could not make the certificates";
    qputenv("SSL_CERT_FILE", Certificates::Get().authority.CertificateFile().toUtf8());
  }
  void TearDown() override {
    window.reset();
    qunsetenv("SSL_CERT_FILE");
  }

  // A server of the mode, with a certificate for this machine or another host, serving text.
  std::unique_ptr<TickerTestServer> Serve(const char* mode, const char* text = kTickerFile,
                                          const char* certificate = "local") {
    const QString body = dir.filePath(QStringLiteral("body.txt"));
    QFile file(body);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const TestAuthority& authority = Certificates::Get().authority;
    const QString name = QString::fromUtf8(certificate);
    auto server = std::make_unique<TickerTestServer>(QString::fromUtf8(mode),
                                                     authority.FilePath(name + ".pem"),
                                                     authority.FilePath(name + ".key"), body);
    EXPECT_GT(server->Port(), 0) << "the test server did not start";
    return server;
  }

  // Shows the window, its ticker fetching from address within the time limit.
  void Open(const QString& address, std::chrono::milliseconds timeLimit = 20s) {
    const QString path = dir.filePath(QStringLiteral("Glimfield.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[OPTIONS]\r\nTickerUrl=" + address + "\r\n").toUtf8());
    file.close();
    window = std::make_unique<CGlimfieldDlg>(desktop.GetPlatform(),
                                             CConfig(profile, path.toStdString()));
    InstallTicker(*window);
    ticker = window->findChild<StatusBarTicker*>();
    ASSERT_NE(ticker, nullptr);
    ticker->SetDownloadLimits({64 * 1024, timeLimit, 5});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Waits until the band shows or the ticker has ended.
  bool WaitForOutcome() {
    return QTest::qWaitFor(
        [&] {
          return ticker == nullptr || ticker->HasEnded() ||
                 (ticker->Band() != nullptr && ticker->Band()->isVisible());
        },
        kOutcomeWaitMs);
  }

  // The window still answers: the collapse button works both ways.
  ::testing::AssertionResult StillWorks() {
    window->CollapseButton().click();
    const bool collapsed = !window->IsExpanded();
    window->CollapseButton().click();
    if (collapsed && window->IsExpanded() && window->isVisible()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the window no longer collapses and expands";
  }

  QTemporaryDir dir;
  SimDesktop desktop;
  PortableProfileFile profile;
  std::unique_ptr<CGlimfieldDlg> window;
  QPointer<StatusBarTicker> ticker;
};

TEST_F(TickerDownloadTest, ValidFileShowsTheBandOverThePlaceholder) {
  const std::unique_ptr<TickerTestServer> server = Serve("serve");
  Open(server->Address());
  ASSERT_TRUE(WaitForOutcome());
  TickerBand* band = ticker->Band();
  ASSERT_NE(band, nullptr) << "the ticker ended without a band";
  EXPECT_TRUE(band->isVisible());
  EXPECT_EQ(band->Line(), "Big news");
  EXPECT_EQ(band->geometry(), window->TickerPlaceholder().geometry());
  EXPECT_EQ(server->Requests(), QStringList{QStringLiteral("/tickertext/ticker.txt")});

  const QImage shown = Grab(*window);
  const QRect place = window->TickerPlaceholder().geometry();
  EXPECT_EQ(PixelOf(shown, place.left(), place.top()), kRed);
  EXPECT_EQ(Grab(*window), shown) << "a line that fits stays still";
  EXPECT_EQ(band->Drawn(), QStringLiteral("Big news"));
  SaveShot(shown, "ticker-window-news");

  window->CollapseButton().click();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return band->geometry() == window->TickerPlaceholder().geometry(); }));
  EXPECT_EQ(PixelOf(Grab(*window), band->x(), band->y()), kRed) << "over the collapsed strip";
  SaveShot(Grab(*window), "ticker-window-collapsed");
}

TEST_F(TickerDownloadTest, LongNewsScrollsInTheWindow) {
  const std::unique_ptr<TickerTestServer> server = Serve("serve", kLongTickerFile);
  Open(server->Address());
  ASSERT_TRUE(WaitForOutcome());
  ASSERT_NE(ticker->Band(), nullptr);
  EXPECT_EQ(ticker->Band()->Line(), "Glimfield tournament tonight at eight ... New rooms open");
  SaveShot(Grab(*window), "ticker-window-long-start");
  // Each step draws the line one character further on, or from its start again; repainting
  // the window in between moves nothing.
  TickerBand& band = *ticker->Band();
  const QString line = QString::fromStdString(band.Line());
  Grab(band);
  for (int step = 0; step < 80; ++step) {
    const QString before = band.Drawn();
    band.Step();
    Grab(*window);
    Grab(*window);
    const QString after = band.Drawn();
    EXPECT_TRUE(after.startsWith(before.mid(1)) || after == line)
        << before.toStdString() << " then " << after.toStdString();
    EXPECT_NE(after, before) << "step " << step;
  }
  SaveShot(Grab(*window), "ticker-window-long-scrolled");
}

TEST_F(TickerDownloadTest, RedirectToHttpsIsFollowed) {
  const std::unique_ptr<TickerTestServer> server = Serve("moved");
  Open(server->Address());
  ASSERT_TRUE(WaitForOutcome());
  ASSERT_NE(ticker->Band(), nullptr);
  EXPECT_EQ(ticker->Band()->Line(), "Big news");
  EXPECT_EQ(server->Requests(),
            (QStringList{QStringLiteral("/tickertext/ticker.txt"), QStringLiteral("/moved")}));
}

struct FailureCase {
  const char* name;
  const char* mode;
  const char* certificate;
  const char* scheme;
  std::chrono::milliseconds timeLimit;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class TickerDownloadFails : public TickerDownloadTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TickerDownloadFails, ShowsNoBandAndLeavesTheProgramWorking) {
  const FailureCase& c = GetParam();
  const std::unique_ptr<TickerTestServer> server = Serve(c.mode, kTickerFile, c.certificate);
  Open(server->Address(QString::fromUtf8(c.scheme)), c.timeLimit);
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_TRUE(ticker->HasEnded());
  EXPECT_EQ(ticker->Band(), nullptr);
  EXPECT_TRUE(window->findChildren<TickerBand*>().isEmpty());
  EXPECT_TRUE(StillWorks());
  if (std::string(c.scheme) != "https") {
    EXPECT_TRUE(server->Requests().isEmpty()) << "no request for anything but https";
  }
  if (std::string(c.mode) == "redirect") {
    EXPECT_EQ(server->Requests().size(), 1) << "the plain HTTP address is never asked";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, TickerDownloadFails,
    ::testing::Values(FailureCase{"NameDoesNotMatch", "serve", "other", "https", 20s},
                      FailureCase{"PlainHttp", "plain", "local", "http", 20s},
                      FailureCase{"OverTheCap", "big", "local", "https", 20s},
                      FailureCase{"OverTheCapWithoutLength", "bigchunked", "local", "https", 20s},
                      FailureCase{"NeverAnswers", "silent", "local", "https", 1s},
                      FailureCase{"NotFound", "notfound", "local", "https", 20s},
                      FailureCase{"RedirectToHttp", "redirect", "local", "https", 20s}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TickerDownloadTest, UntrustedAuthorityShowsNoBand) {
  const std::unique_ptr<TickerTestServer> server = Serve("serve");
  qunsetenv("SSL_CERT_FILE");
  Open(server->Address());
  ASSERT_TRUE(WaitForOutcome());
  EXPECT_TRUE(ticker->HasEnded());
  EXPECT_EQ(ticker->Band(), nullptr);
}

TEST_F(TickerDownloadTest, ClosingTheWindowDuringTheDownloadEndsIt) {
  const std::unique_ptr<TickerTestServer> server = Serve("silent");
  Open(server->Address());
  QTest::qWait(300);
  ASSERT_NE(ticker, nullptr);
  EXPECT_FALSE(ticker->HasEnded()) << "still waiting for the server";
  window.reset();
  EXPECT_EQ(ticker, nullptr) << "gone with the window";
}

}  // namespace
