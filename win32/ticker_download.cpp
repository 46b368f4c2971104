#include "win32/ticker_download.h"

#include <winhttp.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/win32/win32_text.h"
#include "win32/https_address.h"
#include "win32/winhttp_completion.h"
#include "win32/winhttp_handle.h"

namespace {

using Clock = WinHttpCompletion::Clock;
using Outcome = WinHttpCompletion::Outcome;

constexpr wchar_t kUserAgent[] = L"Tessaro";

// What one request gave: the body, a redirect to follow, or nothing.
struct Answer {
  enum class Kind { kBody, kRedirect, kNothing };
  Kind kind = Kind::kNothing;
  std::string body;
  std::wstring location;
};

Answer Nothing() { return {}; }

// A session of asynchronous requests (so that a wait can end at any moment), through the
// proxy the system's settings name; each network step within the time limit.
WinHttpHandle OpenSession(std::chrono::milliseconds timeLimit) {
  WinHttpHandle session(::WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                      WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS,
                                      WINHTTP_FLAG_ASYNC));
  if (!session) {
    // Before Windows 8.1 there is no automatic proxy: the WinHTTP proxy settings, then.
    session.reset(::WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS,
                                WINHTTP_FLAG_ASYNC));
  }
  if (!session) return session;
  const int ms = static_cast<int>(std::clamp<long long>(timeLimit.count(), 1, 0x7FFFFFFF));
  if (!::WinHttpSetTimeouts(session.get(), ms, ms, ms, ms)) session.reset();
  return session;
}

std::optional<DWORD> NumberHeader(HINTERNET request, DWORD header) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (!::WinHttpQueryHeaders(request, header | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &value, &size,
                             WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  return value;
}

std::wstring TextHeader(HINTERNET request, DWORD header) {
  DWORD size = 0;
  ::WinHttpQueryHeaders(request, header, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER,
                        &size, WINHTTP_NO_HEADER_INDEX);
  if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return {};
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (!::WinHttpQueryHeaders(request, header, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &size,
                             WINHTTP_NO_HEADER_INDEX)) {
    return {};
  }
  text.resize(size / sizeof(wchar_t));
  return text;
}

bool IsRedirect(DWORD status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One GET of one address, its redirects left to the caller.
class Request {
 public:
  Request(const TickerDownloadLimits& limits, HANDLE stop, Clock::time_point deadline)
      : m_limits(limits), m_stop(stop), m_deadline(deadline) {}

  Answer Get(HINTERNET session, const HttpsAddress& address) {
    m_connection.reset(::WinHttpConnect(session, address.host.c_str(), address.port, 0));
    if (!m_connection) return Nothing();
    m_request.reset(::WinHttpOpenRequest(m_connection.get(), L"GET", address.path.c_str(), nullptr,
                                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         WINHTTP_FLAG_SECURE | WINHTTP_FLAG_REFRESH));
    if (!m_request) return Nothing();
    DWORD disabled =
        WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
    if (!::WinHttpSetOption(m_request.get(), WINHTTP_OPTION_DISABLE_FEATURE, &disabled,
                            sizeof(disabled))) {
      return Nothing();
    }
    m_completion = WinHttpCompletion::Attach(m_request.get());
    if (!m_completion || !SendAndReceive()) return Nothing();
    return ReadAnswer();
  }

 private:
  bool Completes(DWORD expected, DWORD* bytes = nullptr) {
    return m_completion->Wait(expected, m_stop, m_deadline, bytes) == Outcome::kCompleted;
  }

  bool SendAndReceive() {
    return ::WinHttpSendRequest(m_request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                WINHTTP_NO_REQUEST_DATA, 0, 0, m_completion->Context()) &&
           Completes(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE) &&
           ::WinHttpReceiveResponse(m_request.get(), nullptr) &&
           Completes(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
  }

  Answer ReadAnswer() {
    const std::optional<DWORD> status = NumberHeader(m_request.get(), WINHTTP_QUERY_STATUS_CODE);
    if (!status) return Nothing();
    if (IsRedirect(*status)) {
      Answer redirect{
          Answer::Kind::kRedirect, {}, TextHeader(m_request.get(), WINHTTP_QUERY_LOCATION)};
      return redirect.location.empty() ? Nothing() : redirect;
    }
    if (*status < 200 || *status >= 300) return Nothing();
    const std::optional<DWORD> length = NumberHeader(m_request.get(), WINHTTP_QUERY_CONTENT_LENGTH);
    if (length && *length > m_limits.maxBytes) return Nothing();
    return ReadBody();
  }

  // Reads to the end, one byte more than the cap at most.
  Answer ReadBody() {
    Answer answer{Answer::Kind::kBody, {}, {}};
    for (;;) {
      const std::size_t room = m_limits.maxBytes + 1 - answer.body.size();
      const auto want = static_cast<DWORD>(std::min(room, WinHttpCompletion::kBufferSize));
      DWORD read = 0;
      if (!::WinHttpReadData(m_request.get(), m_completion->Buffer(), want, nullptr) ||
          !Completes(WINHTTP_CALLBACK_STATUS_READ_COMPLETE, &read)) {
        return Nothing();
      }
      if (read == 0) return answer;
      answer.body.append(m_completion->Buffer(), read);
      if (answer.body.size() > m_limits.maxBytes) return Nothing();
    }
  }

  const TickerDownloadLimits& m_limits;
  HANDLE m_stop;
  Clock::time_point m_deadline;
  WinHttpHandle m_connection;
  // Closed before the connection: the request goes first.
  WinHttpHandle m_request;
  std::shared_ptr<WinHttpCompletion> m_completion;
};

}  // namespace

std::optional<std::string> DownloadTickerFile(const std::string& address,
                                              const TickerDownloadLimits& limits, HANDLE stop) {
  const Clock::time_point deadline = Clock::now() + limits.timeLimit;
  std::optional<HttpsAddress> target = CrackHttpsAddress(WideFromUtf8(address));
  if (!target) return std::nullopt;
  const WinHttpHandle session = OpenSession(limits.timeLimit);
  if (!session) return std::nullopt;

  for (int redirects = 0;; ++redirects) {
    Answer answer = Request(limits, stop, deadline).Get(session.get(), *target);
    if (answer.kind == Answer::Kind::kBody) return std::move(answer.body);
    if (answer.kind != Answer::Kind::kRedirect || redirects == limits.maxRedirects) break;
    target = CrackHttpsAddress(RedirectTarget(*target, answer.location));
    if (!target) break;
  }
  return std::nullopt;
}
