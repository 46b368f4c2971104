#include "platform/win32/win32_opened_file.h"

#include <windows.h>

OpenedFile::~OpenedFile() {
  if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
}

bool OpenedFile::Close() {
  void* const handle = m_handle;
  m_handle = INVALID_HANDLE_VALUE;
  return ::CloseHandle(handle) != 0;
}

void OpenedFileCloser::operator()(OpenedFile* file) const { delete file; }

bool CloseReportingErrors(OwnedFile file) { return file->Close(); }

OwnedFile AdoptHandle(void* handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return OwnedFile(new OpenedFile(handle));
}

bool MayOpenForWriting(const std::filesystem::path& file) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  return AdoptHandle(::CreateFileW(file.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr)) != nullptr;
}
