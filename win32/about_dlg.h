#pragma once

#include <windows.h>

#include "extras/page_opener.h"
#include "win32/open_in_browser.h"
#include "win32/owned_handles.h"

// The About box (dialog 100, "About Tessaro"): the program's icon, version and rights notice,
// an OK button, and two links the dialog draws itself in blue under their captions - the
// support e-mail address, which opens the maker's contact-support page, and the maker's web
// host, which opens the home page. Over a link the cursor is a hand. Below them, in a small
// font, sunken, a legal warning and a trademark notice.
class CAboutDlg {
 public:
  // opener: how the links' pages are opened.
  explicit CAboutDlg(PageOpener opener = Win32PageOpener(SW_SHOW));
  // A dialog still open (made by Create) goes with the object.
  ~CAboutDlg();
  CAboutDlg(const CAboutDlg&) = delete;
  CAboutDlg& operator=(const CAboutDlg&) = delete;

  // Runs the dialog modally over owner until it is closed.
  INT_PTR DoModal(HWND owner);
  // Opens the dialog without waiting, for a caller that runs the messages itself; it closes
  // (and is destroyed) with OK, Escape or its close box. Null when it cannot be made.
  HWND Create(HWND owner);
  // The dialog while it is open; null otherwise.
  HWND Window() const { return m_dialog; }

  // The area of the link control id (IDC_CONTACT_LINK or IDC_WEBSITE_LINK) in the dialog's
  // client coordinates; empty for another id or while the dialog is not open.
  RECT LinkArea(int id) const;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog();
  void ShowProgramIcon() const;
  void SetParagraphs();
  void OnPaint();
  bool OnSetCursor() const;
  void OnLeftButtonDown(POINT client) const;
  // The link control under a point in client coordinates; 0 when none is.
  int LinkAt(POINT client) const;
  void Close(INT_PTR result);

  PageOpener m_opener;
  HWND m_dialog = nullptr;
  bool m_modal = false;
  OwnedFont m_paragraphFont;
};
