#pragma once

#include "settings/opened_file.h"

// On POSIX systems an open file is a file descriptor, closed when it goes.
class OpenedFile {
 public:
  explicit OpenedFile(int descriptor) : m_descriptor(descriptor) {}
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  int Descriptor() const { return m_descriptor; }
  // Closes now; false when closing reported an error.
  bool Close();

 private:
  int m_descriptor;
};

// Takes over a descriptor from open(2); empty when the open failed (a negative descriptor).
OwnedFile AdoptDescriptor(int descriptor);
