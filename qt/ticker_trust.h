#pragma once

#include <QList>
#include <QSslCertificate>

// The certificate authorities the environment adds to the system's, as OpenSSL programs take
// them: the PEM file SSL_CERT_FILE names. None when it is unset or unreadable.
QList<QSslCertificate> AuthoritiesFromEnvironment();
