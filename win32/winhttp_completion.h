#pragma once

#include <windows.h>
#include <winhttp.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>

#include "win32/owned_handles.h"

// The steps of one request on a WinHTTP session opened with WINHTTP_FLAG_ASYNC, as the thread
// that began them waits for them. The request's status callback, which runs on WinHTTP's own
// threads (or inside the call that began the step), records each completion here and wakes the
// waiting thread.
//
// This object lives until WinHTTP reports the request's handle closing, however early the
// waiting thread gives up: a step it no longer waits for (stopped, out of time) may complete or
// call back later, and the buffer a read fills belongs to this object for that reason.
class WinHttpCompletion {
 public:
  enum class Outcome {
    kCompleted,  // the step ended as hoped
    kFailed,     // the request failed (WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
    kStopped,    // the stop event was set
    kOutOfTime,  // the deadline passed
  };
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kBufferSize = 8192;

  // A completion tied to the request (its callback and context value); null when WinHTTP
  // refuses either.
  static std::shared_ptr<WinHttpCompletion> Attach(HINTERNET request);

  // The context value to give the calls that begin steps.
  DWORD_PTR Context() const { return m_context; }
  // Where WinHttpReadData reads to, at most kBufferSize bytes.
  char* Buffer() { return m_buffer.data(); }

  // Waits for the step begun last to report `expected` (one of the completion statuses); bytes,
  // when given, receives the length the completion reports (what a read has read).
  Outcome Wait(DWORD expected, HANDLE stop, Clock::time_point deadline, DWORD* bytes = nullptr);

  WinHttpCompletion(const WinHttpCompletion&) = delete;
  WinHttpCompletion& operator=(const WinHttpCompletion&) = delete;

 private:
  struct Report {
    DWORD status = 0;
    DWORD length = 0;
  };

  explicit WinHttpCompletion(OwnedHandle event) : m_event(std::move(event)) {}
  static void CALLBACK Callback(HINTERNET handle, DWORD_PTR context, DWORD status, LPVOID info,
                                DWORD length);
  void Record(DWORD status, DWORD length);

  OwnedHandle m_event;
  std::mutex m_mutex;
  Report m_report;
  DWORD_PTR m_context = 0;
  std::array<char, kBufferSize> m_buffer{};
};
