#include "win32/about_dlg.h"

#include <string>
#include <string_view>
#include <utility>

#include "extras/maker_site.h"
#include "platform/win32/win32_text.h"
#include "win32/resource.h"

namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 255);

constexpr wchar_t kLegalWarning[] =
    L"Warning: this program is protected by copyright law. Copying or distributing it, in "
    L"whole or in part, without the permission of its makers is prohibited.";
constexpr wchar_t kTrademarkNotice[] =
    L"Glimfield and the names of the game sites that Tessaro works with are trademarks of "
    L"their owners. Tessaro is an independent program: it is not made, endorsed or "
    L"supported by the owners of those games or sites, and their names are used here only to "
    L"say which games it helps with.";

HINSTANCE ProgramModule() { return ::GetModuleHandleW(nullptr); }

// The paragraphs' font: 11 pixels high, 5 wide on average, weight 200, the system's choice of
// face.
HFONT MakeParagraphFont() {
  return ::CreateFontW(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nullptr);
}

bool IsInside(const RECT& rect, POINT point) { return ::PtInRect(&rect, point) != FALSE; }

}  // namespace

CAboutDlg::CAboutDlg(PageOpener opener) : m_opener(std::move(opener)) {}

CAboutDlg::~CAboutDlg() {
  if (m_dialog != nullptr && !m_modal) ::DestroyWindow(m_dialog);
}

INT_PTR CAboutDlg::DoModal(HWND owner) {
  m_modal = true;
  return ::DialogBoxParamW(ProgramModule(), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner,
                           &CAboutDlg::DialogProc, reinterpret_cast<LPARAM>(this));
}

HWND CAboutDlg::Create(HWND owner) {
  m_modal = false;
  const HWND dialog = ::CreateDialogParamW(ProgramModule(), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner,
                                           &CAboutDlg::DialogProc, reinterpret_cast<LPARAM>(this));
  if (dialog != nullptr) ::ShowWindow(dialog, SW_SHOW);
  return dialog;
}

RECT CAboutDlg::LinkArea(int id) const {
  RECT area{};
  if (m_dialog == nullptr || (id != IDC_CONTACT_LINK && id != IDC_WEBSITE_LINK)) return area;
  const HWND control = ::GetDlgItem(m_dialog, id);
  if (control == nullptr || !::GetWindowRect(control, &area)) return RECT{};
  ::MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

INT_PTR CALLBACK CAboutDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    reinterpret_cast<CAboutDlg*>(lParam)->m_dialog = dialog;
  }
  auto* about = reinterpret_cast<CAboutDlg*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  return about != nullptr ? about->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != m_dialog || LOWORD(lParam) != HTCLIENT) return FALSE;
      if (!OnSetCursor()) return FALSE;
      ::SetWindowLongPtrW(m_dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        Close(LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_NCDESTROY:
      // The paragraphs are gone with the children: their font can go now.
      m_paragraphFont.reset();
      m_dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

void CAboutDlg::OnInitDialog() {
  ShowProgramIcon();
  SetParagraphs();
}

// The icon control is the template's first; it shows the program's icon, or the system's
// application icon while the program carries none.
void CAboutDlg::ShowProgramIcon() const {
  const HWND icon = ::GetWindow(m_dialog, GW_CHILD);
  if (icon == nullptr || (::GetWindowLongW(icon, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return;
  if (::SendMessageW(icon, STM_GETICON, 0, 0) != 0) return;
  const HICON fallback = ::LoadIconW(nullptr, IDI_APPLICATION);
  ::SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(fallback), 0);
}

// Both paragraphs share one small font, made for this dialog and deleted after its controls.
void CAboutDlg::SetParagraphs() {
  m_paragraphFont.reset(MakeParagraphFont());
  for (const auto& [id, text] : {std::pair{IDC_LEGAL_WARNING, kLegalWarning},
                                 std::pair{IDC_TRADEMARK_NOTICE, kTrademarkNotice}}) {
    const HWND paragraph = ::GetDlgItem(m_dialog, id);
    ::SendMessageW(paragraph, WM_SETFONT, reinterpret_cast<WPARAM>(m_paragraphFont.get()), TRUE);
    ::SetWindowTextW(paragraph, text);
  }
}

// The links: the web host and the support address, in blue on the dialog's own background,
// centred in their areas, in the dialog's font.
void CAboutDlg::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(m_dialog, &paint);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(m_dialog, WM_GETFONT, 0, 0));
  const HGDIOBJ oldFont = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kLinkColour);
  const auto draw = [this, dc](int id, std::string_view text) {
    RECT area = LinkArea(id);
    const std::wstring wide = WideFromUtf8(text);
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area, DT_CENTER | DT_NOPREFIX);
  };
  draw(IDC_WEBSITE_LINK, maker_site::kHost);
  draw(IDC_CONTACT_LINK, maker_site::kSupportEmail);
  if (oldFont != nullptr) ::SelectObject(dc, oldFont);
  ::EndPaint(m_dialog, &paint);
}

bool CAboutDlg::OnSetCursor() const {
  POINT pointer{};
  if (!::GetCursorPos(&pointer) || !::ScreenToClient(m_dialog, &pointer)) return false;
  if (LinkAt(pointer) == 0) return false;
  ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void CAboutDlg::OnLeftButtonDown(POINT client) const {
  switch (LinkAt(client)) {
    case IDC_WEBSITE_LINK: OpenInBrowser(std::string(maker_site::kHomePage), m_opener); break;
    case IDC_CONTACT_LINK:
      OpenInBrowser(std::string(maker_site::kContactSupportPage), m_opener);
      break;
    default: break;
  }
}

int CAboutDlg::LinkAt(POINT client) const {
  for (const int id : {IDC_WEBSITE_LINK, IDC_CONTACT_LINK}) {
    if (IsInside(LinkArea(id), client)) return id;
  }
  return 0;
}

void CAboutDlg::Close(INT_PTR result) {
  if (m_modal) {
    ::EndDialog(m_dialog, result);
  } else {
    ::DestroyWindow(m_dialog);
  }
}
