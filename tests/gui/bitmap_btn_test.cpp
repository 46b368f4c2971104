#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>

#include "app/button_pictures.h"
#include "qt/bitmap_btn.h"
#include "qt/skin_dialog.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/shot_saver.h"

namespace {

constexpr int kMainSkin = 577;
constexpr QSize kButtonSize{99, 33};

int PictureId(const ButtonPictureSet& set, ButtonFace face) {
  switch (face) {
    case ButtonFace::kNormal: return set.normal;
    case ButtonFace::kHover: return set.hover;
    case ButtonFace::kPressed: return set.pressed;
    case ButtonFace::kDisabled: return set.disabled;
  }
  return 0;
}

// Whether the button shows the picture of this id, or the plain fill while the program has no
// such picture.
::testing::AssertionResult ShowsPictureOf(CBitmapBtn& button, int id) {
  const QImage shown = Grab(button);
  const CExtBitmap picture = LoadPicture(id);
  if (!picture.HasBits()) return IsFilled(shown, shown.rect(), kMissingPictureFill);
  return ShowsPicture(shown, shown.rect(), picture, {0, 0});
}

void Enter(QWidget& widget) {
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&widget, &leave);
}

struct DialogButton {
  const char* name;
  CBitmapBtn& (CSkinDialog::*button)();
  ButtonPictureSet pictures;
};

constexpr std::array kDialogButtons{
    DialogButton{"Show Hint", &CSkinDialog::ShowHintButton, kShowHintPictures},
    DialogButton{"Play Hint", &CSkinDialog::PlayHintButton, kPlayHintPictures},
    DialogButton{"Start", &CSkinDialog::StartButton, kStartPictures},
    DialogButton{"Collapse", &CSkinDialog::CollapseButton, kCollapsePictures},
};

// A main window whose buttons stand side by side, shown and active.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.resize(4 * kButtonSize.width(), kButtonSize.height());
    int x = 0;
    for (const DialogButton& entry : kDialogButtons) {
      (dialog.*entry.button)().setGeometry(QRect(QPoint(x, 0), kButtonSize));
      x += kButtonSize.width();
    }
  }

  CBitmapBtn& Button(const DialogButton& entry) { return (dialog.*entry.button)(); }

  CSkinDialog dialog{kMainSkin};
};

TEST(ButtonFace, DisabledWinsOverPressedOverHoverOverNormal) {
  struct Case {
    bool pressed, hover, enabled;
    ButtonFace face;
  };
  const Case cases[] = {
      {false, false, true, ButtonFace::kNormal},   {false, true, true, ButtonFace::kHover},
      {true, false, true, ButtonFace::kPressed},   {false, false, false, ButtonFace::kDisabled},
      {true, true, true, ButtonFace::kPressed},    {false, true, false, ButtonFace::kDisabled},
      {true, false, false, ButtonFace::kDisabled}, {true, true, false, ButtonFace::kDisabled},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseButtonFace(c.pressed, c.hover, c.enabled), c.face)
        << c.pressed << c.hover << c.enabled;
  }
}

TEST_F(ButtonTest, EachButtonShowsThePictureOfItsState) {
  struct Case {
    const char* name;
    bool enabled, hover, pressed;
    ButtonFace face;
  };
  const Case cases[] = {
      {"normal", true, false, false, ButtonFace::kNormal},
      {"hover", true, true, false, ButtonFace::kHover},
      {"pressed", true, false, true, ButtonFace::kPressed},
      {"disabled", false, false, false, ButtonFace::kDisabled},
      {"pressed over hover", true, true, true, ButtonFace::kPressed},
      {"disabled but hovered", false, true, false, ButtonFace::kDisabled},
  };
  ASSERT_TRUE(ActivateWindow(dialog));
  for (const DialogButton& entry : kDialogButtons) {
    CBitmapBtn& button = Button(entry);
    for (const ButtonFace face :
         {ButtonFace::kNormal, ButtonFace::kHover, ButtonFace::kPressed, ButtonFace::kDisabled}) {
      ASSERT_EQ(button.Picture(face).GetSize(), (Size{99, 33})) << entry.name;
    }
    for (const Case& c : cases) {
      button.setEnabled(c.enabled);
      if (c.hover) Enter(button);
      button.setDown(c.pressed);
      EXPECT_EQ(button.Face(), c.face) << entry.name << ", " << c.name;
      EXPECT_TRUE(ShowsPictureOf(button, PictureId(entry.pictures, c.face)))
          << entry.name << ", " << c.name;
      button.setDown(false);
      Leave(button);
      button.setEnabled(true);
    }
  }
}

// Qt tells a disabled widget when the pointer comes and goes, so a disabled button knows it is
// under the pointer; it shows its disabled picture all the same, and its hover picture once it
// is enabled there.
TEST_F(ButtonTest, ADisabledButtonUnderThePointerShowsItsDisabledPicture) {
  ASSERT_TRUE(ActivateWindow(dialog));
  QWindow* window = dialog.windowHandle();
  CBitmapBtn& start = dialog.StartButton();
  start.setEnabled(false);
  // From the neighbour onto the button, so that the pointer crosses into it.
  QTest::mouseMove(window, dialog.ShowHintButton().geometry().center());
  QTest::mouseMove(window, start.geometry().center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.IsHover(); }, 1000))
      << "the pointer's arrival reaches the disabled button";
  EXPECT_EQ(start.Face(), ButtonFace::kDisabled);
  EXPECT_TRUE(ShowsPictureOf(start, kStartPictures.disabled));
  SaveShot(Grab(dialog), "disabled-button-under-pointer");

  start.setEnabled(true);
  EXPECT_TRUE(ShowsPictureOf(start, kStartPictures.hover)) << "enabled under the pointer";
  start.setEnabled(false);
  EXPECT_TRUE(ShowsPictureOf(start, kStartPictures.disabled)) << "disabled again";
}

