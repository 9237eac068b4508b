/*
 * Swaps a descriptor for an already unlinked temporary file with dup2, so stdio output and raw
 * writes both land there, and puts the saved duplicate back at the end.
 */
#include "capture.h"

#include <cstdio>
#include <cstdlib>

namespace qxtest {

FdCapture::FdCapture(int fd) : fd_(fd) {
  fflush(nullptr);
  char path[] = "/tmp/qxcore-capture-XXXXXX";
  file_fd_ = mkstemp(path);
  unlink(path);
  saved_fd_ = dup(fd_);
  dup2(file_fd_, fd_);
}

FdCapture::~FdCapture() {
  fflush(nullptr);
  dup2(saved_fd_, fd_);
  close(saved_fd_);
  close(file_fd_);
}

std::string FdCapture::text() const {
  fflush(nullptr);
  std::string out;
  char buf[4096];
  off_t pos = 0;
  ssize_t n;
  // pread leaves the offset shared with the redirected descriptor alone, so later writes still
  // append.
  while ((n = pread(file_fd_, buf, sizeof buf, pos)) > 0) {
    out.append(buf, size_t(n));
    pos += n;
  }
  return out;
}

}  // namespace qxtest
