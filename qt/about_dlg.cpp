#include "qt/about_dlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <string>
#include <string_view>
#include <utility>

#include "extras/maker_site.h"
#include "model/view_font.h"
#include "qt/dialog_units.h"
#include "qt/fonts.h"
#include "qt/qt_icon.h"

namespace {

constexpr int kProgramIcon = 128;
constexpr int kIconPixels = 32;
constexpr QSize kDialogUnits(245, 140);
const QColor kLinkColour(0, 0, 255);  // COLORREF 0xFF0000

const QString kVersionLine = QStringLiteral("Tessaro 2.2 - Pogo version");
const QString kRightsNotice = QStringLiteral(
    "Copyright \u00A9 2004-2026 the makers of Tessaro.\n"
    "All rights reserved.");
const QString kLegalWarning = QStringLiteral(
    "Warning: this program is protected by copyright law. Copying or distributing it, in "
    "whole or in part, without the permission of its makers is prohibited.");
const QString kTrademarkNotice = QStringLiteral(
    "Glimfield and the names of the game sites that Tessaro works with are trademarks of "
    "their respective owners. Tessaro is an independent program: it is not made, endorsed or "
    "supported by the owners of those games or sites, and their names are used here only to "
    "say which games it helps with.");

// The paragraphs' font: 11 pixels from the top of the tallest letter to the bottom of the
// deepest (the whole character cell), 5 pixels average width, weight 200, the plain face.
QFont ParagraphFont() {
  constexpr int kCellHeight = 11;
  constexpr int kAverageWidth = 5;
  constexpr int kWeight = 200;
  QFont font = ToQFont(ViewFont{"Arial", kCellHeight, kWeight, false});
  // Smoothed: at this size whole-pixel glyphs lose their spacing.
  font.setStyleStrategy(QFont::PreferDefault);
  font.setHintingPreference(QFont::PreferDefaultHinting);
  // Qt's pixel size is the em, less than the cell: take the largest whose cell fits.
  for (int size = kCellHeight; size > 1 && QFontMetrics(font).height() > kCellHeight; --size) {
    font.setPixelSize(size - 1);
  }
  // Narrowed to the average width only where the face is wider: squeezing a face that already
  // fits spoils its spacing.
  const int average = QFontMetrics(font).averageCharWidth();
  if (average > kAverageWidth) font.setStretch(100 * kAverageWidth / average);
  return font;
}

}  // namespace

CAboutDlg::CAboutDlg(PageOpener opener, QWidget* parent)
    : QDialog(parent), m_opener(std::move(opener)), m_units(DialogFont()) {
  setWindowTitle(QStringLiteral("About Tessaro"));
  setFont(DialogFont());
  setFixedSize(m_units.X(kDialogUnits.width()), m_units.Y(kDialogUnits.height()));
  setMouseTracking(true);
  MakeControls();
}

void CAboutDlg::MakeControls() {
  auto* icon = new QLabel(this);
  icon->setPixmap(LoadIconResource(kProgramIcon).pixmap(kIconPixels, kIconPixels));
  icon->setGeometry(
      QRect(m_units.ToPixels(14, 19, 20, 20).topLeft(), QSize(kIconPixels, kIconPixels)));

  AddText(kVersionLine, 42, 11, 119, 8, Qt::AlignLeft | Qt::AlignTop);
  AddText(kRightsNotice, 42, 27, 181, 25, Qt::AlignLeft | Qt::AlignTop);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setGeometry(m_units.ToPixels(182, 8, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  AddText(QStringLiteral("Contact"), 12, 53, 88, 8, Qt::AlignHCenter | Qt::AlignTop);
  AddText(QStringLiteral("Website"), 140, 53, 88, 8, Qt::AlignHCenter | Qt::AlignTop);
  AddLinkArea(kContactLinkId, 10, 63, 110, 11);
  AddLinkArea(kWebsiteLinkId, 144, 63, 89, 11);

  AddParagraph(kLegalWarningId, kLegalWarning, 7, 74, 223, 24);
  AddParagraph(kTrademarkNoticeId, kTrademarkNotice, 7, 99, 223, 37);
}

QLabel* CAboutDlg::AddText(const QString& text, int x, int y, int width, int height,
                           Qt::Alignment alignment) {
  auto* label = new QLabel(text, this);
  label->setAlignment(alignment);
  label->setGeometry(m_units.ToPixels(x, y, width, height));
  // Mouse moves over a text reach the dialog, which decides on the cursor.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void CAboutDlg::AddParagraph(int id, const QString& text, int x, int y, int width, int height) {
  QLabel* paragraph = AddText(text, x, y, width, height, Qt::AlignCenter);
  paragraph->setObjectName(QString::number(id));
  paragraph->setFont(ParagraphFont());
  paragraph->setWordWrap(true);
  paragraph->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  paragraph->setLineWidth(1);
}

// A link's area is an invisible control: it only fixes where the link is drawn and clicked.
void CAboutDlg::AddLinkArea(int id, int x, int y, int width, int height) {
  auto* area = new QWidget(this);
  area->setObjectName(QString::number(id));
  area->setGeometry(m_units.ToPixels(x, y, width, height));
  area->hide();
}

QRect CAboutDlg::LinkArea(int id) const {
  if (id != kContactLinkId && id != kWebsiteLinkId) return {};
  const auto* area = findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
  return area != nullptr ? area->geometry() : QRect();
}

bool CAboutDlg::IsOverLink(QPoint point) const {
  return LinkArea(kContactLinkId).contains(point) || LinkArea(kWebsiteLinkId).contains(point);
}

void CAboutDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(kLinkColour);
  const auto draw = [&](int id, std::string_view text) {
    painter.drawText(LinkArea(id), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  draw(kWebsiteLinkId, maker_site::kHost);
  draw(kContactLinkId, maker_site::kSupportEmail);
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event) {
  if (IsOverLink(event->position().toPoint())) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
  QDialog::mouseMoveEvent(event);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint point = event->position().toPoint();
    if (LinkArea(kWebsiteLinkId).contains(point)) {
      OpenInBrowser(std::string(maker_site::kHomePage), m_opener);
    } else if (LinkArea(kContactLinkId).contains(point)) {
      OpenInBrowser(std::string(maker_site::kContactSupportPage), m_opener);
    }
  }
  QDialog::mousePressEvent(event);
}
