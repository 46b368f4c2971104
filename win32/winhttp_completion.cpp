#include "win32/winhttp_completion.h"

#include <algorithm>

namespace {

// What the request holds on to through its context value: a share in its completion, given
// up when WinHTTP says the handle is closing.
using Keeper = std::shared_ptr<WinHttpCompletion>;

constexpr DWORD kNotifications =
    WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;

DWORD MillisecondsUntil(WinHttpCompletion::Clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - WinHttpCompletion::Clock::now());
  return static_cast<DWORD>(std::clamp<long long>(left.count(), 0, INFINITE - 1));
}

}  // namespace

std::shared_ptr<WinHttpCompletion> WinHttpCompletion::Attach(HINTERNET request) {
  OwnedHandle event(::CreateEventW(nullptr, FALSE, FALSE, nullptr));
  if (!event) return nullptr;
  std::shared_ptr<WinHttpCompletion> completion(new WinHttpCompletion(std::move(event)));

  auto keeper = std::make_unique<Keeper>(completion);
  completion->m_context = reinterpret_cast<DWORD_PTR>(keeper.get());
  DWORD_PTR context = completion->m_context;
  if (::WinHttpSetStatusCallback(request, &WinHttpCompletion::Callback, kNotifications, 0) ==
          WINHTTP_INVALID_STATUS_CALLBACK ||
      !::WinHttpSetOption(request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof(context))) {
    return nullptr;
  }
  // From here on the request's handle-closing report frees the keeper.
  keeper.release();
  return completion;
}

WinHttpCompletion::Outcome WinHttpCompletion::Wait(DWORD expected, HANDLE stop,
                                                   Clock::time_point deadline, DWORD* bytes) {
  const HANDLE handles[] = {stop, m_event.get()};
  switch (::WaitForMultipleObjects(2, handles, FALSE, MillisecondsUntil(deadline))) {
    case WAIT_OBJECT_0 + 1: break;
    case WAIT_TIMEOUT: return Outcome::kOutOfTime;
    default: return Outcome::kStopped;
  }
  const std::lock_guard lock(m_mutex);
  if (m_report.status != expected) return Outcome::kFailed;
  if (bytes != nullptr) *bytes = m_report.length;
  return Outcome::kCompleted;
}

void CALLBACK WinHttpCompletion::Callback(HINTERNET /*handle*/, DWORD_PTR context, DWORD status,
                                          LPVOID /*info*/, DWORD length) {
  if (context == 0) return;
  auto* keeper = reinterpret_cast<Keeper*>(context);
  if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
    std::unique_ptr<Keeper> last(keeper);
    return;
  }
  if ((status & WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS) != 0) (*keeper)->Record(status, length);
}

void WinHttpCompletion::Record(DWORD status, DWORD length) {
  {
    const std::lock_guard lock(m_mutex);
    m_report = {status, length};
  }
  ::SetEvent(m_event.get());
}
