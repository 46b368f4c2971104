#include "qt/ticker_download.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <utility>

namespace {

bool IsHttps(const QUrl& address) {
  return address.isValid() && address.scheme() == QStringLiteral("https") &&
         !address.host().isEmpty();
}

bool IsSuccess(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

}  // namespace

TickerDownload::TickerDownload(TickerDownloadLimits limits, QList<QSslCertificate> extraAuthorities)
    : m_limits(limits), m_extraAuthorities(std::move(extraAuthorities)) {
  m_deadline.setSingleShot(true);
  connect(&m_deadline, &QTimer::timeout, this, &TickerDownload::Refuse);
}

TickerDownload::~TickerDownload() {
  if (m_reply == nullptr) return;
  m_reply->disconnect(this);
  m_reply->abort();
  delete m_reply;
}

void TickerDownload::Fetch(const QUrl& address) {
  if (!IsHttps(address)) {
    QTimer::singleShot(0, this, [this] { Finish(false); });
    return;
  }
  m_reply = m_manager.get(MakeRequest(address));
  connect(m_reply, &QNetworkReply::redirected, this, &TickerDownload::OnRedirected);
  connect(m_reply, &QNetworkReply::metaDataChanged, this, &TickerDownload::CheckAnnouncedSize);
  connect(m_reply, &QNetworkReply::readyRead, this, &TickerDownload::ReadArrived);
  connect(m_reply, &QNetworkReply::finished, this, &TickerDownload::OnReplyFinished);
  m_deadline.start(m_limits.timeLimit);
}

// Always from the network, never stored; redirects only with this object's consent; the
// system's authorities plus the extra ones when there are any.
QNetworkRequest TickerDownload::MakeRequest(const QUrl& address) const {
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
  request.setTransferTimeout(static_cast<int>(m_limits.timeLimit.count()));
  if (!m_extraAuthorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_extraAuthorities);
    request.setSslConfiguration(tls);
  }
  return request;
}

void TickerDownload::OnRedirected(const QUrl& target) {
  if (IsHttps(target)) {
    emit m_reply->redirectAllowed();
  } else {
    Refuse();
  }
}

void TickerDownload::CheckAnnouncedSize() {
  if (m_reply == nullptr) return;
  const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > m_limits.maxBytes) Refuse();
}

void TickerDownload::ReadArrived() {
  if (m_reply == nullptr) return;
  m_body += m_reply->read(m_limits.maxBytes + 1 - m_body.size());
  if (m_body.size() > m_limits.maxBytes) Refuse();
}

void TickerDownload::OnReplyFinished() {
  if (m_reply == nullptr) return;
  if (!m_refused) ReadArrived();
  QNetworkReply* reply = std::exchange(m_reply, nullptr);
  reply->disconnect(this);
  reply->deleteLater();
  Finish(!m_refused && IsSuccess(*reply));
}

void TickerDownload::Refuse() {
  m_refused = true;
  if (m_reply != nullptr) {
    m_reply->abort();
  } else {
    Finish(false);
  }
}

void TickerDownload::Finish(bool ok) {
  if (m_finished) return;
  m_finished = true;
  m_deadline.stop();
  if (!ok) m_body.clear();
  emit Finished(ok, m_body);
}