TEST_F(ButtonTest, HoverNeedsAnActiveProgramAndAParent) {
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  CBitmapBtn& start = dialog.StartButton();
  Enter(start);
  EXPECT_FALSE(start.IsHover()) << "the program is inactive";
  EXPECT_TRUE(ShowsPictureOf(start, kStartPictures.normal));

  ASSERT_TRUE(ActivateWindow(dialog));
  CBitmapBtn orphan;
  orphan.LoadBitmaps(kStartPictures);
  Enter(orphan);
  EXPECT_FALSE(orphan.IsHover()) << "a button without a parent";
  Enter(start);
  EXPECT_TRUE(start.IsHover());
}

TEST_F(ButtonTest, MovingOverTheButtonSetsHoverOnceTheProgramIsActive) {
  CBitmapBtn& start = dialog.StartButton();
  ASSERT_TRUE(ActivateWindow(dialog));
  QTest::mouseMove(&start, QPoint(20, 10));
  EXPECT_TRUE(QTest::qWaitFor([&] { return start.IsHover(); }, 1000));
}

TEST_F(ButtonTest, LeavingAndLosingTheFocusOrTheActivationClearHover) {
  QWidget other;
  const std::pair<const char*, std::function<void(CBitmapBtn&)>> endings[] = {
      {"the pointer leaves", [](CBitmapBtn& button) { Leave(button); }},
      {"the focus goes",
       [](CBitmapBtn& button) {
         QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
         QApplication::sendEvent(&button, &out);
       }},
      {"another window becomes active", [&](CBitmapBtn&) { ASSERT_TRUE(ActivateWindow(other)); }},
  };
  CBitmapBtn& start = dialog.StartButton();
  for (const auto& [name, ending] : endings) {
    ASSERT_TRUE(ActivateWindow(dialog)) << name;
    Enter(start);
    ASSERT_TRUE(start.IsHover()) << name;
    ending(start);
    EXPECT_FALSE(start.IsHover()) << name;
    EXPECT_TRUE(ShowsPictureOf(start, kStartPictures.normal)) << name;
  }
}

TEST_F(ButtonTest, SwappingStartForStopWhileHoveredShowsTheNormalStopPicture) {
  ASSERT_TRUE(ActivateWindow(dialog));
  CBitmapBtn& start = dialog.StartButton();
  Enter(start);
  ASSERT_TRUE(ShowsPictureOf(start, kStartPictures.hover));
  start.LoadBitmaps(kStopPictures);
  EXPECT_FALSE(start.IsHover());
  EXPECT_TRUE(ShowsPictureOf(start, kStopPictures.normal));
}

TEST_F(ButtonTest, NewPicturesReleaseTheMouse) {
  ASSERT_TRUE(ActivateWindow(dialog));
  CBitmapBtn& start = dialog.StartButton();
  start.grabMouse();
  ASSERT_EQ(QWidget::mouseGrabber(), &start);
  start.LoadBitmaps(kStopPictures);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The pointer is driven through the window, as the platform drives it, so that Qt's own
// routing of a pressed mouse applies.
TEST_F(ButtonTest, APressDraggedOffTheButtonKeepsTheMouseUntilReleased) {
  ASSERT_TRUE(ActivateWindow(dialog));
  QWindow* window = dialog.windowHandle();
  CBitmapBtn& start = dialog.StartButton();
  CBitmapBtn& neighbour = dialog.ShowHintButton();  // just left of Start
  int clicks = 0;
  QObject::connect(&start, &QAbstractButton::clicked, [&] { ++clicks; });
  const QPoint onStart = start.geometry().center();
  const QPoint onNeighbour = neighbour.geometry().center();

  QTest::mouseMove(window, onStart);
  ASSERT_TRUE(QTest::qWaitFor([&] { return start.IsHover(); }, 1000));
  QTest::mousePress(window, Qt::LeftButton, {}, onStart);
  ASSERT_TRUE(start.isDown());
  QTest::mouseMove(window, onNeighbour);
  EXPECT_FALSE(start.isDown()) << "the pointer is off the button";
  EXPECT_TRUE(start.IsHover()) << "the button keeps the mouse";
  EXPECT_FALSE(neighbour.IsHover()) << "the button beneath never sees the pointer";
  QTest::mouseRelease(window, Qt::LeftButton, {}, onNeighbour);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(start.IsHover()) << "released, the button lets go";
  EXPECT_TRUE(neighbour.IsHover());
}

TEST_F(ButtonTest, TabNeverReachesAButton) {
  QLineEdit edit(&dialog);
  edit.setGeometry(0, 40, 50, 20);
  dialog.resize(dialog.width(), 70);
  ASSERT_TRUE(ActivateWindow(dialog));
  edit.setFocus();
  for (int press = 0; press < 5; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &edit) << press;
  }
  for (const DialogButton& entry : kDialogButtons) {
    EXPECT_EQ(Button(entry).focusPolicy(), Qt::NoFocus) << entry.name;
    EXPECT_EQ(Button(entry).cursor().shape(), Qt::PointingHandCursor) << entry.name;
    EXPECT_TRUE(Button(entry).testAttribute(Qt::WA_OpaquePaintEvent)) << entry.name;
  }
}

TEST(BitmapBtn, AMissingPictureDrawsAPlainFill) {
  QWidget parent;
  CBitmapBtn button(&parent);
  button.resize(kButtonSize);
  EXPECT_FALSE(button.LoadBitmaps(1, 2, 3, 4));
  const QImage shown = Grab(button);
  EXPECT_TRUE(IsFilled(shown, shown.rect(), kMissingPictureFill));
}

}  // namespace
