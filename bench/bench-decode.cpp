// qxbench_decode: decoding one phone-status payload of 1, 10 and 100
// entries from its GVariant into the record, against a plain memcpy of the
// same bytes (the floor) and against a decoder that reads the bytes with
// one g_variant_iter_loop call per byte.
//
//   qxbench_decode [--smoke] [--results=DIR] [benchmark flags]
#include <cstring>
#include <string>
#include <vector>

#include "callback-dispatch.h"
#include "harness/payload.h"
#include "harness/report.h"
#include "phone-status.h"

namespace {

// Each size yields three benchmarks and two table rows; of these only the rows for 10 entries are
// judged.
constexpr uint32_t kSizes[] = {1, 10, 100};

// Keeps the compiler from discarding a decode whose result nobody reads. It also travels as a
// gpointer to the library's handler, so its signature has to stay that of the phone-status
// callback.
void consume(kiv_phone_status_info *info) { benchmark::DoNotOptimize(info->entries); }

// Registration and table rows both build their names here, for example "decode/10/library", so the
// rows find their samples only while the two agree.
std::string key(uint32_t entries, const char *how) {
  return "decode/" + std::to_string(entries) + "/" + how;
}

// The library's handler as the proxy calls it: decode, callback, free.
void bm_library(benchmark::State &state, uint32_t entries) {
  // Built before the loop, so that making the payload is not timed; the one reference is dropped
  // after the last iteration.
  GVariant *v = qxbench::phone_status_variant(entries);
  for (auto _ : state) on_phone_status_cb(nullptr, v, reinterpret_cast<gpointer>(consume));
  g_variant_unref(v);
}

void bm_memcpy(benchmark::State &state, uint32_t entries) {
  GVariant *v = qxbench::phone_status_variant(entries);
  // For an "ay" value the serialized size equals the number of bytes, so the copy below fills the
  // buffer exactly.
  std::vector<uint8_t> buffer(g_variant_get_size(v));
  for (auto _ : state) {
    gsize n = 0;
    const void *bytes = g_variant_get_fixed_array(v, &n, 1);
    memcpy(buffer.data(), bytes, n);
    benchmark::ClobberMemory();
  }
  g_variant_unref(v);
}

// The helpers read naively: a heap iterator and g_variant_iter_loop per
// byte into a working copy, which is then decoded.
void bm_per_byte(benchmark::State &state, uint32_t entries) {
  GVariant *v = qxbench::phone_status_variant(entries);
  std::vector<uint8_t> buffer(g_variant_get_size(v));
  for (auto _ : state) {
    GVariantIter *iter = nullptr;
    // Allocates a new iterator on every pass, which is part of the measured cost and has to be
    // freed before the next one.
    g_variant_get(v, "ay", &iter);
    guchar byte;
    size_t i = 0;
    while (g_variant_iter_loop(iter, "y", &byte)) buffer[i++] = byte;
    g_variant_iter_free(iter);
    // By now i is the number of bytes copied, which is the length the decoder gets.
    kiv_phone_status_info *info = phone_status_decode(buffer.data(), i);
    consume(info);
    phone_status_free(info);
  }
  g_variant_unref(v);
}

}  // namespace

int main(int argc, char **argv) {
  bool smoke = false;
  std::string results;
  std::vector<std::string> args = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--smoke") == 0)
      smoke = true;
    else if (strncmp(argv[i], "--results=", 10) == 0)
      results = argv[i] + 10;
    else
      args.push_back(argv[i]);
  }
  int reps = smoke ? 1 : 15;
  for (uint32_t n : kSizes) {
    using Fn = void (*)(benchmark::State &, uint32_t);
    for (auto [how, fn] : {std::pair<const char *, Fn>{"library", bm_library},
                           {"memcpy", bm_memcpy},
                           {"per-byte", bm_per_byte}}) {
      auto *b = benchmark::RegisterBenchmark(key(n, how).c_str(), fn, n);
      if (smoke)
        b->Iterations(3);
      else
        b->MinTime(0.05);
    }
  }
  // Added after the caller's own flags, so this count wins over a repetition flag given on the
  // command line. A full run makes 9 benchmarks times 15 repetitions, 135 in all.
  args.push_back("--benchmark_repetitions=" + std::to_string(reps));
  // Mixes the variants in time, so that a drift in machine speed does not fall on one of them
  // alone and skew the ratios.
  args.push_back("--benchmark_enable_random_interleaving=true");
  if (!results.empty()) {
    args.push_back("--benchmark_out=" + results + "/qxbench-decode.json");
    args.push_back("--benchmark_out_format=json");
  }
  // These pointers reach into the strings of args, so nothing may be added to args from here on: a
  // reallocation would leave them dangling.
  std::vector<char *> gb_argv;
  for (auto &a : args) gb_argv.push_back(a.data());
  int gb_argc = int(gb_argv.size());
  benchmark::Initialize(&gb_argc, gb_argv.data());
  qxbench::Samples samples;
  qxbench::Collector collector(samples, stderr);
  benchmark::RunSpecifiedBenchmarks(&collector);
  fputc('\n', stderr);
  benchmark::Shutdown();

  qxbench::Table table(smoke);
  const std::string sec = "Decoding one phone-status payload from its GVariant";
  for (uint32_t n : kSizes) {
    std::string e = std::to_string(n) + (n == 1 ? " entry" : " entries");
    bool judged = n == 10;
    table.compare(samples,
                  {sec, e + ": library / memcpy floor", key(n, "library"), key(n, "memcpy"),
                   qxbench::Display::kTime, qxbench::Relation::kRatio, 4, true, judged});
    // Here the library is the denominator, the reverse of the row above, so a larger ratio speaks
    // for it and the flag after the target is false.
    table.compare(samples,
                  {sec, e + ": per-byte decoder / library", key(n, "per-byte"), key(n, "library"),
                   qxbench::Display::kTime, qxbench::Relation::kRatio, 200, false, judged});
  }
  std::string title = "qxbench_decode: medians of " + std::to_string(reps) +
                      " interleaved repetitions; A vs B is the median of per-repetition ratios";
  table.print(stdout, title);
  if (!results.empty()) {
    table.write_markdown(results + "/qxbench-decode.md", title);
    table.write_json(results + "/qxbench-decode-table.json");
  }
  return table.complete() && collector.errors() == 0 ? 0 : 1;
}
