// Splits a byte stream into lines of at most kMaxLineBytes; a longer line is
// dropped and reported once. Pure buffer logic, no I/O.
#pragma once

#include <cstddef>
#include <string>

namespace qxsim {

class LineSplitter {
 public:
  enum class Next { None, Line, TooLong };

  explicit LineSplitter(size_t max_line_bytes) : max_(max_line_bytes) {}
  void feed(const char *data, size_t n);
  // End of input: a last line without '\n' still counts as a line.
  void finish() { eof_ = true; }
  // The next complete line (without its '\n'), a report of an overlong
  // line, or None when more input is needed (or the input has ended).
  Next next(std::string &line);
  bool finished() const { return eof_ && start_ == buf_.size() && !discarding_; }

 private:
  size_t max_;
  std::string buf_;
  size_t start_ = 0;
  bool discarding_ = false;  // inside a line that is too long
  bool eof_ = false;
};

}  // namespace qxsim
