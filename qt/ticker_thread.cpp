#include "qt/ticker_thread.h"

#include <string_view>
#include <utility>

#include "extras/ticker_parse.h"

TickerThread::TickerThread(QUrl address, TickerDownloadLimits limits,
                           QList<QSslCertificate> authorities, Delivery deliver)
    : m_address(std::move(address)),
      m_limits(limits),
      m_authorities(std::move(authorities)),
      m_deliver(std::move(deliver)) {}

TickerThread::~TickerThread() { Stop(); }

void TickerThread::Stop() {
  requestInterruption();
  quit();
  wait();
}

void TickerThread::run() {
  bool downloaded = false;
  QByteArray body;
  {
    // Made, run and destroyed on this thread; a download cut short by Stop aborts here.
    TickerDownload download(m_limits, m_authorities);
    connect(&download, &TickerDownload::Finished, &download, [&](bool ok, const QByteArray& data) {
      downloaded = ok;
      body = data;
      quit();
    });
    download.Fetch(m_address);
    if (!isInterruptionRequested()) exec();
  }
  if (isInterruptionRequested()) return;

  std::vector<TickerItem> items;
  if (downloaded) ParseTickerText(std::string_view(body.constData(), body.size()), items);
  m_deliver(std::move(items));
}
