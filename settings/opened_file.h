#pragma once

#include <memory>

// A file the settings code holds open: a descriptor on POSIX systems, a handle on Windows. The
// system's half of the settings code defines it (posix_opened_file.h, win32_opened_file.h); the
// rest only passes it on.
class OpenedFile;

// Closes the file without looking at the outcome: for files given up on.
struct OpenedFileCloser {
  void operator()(OpenedFile* file) const;
};

// An open file, closed when it goes.
using OwnedFile = std::unique_ptr<OpenedFile, OpenedFileCloser>;

// Closes the file now; false when closing reported an error (data that did not reach the disk).
bool CloseReportingErrors(OwnedFile file);
