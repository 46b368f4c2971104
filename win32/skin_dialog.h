#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"
#include "screen/colour.h"
#include "win32/bitmap_btn.h"
#include "win32/gdi_objects.h"

// The colour of the skin's two text lines: a dark brown.
inline constexpr PackedColour kSkinTextColour = 0x3394A;
// The skin a collapsed window shows starts this many rows down the skin picture.
inline constexpr int kDefaultCollapseOffset = 224;

// A modal dialog from a dialog template whose client area is one picture, the skin, with two
// lines of text along its bottom edge and four picture buttons (Show Hint, Play Hint, Start and
// Collapse; controls 1011, 1012, 1004 and 1013 of the template). The expanded window shows the
// skin from its top row, the collapsed one from m_nCollapseOffset rows down. The skin and the
// text are painted into a buffer first and shown with one copy; the background is never erased.
class CSkinDialog {
 public:
  // templateId: the dialog template; skinId: the skin's bitmap resource (103 and 577 for the
  // main window).
  CSkinDialog(int templateId, int skinId);
  virtual ~CSkinDialog() = default;
  CSkinDialog(const CSkinDialog&) = delete;
  CSkinDialog& operator=(const CSkinDialog&) = delete;

  // Runs the dialog until it ends; the value EndDialog gave, or -1 when it could not be made.
  INT_PTR DoModal(HWND parent);
  HWND Handle() const { return m_hWnd; }

  // Stores text line index (0 or 1), a null text as empty, and repaints the line's rectangle
  // when redraw is set and the text changed; false, with nothing changed, for any other index.
  bool SetText(int index, const char* text, bool redraw);
  const std::string& Text(int index) const;
  const Rect& TextRect(int index) const;
  // Replaces the text font: points on the 96-dots-per-inch design grid as a pixel height,
  // whatever the screen's resolution; bold (700) or thin (100).
  void SetTextFont(std::wstring_view face, int points, bool bold, bool italic);

  bool IsExpanded() const { return m_bExpanded; }
  int CollapseOffset() const { return m_nCollapseOffset; }
  // The client rectangle at the last resize with a height.
  const Rect& ClientRect() const { return m_rcClient; }

  CBitmapBtn& StartButton() { return m_btnStart; }
  CBitmapBtn& PlayHintButton() { return m_btnPlayHint; }
  CBitmapBtn& ShowHintButton() { return m_btnShowHint; }
  CBitmapBtn& CollapseButton() { return m_btnCollapse; }

 protected:
  // The buttons bound to their controls with their first pictures, and the client rectangle.
  virtual void OnInitDialog();
  // A message for the window that derives from this one, before this class sees it: the
  // dialog procedure's result, or nothing to leave it to this class.
  virtual std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The skin, the text lines, and the buttons over them.
  void PaintSkin(HDC dc);
  void OnPaint();
  void OnSize(int height);

  CBitmapBtn m_btnStart;
  CBitmapBtn m_btnPlayHint;
  CBitmapBtn m_btnShowHint;
  CBitmapBtn m_btnCollapse;
  bool m_bExpanded = true;
  int m_nCollapseOffset = kDefaultCollapseOffset;
  std::array<std::string, 2> m_text;
  std::array<Rect, 2> m_textRect;
  Rect m_rcClient;
  HWND m_hWnd = nullptr;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void DrawTextLines(HDC dc);
  void LayOutClient();

  int m_templateId;
  UniqueBitmap m_skin;
  UniqueFont m_pTextFont;
};
