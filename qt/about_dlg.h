#pragma once

#include <QDialog>
#include <QRect>

#include "qt/dialog_units.h"
#include "qt/open_in_browser.h"

class QLabel;

// The About box (dialog 100, "About Tessaro"): the program's icon, version and rights notice,
// an OK button, and two links the dialog draws itself in blue under their captions - the
// support e-mail address, which opens the maker's contact-support page, and the maker's web
// host, which opens the home page. Over a link the cursor is a hand. Below them, in a small
// font, sunken, a legal warning and a trademark notice. Laid out in dialog units of its
// 8-point "MS Sans Serif" font.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kContactLinkId = 1040;
  static constexpr int kWebsiteLinkId = 1039;
  static constexpr int kLegalWarningId = 1037;
  static constexpr int kTrademarkNoticeId = 999;

  // opener: how the links' pages are opened.
  explicit CAboutDlg(PageOpener opener = QtPageOpener(), QWidget* parent = nullptr);

  // The area of link kContactLinkId or kWebsiteLinkId in the dialog's coordinates; empty for
  // another id.
  QRect LinkArea(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void MakeControls();
  QLabel* AddText(const QString& text, int x, int y, int width, int height,
                  Qt::Alignment alignment);
  void AddParagraph(int id, const QString& text, int x, int y, int width, int height);
  void AddLinkArea(int id, int x, int y, int width, int height);
  bool IsOverLink(QPoint point) const;

  PageOpener m_opener;
  DialogUnits m_units;
};
