#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "extras/maker_site.h"
#include "platform/sim/sim_desktop.h"
#include "qt/about_dlg.h"
#include "qt/dialog_units.h"
#include "qt/glimfield_dlg.h"
#include "qt/main_menu.h"
#include "qt/program_extensions.h"
#include "qt/rooms_menu.h"
#include "settings/portable_profile_file.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes a settings file into dir and returns its path.
QString WriteSettings(const QTemporaryDir& dir, const char* settings) {
  const QString path = dir.filePath(QStringLiteral("Glimfield.ini"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(settings);
  return path;
}

// The entries of a menu: text and command id.
struct Entry {
  QString text;
  int id;
  friend bool operator==(const Entry&, const Entry&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << entry.text.toStdString() << " (" << entry.id << ")";
  }
};

std::vector<Entry> Entries(const QMenu& menu) {
  std::vector<Entry> entries;
  for (const QAction* action : menu.actions()) {
    entries.push_back({action->text(), action->data().toInt()});
  }
  return entries;
}

// The main window on a simulated desktop with no game, with the Help and Rooms menus
// installed, its settings in a file of the test's own.
class HelpMenusTest : public ::testing::Test {
 protected:
  void Open(const char* settings) {
    window = std::make_unique<CGlimfieldDlg>(
        desktop.GetPlatform(), CConfig(profile, WriteSettings(dir, settings).toStdString()));
    InstallHelpMenus(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QMenu& Rooms() { return *FindMenu(window->MenuBar(), QStringLiteral("&Rooms")); }

  QTemporaryDir dir;
  SimDesktop desktop;
  PortableProfileFile profile;
  std::unique_ptr<CGlimfieldDlg> window;
};

TEST_F(HelpMenusTest, TheRoomsMenuListsThePogoRoomsInFileOrder) {
  Open(
      "[OPTIONS]\nAlwaysOnTop=0\n"
      "[PogoRooms]\n"
      "Zebra Lounge=https://games.example.com/zebra\n"
      "Lobby=a=b\n"
      "No address here\n");
  EXPECT_EQ(Entries(Rooms()), (std::vector<Entry>{{QStringLiteral("Zebra Lounge"), 50000},
                                                  {QStringLiteral("Lobby"), 50001},
                                                  {QStringLiteral("No address here"), 50002}}));
  for (QAction* action : Rooms().actions()) {
    EXPECT_NE(action->text(), QStringLiteral("ID_ROOMS")) << "the placeholder is gone";
  }
  EXPECT_EQ(FindMenuAction(window->MenuBar(), kFirstRoomCommand)->text(),
            QStringLiteral("Zebra Lounge"));
  for (const int id : {kRequestFeatureCommand, kAboutCommand, kWebsiteCommand, kInstructionsCommand,
                       kBugReportCommand, kFirstRoomCommand, kFirstRoomCommand + 2}) {
    EXPECT_TRUE(window->Commands().Has(id)) << id;
  }
  // Ids without a room do nothing.
  EXPECT_FALSE(window->Commands().Has(kFirstRoomCommand + 3));
}

TEST_F(HelpMenusTest, WithoutPogoRoomsTheRoomsMenuIsEmpty) {
  Open("[OPTIONS]\nAlwaysOnTop=0\n");
  EXPECT_TRUE(Rooms().actions().isEmpty());
}

TEST(RoomsMenuTest, EachEntrySendsItsCommandId) {
  QTemporaryDir dir;
  PortableProfileFile profile;
  const CConfig config(
      profile, WriteSettings(dir, "[PogoRooms]\nA=https://a/\nB=\nC=https://c/\n").toStdString());
  QMenu menu;
  menu.addAction(QStringLiteral("ID_ROOMS"))->setData(kFirstRoomCommand);
  std::vector<int> chosen;
  const RoomUrlMap rooms = BuildRoomsMenu(menu, config, [&](int id) { chosen.push_back(id); });

  EXPECT_EQ(rooms, (RoomUrlMap{{50000, "https://a/"}, {50001, ""}, {50002, "https://c/"}}));
  ASSERT_EQ(menu.actions().size(), 3);
  menu.actions()[2]->trigger();
  menu.actions()[0]->trigger();
  EXPECT_EQ(chosen, (std::vector<int>{50002, 50000}));
}

// The About box with the pages its links would open recorded instead of opened.
class AboutBoxTest : public ::testing::Test {
 protected:
  AboutBoxTest()
      : about(QtPageOpener([this](const QUrl& url) { opened.push_back(url.toString()); })) {
    about.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
  }

  void MoveTo(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, about.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&about, &move);
  }

  bool ShowsHand() const {
    return about.testAttribute(Qt::WA_SetCursor) &&
           about.cursor().shape() == Qt::PointingHandCursor;
  }

  // A point between the two link areas, on their line.
  QPoint Between() const {
    const QRect contact = about.LinkArea(CAboutDlg::kContactLinkId);
    const QRect website = about.LinkArea(CAboutDlg::kWebsiteLinkId);
    return {(contact.right() + website.left()) / 2, contact.center().y()};
  }

  std::vector<QString> opened;
  CAboutDlg about;
};

TEST_F(AboutBoxTest, IsLaidOutInDialogUnitsOfItsFont) {
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tessaro"));
  const DialogUnits units(DialogFont());
  EXPECT_EQ(about.size(), QSize(units.X(245), units.Y(140)));
  EXPECT_EQ(about.LinkArea(CAboutDlg::kContactLinkId), units.ToPixels(10, 63, 110, 11));
  EXPECT_EQ(about.LinkArea(CAboutDlg::kWebsiteLinkId), units.ToPixels(144, 63, 89, 11));
  EXPECT_TRUE(about.LinkArea(1037).isEmpty());

  const auto* ok = about.findChild<QPushButton*>(QStringLiteral("1"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->geometry(), units.ToPixels(182, 8, 50, 14));
  for (const int id : {CAboutDlg::kLegalWarningId, CAboutDlg::kTrademarkNoticeId}) {
    const auto* paragraph = about.findChild<QLabel*>(QString::number(id));
    ASSERT_NE(paragraph, nullptr) << id;
    EXPECT_FALSE(paragraph->text().isEmpty());
    EXPECT_EQ(paragraph->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(paragraph->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_LT(paragraph->font().weight(), QFont::Normal) << "the light paragraph font";
  }
}

TEST_F(AboutBoxTest, DrawsBothLinksInBlue) {
  const QImage shown = about.grab().toImage();
  for (const int id : {CAboutDlg::kContactLinkId, CAboutDlg::kWebsiteLinkId}) {
    const QRect area = about.LinkArea(id);
    int blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        // Smoothed edges mix the blue with the background; the strokes' cores stay blue.
        const QColor colour = shown.pixelColor(x, y);
        if (colour.blue() > 200 && colour.red() < 120 && colour.green() < 120) ++blue;
      }
    }
    EXPECT_GT(blue, 40) << "link " << id;
  }
}

TEST_F(AboutBoxTest, TheCursorIsAHandOnlyOverTheLinks) {
  struct Case {
    QPoint point;
    bool hand;
  };
  const Case cases[] = {
      {about.LinkArea(CAboutDlg::kContactLinkId).center(), true},
      {Between(), false},
      {about.LinkArea(CAboutDlg::kWebsiteLinkId).topLeft(), true},
      {about.LinkArea(CAboutDlg::kWebsiteLinkId).bottomRight(), true},
      {about.LinkArea(CAboutDlg::kWebsiteLinkId).bottomRight() + QPoint(1, 1), false},
      {QPoint(2, 2), false},
  };
  for (const Case& c : cases) {
    MoveTo(c.point);
    EXPECT_EQ(ShowsHand(), c.hand) << c.point.x() << "," << c.point.y();
  }
}

TEST_F(AboutBoxTest, ClicksOnTheLinksOpenTheirPagesAndNothingElse) {
  QTest::mouseClick(&about, Qt::LeftButton, {}, Between());
  QTest::mouseClick(&about, Qt::RightButton, {},
                    about.LinkArea(CAboutDlg::kWebsiteLinkId).center());
  QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(3, about.height() - 3));
  EXPECT_TRUE(opened.empty());

  QTest::mouseClick(&about, Qt::LeftButton, {}, about.LinkArea(CAboutDlg::kWebsiteLinkId).center());
  QTest::mouseClick(&about, Qt::LeftButton, {},
                    about.LinkArea(CAboutDlg::kContactLinkId).topLeft());
  EXPECT_EQ(opened, (std::vector<QString>{Text(maker_site::kHomePage),
                                          Text(maker_site::kContactSupportPage)}));
}

TEST_F(AboutBoxTest, OkClosesIt) {
  QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

// The environment variables that steer how xdg-open picks the browser, set for one test and
// put back afterwards.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) {
      if (value) {
        qputenv(name.c_str(), *value);
      } else {
        qunsetenv(name.c_str());
      }
    }
  }
  void Set(const char* name, const QString& value) {
    Save(name);
    qputenv(name, value.toLocal8Bit());
  }
  void Unset(const char* name) {
    Save(name);
    qunsetenv(name);
  }

 private:
  void Save(const char* name) {
    std::optional<QByteArray> value;
    if (qEnvironmentVariableIsSet(name)) value = qgetenv(name);
    m_saved.emplace_back(name, value);
  }
  std::vector<std::pair<std::string, std::optional<QByteArray>>> m_saved;
};

// Pages opened for real: the desktop's default browser, for web pages and HTML files alike, is
// a small program that writes each address it is given into a file. It is made the default
// through the XDG settings of the test's own environment.
class OpeningPagesForReal : public HelpMenusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xdg.isValid());
    const QDir root(xdg.path());
    for (const char* folder : {"config", "config-dirs", "data/applications", "data-dirs"}) {
      ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
    }
    record = root.filePath(QStringLiteral("opened.txt"));
    const QString recorder = root.filePath(QStringLiteral("recorder.sh"));
    WriteFile(recorder, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(record));
    ASSERT_TRUE(
        QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    WriteFile(root.filePath(QStringLiteral("data/applications/recorder.desktop")),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %u\n"
                             "MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;\n")
                  .arg(recorder));
    WriteFile(root.filePath(QStringLiteral("config/mimeapps.list")),
              QStringLiteral("[Default Applications]\n"
                             "x-scheme-handler/http=recorder.desktop\n"
                             "x-scheme-handler/https=recorder.desktop\n"
                             "text/html=recorder.desktop\n"));

    environment.Set("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")));
    environment.Set("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("config-dirs")));
    environment.Set("XDG_DATA_HOME", root.filePath(QStringLiteral("data")));
    environment.Set("XDG_DATA_DIRS", root.filePath(QStringLiteral("data-dirs")));
    // xdg-open asks the desktop's defaults only where it sees a display, and with no desktop
    // environment named it falls back to $BROWSER and a list of known browsers: neither may
    // answer in place of the recorder.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) environment.Set("DISPLAY", QStringLiteral(":0"));
    for (const char* name :
         {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION",
          "LXQT_SESSION_CONFIG", "DESKTOP", "WAYLAND_DISPLAY"}) {
      environment.Unset(name);
    }
  }

  static void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  std::vector<QString> Recorded() const {
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<QString> lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (!line.isEmpty()) lines.push_back(QString::fromUtf8(line));
    }
    return lines;
  }

  // Runs open, then waits (at most 20 seconds) for the browser to be given one more address,
  // and returns it; empty when none came.
  QString OpenAndWait(const std::function<void()>& open) {
    const std::size_t before = Recorded().size();
    open();
    for (int waited = 0; waited < 20000 && Recorded().size() <= before; waited += 50) {
      QTest::qWait(50);
    }
    const std::vector<QString> after = Recorded();
    return after.size() > before ? after[before] : QString();
  }

  void Choose(int id) {
    QAction* action = FindMenuAction(window->MenuBar(), id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
  }

  QTemporaryDir xdg;
  QString record;
  ScopedEnvironment environment;
};

