#include "tests/wine/modal_dialog_driver.h"

#include <utility>

namespace {

// The driver of this thread; thread timers carry no data of their own.
thread_local ModalDialogDriver* t_driver = nullptr;

constexpr UINT kLookEveryMilliseconds = 20;

bool IsDialogClass(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

}  // namespace

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

ModalDialogDriver::ModalDialogDriver() {
  t_driver = this;
  m_timer = ::SetTimer(nullptr, 0, kLookEveryMilliseconds, &ModalDialogDriver::OnTimer);
}

ModalDialogDriver::~ModalDialogDriver() {
  ::KillTimer(nullptr, m_timer);
  t_driver = nullptr;
}

void ModalDialogDriver::OnDialog(std::wstring title, Act act) {
  OnDialog([title = std::move(title)](HWND dialog) { return WindowText(dialog) == title; },
           std::move(act));
}

void ModalDialogDriver::OnDialog(Accepts accepts, Act act) {
  m_steps.push_back({std::move(accepts), std::move(act)});
}

void CALLBACK ModalDialogDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (t_driver != nullptr) t_driver->TakeNextStep();
}

// The step leaves the queue before it acts: its act may run a nested modal loop, whose timer
// ticks take the steps after it.
void ModalDialogDriver::TakeNextStep() {
  if (m_steps.empty()) return;
  const HWND dialog = FindDialog(m_steps.front().accepts);
  if (dialog == nullptr) return;
  const Step step = std::move(m_steps.front());
  m_steps.pop_front();
  step.act(dialog);
  // EndDialog hides the dialog at once; one still shown was left open.
  if (::IsWindow(dialog) && ::IsWindowVisible(dialog)) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
}

HWND ModalDialogDriver::FindDialog(const Accepts& accepts) const {
  struct Search {
    const Accepts& accepts;
    HWND found = nullptr;
  } search{accepts};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (!::IsWindowVisible(window) || !IsDialogClass(window) || !s.accepts(window)) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
