/*
 * Turns Google Benchmark runs into judged result rows. Collector boils a run down to seconds per
 * unit and files it in Samples under name and repetition; Table::compare pairs two keys by
 * repetition, reduces the pairs with stats_of and appends a Row whose texts are already formatted.
 * The printing and writing methods and complete() only read those rows, so rows must be added
 * before they are called. Missing measurements are signalled by the verdict text "no data", not by
 * an exception.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qxbench {

void Samples::add(const std::string &key, long repetition, double value) {
  // A second value for the same key and repetition replaces the first.
  samples_[key][repetition] = value;
}

// The pointer leads into samples_ itself, so it must not outlive this object. Later additions do
// not invalidate it, because std::map never moves its elements.
const std::map<long, double> *Samples::find(const std::string &key) const {
  auto it = samples_.find(key);
  return it == samples_.end() ? nullptr : &it->second;
}

// Values come in rising repetition order, since the inner map is sorted; an unknown key gives an
// empty vector.
std::vector<double> Samples::values(const std::string &key) const {
  std::vector<double> v;
  if (const auto *m = find(key))
    for (const auto &[rep, value] : *m) v.push_back(value);
  return v;
}

void Collector::ReportRuns(const std::vector<Run> &runs) {
  for (const Run &run : runs) {
    const std::string &name = run.run_name.function_name;
    if (run.error_occurred) {
      ++errors_;
      fprintf(progress_, "\n  %s: error: %s\n", name.c_str(), run.error_message.c_str());
      continue;
    }
    // Aggregates (mean, median and so on) would mix with the real repetitions, and zero iterations
    // would be a zero divisor below.
    if (run.run_type == Run::RT_Aggregate || run.iterations == 0) continue;
    double units = 1;
    for (const auto &[counter, value] : run.counters) {
      if (counter == "units")
        units = value;
      else
        samples_.add(name + ":" + counter, run.repetition_index, value);
    }
    // For example, 2 s over 1000 iterations is 0.002 s per iteration; with units = 4 the stored
    // sample is 0.0005 s.
    double seconds = run.real_accumulated_time / double(run.iterations);
    // With units at zero or below no time is stored, though the other counters are; a comparison
    // on this name then lacks the repetition.
    if (units > 0) samples_.add(name, run.repetition_index, seconds / units);
    fputc('.', progress_);
    fflush(progress_);
  }
}

// Takes its argument by value because it sorts it. Empty input gives n = 0 and zeros, which
// compare() reads as no data.
Stats stats_of(std::vector<double> v) {
  Stats s;
  s.n = v.size();
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  // Interpolates linearly between the two nearest sorted values. For {1, 2, 4, 10} the lower
  // quartile sits at position 0.25 * 3 = 0.75, giving 1 + (2 - 1) * 0.75 = 1.75; the median sits
  // at 1.5, giving 3.
  auto quantile = [&](double q) {
    double pos = q * double(v.size() - 1);
    size_t lo = size_t(std::floor(pos));
    // With a single value lo + 1 would be past the end; the clamp makes hi equal lo.
    size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
  };
  s.median = quantile(0.5);
  s.q1 = quantile(0.25);
  s.q3 = quantile(0.75);
  s.min = v.front();
  s.max = v.back();
  return s;
}

std::string format_number(double v, int precision) {
  char b[64];
  snprintf(b, sizeof b, "%.*f", precision, v);
  return b;
}

std::string format_time(double seconds) {
  char b[64];
  // The magnitude picks the unit, so a negative time keeps its sign: -0.0025 gives "-2.5 ms".
  double a = std::fabs(seconds);
  if (a >= 1)
    snprintf(b, sizeof b, "%.3g s", seconds);
  else if (a >= 1e-3)
    snprintf(b, sizeof b, "%.3g ms", seconds * 1e3);
  else if (a >= 1e-6)
    snprintf(b, sizeof b, "%.3g us", seconds * 1e6);
  else
    snprintf(b, sizeof b, "%.3g ns", seconds * 1e9);
  return b;
}

std::string format_rate(double per_second, const std::string &unit) {
  char b[64];
  if (per_second >= 1e6)
    snprintf(b, sizeof b, "%.3gM %s", per_second / 1e6, unit.c_str());
  else if (per_second >= 1e3)
    snprintf(b, sizeof b, "%.3gk %s", per_second / 1e3, unit.c_str());
  else
    snprintf(b, sizeof b, "%.3g %s", per_second, unit.c_str());
  return b;
}

std::string format_bytes(double bytes) {
  char b[64];
  double a = std::fabs(bytes);
  // The sign is put in front and the magnitude formatted by a second call, which cannot recurse
  // again.
  if (bytes < 0) return "-" + format_bytes(a);
  if (a >= 1024 * 1024)
    snprintf(b, sizeof b, "%.3g MiB", bytes / (1024 * 1024));
  else if (a >= 1024)
    snprintf(b, sizeof b, "%.3g KiB", bytes / 1024);
  else
    snprintf(b, sizeof b, "%.0f B", bytes);
  return b;
}

// The order matters: an unjudged row stays "info" even in a smoke run, and a smoke run never says
// "met" or "MISSED". A value equal to the target meets it in both directions.
std::string Table::verdict(double value, double target, bool at_most, bool judged) const {
  if (!judged) return "info";
  if (smoke_) return "smoke";
  bool ok = at_most ? value <= target : value >= target;
  return ok ? "met" : "MISSED";
}

void Table::compare(const Samples &samples, const Compare &c) {
  Row row;
  row.section = c.section;
  row.measure = c.measure;
  const auto *a = samples.find(c.a);
  const auto *b = samples.find(c.b);
  std::vector<double> xs, as, bs;
  if (a != nullptr && b != nullptr) {
    for (const auto &[rep, va] : *a) {
      auto it = b->find(rep);
      // Only repetitions present on both sides with positive times count; a dropped one leaves as
      // and bs too, so the shown sides and the result rest on the same repetitions.
      if (it == b->end() || va <= 0 || it->second <= 0) continue;
      double vb = it->second;
      as.push_back(va);
      bs.push_back(vb);
      // Differences go from seconds to milliseconds. A rate is the inverse of a time, so the rate
      // ratio swaps the operands: with va = 2 us and vb = 3 us, kTime gives 0.667 and kRate gives
      // 1.5.
      if (c.relation == Relation::kDifference)
        xs.push_back((va - vb) * 1e3);
      else
        xs.push_back(c.display == Display::kRate ? vb / va : va / vb);
    }
  }
  // The result is the median of the paired ratios, which can differ from the ratio of the two
  // medians shown as sides.
  row.s = stats_of(xs);
  if (row.s.n == 0) {
    row.verdict = "no data";
    rows_.push_back(row);
    return;
  }
  // Both medians are above zero because only positive pairs were kept, so the rate divisions have
  // a nonzero divisor.
  double ma = stats_of(as).median, mb = stats_of(bs).median;
  if (c.display == Display::kRate) {
    row.a = format_rate(c.rate_scale / ma, c.rate_unit);
    row.b = format_rate(c.rate_scale / mb, c.rate_unit);
  } else {
    row.a = format_time(ma);
    row.b = format_time(mb);
  }
  const char *op = c.at_most ? "<= " : ">= ";
  if (c.relation == Relation::kDifference) {
    auto ms = [](double v) { return format_number(v, 2); };
    row.result = (row.s.median >= 0 ? "+" : "") + ms(row.s.median) + " ms";
    row.iqr = ms(row.s.q1) + ".." + ms(row.s.q3);
    row.range = ms(row.s.min) + ".." + ms(row.s.max);
    row.target = c.judged ? op + ms(c.target) + " ms" : "";
  } else {
    // The median alone sets the decimals for the whole row: 0.98765 shows as 0.988, 123.4 as 123
    // with its quartiles and range also whole.
    int p = row.s.median >= 100 ? 0 : 3;
    auto r = [p](double v) { return format_number(v, p); };
    row.result = r(row.s.median);
    row.iqr = r(row.s.q1) + ".." + r(row.s.q3);
    row.range = r(row.s.min) + ".." + r(row.s.max);
    row.target = c.judged ? op + format_number(c.target, c.target >= 100 ? 0 : 2) : "";
  }
  // Judged on the unrounded median: a difference of 0.504 ms against "<= 0.50 ms" shows +0.50 ms
  // and is still missed.
  row.verdict = verdict(row.s.median, c.target, c.at_most, c.judged);
  rows_.push_back(row);
}

void Table::add(Row row) { rows_.push_back(std::move(row)); }

void Table::add_note(const std::string &section, const std::string &measure, const std::string &a,
                     const std::string &b, const std::string &result, const std::string &verdict) {
  Row row;
  row.section = section;
  row.measure = measure;
  row.a = a;
  row.b = b;
  row.result = result;
  // The text is stored as given and has an effect: "no data" makes complete() false, "skipped"
  // does not.
  row.verdict = verdict;
  rows_.push_back(row);
}

void Table::add_value(const std::string &section, const std::string &measure, const std::string &a,
                      const std::string &b, double value, const std::string &shown, double target,
                      bool at_most, bool judged, const std::string &range) {
  Row row;
  row.section = section;
  row.measure = measure;
  row.a = a;
  row.b = b;
  row.result = shown;
  row.range = range;
  // One known number stands for the whole distribution, so the JSON has n = 1 and equal quartiles.
  // The verdict uses `value`; `shown` is only display text.
  row.s.n = 1;
  row.s.median = row.s.q1 = row.s.q3 = row.s.min = row.s.max = value;
  if (judged) row.target = std::string(at_most ? "<= " : ">= ") + format_number(target, 2);
  row.verdict = verdict(value, target, at_most, judged);
  rows_.push_back(row);
}

bool Table::complete() const {
  for (const Row &r : rows_)
    if (r.verdict == "no data") return false;
  return !rows_.empty();
}

void Table::print(FILE *out, const std::string &title) const {
  fprintf(out, "\n%s\n", title.c_str());
  std::string section;
  auto line = [out](const char *measure, const char *a, const char *b, const char *result,
                    const char *iqr, const char *range, const char *target, const char *verdict) {
    fprintf(out, "  %-54s %-13s %-13s %-9s %-15s %-15s %-11s %s\n", measure, a, b, result, iqr,
            range, target, verdict);
  };
  line("measure", "A", "B", "A vs B", "IQR", "min..max", "target", "verdict");
  for (const Row &r : rows_) {
    // A heading is printed whenever the section changes from the previous row, so rows of one
    // section must be added together or the heading repeats.
    if (r.section != section) {
      section = r.section;
      fprintf(out, "%s\n", section.c_str());
    }
    line(r.measure.c_str(), r.a.c_str(), r.b.c_str(), r.result.c_str(), r.iqr.c_str(),
         r.range.c_str(), r.target.c_str(), r.verdict.c_str());
  }
  fflush(out);
}

bool Table::write_markdown(const std::string &path, const std::string &title) const {
  std::ofstream md(path);
  if (!md) return false;
  md << "## " << title << "\n";
  std::string section;
  for (const Row &r : rows_) {
    if (r.section != section) {
      section = r.section;
      md << "\n### " << section << "\n\n"
         << "| Measure | A | B | A vs B | IQR | min..max | Target | Verdict |\n"
         << "|---|---|---|---|---|---|---|---|\n";
    }
    md << "| " << r.measure << " | " << r.a << " | " << r.b << " | " << r.result << " | " << r.iqr
       << " | " << r.range << " | " << r.target << " | " << r.verdict << " |\n";
  }
  return bool(md);
}

namespace {
// Quotes and backslashes are escaped and control characters become spaces. The cast to unsigned
// char keeps UTF-8 bytes from 0x80 up, which would be negative in a signed char and so turn into
// spaces.
std::string json_string(const std::string &s) {
  std::string o = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\')
      o += '\\', o += ch;
    else if (static_cast<unsigned char>(ch) < 0x20)
      o += ' ';
    else
      o += ch;
  }
  return o + "\"";
}
}  // namespace

bool Table::write_json(const std::string &path) const {
  std::ofstream js(path);
  if (!js) return false;
  js << "[\n";
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row &r = rows_[i];
    // The iqr and range texts are left out, as the numbers after "n" carry the spread. These are
    // milliseconds for a difference and plain ratios otherwise; a row without statistics writes
    // zeros with n = 0.
    js << "  {\"section\": " << json_string(r.section)
       << ", \"measure\": " << json_string(r.measure) << ", \"a\": " << json_string(r.a)
       << ", \"b\": " << json_string(r.b) << ", \"result\": " << json_string(r.result)
       << ", \"target\": " << json_string(r.target) << ", \"verdict\": " << json_string(r.verdict)
       << ", \"n\": " << r.s.n << ", \"median\": " << r.s.median << ", \"q1\": " << r.s.q1
       << ", \"q3\": " << r.s.q3 << ", \"min\": " << r.s.min << ", \"max\": " << r.s.max << "}"
       << (i + 1 < rows_.size() ? "," : "") << "\n";
  }
  js << "]\n";
  return bool(js);
}

}  // namespace qxbench
