#pragma once

#include <chrono>
#include <string>

// Plain HTTP/1.1 with a server on 127.0.0.1, enough to talk to scripts/serve-game.

namespace browser_test {

// A TCP port on 127.0.0.1 that nothing listens on at the moment of asking.
int FreePort();

// Whether something accepts connections on the port before the time is up.
bool WaitForPort(int port, std::chrono::milliseconds timeout);

struct HttpReply {
  int status = 0;  // 0 when there was no reply
  std::string body;
};

// Sends the raw text of a request and reads the whole reply.
HttpReply HttpSend(int port, const std::string& request);

// Sends one request (with Connection: close) and reads the whole reply.
HttpReply HttpRequest(int port, const std::string& method, const std::string& path,
                      const std::string& body = {});

}  // namespace browser_test
