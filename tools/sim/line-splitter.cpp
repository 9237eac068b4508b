/*
 * Collects fed bytes in buf_ and cuts lines from start_ onwards, moving that offset instead of the
 * text, so one feed may yield several lines.
 */
#include "line-splitter.h"

#include <cstring>

namespace qxsim {

void LineSplitter::feed(const char *data, size_t n) {
  if (start_ > 0 && start_ == buf_.size()) {
    buf_.clear();
    start_ = 0;
  } else if (start_ > 65536) {
    buf_.erase(0, start_);
    start_ = 0;
  }
  buf_.append(data, n);
}

LineSplitter::Next LineSplitter::next(std::string &line) {
  const char *begin = buf_.data() + start_;
  size_t avail = buf_.size() - start_;
  const void *nl = avail > 0 ? std::memchr(begin, '\n', avail) : nullptr;
  if (nl != nullptr) {
    size_t len = static_cast<const char *>(nl) - begin;
    start_ += len + 1;
    // With max_ 4, "abcd" is a line and "abcde" is TooLong; the end of a discarded line is TooLong
    // however short.
    if (discarding_ || len > max_) {
      discarding_ = false;
      return Next::TooLong;
    }
    line.assign(begin, len);
    return Next::Line;
  }
  if (avail > max_) {
    // Drop what we have of the overlong line and keep dropping until '\n'.
    discarding_ = true;
    buf_.clear();
    start_ = 0;
    return Next::None;
  }
  if (eof_ && (avail > 0 || discarding_)) {
    start_ = buf_.size();
    if (discarding_) {
      discarding_ = false;
      return Next::TooLong;
    }
    line.assign(begin, avail);
    return Next::Line;
  }
  return Next::None;
}

}  // namespace qxsim
