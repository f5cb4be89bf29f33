// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a loop's iterations on a few threads; each iteration writes only its own results.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace train {

// Calls body(thread, i) for every i below `count`, in chunks handed out to `threads`
// threads. Which thread runs an iteration changes from run to run, so an iteration must
// depend on nothing but i and leave its result in a place of its own: then the results are
// the same whatever the number of threads. `thread` indexes per-thread scratch space.
template <class Body>
void ParallelFor(size_t count, int threads, Body&& body) {
  constexpr size_t Chunk = 16;
  std::atomic<size_t> next{0};
  auto work = [&](int thread) {
    for (size_t start = next.fetch_add(Chunk); start < count; start = next.fetch_add(Chunk)) {
      const size_t end = std::min(count, start + Chunk);
      for (size_t i = start; i < end; ++i) body(thread, i);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
  for (std::thread& t : pool) t.join();
}

}  // namespace train
