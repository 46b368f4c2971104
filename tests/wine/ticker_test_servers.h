#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ticker's test servers (ticker_https_server.py), which the fixture ticker_servers starts
// natively beside Wine: their ports, the requests they saw and their certificate authority.
// All are reached as localhost.
class TickerTestServers {
 public:
  // Read once per process from the servers' folder.
  static const TickerTestServers& Get();

  // False when the servers are not running (their ports file is missing).
  bool IsRunning() const {
    return m_https != 0 && m_other != 0 && m_stranger != 0 && m_plain != 0 && m_silent != 0;
  }

  // The address of a path on a server: "https" (certificate for localhost), "other"
  // (certificate for another host), "stranger" (certificate for localhost from an authority
  // nobody trusts), "plain" (http) or "silent" (never answers).
  std::string Address(std::string_view server, std::string_view path) const;
  // The paths the server has been asked for that contain the text.
  static std::vector<std::string> Requests(std::string_view server, std::string_view containing);

  // Adds the servers' authority to the Wine prefix's trusted roots (once per process); false
  // when that fails.
  static bool TrustAuthority();

 private:
  TickerTestServers();

  int m_https = 0;
  int m_other = 0;
  int m_stranger = 0;
  int m_plain = 0;
  int m_silent = 0;
};

// The text as a query value: letters, digits and "-._~" as they are, everything else
// %-escaped.
std::string QueryEscaped(std::string_view text);
