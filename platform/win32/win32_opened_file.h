#pragma once

#include <filesystem>

#include "settings/opened_file.h"

// On Windows an open file is a file handle (a HANDLE, kept here as the pointer it is so that
// this header needs no system header), closed when it goes.
class OpenedFile {
 public:
  explicit OpenedFile(void* handle) : m_handle(handle) {}
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  void* Handle() const { return m_handle; }
  // Closes now; false when closing reported an error.
  bool Close();

 private:
  void* m_handle;
};

// Takes over a handle from CreateFileW; empty when the open failed (INVALID_HANDLE_VALUE).
OwnedFile AdoptHandle(void* handle);

// Whether the file can be opened for writing, which changes nothing in it but asks every rule
// at once: the read-only attribute, the file's access rights and other programs that hold it
// open without sharing it.
bool MayOpenForWriting(const std::filesystem::path& file);
