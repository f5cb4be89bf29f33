// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event fuzzer: seeded runs of random user events, every state checked.
//
//   tavolen_event_fuzz [--seed N] [--runs N | --minutes M] [--events N] [--trace N]
//
// Each run drives a fresh GameWindow on the offscreen platform with --events random events
// from one seed (the first is --seed, or taken from the clock; later runs use the next
// seeds), and checks the window after every event. A failure prints the seed, the event,
// what broke and the events before it, and exits with 1; the same seed repeats the run.
#include <QApplication>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "FuzzSession.h"
#include "OffscreenNoise.h"

namespace {

struct Options {
  uint32_t seed = 0;
  bool seedGiven = false;
  long runs = 1;
  long events = 20000;
  double minutes = 0;  // 0: run --runs seeds
  size_t trace = 40;
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "tavolen_event_fuzz: %s\n"
               "usage: tavolen_event_fuzz [--seed N] [--runs N | --minutes M] [--events N] "
               "[--trace N]\n",
               problem);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) Usage(("no value after " + name).c_str());
    const std::string value = argv[++i];
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || *end != '\0' || number < 0) Usage(("bad value " + value).c_str());
    if (name == "--seed") {
      options.seed = static_cast<uint32_t>(number);
      options.seedGiven = true;
    } else if (name == "--runs") {
      options.runs = static_cast<long>(number);
    } else if (name == "--events") {
      options.events = static_cast<long>(number);
    } else if (name == "--minutes") {
      options.minutes = number;
    } else if (name == "--trace") {
      options.trace = static_cast<size_t>(number);
    } else {
      Usage(("unknown option " + name).c_str());
    }
  }
  if (!options.seedGiven) {
    options.seed = static_cast<uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
  }
  return options;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs one seed; false when a check failed, which has then been reported.
bool RunSeed(uint32_t seed, const Options& options, window_driving::RunTotals& all) {
  const auto start = std::chrono::steady_clock::now();
  window_driving::FuzzSession session(seed);
  std::deque<std::string> recent;
  for (long event = 0; event <= options.events; ++event) {
    std::string done;
    const std::vector<std::string> failures = session.Step(done);
    recent.push_back(std::to_string(event) + ": " + done);
    if (recent.size() > options.trace) recent.pop_front();
    if (!failures.empty()) {
      std::printf("FAILED: seed %u, event %ld (%s)\n", seed, event, done.c_str());
      for (const std::string& failure : failures) std::printf("  %s\n", failure.c_str());
      std::printf("the events before it:\n");
      for (const std::string& line : recent) std::printf("  %s\n", line.c_str());
      std::printf("repeat with: tavolen_event_fuzz --seed %u --events %ld\n", seed, event);
      return false;
    }
  }
  const window_driving::RunTotals t = session.Totals();
  std::printf(
      "seed %u: %ld events, %ld games finished (%ld by two passes), %ld started, %ld moves and "
      "%ld passes checked, %ld windows, %ld ticks with a box open, %.1f s\n",
      seed, t.events, t.gamesFinished, t.doubleForfeits, t.gamesStarted, t.moves, t.passes,
      t.windows, t.ticksWithBoxOpen, SecondsSince(start));
  std::fflush(stdout);
  all.events += t.events;
  all.gamesFinished += t.gamesFinished;
  all.doubleForfeits += t.doubleForfeits;
  all.ticksWithBoxOpen += t.ticksWithBoxOpen;
  all.gamesStarted += t.gamesStarted;
  all.moves += t.moves;
  all.passes += t.passes;
  all.windows += t.windows;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Options options = Parse(argc, argv);
  QApplication application(argc, argv);
  // The windows made here keep no settings; the standard places are a test's own anyway.
  QStandardPaths::setTestModeEnabled(true);
  window_driving::HideOffscreenNoise();
  // A run opens a new window after each Quit, as a user starting the program again would;
  // the closing of the old one must not post another quit into the new one's life.
  QApplication::setQuitOnLastWindowClosed(false);

  if (options.minutes > 0) {
    std::printf("tavolen_event_fuzz: first seed %u, %ld events a seed, for %.1f minutes\n",
                options.seed, options.events, options.minutes);
  } else {
    std::printf("tavolen_event_fuzz: first seed %u, %ld events a seed, %ld seeds\n", options.seed,
                options.events, options.runs);
  }
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  window_driving::RunTotals all;
  long runs = 0;
  for (uint32_t seed = options.seed;; ++seed) {
    if (options.minutes > 0 ? SecondsSince(start) >= options.minutes * 60 : runs >= options.runs) {
      break;
    }
    ++runs;
    if (!RunSeed(seed, options, all)) return 1;
  }
  std::printf(
      "total: %ld seeds (%u to %u), %ld events, %ld games finished (%ld by two passes), %ld "
      "started, %ld moves and %ld passes checked, %ld windows, %ld ticks with a box open, %.1f s, "
      "no failure\n",
      runs, options.seed, options.seed + static_cast<uint32_t>(runs) - 1, all.events,
      all.gamesFinished, all.doubleForfeits, all.gamesStarted, all.moves, all.passes, all.windows,
      all.ticksWithBoxOpen, SecondsSince(start));
  return 0;
}
