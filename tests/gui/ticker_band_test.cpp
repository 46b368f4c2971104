#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "qt/status_bar_ticker.h"
#include "qt/ticker_band.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/shot_saver.h"

namespace {

constexpr int kPlaceholderId = 1038;
constexpr PackedColour kRed = 0x0000FF;

// How many pixels are near white: the text's, smoothed at its edges.
int CountLight(const QImage& image) {
  int light = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200) ++light;
    }
  }
  return light;
}
const std::vector<std::string> kCategories = {"ALL", "GLIMFIELD", "PUZZLE", "POGO"};
const QRect kPlace(142, 60, 83, 14);
// Longer than the band is wide in any font.
const std::string kLongLine = "Glimfield tournament tonight at eight in the Puzzle rooms";

constexpr TickerTime kLongAgo = {0, 0, 0, 1, 0, 100};   // 1 January 2000
constexpr TickerTime kFarAhead = {0, 0, 0, 1, 0, 200};  // 1 January 2100

TickerItem Item(const std::string& text, std::int32_t seconds, const std::string& category) {
  return TickerItem{kLongAgo, kFarAhead, seconds, category, text};
}

// A window of a status strip's size with a hidden placeholder, as the main window has one.
class TickerBandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setFixedSize(227, 80);
    placeholder = new QWidget(&window);
    placeholder->setObjectName(QString::number(kPlaceholderId));
    placeholder->setGeometry(kPlace);
    placeholder->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  std::unique_ptr<TickerBand> ShownBand(const std::string& line) {
    auto band = std::make_unique<TickerBand>(*placeholder, Qt::white, Qt::red);
    band->SetLine(line);
    band->show();
    return band;
  }

  void Configure(StatusBarTicker& ticker, int controlId = kPlaceholderId) {
    ticker.Configure(&window, controlId, "", kCategories, 0xFFFFFF, 0x0000FF);
  }

  QWidget window;
  QWidget* placeholder = nullptr;
};

TEST_F(TickerBandTest, TakesThePlaceholdersPlaceAndFollowsIt) {
  const std::unique_ptr<TickerBand> band = ShownBand("News");
  EXPECT_EQ(band->parentWidget(), &window);
  EXPECT_EQ(band->geometry(), kPlace);

  placeholder->move(142, 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return band->geometry() == placeholder->geometry(); }));
  window.setFixedSize(227, 50);
  EXPECT_EQ(band->geometry(), QRect(142, 20, 83, 14)) << "follows at once when the window resizes";
}

TEST_F(TickerBandTest, LineThatFitsStaysStillOnRed) {
  const std::unique_ptr<TickerBand> band = ShownBand("News");
  const QImage first = Grab(*band);
  band->Step();
  const QImage second = Grab(*band);
  EXPECT_EQ(band->Drawn(), QStringLiteral("News"));
  EXPECT_EQ(first, second);
  EXPECT_EQ(PixelOf(first, 0, 0), kRed);
  EXPECT_EQ(PixelOf(first, first.width() - 1, first.height() - 1), kRed) << "room to spare";
  EXPECT_GT(CountLight(first), 10) << "white text";
  SaveShot(Grab(window), "ticker-band-still");
}

