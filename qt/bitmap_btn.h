#pragma once

#include <QAbstractButton>
#include <array>

#include "app/button_face.h"
#include "app/button_pictures.h"
#include "qt/qt_pictures.h"
#include "screen/colour.h"
#include "screen/ext_bitmap.h"

// What a button shows for a picture it does not have: the classic button face.
inline constexpr PackedColour kMissingPictureFill = PackColour(192, 192, 192);

// A button drawn entirely from four pictures: normal, hover, pressed and disabled. Its text is
// never drawn and it takes no keyboard focus, so Tab passes it by and no focus frame shows.
//
// Hover follows the pointer only while the program has an active window: entering the button
// or moving over it sets it then, and it is cleared when the pointer leaves, when the button or
// its window loses the focus, and when the pictures are replaced. A press that is dragged off
// the button keeps the mouse (Qt's implicit grab) until the button is released. A disabled
// button keeps track of hover too, so that it shows its hover picture as soon as it is enabled
// under the pointer, but draws its disabled picture while disabled.
class CBitmapBtn : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CBitmapBtn(QWidget* parent = nullptr);

  // Replaces the four pictures with the bitmap resources of these ids, clears hover, releases
  // any mouse grab and repaints; false when a picture is missing (it then draws a plain fill).
  bool LoadBitmaps(int normal, int hover, int pressed, int disabled);
  bool LoadBitmaps(const ButtonPictureSet& set);

  bool IsHover() const { return m_hover; }
  ButtonFace Face() const { return ChooseButtonFace(isDown(), m_hover, isEnabled()); }
  const CExtBitmap& Picture(ButtonFace face) const;

  // The normal picture's size.
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Sets hover when the pointer's arrival may show it: the program has an active window and
  // the button lies inside a parent widget.
  void TrackHover();
  void SetHover(bool hover);
  void KeepOpaque();

  std::array<CExtBitmap, 4> m_pictures;  // indexed by ButtonFace
  bool m_hover = false;
  PictureCache m_cache;
};