TEST_F(OpeningPagesForReal, RoomsLinksAndHelpItemsOpenInTheDefaultBrowser) {
  Open(
      "[OPTIONS]\nAlwaysOnTop=0\n"
      "[PogoRooms]\n"
      "Local=file:///etc/passwd\n"
      "Script=javascript:alert(1)\n"
      "Lounge=https://games.example.com/glimfield/lounge?day=sun&seats=4\n"
      "Nowhere\n");
  const std::string page(maker_site::kBugReportPage);

  // The refused rooms first: had they been opened, they would be recorded before the lounge.
  EXPECT_EQ(OpenAndWait([&] {
              Choose(kFirstRoomCommand);
              Choose(kFirstRoomCommand + 1);
              Choose(kFirstRoomCommand + 3);
              Choose(kFirstRoomCommand + 2);
            }),
            QStringLiteral("https://games.example.com/glimfield/lounge?day=sun&seats=4"));

  CAboutDlg about;
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(OpenAndWait([&] {
              QTest::mouseClick(&about, Qt::LeftButton, {},
                                about.LinkArea(CAboutDlg::kWebsiteLinkId).center());
            }),
            Text(maker_site::kHomePage));
  EXPECT_EQ(OpenAndWait([&] {
              QTest::mouseClick(&about, Qt::LeftButton, {},
                                about.LinkArea(CAboutDlg::kContactLinkId).center());
            }),
            Text(maker_site::kContactSupportPage));
  about.close();

  EXPECT_EQ(OpenAndWait([&] { Choose(kWebsiteCommand); }), Text(maker_site::kForumPage));
  EXPECT_EQ(OpenAndWait([&] { Choose(kRequestFeatureCommand); }),
            Text(maker_site::kRequestFeaturePage));

  // Before any game window was found the report names none.
  window->GetBoard().m_lastGameWnd = kNoWindow;
  EXPECT_EQ(OpenAndWait([&] { Choose(kBugReportCommand); }),
            QString::fromStdString(page + "?context=hlpmenu"));
  const WindowHandle browser = desktop.CreateTopLevelWindow({.className = "Chrome_WidgetWin_1",
                                                             .title = "Glimfield & more - Chromium",
                                                             .rect = {0, 0, 900, 700}});
  window->GetBoard().m_lastGameWnd = browser;
  EXPECT_EQ(OpenAndWait([&] { Choose(kBugReportCommand); }),
            QString::fromStdString(
                page + "?context=hlpmenu&window=Glimfield%20%26%20more%20-%20Chromium"));

  // The manual: the browser gets the local file, which is the shipped manual.
  const QString manual = OpenAndWait([&] { Choose(kInstructionsCommand); });
  EXPECT_TRUE(manual.endsWith(QStringLiteral("/tessaro.html"))) << manual.toStdString();
  QFile shown(manual.startsWith(QStringLiteral("file:")) ? QUrl(manual).toLocalFile() : manual);
  ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << manual.toStdString();
  EXPECT_TRUE(shown.readAll().contains("<title>Tessaro 2.2"));

  EXPECT_EQ(Recorded().size(), 8u) << "nothing else was opened";
}

}  // namespace
