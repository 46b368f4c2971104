#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/view_font.h"
#include "platform/types.h"
#include "qt/bitmap_btn.h"
#include "qt/qt_pictures.h"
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
//
// The client area is the part of the widget below ClientTop() rows (a menu bar's place, 0
// unless the owner sets it); the skin, the text lines and ClientRect() are in its coordinates,
// with (0, 0) at the client area's top-left corner.
class CSkinDialog : public QDialog {
  Q_OBJECT

 public:
  // skinId: the bitmap resource of the skin; 577 for the main window.
  explicit CSkinDialog(int skinId, QWidget* parent = nullptr);

  // Stores text line index (0 or 1), a null text as empty, and repaints the line's rectangle
  // when redraw is set and the text changed; false, with nothing changed, for any other index.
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
  // Where the client area starts, in rows from the widget's top; takes effect at once.
  void SetClientTop(int top);
  int ClientTop() const { return m_clientTop; }
  // A point of the client area in the widget's own coordinates.
  QPoint ClientToWidget(QPoint client) const { return client + QPoint(0, m_clientTop); }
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
  int m_clientTop = 0;

 private:
  void LoadButtonPictures();
  // Lays the text lines out for a client area of this size.
  void LayOutClient(int w, int h);

  CExtBitmap m_skin;
  PictureCache m_pictures;
};
