// SPDX-License-Identifier: GPL-3.0-or-later
// Reads one memory figure of a process from /proc/PID/status, for the benchmarks.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// The value, in kB, of a field such as "VmHWM" (peak resident set) or "VmRSS" (resident set
// now) of process `pid` ("self" for the caller); -1 when there is no such process or field.
inline long StatusKb(const std::string& pid, const char* field) {
  std::ifstream status("/proc/" + pid + "/status");
  const std::string key = std::string(field) + ":";
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  }
  return -1;
}

}  // namespace bench
