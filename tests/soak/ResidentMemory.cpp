// SPDX-License-Identifier: GPL-3.0-or-later
// The process's resident memory, read the same way after every game of a soak.
#include "ResidentMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

// Provided by the sanitizer runtimes when they are linked in; weak, so that a normal build
// links without them and sees null.
extern "C" {
void __sanitizer_purge_allocator() __attribute__((weak));
}

// Freed memory that AddressSanitizer keeps in quarantine, to catch uses after free, would
// read as growth: the soak measures memory, so it keeps none. Options given in ASAN_OPTIONS
// still apply on top of these.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

namespace soak {

long ResidentKiB() {
  if (__sanitizer_purge_allocator != nullptr) __sanitizer_purge_allocator();
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

}  // namespace soak
