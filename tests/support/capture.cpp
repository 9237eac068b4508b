#include "capture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace qxtest {

StdoutCapture::StdoutCapture() {
  fflush(stdout);
  char path[] = "/tmp/qxcore-stdout-XXXXXX";
  file_fd_ = mkstemp(path);
  unlink(path);
  saved_fd_ = dup(STDOUT_FILENO);
  dup2(file_fd_, STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() {
  fflush(stdout);
  dup2(saved_fd_, STDOUT_FILENO);
  close(saved_fd_);
  close(file_fd_);
}

std::string StdoutCapture::text() {
  fflush(stdout);
  std::string out;
  char buf[4096];
  off_t pos = 0;
  ssize_t n;
  while ((n = pread(file_fd_, buf, sizeof buf, pos)) > 0) {
    out.append(buf, size_t(n));
    pos += n;
  }
  return out;
}

}  // namespace qxtest
