// Captures what the process writes to one file descriptor (by default
// standard output) into a temporary file until destroyed.
#pragma once

#include <unistd.h>

#include <string>

namespace qxtest {

class FdCapture {
 public:
  explicit FdCapture(int fd = STDOUT_FILENO);  // flushes stdio, then redirects fd
  ~FdCapture();                                // restores fd
  FdCapture(const FdCapture &) = delete;
  FdCapture &operator=(const FdCapture &) = delete;
  // Flushes stdio and returns everything written since construction.
  std::string text() const;

 private:
  int fd_;
  int saved_fd_ = -1;
  int file_fd_ = -1;
};

using StdoutCapture = FdCapture;

}  // namespace qxtest
