#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/button_pictures.h"
#include "app/control_ids.h"
#include "app/main_window_layout.h"
#include "app/window_timers.h"
#include "platform/sim/sim_desktop.h"
#include "qt/glimfield_dlg.h"
#include "qt/main_menu.h"
#include "qt/qt_geometry.h"
#include "screen/visibility_check.h"
#include "settings/portable_profile_file.h"
#include "tests/gui/gui_test_support.h"

namespace {

// The main window on a simulated desktop with no game, its settings in a file of the test's
// own.
class GlimfieldDlgTest : public ::testing::Test {
 protected:
  // Writes the settings file and shows a new window built from it.
  void Open(const char* settings = "") {
    const QString path = dir.filePath(QStringLiteral("Glimfield.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    window = std::make_unique<CGlimfieldDlg>(desktop.GetPlatform(),
                                             CConfig(profile, path.toStdString()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // A rectangle of the client area in the window's own coordinates.
  QRect Client(QRect rect) const { return rect.translated(0, window->ClientTop()); }

  // Every rectangle the collapse toggle changes, and the window's size.
  std::vector<QRect> Layout() {
    std::vector<QRect> rects{QRect(QPoint(), window->size()),
                             window->TickerPlaceholder().geometry()};
    for (const ButtonPlace& place : kMainButtonPlaces) {
      rects.push_back(window->Button(place.id)->geometry());
    }
    return rects;
  }

  ::testing::AssertionResult ShowsSet(int id, const ButtonPictureSet& set) {
    CBitmapBtn& button = *window->Button(id);
    const int picture = button.isEnabled() ? set.normal : set.disabled;
    const QImage shown = Grab(button);
    return ShowsPicture(shown, shown.rect(), LoadPicture(picture), {0, 0});
  }

  QTemporaryDir dir;
  SimDesktop desktop;
  PortableProfileFile profile;
  std::unique_ptr<CGlimfieldDlg> window;
};

TEST_F(GlimfieldDlgTest, LaysOutItsControlsWhenItComesUp) {
  Open();
  ASSERT_TRUE(window->IsInitialised());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro 2.2 - Pogo Version"));
  EXPECT_EQ(s_hOwnMainWnd, WindowHandle(window->winId()));

  const int top = window->ClientTop();
  EXPECT_EQ(top, window->MenuBar().height());
  EXPECT_GT(top, 0);
  EXPECT_EQ(window->size(), QSize(227, top + 328));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
  EXPECT_EQ(window->ClientRect(), (Rect{0, 0, 227, 328}));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

  EXPECT_EQ(window->GetBoardView().geometry(), Client({0, 0, 227, 232}));
  EXPECT_TRUE(window->GetBoardView().isVisible());
  struct Case {
    int id;
    QRect rect;
    const char* text;
  };
  const Case cases[] = {{kShowHintButton, {11, 233, 99, 33}, "Show Hint"},
                        {kPlayHintButton, {11, 269, 99, 33}, "Play Hint"},
                        {kStartStopButton, {117, 233, 99, 33}, "Start"},
                        {kCollapseButton, {117, 269, 99, 33}, "Collapse"}};
  for (const Case& c : cases) {
    EXPECT_EQ(window->Button(c.id)->geometry(), Client(c.rect)) << c.text;
    EXPECT_EQ(window->Button(c.id)->text(), QString::fromUtf8(c.text));
  }
  QWidget& placeholder = window->TickerPlaceholder();
  EXPECT_EQ(placeholder.objectName(), QStringLiteral("1038"));
  EXPECT_EQ(placeholder.geometry(), Client({227 - 85, 328 - 19, 83, 14}));
  EXPECT_FALSE(placeholder.isVisible());

  EXPECT_EQ(window->Timers().Period(kMonitoringTimer), 1500);
  EXPECT_EQ(window->Timers().Period(kGameToFrontTimer), 5000);
  EXPECT_EQ(window->Text(0), "Game Not Found");
}

TEST_F(GlimfieldDlgTest, CollapseAndExpandReturnEveryRectangle) {
  Open();
  const std::vector<QRect> expanded = Layout();
  for (int round = 0; round < 2; ++round) {
    window->CollapseButton().click();
    EXPECT_FALSE(window->IsExpanded());
    EXPECT_FALSE(window->GetBoardView().isVisible());
    const std::vector<QRect> collapsed = Layout();
    EXPECT_EQ(collapsed[0].size(), expanded[0].size() - QSize(0, kCollapseHeight));
    for (std::size_t i = 1; i < expanded.size(); ++i) {
      EXPECT_EQ(collapsed[i], expanded[i].translated(0, -kCollapseHeight)) << "control " << i;
    }
    EXPECT_EQ(window->CollapseButton().text(), QStringLiteral("Expand"));
    EXPECT_TRUE(ShowsSet(kCollapseButton, kExpandPictures));

    window->CollapseButton().click();
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_TRUE(window->GetBoardView().isVisible());
    EXPECT_EQ(Layout(), expanded) << "round " << round;
    EXPECT_EQ(window->CollapseButton().text(), QStringLiteral("Collapse"));
    EXPECT_TRUE(ShowsSet(kCollapseButton, kCollapsePictures));
  }
}

TEST_F(GlimfieldDlgTest, StartsCollapsedWhenTheSettingsSaySo) {
  Open("[WINDOW]\nEXPANDED=0\n");
  EXPECT_FALSE(window->IsExpanded());
  EXPECT_FALSE(window->GetBoardView().isVisible());
  EXPECT_EQ(window->size(), QSize(227, window->ClientTop() + 328 - kCollapseHeight));
  for (const ButtonPlace& place : kMainButtonPlaces) {
    EXPECT_EQ(window->Button(place.id)->geometry(),
              Client({ToQPoint(place.at) - QPoint(0, kCollapseHeight), ToQSize(kMainButtonSize)}));
  }
  EXPECT_EQ(window->TickerPlaceholder().geometry(), Client({142, 85, 83, 14}));
  EXPECT_EQ(window->CollapseButton().text(), QStringLiteral("Expand"));
  EXPECT_TRUE(ShowsSet(kCollapseButton, kExpandPictures));

  window->CollapseButton().click();
  EXPECT_EQ(window->size(), QSize(227, window->ClientTop() + 328));
  EXPECT_EQ(window->CollapseButton().text(), QStringLiteral("Collapse"));
}

TEST_F(GlimfieldDlgTest, StartAndStopSwapTheButtons) {
  Open();
  window->StartButton().click();
  EXPECT_TRUE(window->Logic().IsRunning());
  EXPECT_EQ(window->StartButton().text(), QStringLiteral("Stop"));
  EXPECT_TRUE(window->StartButton().isEnabled());
  EXPECT_TRUE(ShowsSet(kStartStopButton, kStopPictures));
  EXPECT_FALSE(window->ShowHintButton().isEnabled());
  EXPECT_FALSE(window->PlayHintButton().isEnabled());
  EXPECT_TRUE(ShowsSet(kShowHintButton, kShowHintPictures)) << "disabled picture";
  EXPECT_TRUE(window->Timers().IsRunning(kSupervisionTimer));
  EXPECT_EQ(window->Text(1), "00:00:00");

  window->StartButton().click();
  EXPECT_FALSE(window->Logic().IsRunning());
  EXPECT_EQ(window->StartButton().text(), QStringLiteral("Start"));
  EXPECT_TRUE(ShowsSet(kStartStopButton, kStartPictures));
  EXPECT_TRUE(window->ShowHintButton().isEnabled());
  EXPECT_TRUE(window->PlayHintButton().isEnabled());
  EXPECT_FALSE(window->Timers().IsRunning(kSupervisionTimer));
  EXPECT_EQ(window->Text(0), "Monitoring game");
  EXPECT_EQ(window->Text(1), "");
}

TEST_F(GlimfieldDlgTest, OffersTheMenusOfTheMainWindow) {
  Open();
  struct Entry {
    const char* menu;
    int id;
    const char* text;
  };
  const Entry entries[] = {{"&Options", kOptionsCommand, "&Program options..."},
                           {"&Options", kRequestFeatureCommand, "Request a feature"},
                           {"&Rooms", kFirstRoomCommand, "ID_ROOMS"},
                           {"&Help", kAboutCommand, "&About..."},
                           {"&Help", kWebsiteCommand, "&Website"},
                           {"&Help", kInstructionsCommand, "&Instructions"},
                           {"&Help", kBugReportCommand, "&Submit a bug report"}};
  QStringList titles;
  for (QAction* top : window->MenuBar().actions()) titles << top->text();
  EXPECT_EQ(titles, (QStringList{"&Options", "&Rooms", "&Help"}));
  for (const Entry& entry : entries) {
    QAction* action = FindMenuAction(window->MenuBar(), entry.id);
    ASSERT_NE(action, nullptr) << entry.id;
    EXPECT_EQ(action->text(), QString::fromUtf8(entry.text));
    QMenu* menu = FindMenu(window->MenuBar(), QString::fromUtf8(entry.menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(action)) << entry.text;
  }
  QStringList separatorsAfter;
  for (const char* title : {"&Options", "&Help"}) {
    const QList<QAction*> actions = FindMenu(window->MenuBar(), title)->actions();
    for (qsizetype i = 1; i < actions.size(); ++i) {
      if (actions[i]->isSeparator()) separatorsAfter << actions[i - 1]->text();
    }
  }
  EXPECT_EQ(separatorsAfter, (QStringList{"&Program options...", "&Instructions"}));

  int runs = 0;
  FindMenuAction(window->MenuBar(), kWebsiteCommand)->trigger();  // no handler yet: nothing
  window->Commands().Set(kWebsiteCommand, [&runs] { ++runs; });
  FindMenuAction(window->MenuBar(), kWebsiteCommand)->trigger();
  EXPECT_EQ(runs, 1);
}

TEST_F(GlimfieldDlgTest, EscapeClosesTheWindow) {
  Open();
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
