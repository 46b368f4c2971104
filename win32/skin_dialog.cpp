#include "win32/skin_dialog.h"

#include "app/button_pictures.h"
#include "app/control_ids.h"
#include "app/skin_text_layout.h"
#include "model/view_font.h"
#include "platform/win32/win32_text.h"
#include "screen/ext_bitmap.h"
#include "win32/buffered_paint.h"
#include "win32/gdi_pictures.h"
#include "win32/gdi_scopes.h"

namespace {

bool IsLineIndex(int index) { return index == 0 || index == 1; }

std::size_t LineOf(int index) { return static_cast<std::size_t>(index); }

RECT ToRECT(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

CSkinDialog::CSkinDialog(int templateId, int skinId) : m_templateId(templateId) {
  CExtBitmap skin;
  if (skin.LoadFromResource(skinId)) m_skin = MakeGdiBitmap(skin);
}

INT_PTR CSkinDialog::DoModal(HWND parent) {
  return ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), parent,
                           DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CSkinDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CSkinDialog*>(lParam);
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    self->m_hWnd = window;
    self->OnInitDialog();
    return TRUE;
  }
  auto* self = reinterpret_cast<CSkinDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
  if (self == nullptr) return FALSE;
  const INT_PTR result = self->Dispatch(message, wParam, lParam);
  if (message == WM_NCDESTROY) self->m_hWnd = nullptr;
  return result;
}

INT_PTR CSkinDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<INT_PTR> result = OnMessage(message, wParam, lParam)) return *result;
  switch (message) {
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_ERASEBKGND:
      // The skin covers every pixel; the background counts as erased.
      ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_SIZE: OnSize(HIWORD(lParam)); return FALSE;
    case WM_DRAWITEM: OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    default: return FALSE;
  }
}

void CSkinDialog::OnInitDialog() {
  m_btnStart.Attach(::GetDlgItem(m_hWnd, kStartStopButton));
  m_btnPlayHint.Attach(::GetDlgItem(m_hWnd, kPlayHintButton));
  m_btnShowHint.Attach(::GetDlgItem(m_hWnd, kShowHintButton));
  m_btnCollapse.Attach(::GetDlgItem(m_hWnd, kCollapseButton));
  LayOutClient();
  m_btnShowHint.LoadBitmaps(kShowHintPictures);
  m_btnPlayHint.LoadBitmaps(kPlayHintPictures);
  m_btnStart.LoadBitmaps(kStartPictures);
  m_btnCollapse.LoadBitmaps(kCollapsePictures);
}

std::optional<INT_PTR> CSkinDialog::OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

void CSkinDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
  for (const CBitmapBtn* button : {&m_btnStart, &m_btnPlayHint, &m_btnShowHint, &m_btnCollapse}) {
    if (button->Handle() == item.hwndItem) button->DrawItem(item);
  }
}

bool CSkinDialog::SetText(int index, const char* text, bool redraw) {
  if (!IsLineIndex(index)) return false;
  std::string& line = m_text[LineOf(index)];
  const std::string_view newText = text != nullptr ? text : "";
  // The status line is set several times a second while play runs; an unchanged line is not
  // painted again.
  if (line == newText) return true;
  line = newText;
  if (redraw && m_hWnd != nullptr) {
    const RECT area = ToRECT(m_textRect[LineOf(index)]);
    ::InvalidateRect(m_hWnd, &area, FALSE);
  }
  return true;
}

const std::string& CSkinDialog::Text(int index) const { return m_text.at(LineOf(index)); }

const Rect& CSkinDialog::TextRect(int index) const { return m_textRect.at(LineOf(index)); }

void CSkinDialog::SetTextFont(std::wstring_view face, int points, bool bold, bool italic) {
  const std::wstring faceName(face);
  m_pTextFont.reset(::CreateFontW(FontHeightForPoints(points), 0, 0, 0, bold ? FW_BOLD : FW_THIN,
                                  italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, faceName.c_str()));
}

// Skin and text go into a buffer of the client's size, which reaches the window in one copy.
void CSkinDialog::OnPaint() {
  const BufferedPaint paint(m_hWnd);
  PaintSkin(paint.Dc(), paint.Client());
}

void CSkinDialog::PaintSkin(HDC dc, const RECT& client) {
  if (m_skin != nullptr) {
    const MemoryDc skin(dc, m_skin.get());
    ::BitBlt(dc, 0, 0, client.right, client.bottom, skin.Get(), 0,
             m_bExpanded ? 0 : m_nCollapseOffset, SRCCOPY);
  }
  DrawTextLines(dc);
}

void CSkinDialog::DrawTextLines(HDC dc) {
  if (m_pTextFont == nullptr) SetTextFont(L"Arial", 10, false, false);
  const HGDIOBJ previousFont = ::SelectObject(dc, m_pTextFont.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kSkinTextColour);
  for (std::size_t line = 0; line < m_text.size(); ++line) {
    const std::wstring text = WideFromUtf8(m_text[line]);
    RECT area = ToRECT(m_textRect[line]);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                DT_SINGLELINE | DT_NOPREFIX);
  }
  ::SelectObject(dc, previousFont);
}

void CSkinDialog::OnSize(int height) {
  if (height > 0) LayOutClient();
}

void CSkinDialog::LayOutClient() {
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const int w = client.right;
  const int h = client.bottom;
  m_rcClient = {0, 0, w, h};
  m_textRect = SkinTextRects(w, h);
}
