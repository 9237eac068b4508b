// Results of a benchmark run: per-repetition samples collected from Google
// Benchmark, comparisons of two measurements paired by repetition (ratio or
// difference, median with IQR and min..max), and the table printed at the
// end and written as Markdown and JSON.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qxbench {

// Samples by key, each a map from repetition index to a value. For a
// benchmark the key is its name and the value its seconds per unit of work
// (real time per iteration divided by the counter "units" when it has one);
// its counters are kept as "<name>:<counter>".
class Samples {
 public:
  void add(const std::string &key, long repetition, double value);
  const std::map<long, double> *find(const std::string &key) const;
  std::vector<double> values(const std::string &key) const;

 private:
  std::map<std::string, std::map<long, double>> samples_;
};

// Display reporter: stores every repetition in `samples` and prints one
// progress line per run to `progress`.
class Collector : public benchmark::BenchmarkReporter {
 public:
  Collector(Samples &samples, FILE *progress) : samples_(samples), progress_(progress) {}
  bool ReportContext(const Context &) override { return true; }
  void ReportRuns(const std::vector<Run> &runs) override;
  int errors() const { return errors_; }

 private:
  Samples &samples_;
  FILE *progress_;
  int errors_ = 0;
};

struct Stats {
  size_t n = 0;
  double median = 0, q1 = 0, q3 = 0, min = 0, max = 0;
};
Stats stats_of(std::vector<double> v);

struct Row {
  std::string section;
  std::string measure;
  std::string a, b;        // the two sides, as shown
  std::string result;      // ratio or difference (median)
  std::string iqr, range;  // spread over repetitions
  std::string target;
  std::string verdict;  // "met", "MISSED", "info", "no data"
  Stats s;              // numbers behind `result`
};

enum class Display { kTime, kRate };
enum class Relation { kRatio, kDifference };

// Compares sample keys a and b repetition by repetition.
//  kTime: sides shown as time per unit; kRatio is a/b of the times;
//         kDifference is a-b in milliseconds.
//  kRate: sides shown as units per second times `rate_scale` in
//         `rate_unit`; kRatio is rate(a)/rate(b).
// The target holds when the median is <= target (at_most) or >= target.
struct Compare {
  std::string section, measure, a, b;
  Display display = Display::kTime;
  Relation relation = Relation::kRatio;
  double target = 0;
  bool at_most = true;
  bool judged = true;  // false: shown for information only
  double rate_scale = 1;
  std::string rate_unit = "/s";
};

class Table {
 public:
  explicit Table(bool smoke) : smoke_(smoke) {}
  void compare(const Samples &samples, const Compare &c);
  void add(Row row);
  // A row without numbers behind it: information, "skipped" or "no data".
  void add_note(const std::string &section, const std::string &measure, const std::string &a,
                const std::string &b, const std::string &result, const std::string &verdict);
  // A row whose every number is already known (memory, instruction counts).
  void add_value(const std::string &section, const std::string &measure, const std::string &a,
                 const std::string &b, double value, const std::string &shown, double target,
                 bool at_most, bool judged = true, const std::string &range = "");

  void print(FILE *out, const std::string &title) const;
  bool write_markdown(const std::string &path, const std::string &title) const;
  bool write_json(const std::string &path) const;
  // Every row has data (the smoke test's condition).
  bool complete() const;
  const std::vector<Row> &rows() const { return rows_; }

 private:
  std::string verdict(double value, double target, bool at_most, bool judged) const;
  bool smoke_;
  std::vector<Row> rows_;
};

std::string format_time(double seconds);
std::string format_rate(double per_second, const std::string &unit);
std::string format_bytes(double bytes);
std::string format_number(double v, int precision);

}  // namespace qxbench
