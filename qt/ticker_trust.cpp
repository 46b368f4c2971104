#include "qt/ticker_trust.h"

#include <QtGlobal>

QList<QSslCertificate> AuthoritiesFromEnvironment() {
  const QString file = qEnvironmentVariable("SSL_CERT_FILE");
  if (file.isEmpty()) return {};
  return QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
}
