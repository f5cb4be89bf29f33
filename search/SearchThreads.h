// SPDX-License-Identifier: GPL-3.0-or-later
// Helper threads kept for searches on several cores: one job run on all of them at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace search {

// Threads started once and kept, so that a search on several cores costs no thread starts.
// Any root driver may use them (the parallel search of ParallelSearch.h is one): Run hands
// one job to as many of them as asked and runs its first share on the caller's thread.
//
// With Priority::Lower the helpers run at a lower priority than the thread that made them
// (Linux: a nice value NicerBy higher, where the system allows it), so that a window beside
// the search keeps its share of the cores however many helpers think.
//
// Run belongs to one thread at a time (the owner's); the destructor ends every helper.
class SearchThreads {
 public:
  // How much lower than its maker's a helper's priority is (nice steps).
  static constexpr int NicerBy = 5;

  enum class Priority { Same, Lower };

  explicit SearchThreads(int helpers, Priority priority = Priority::Same);
  SearchThreads(const SearchThreads&) = delete;
  SearchThreads& operator=(const SearchThreads&) = delete;
  ~SearchThreads();

  int Helpers() const { return static_cast<int>(helpers_.size()); }

  // The cores this process may run on (its CPU affinity on Linux), at least 1.
  static int UsableCores();

  // Calls job(0) on this thread and job(1) ... job(count - 1) on helpers at the same time,
  // and returns when every call has returned. `count` is at most Helpers() + 1.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Serve(int index, Priority priority);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* job_ = nullptr;
  int jobCount_ = 0;         // calls of the present job, the caller's among them
  uint64_t generation_ = 0;  // one more for each Run
  int running_ = 0;          // helpers still in the present job
  bool quit_ = false;
  std::vector<std::thread> helpers_;  // last: they use the members above
};

}  // namespace search
