#include "tests/browser/local_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace browser_test {

namespace {

// A socket descriptor, closed on destruction.
class Socket {
 public:
  Socket() : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (m_fd >= 0) close(m_fd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return m_fd; }

 private:
  int m_fd;
};

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool Connect(const Socket& socket, int port) {
  const sockaddr_in address = Loopback(port);
  return connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void SetTimeout(const Socket& socket, int seconds) {
  timeval timeout{};
  timeout.tv_sec = seconds;
  setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(socket.Fd(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

bool SendAll(const Socket& socket, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t count = send(socket.Fd(), data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += static_cast<std::size_t>(count);
  }
  return true;
}

std::string ReceiveAll(const Socket& socket) {
  std::string data;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = recv(socket.Fd(), buffer, sizeof buffer, 0)) > 0) {
    data.append(buffer, static_cast<std::size_t>(count));
  }
  return data;
}

HttpReply ParseReply(const std::string& reply) {
  HttpReply parsed;
  const std::size_t space = reply.find(' ');
  if (reply.rfind("HTTP/1.", 0) != 0 || space == std::string::npos) return parsed;
  parsed.status = std::atoi(reply.c_str() + space + 1);
  const std::size_t headerEnd = reply.find("\r\n\r\n");
  if (headerEnd != std::string::npos) parsed.body = reply.substr(headerEnd + 4);
  return parsed;
}

}  // namespace

int FreePort() {
  const Socket socket;
  sockaddr_in address = Loopback(0);
  if (bind(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return 0;
  }
  socklen_t length = sizeof address;
  getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

bool WaitForPort(int port, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const Socket socket;
    if (Connect(socket, port)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

HttpReply HttpSend(int port, const std::string& request) {
  const Socket socket;
  SetTimeout(socket, 10);
  if (!Connect(socket, port) || !SendAll(socket, request)) return {};
  return ParseReply(ReceiveAll(socket));
}

HttpReply HttpRequest(int port, const std::string& method, const std::string& path,
                      const std::string& body) {
  return HttpSend(port, method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                            "Content-Type: application/json\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

}  // namespace browser_test
