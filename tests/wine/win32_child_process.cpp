#include "tests/wine/win32_child_process.h"

#include <fstream>
#include <sstream>

namespace {

std::wstring Widen(const std::string& text) { return {text.begin(), text.end()}; }

std::wstring QuotedCommandLine(const std::wstring& program,
                               const std::vector<std::string>& arguments) {
  std::wstring line = L"\"" + program + L"\"";
  for (const std::string& argument : arguments) line += L" \"" + Widen(argument) + L"\"";
  return line;
}

HANDLE InheritableOutput(const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(file.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

struct WindowSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<WindowSearch*>(search);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != wanted->processId || !::IsWindowVisible(window)) return TRUE;
  wanted->found = window;
  return FALSE;
}

}  // namespace

std::wstring WindowsPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return Widen(path);
  std::wstring windows = L"Z:" + Widen(path);
  for (wchar_t& character : windows) {
    if (character == L'/') character = L'\\';
  }
  return windows;
}

Win32ChildProcess::Win32ChildProcess(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     const std::filesystem::path& outputFile)
    : m_outputFile(outputFile) {
  const HANDLE output = InheritableOutput(outputFile);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = output;
  startup.hStdError = output;
  std::wstring commandLine = QuotedCommandLine(WindowsPath(program), arguments);
  // A console of its own, without a window, that SendCtrlC can reach.
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &m_process)) {
    m_process = {};
  }
  if (output != INVALID_HANDLE_VALUE) ::CloseHandle(output);
}

Win32ChildProcess::~Win32ChildProcess() {
  if (!Started()) return;
  if (!WaitForExit(0)) {
    if (const HWND window = FindProcessWindow(Id())) ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (!WaitForExit(3000)) ::TerminateProcess(m_process.hProcess, 1);
    WaitForExit(3000);
  }
  ::CloseHandle(m_process.hThread);
  ::CloseHandle(m_process.hProcess);
}

std::optional<DWORD> Win32ChildProcess::WaitForExit(DWORD milliseconds) const {
  if (!Started() || ::WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD status = 0;
  ::GetExitCodeProcess(m_process.hProcess, &status);
  return status;
}

bool Win32ChildProcess::SendCtrlC() const {
  // Ctrl-C goes to every process of a console, so the test joins the program's console for a
  // moment, ignoring the event itself.
  ::FreeConsole();
  if (!::AttachConsole(Id())) return false;
  ::SetConsoleCtrlHandler(nullptr, TRUE);
  const bool sent = ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  ::Sleep(200);
  ::FreeConsole();
  ::SetConsoleCtrlHandler(nullptr, FALSE);
  return sent;
}

std::string Win32ChildProcess::Output() const {
  std::ifstream file(m_outputFile, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

HWND FindProcessWindow(DWORD processId) {
  WindowSearch search{processId, nullptr};
  ::EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
