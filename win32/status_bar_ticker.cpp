#include "win32/status_bar_ticker.h"

#include <utility>

#include "win32/ticker_thread.h"
#include "win32/window_class.h"

namespace {

constexpr wchar_t kMailboxClass[] = L"TessaroTickerMailbox";
constexpr UINT kItemsArrived = WM_APP + 1;
constexpr UINT_PTR kSecondTimer = 1;
constexpr UINT kComposeMs = 1000;

}  // namespace

CStatusBarTicker::CStatusBarTicker() = default;

CStatusBarTicker::~CStatusBarTicker() {
  // The thread first: nothing is posted after it has ended, and what it posted goes with the
  // mailbox.
  m_thread.reset();
  m_band.reset();
  m_mailbox.reset();
}

void CStatusBarTicker::Configure(HWND parent, int controlId, std::string address,
                                 std::vector<std::string> categories, std::uint32_t textColour,
                                 std::uint32_t backgroundColour) {
  m_parent = parent;
  m_controlId = controlId;
  m_address = std::move(address);
  m_news.SetCategories(std::move(categories));
  m_textColour = textColour;
  m_backgroundColour = backgroundColour;
}

void CStatusBarTicker::Start() {
  if (m_started) return;
  m_started = true;
  if (!MakeMailbox()) return End();
  m_thread = std::make_unique<TickerThread>(m_address, m_limits, m_mailbox.get(), kItemsArrived);
}

bool CStatusBarTicker::MakeMailbox() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &CStatusBarTicker::MailboxProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kMailboxClass;
  if (!RegisterWindowClassOnce(windowClass)) return false;
  m_mailbox.reset(::CreateWindowExW(0, kMailboxClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ::GetModuleHandleW(nullptr), this));
  return m_mailbox != nullptr;
}

LRESULT CALLBACK CStatusBarTicker::MailboxProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  CStatusBarTicker* ticker = WindowObject<CStatusBarTicker>(window, message, lParam);
  if (ticker != nullptr) {
    if (message == kItemsArrived && ticker->m_thread) {
      ticker->ShowItems(ticker->m_thread->TakeItems());
      return 0;
    }
    if (message == WM_TIMER && wParam == kSecondTimer) {
      ticker->OnSecond();
      return 0;
    }
    if (message == WM_NCDESTROY) ForgetWindowObject(window);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void CStatusBarTicker::ShowItems(std::vector<TickerItem> items) {
  if (m_ended || m_band) return;
  if (!m_news.SetItems(std::move(items))) return End();
  m_band = MakeBand();
  if (!m_band) return End();

  const std::string line = m_news.Compose();
  m_band->SetLine(line);
  if (!line.empty()) m_band->Show();
  if (::SetTimer(m_mailbox.get(), kSecondTimer, kComposeMs, nullptr) == 0) End();
}

// Over the parent's control with the id; none without such a control.
std::unique_ptr<TickerBand> CStatusBarTicker::MakeBand() const {
  if (m_parent == nullptr || !::IsWindow(m_parent)) return nullptr;
  const HWND placeholder = ::GetDlgItem(m_parent, m_controlId);
  if (placeholder == nullptr) return nullptr;
  return TickerBand::Create(placeholder, m_textColour, m_backgroundColour);
}

void CStatusBarTicker::OnSecond() {
  const std::string line = m_news.Compose();
  if (line.empty() || !m_band || m_band->Hwnd() == nullptr) {
    End();
  } else {
    m_band->SetLine(line);
  }
  m_news.Advance();
}

void CStatusBarTicker::End() {
  if (m_mailbox) ::KillTimer(m_mailbox.get(), kSecondTimer);
  m_news.Clear();
  m_band.reset();
  m_ended = true;
}
