// SPDX-License-Identifier: GPL-3.0-or-later
// Helper threads kept for searches on several cores: one job run on all of them at once.
#include "SearchThreads.h"

#include <cerrno>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace search {

namespace {

// On Linux a nice value belongs to each thread: this one's alone is raised.
void LowerThisThreadsPriority([[maybe_unused]] int steps) {
#if defined(__linux__)
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, tid);
  if (errno == 0) setpriority(PRIO_PROCESS, tid, now + steps);  // refused: stays as it is
#endif
}

}  // namespace

int SearchThreads::UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

SearchThreads::SearchThreads(int helpers, Priority priority) {
  helpers_.reserve(static_cast<size_t>(helpers > 0 ? helpers : 0));
  for (int i = 0; i < helpers; ++i)
    helpers_.emplace_back([this, i, priority] { Serve(i + 1, priority); });
}

SearchThreads::~SearchThreads() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void SearchThreads::Run(int count, const std::function<void(int)>& job) {
  if (count > Helpers() + 1) count = Helpers() + 1;
  {
    const std::lock_guard lock(mutex_);
    job_ = &job;
    jobCount_ = count;
    running_ = count - 1;
    ++generation_;
  }
  if (count > 1) wake_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void SearchThreads::Serve(int index, Priority priority) {
  if (priority == Priority::Lower) LowerThisThreadsPriority(NicerBy);
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
    if (quit_) return;
    seen = generation_;
    if (index >= jobCount_) continue;  // not needed this time
    const std::function<void(int)>* job = job_;
    lock.unlock();
    (*job)(index);
    lock.lock();
    if (--running_ == 0) finished_.notify_one();
  }
}

}  // namespace search
