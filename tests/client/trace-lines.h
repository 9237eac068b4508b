// Matching of the client's trace lines in captured standard output: exact
// text, except the time stamp and the source line number.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace qxtest {

inline constexpr const char *kTracePrefix = "[QXCore][time:";

// The captured text cut into trace lines, each running up to the next one.
inline std::vector<std::string> trace_lines(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = text.find(kTracePrefix);
  while (start != std::string::npos) {
    size_t next = text.find(kTracePrefix, start + 1);
    lines.push_back(text.substr(start, next == std::string::npos ? next : next - start));
    start = next;
  }
  return lines;
}

inline std::string regex_escape(const std::string &text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// `line` is exactly one trace line written by `function` with `message`.
inline ::testing::AssertionResult is_trace_line(const std::string &line,
                                                const std::string &function,
                                                const std::string &message) {
  const std::regex pattern("\\[QXCore\\]\\[time:[0-9]+:00[0-9]{3}\\]\x1b\\[0;34m\\[" +
                           regex_escape(function) + "\\]\\[[0-9]{4}\\]" + regex_escape(message) +
                           "\n\x1b\\[0m");
  if (std::regex_match(line, pattern)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "line " << ::testing::PrintToString(line) << " is not ["
                                       << function << "] " << ::testing::PrintToString(message);
}

// `text` holds exactly one trace line, by `function` with `message`.
inline ::testing::AssertionResult has_one_trace_line(const std::string &text,
                                                     const std::string &function,
                                                     const std::string &message) {
  auto lines = trace_lines(text);
  if (lines.size() != 1)
    return ::testing::AssertionFailure()
           << lines.size() << " trace lines in " << ::testing::PrintToString(text);
  return is_trace_line(lines[0], function, message);
}

}  // namespace qxtest
