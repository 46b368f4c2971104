#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/bitmap_btn.h"
#include "app/qt_pictures.h"
#include "model/view_font.h"
#include "platform/types.h"
#include "screen/colour.h"
#include "screen/ext_bitmap.h"

// The colour of the skin's two text lines: a dark brown.
inline constexpr PackedColour kSkinTextColour = 0x3394A;

// The skin a collapsed window shows starts this many rows down the skin picture.
inline constexpr int kDefaultCollapseOffset = 224;

// A window drawn from a skin picture, with two lines of text along its bottom edge and four
// picture buttons (Show Hint, Play Hint, Start and Collapse) as children. The expanded window
// shows the skin from its top row, the collapsed one from m_nCollapseOffset rows down. Where
// the buttons sit is the owner's choice.
class CSkinDialog : public QDialog {
  Q_OBJECT

 public:
  // skinId: the bitmap resource of the skin; 577 for the main window.
  explicit CSkinDialog(int skinId, QWidget* parent = nullptr);

  // Stores text line index (0 or 1), a null text as empty, and repaints the line's rectangle
  // when redraw is set; false, with nothing changed, for any other index.
  bool SetText(int index, const char* text, bool redraw);
  const std::string& Text(int index) const;
  const Rect& TextRect(int index) const;

  // Replaces the text font: points on the 96-dots-per-inch design grid as a pixel height,
  // whatever the screen's resolution; bold or thin (100). Takes effect at the next paint.
  void SetTextFont(std::string_view face, int points, bool bold, bool italic);
  // The text font; made at the first paint when not set before.
  const std::optional<ViewFont>& TextFont() const { return m_textFont; }

  bool IsExpanded() const { return m_bExpanded; }
  // Shows the expanded or the collapsed part of the skin; the owner resizes the window.
  void SetExpanded(bool expanded);
  int CollapseOffset() const { return m_nCollapseOffset; }
  // The client rectangle at the last resize with a height.
  const Rect& ClientRect() const { return m_rcClient; }
  const CExtBitmap& Skin() const { return m_skin; }

  CBitmapBtn& StartButton() { return m_btnStart; }
  CBitmapBtn& PlayHintButton() { return m_btnPlayHint; }
  CBitmapBtn& ShowHintButton() { return m_btnShowHint; }
  CBitmapBtn& CollapseButton() { return m_btnCollapse; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  CBitmapBtn m_btnStart;
  CBitmapBtn m_btnPlayHint;
  CBitmapBtn m_btnShowHint;
  CBitmapBtn m_btnCollapse;

  bool m_bExpanded = true;
  int m_nCollapseOffset = kDefaultCollapseOffset;
  std::array<std::string, 2> m_text;
  std::array<Rect, 2> m_textRect;
  Rect m_rcClient;
  std::optional<ViewFont> m_textFont;

 private:
  void LoadButtonPictures();

  CExtBitmap m_skin;
  PictureCache m_pictures;
};
