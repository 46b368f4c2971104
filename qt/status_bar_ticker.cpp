#include "qt/status_bar_ticker.h"

#include <utility>

#include "qt/ticker_thread.h"
#include "qt/ticker_trust.h"

namespace {

constexpr int kComposeMs = 1000;

QColor FromColorRef(std::uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

StatusBarTicker::StatusBarTicker(QObject* owner) : QObject(owner) {
  connect(&m_second, &QTimer::timeout, this, &StatusBarTicker::OnSecond);
}

StatusBarTicker::~StatusBarTicker() {
  // Nothing is handed over once the thread has ended; what it already posted goes with this
  // object.
  if (m_thread) m_thread->Stop();
}

void StatusBarTicker::Configure(QWidget* parent, int controlId, std::string address,
                                std::vector<std::string> categories, std::uint32_t textColour,
                                std::uint32_t backgroundColour) {
  m_parent = parent;
  m_controlId = controlId;
  m_address = std::move(address);
  m_news.SetCategories(std::move(categories));
  m_textColour = textColour;
  m_backgroundColour = backgroundColour;
}

void StatusBarTicker::Start() {
  if (m_thread || m_ended) return;
  const QUrl address(QString::fromStdString(m_address), QUrl::StrictMode);
  auto deliver = [this](std::vector<TickerItem> items) {
    QMetaObject::invokeMethod(
        this, [this, items = std::move(items)]() mutable { ShowItems(std::move(items)); },
        Qt::QueuedConnection);
  };
  m_thread = std::make_unique<TickerThread>(address, m_limits, AuthoritiesFromEnvironment(),
                                            std::move(deliver));
  m_thread->start();
}

void StatusBarTicker::ShowItems(std::vector<TickerItem> items) {
  if (m_ended || m_band != nullptr) return;
  if (!m_news.SetItems(std::move(items))) return End();
  m_band = MakeBand();
  if (m_band == nullptr) return End();

  const std::string line = m_news.Compose();
  m_band->SetLine(line);
  if (!line.empty()) {
    m_band->show();
    m_band->raise();
    m_band->update();
  }
  m_second.start(kComposeMs);
}

// Over the parent's control with the id, as its sibling; none without such a control.
TickerBand* StatusBarTicker::MakeBand() {
  if (m_parent == nullptr) return nullptr;
  auto* placeholder = m_parent->findChild<QWidget*>(QString::number(m_controlId));
  if (placeholder == nullptr || placeholder->parentWidget() == nullptr) return nullptr;
  return new TickerBand(*placeholder, FromColorRef(m_textColour), FromColorRef(m_backgroundColour));
}

void StatusBarTicker::OnSecond() {
  const std::string line = m_news.Compose();
  if (line.empty() || m_band == nullptr) {
    End();
  } else {
    m_band->SetLine(line);
  }
  m_news.Advance();
}

void StatusBarTicker::End() {
  m_second.stop();
  m_news.Clear();
  delete m_band;
  m_ended = true;
  emit Ended();
}
