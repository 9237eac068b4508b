// The benchmark families of the driver. Each registers its Google Benchmark
// benchmarks and, after the run, adds its rows to the table.
#pragma once

#include <cstdint>

#include "harness/report.h"

namespace qxbench {

void register_request_benchmarks();
void add_request_rows(Table &table, const Samples &samples);

void register_event_benchmarks();
void add_event_rows(Table &table, const Samples &samples);

void register_attach_benchmarks();
void add_attach_rows(Table &table, const Samples &samples);

// Child processes: one attach (or proxy creation) measured in a fresh process.
int child_attach(bool kiv, const char *result_path);

// A stream of `events` mic_req_cb at 10,000/s to a fresh host (child
// process): "kiv" or "kiv-trace" (a handler on a context), "raw".
int child_rate(const char *host_kind, const char *result_path, uint32_t events);

// Heap growth of a fresh host over many requests and events (child process).
void measure_memory(Table &table);
int child_memory(const char *result_path);

// Client instructions per request under callgrind (child process).
void measure_instructions(Table &table);
int child_instructions(unsigned calls);

}  // namespace qxbench
