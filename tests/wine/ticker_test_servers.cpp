#include "tests/wine/ticker_test_servers.h"

#include <windows.h>

#include <wincrypt.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The servers' folder as Wine's programs see the Linux file system: on drive Z:.
std::string ServerFile(std::string_view name) {
  std::string path = "Z:" + std::string(TICKER_SERVER_DIR) + "/" + std::string(name);
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::string FileText(std::string_view name) {
  std::ifstream file(ServerFile(name), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<unsigned char> DerFromPem(const std::string& pem) {
  DWORD size = 0;
  if (!::CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()),
                              CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) {
    return {};
  }
  std::vector<unsigned char> der(size);
  if (!::CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()),
                              CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr)) {
    return {};
  }
  der.resize(size);
  return der;
}

}  // namespace

TickerTestServers::TickerTestServers() {
  std::istringstream ports(FileText("ports.txt"));
  std::string name;
  int port = 0;
  while (ports >> name >> port) {
    if (name == "https") m_https = port;
    if (name == "other") m_other = port;
    if (name == "stranger") m_stranger = port;
    if (name == "plain") m_plain = port;
    if (name == "silent") m_silent = port;
  }
}

const TickerTestServers& TickerTestServers::Get() {
  static const TickerTestServers servers;
  return servers;
}

std::string TickerTestServers::Address(std::string_view server, std::string_view path) const {
  int port = m_silent;
  if (server == "https") port = m_https;
  if (server == "other") port = m_other;
  if (server == "stranger") port = m_stranger;
  if (server == "plain") port = m_plain;
  const char* scheme = server == "plain" ? "http" : "https";
  return std::string(scheme) + "://localhost:" + std::to_string(port) + std::string(path);
}

std::vector<std::string> TickerTestServers::Requests(std::string_view server,
                                                     std::string_view containing) {
  std::istringstream log(FileText("requests.log"));
  std::vector<std::string> paths;
  std::string name;
  std::string path;
  while (log >> name >> path) {
    if (name == server && path.find(containing) != std::string::npos) paths.push_back(path);
  }
  return paths;
}

bool TickerTestServers::TrustAuthority() {
  static const bool trusted = [] {
    const std::vector<unsigned char> der = DerFromPem(FileText("ca.pem"));
    if (der.empty()) return false;
    const HCERTSTORE root = ::CertOpenSystemStoreW(0, L"ROOT");
    if (root == nullptr) return false;
    const bool added = ::CertAddEncodedCertificateToStore(
                           root, X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                           CERT_STORE_ADD_USE_EXISTING, nullptr) != 0;
    ::CertCloseStore(root, 0);
    return added;
  }();
  return trusted;
}

std::string QueryEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      escaped += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof(hex), "%%%02X", byte);
      escaped += hex;
    }
  }
  return escaped;
}
