// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on an X display N times and reports when its window first shows the board.
//
// startup_probe [--runs N] [--warmup W] [--column X] [--timeout-ms T] -- PROGRAM [ARGS...]
//
// Meant for a private Xvfb with no window manager and no other client (bench/startup/run
// makes one). Each run takes the monotonic clock, spawns PROGRAM, and waits for the first
// top-level window to be mapped on the root (no window manager, so the first MapNotify
// after the spawn is the program's main window). From then on it reads one column of that
// window's pixels back from the server, over and over, until enough of them are shades of
// the board's stone texture: that is the first painted frame as it reached the screen.
// At that moment it reads VmHWM and VmRSS from /proc/PID/status, then ends the program.
//
// Resolution: the server applies a client's image requests in order, so the board is in
// the frame buffer when the program's put-image request has been processed; this probe
// sees it at the latest one poll pause (kPollPause) plus one GetImage round trip (a few
// tens of microseconds for one column) later. Spawning is included in the time.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProcStatus.h"

extern char** environ;

namespace {

constexpr timespec kPollPause{0, 200'000};  // 0.2 ms between two reads of the column

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The sixteen shades of the board's stone, computed as ui/Pictures.cpp computes its palette
// (dark (92, 34, 24) to light (196, 116, 82), rounded), as 0xRRGGBB.
std::array<uint32_t, 16> StoneShades() {
  std::array<uint32_t, 16> shades{};
  const int dark[3] = {92, 34, 24};
  const int light[3] = {196, 116, 82};
  for (int i = 0; i < 16; ++i) {
    const double t = i / 15.0;
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) {
      rgb = (rgb << 8) | static_cast<uint32_t>(std::lround(dark[c] + t * (light[c] - dark[c])));
    }
    shades[static_cast<size_t>(i)] = rgb;
  }
  return shades;
}

struct Options {
  int runs = 20;
  int warmup = 2;
  int column = 20;  // window x of a column that crosses the board's first column of squares
  int timeoutMs = 20000;
  std::vector<char*> program;
};

struct Sample {
  double mapMs = 0;
  double frameMs = 0;
  long hwmKb = 0;
  long rssKb = 0;
  int stonePixels = 0;
};

struct Reply {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using ReplyPtr = std::unique_ptr<T, Reply>;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
  std::exit(1);
}

class Display {
 public:
  Display() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) Fail("cannot open the display named by DISPLAY");
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || screen_->root_depth != 24) {
      Fail("needs a 24-bit screen with LSB-first images (Xvfb -screen 0 WxHx24)");
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The next top-level window mapped on the root, or nothing once `deadline` has passed.
  std::optional<xcb_window_t> NextMappedWindow(double deadline) {
    while (NowMs() < deadline) {
      while (auto* event = xcb_poll_for_event(connection_)) {
        const ReplyPtr<xcb_generic_event_t> owned(event);
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (map->event == screen_->root && !map->override_redirect) return map->window;
      }
      if (xcb_connection_has_error(connection_)) Fail("lost the display");
      nanosleep(&kPollPause, nullptr);
    }
    return std::nullopt;
  }

  void DropEvents() {
    while (auto* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  int Height(xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return geometry ? geometry->height : -1;
  }

  // How many pixels of the column at `x` of `window` are shades of the stone; -1 when the
  // window cannot be read (already gone, or the column lies outside it).
  int StonePixelsInColumn(xcb_window_t window, int x, int height) {
    const ReplyPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x), 0, 1,
                      static_cast<uint16_t>(height), ~0u),
        nullptr));
    if (!image) return -1;
    const uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    const int stride = length / height;  // one pixel, padded to the scanline unit
    int count = 0;
    for (int y = 0; y < height; ++y) {
      const uint8_t* p = data + static_cast<ptrdiff_t>(y) * stride;
      const uint32_t rgb =
          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
      if (std::find(shades_.begin(), shades_.end(), rgb) != shades_.end()) ++count;
    }
    return count;
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  const std::array<uint32_t, 16> shades_ = StoneShades();
};

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

Sample RunOnce(Display& display, const Options& options) {
  display.DropEvents();
  Sample sample;
  const double start = NowMs();
  const double deadline = start + options.timeoutMs;
  pid_t pid = 0;
  std::vector<char*> argv = options.program;
  argv.push_back(nullptr);
  // The program's own output (Qt's start-up notes) would only interleave with the figures.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) Fail(std::string("cannot start ") + argv[0]);

  const std::optional<xcb_window_t> window = display.NextMappedWindow(deadline);
  if (!window) {
    Stop(pid);
    Fail("no window was mapped in time");
  }
  sample.mapMs = NowMs() - start;
  const int height = display.Height(*window);
  // Most of the column crosses the board; grid lines and the frame take the rest.
  const int needed = height / 2;
  while (true) {
    const int stone = display.StonePixelsInColumn(*window, options.column, height);
    const double now = NowMs();
    if (stone >= needed) {
      sample.frameMs = now - start;
      sample.stonePixels = stone;
      break;
    }
    if (now > deadline) {
      Stop(pid);
      Fail("the board did not appear in time (" + std::to_string(stone) + " stone pixels)");
    }
    nanosleep(&kPollPause, nullptr);
  }
  sample.hwmKb = bench::StatusKb(std::to_string(pid), "VmHWM");
  sample.rssKb = bench::StatusKb(std::to_string(pid), "VmRSS");
  Stop(pid);
  return sample;
}

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) Fail("missing value after " + arg);
    const int value = std::atoi(argv[++i]);
    if (arg == "--runs") {
      options.runs = value;
    } else if (arg == "--warmup") {
      options.warmup = value;
    } else if (arg == "--column") {
      options.column = value;
    } else if (arg == "--timeout-ms") {
      options.timeoutMs = value;
    } else {
      Fail("unknown option " + arg);
    }
  }
  for (; i < argc; ++i) options.program.push_back(argv[i]);
  if (options.program.empty() || options.runs < 1 || options.warmup < 0) {
    Fail("usage: startup_probe [--runs N] [--warmup W] [--column X] [--timeout-ms T] -- PROGRAM");
  }
  return options;
}

template <class F>
void PrintSpread(const char* name, const std::vector<Sample>& samples, F field, const char* unit) {
  std::vector<double> values;
  for (const Sample& s : samples) values.push_back(static_cast<double>(field(s)));
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  std::printf("%-22s median %9.1f  min %9.1f  max %9.1f  %s\n", name, median, values.front(),
              values.back(), unit);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  Display display;
  for (int i = 0; i < options.warmup; ++i) RunOnce(display, options);
  std::vector<Sample> samples;
  std::printf("run  map_ms  first_frame_ms  VmHWM_kB  VmRSS_kB\n");
  for (int i = 0; i < options.runs; ++i) {
    const Sample s = RunOnce(display, options);
    std::printf("%3d %7.1f %15.1f %9ld %9ld\n", i + 1, s.mapMs, s.frameMs, s.hwmKb, s.rssKb);
    std::fflush(stdout);
    samples.push_back(s);
  }
  std::printf("\n%d runs after %d warm-up runs of %s\n", options.runs, options.warmup,
              options.program.front());
  PrintSpread(
      "window mapped", samples, [](const Sample& s) { return s.mapMs; }, "ms");
  PrintSpread(
      "first frame", samples, [](const Sample& s) { return s.frameMs; }, "ms");
  PrintSpread(
      "VmHWM at first frame", samples, [](const Sample& s) { return s.hwmKb; }, "kB");
  PrintSpread(
      "VmRSS at first frame", samples, [](const Sample& s) { return s.rssKb; }, "kB");
  return 0;
}
