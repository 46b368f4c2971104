#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QTest>
#include <array>
#include <vector>

#include "app/button_pictures.h"
#include "qt/skin_dialog.h"
#include "tests/gui/gui_test_support.h"

namespace {

constexpr int kMainSkin = 577;
constexpr QSize kExpanded{227, 328};

// The main window without its buttons, so that only the dialog's own painting shows.
class SkinDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (CBitmapBtn* button : {&dialog.ShowHintButton(), &dialog.PlayHintButton(),
                               &dialog.StartButton(), &dialog.CollapseButton()}) {
      button->hide();
    }
    dialog.resize(kExpanded);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  std::vector<QRect> TextAreas() const {
    return {ToQRect(dialog.TextRect(0)), ToQRect(dialog.TextRect(1))};
  }

  CSkinDialog dialog{kMainSkin};
};

TEST_F(SkinDialogTest, LaysItsTwoTextLinesAlongTheBottom) {
  EXPECT_EQ(dialog.ClientRect(), (Rect{0, 0, 227, 328}));
  EXPECT_EQ(dialog.TextRect(0), (Rect{9, 310, 167, 328}));
  EXPECT_EQ(dialog.TextRect(1), (Rect{158, 308, 227, 326}));

  dialog.resize(300, 104);
  EXPECT_EQ(dialog.ClientRect(), (Rect{0, 0, 300, 104}));
  EXPECT_EQ(dialog.TextRect(0), (Rect{9, 86, 240, 104}));
  EXPECT_EQ(dialog.TextRect(1), (Rect{158, 84, 300, 102}));

  QResizeEvent minimised(QSize(300, 0), QSize(300, 104));  // no height: the layout stays
  QApplication::sendEvent(&dialog, &minimised);
  EXPECT_EQ(dialog.ClientRect(), (Rect{0, 0, 300, 104}));
  EXPECT_EQ(dialog.TextRect(0), (Rect{9, 86, 240, 104}));
}

TEST_F(SkinDialogTest, ShowsTheSkinFromItsTopOrFromTheCollapseOffset) {
  ASSERT_EQ(dialog.Skin().GetSize(), (Size{227, 328}));
  struct Case {
    bool expanded;
    int height;
    int firstSkinRow;
  };
  const Case cases[] = {{true, kExpanded.height(), 0},
                        {false, kExpanded.height() - kDefaultCollapseOffset, 224}};
  for (const Case& c : cases) {
    dialog.SetExpanded(c.expanded);
    dialog.resize(kExpanded.width(), c.height);
    const QImage shown = Grab(dialog);
    const std::vector<QRect> text = TextAreas();
    EXPECT_TRUE(ShowsPicture(shown, shown.rect(), dialog.Skin(), {0, c.firstSkinRow}, text))
        << "expanded " << c.expanded;
  }
}

TEST_F(SkinDialogTest, SetTextTakesLinesZeroAndOneOnly) {
  ASSERT_TRUE(dialog.SetText(0, "Monitoring game", false));
  ASSERT_TRUE(dialog.SetText(1, "Playing", false));
  EXPECT_FALSE(dialog.SetText(2, "third", true));
  EXPECT_FALSE(dialog.SetText(-1, "before", true));
  EXPECT_EQ(dialog.Text(0), "Monitoring game");
  EXPECT_EQ(dialog.Text(1), "Playing");
  EXPECT_TRUE(dialog.SetText(1, nullptr, true));
  EXPECT_EQ(dialog.Text(1), "");
}

TEST_F(SkinDialogTest, DrawsTheTextInDarkBrownInsideItsRectangles) {
  const QImage before = Grab(dialog);
  EXPECT_EQ(
      CountColour(before, ToQRect(dialog.TextRect(0)), kSkinTextColour),
      CountColour(QImage(ToOpaqueImage(dialog.Skin())), QRect(9, 310, 158, 18), kSkinTextColour))
      << "no text yet";
  dialog.SetText(0, "Monitoring game", false);
  dialog.SetText(1, "Waiting", false);
  const QImage shown = Grab(dialog);
  for (const QRect& area : TextAreas()) {
    EXPECT_GT(CountColour(shown, area, kSkinTextColour),
              CountColour(before, area, kSkinTextColour));
  }
  EXPECT_TRUE(ShowsPicture(shown, shown.rect(), dialog.Skin(), {0, 0}, TextAreas()));
}

// Collects the areas a widget is asked to paint.
class PaintedArea : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion area;
};

TEST_F(SkinDialogTest, RepaintsALineWhenAskedTo) {
  QApplication::processEvents();
  PaintedArea painted;
  dialog.installEventFilter(&painted);
  const QRect line = ToQRect(dialog.TextRect(1));

  dialog.SetText(1, "Waiting", false);
  QTest::qWait(50);
  EXPECT_TRUE(painted.area.isEmpty()) << "stored only";

  dialog.SetText(1, "Playing", true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return (QRegion(line) - painted.area).isEmpty(); }, 1000));
  EXPECT_TRUE((painted.area - QRegion(line)).isEmpty()) << "that line only";
  EXPECT_GT(CountColour(Grab(dialog), line, kSkinTextColour), 0);
  dialog.removeEventFilter(&painted);
}

TEST(SkinDialog, MakesItsThinTenPointArialAtTheFirstPaint) {
  CSkinDialog unpainted(kMainSkin);
  unpainted.resize(kExpanded);
  EXPECT_FALSE(unpainted.TextFont().has_value());
  Grab(unpainted);
  ASSERT_TRUE(unpainted.TextFont().has_value());
  EXPECT_EQ(*unpainted.TextFont(), (ViewFont{"Arial", -13, kFontWeightThin, false}));

  unpainted.SetTextFont("MS Sans Serif", 8, true, true);
  EXPECT_EQ(*unpainted.TextFont(), (ViewFont{"MS Sans Serif", -11, kFontWeightBold, true}));
}

TEST_F(SkinDialogTest, StartsExpandedWithTheButtonsFirstPictures) {
  EXPECT_TRUE(dialog.IsExpanded());
  EXPECT_EQ(dialog.CollapseOffset(), kDefaultCollapseOffset);
  struct Case {
    CBitmapBtn& button;
    ButtonPictureSet pictures;
  };
  const Case cases[] = {{dialog.ShowHintButton(), kShowHintPictures},
                        {dialog.PlayHintButton(), kPlayHintPictures},
                        {dialog.StartButton(), kStartPictures},
                        {dialog.CollapseButton(), kCollapsePictures}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.button.parentWidget(), &dialog);
    const std::array<std::pair<ButtonFace, int>, 4> faces{
        {{ButtonFace::kNormal, c.pictures.normal},
         {ButtonFace::kHover, c.pictures.hover},
         {ButtonFace::kPressed, c.pictures.pressed},
         {ButtonFace::kDisabled, c.pictures.disabled}}};
    for (const auto& [face, id] : faces) {
      const CExtBitmap expected = LoadPicture(id);
      const CExtBitmap& held = c.button.Picture(face);
      ASSERT_EQ(held.GetSize(), expected.GetSize()) << id;
      const QRect all(0, 0, expected.GetSize().width, expected.GetSize().height);
      EXPECT_TRUE(ShowsPicture(ToOpaqueImage(held), all, expected, {0, 0})) << id;
    }
  }
}

TEST_F(SkinDialogTest, NeverErasesItsBackground) {
  EXPECT_TRUE(dialog.testAttribute(Qt::WA_OpaquePaintEvent));
}

}  // namespace
