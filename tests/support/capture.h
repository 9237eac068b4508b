// Captures what the process writes to standard output (file descriptor 1).
#pragma once

#include <string>

namespace qxtest {

class StdoutCapture {
 public:
  StdoutCapture();   // flushes stdout, then redirects fd 1 to a temporary file
  ~StdoutCapture();  // restores fd 1
  // Flushes stdout and returns everything written since construction.
  std::string text();

 private:
  int saved_fd_ = -1;
  int file_fd_ = -1;
};

}  // namespace qxtest
