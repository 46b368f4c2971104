#include "settings/posix_opened_file.h"

#include <unistd.h>

OpenedFile::~OpenedFile() {
  if (m_descriptor >= 0) ::close(m_descriptor);
}

bool OpenedFile::Close() {
  const int descriptor = m_descriptor;
  m_descriptor = -1;
  return ::close(descriptor) == 0;
}

void OpenedFileCloser::operator()(OpenedFile* file) const { delete file; }

bool CloseReportingErrors(OwnedFile file) { return file->Close(); }

OwnedFile AdoptDescriptor(int descriptor) {
  if (descriptor < 0) return nullptr;
  return OwnedFile(new OpenedFile(descriptor));
}