// The window repaints the band whenever something beneath or beside it changes (the board
// view, the status lines); only the band's own steps move the text. No event loop runs here,
// so the band's timer never steps it behind the test's back.
TEST_F(TickerBandTest, RepaintsLeaveALongLineStillAndEachStepMovesItOneCharacter) {
  const std::unique_ptr<TickerBand> band = ShownBand(kLongLine);
  const QString line = QString::fromStdString(kLongLine);
  const QImage first = Grab(*band);
  for (int repaint = 0; repaint < 5; ++repaint) {
    Grab(window);
    band->repaint();
    EXPECT_EQ(band->Drawn(), line) << "repaint " << repaint;
    EXPECT_EQ(Grab(*band), first) << "repaint " << repaint;
  }

  QImage previous = first;
  for (qsizetype step = 1; step <= line.size(); ++step) {
    band->Step();
    const QImage shown = Grab(*band);
    Grab(window);
    EXPECT_EQ(Grab(*band), shown) << "repainted after step " << step;
    EXPECT_TRUE(band->Drawn().startsWith(line.mid(step % line.size()))) << step;
    EXPECT_NE(shown, previous) << "moved at step " << step;
    previous = shown;
  }
  EXPECT_EQ(band->Drawn(), line) << "a whole round brings the line back to its start";

  for (int step = 0; step < 5; ++step) band->Step();
  SaveShot(Grab(window), "ticker-band-scrolled");
  // The last step before the start again draws the last character, the dots and the line.
  for (qsizetype step = 6; step < line.size(); ++step) band->Step();
  Grab(*band);
  EXPECT_EQ(band->Drawn(), line.right(1) + QStringLiteral(" ... ") + line);
  band->Step();
  Grab(*band);
  EXPECT_EQ(band->Drawn(), line);
}

TEST_F(TickerBandTest, ItsTimerStepsItEvery150Milliseconds) {
  const std::unique_ptr<TickerBand> band = ShownBand(kLongLine);
  const auto timers = band->findChildren<QTimer*>();
  ASSERT_EQ(timers.size(), 1);
  EXPECT_TRUE(timers.front()->isActive());
  EXPECT_EQ(timers.front()->interval(), 150);
  const QString line = QString::fromStdString(kLongLine);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    Grab(*band);
    return band->Drawn().startsWith(line.mid(1));
  })) << "the text moves while the event loop runs";
}

TEST_F(TickerBandTest, ShorterLineStartsAgainAtItsBeginning) {
  const std::unique_ptr<TickerBand> band = ShownBand(kLongLine);
  for (int step = 0; step < 50; ++step) band->Step();
  band->SetLine("Glimfield tournament tonight, all welcome");
  Grab(*band);
  EXPECT_TRUE(band->Drawn().startsWith(QStringLiteral("Glimfield"))) << band->Drawn().toStdString();
}

TEST_F(TickerBandTest, TickerShowsTheDueItemsAndGoesWhenTheLineEmpties) {
  StatusBarTicker ticker;
  Configure(ticker);
  QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
  ticker.ShowItems({Item("Tonight", 1, "ALL"), Item("Hidden", 50, "Puzzle")});
  QPointer<TickerBand> band = ticker.Band();
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->isVisible());
  EXPECT_EQ(band->geometry(), kPlace);
  EXPECT_EQ(band->Line(), "Tonight");

  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(band, nullptr) << "destroyed";
  EXPECT_EQ(ticker.Band(), nullptr);
  EXPECT_TRUE(window.findChildren<TickerBand*>().isEmpty());
}

TEST_F(TickerBandTest, NothingDueAtTheStartNeverShows) {
  StatusBarTicker ticker;
  Configure(ticker);
  QSignalSpy ended(&ticker, &StatusBarTicker::Ended);
  ticker.ShowItems({Item("Other case", 50, "Pogo")});
  ASSERT_NE(ticker.Band(), nullptr);
  EXPECT_FALSE(ticker.Band()->isVisible());
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(ticker.Band(), nullptr);
}

TEST_F(TickerBandTest, NoItemsOrNoPlaceholderEndAtOnce) {
  struct Case {
    const char* name;
    int controlId;
    std::vector<TickerItem> items;
  };
  const Case cases[] = {{"no items", kPlaceholderId, {}},
                        {"no such control", 999, {Item("News", 50, "ALL")}}};
  for (const Case& c : cases) {
    StatusBarTicker ticker;
    Configure(ticker, c.controlId);
    ticker.ShowItems(c.items);
    EXPECT_TRUE(ticker.HasEnded()) << c.name;
    EXPECT_EQ(ticker.Band(), nullptr) << c.name;
    EXPECT_TRUE(window.findChildren<TickerBand*>().isEmpty()) << c.name;
  }
}

}  // namespace
