// Run settings of the benchmark driver: full run or smoke run.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace qxbench {

struct Config {
  bool smoke = false;
  int repetitions = 15;           // interleaved repetitions of every benchmark
  double min_time = 0.3;          // seconds per repetition of a request benchmark
  int smoke_iterations = 5;       // iterations per request benchmark in a smoke run
  uint32_t mic_burst = 10000;     // mic_req_cb signals per burst
  uint32_t phone_burst = 1000;    // phone_status_cb payloads per burst
  uint32_t phone_entries = 10;    // entries per payload: 10,372 bytes
  uint32_t service_batch = 1000;  // calls per service and batch
  uint32_t memory_requests = 100000;
  uint32_t memory_events = 100000;
  uint32_t memory_phone = 10000;
  uint32_t instr_calls = 500;  // calls per callgrind phase
  std::string exe;             // this executable
  std::string work_dir;        // logs of this run (standard output goes here)
  std::string results_dir;     // Markdown and JSON go here when set
  pid_t service_pid = -1;

  void make_smoke() {
    smoke = true;
    repetitions = 1;
    mic_burst = 200;
    phone_burst = 20;
    service_batch = 200;
    memory_requests = 600;
    memory_events = 600;
    memory_phone = 60;
    instr_calls = 10;
  }
};

Config &config();

}  // namespace qxbench
