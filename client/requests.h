// Log throttles of the two high-rate requests: one trace line per 50 calls.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> report_location_count;
extern std::atomic<int32_t> report_gps_satellite_count;

inline constexpr int32_t kThrottlePeriod = 50;
