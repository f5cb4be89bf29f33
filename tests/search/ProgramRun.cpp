// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with given arguments and standard input, and collects what it printed.
#include "ProgramRun.h"

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

// Starts a child program with its three standard streams on pipes and gathers its output, exit
// code and peak memory. A fixed input string is wrapped as a feeder, so both ways of running share
// one path: spawn, feed from a second thread, drain both outputs, join, then reap. The calling
// thread alone fills the result; the feeder shares just an atomic flag with it.
extern char** environ;

namespace searchtest {

namespace {

void MakePipe(int fds[2]) {
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

ProgramOutput RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input) {
  // Capturing `input` by reference is sound because the writer thread is joined before
  // RunProgramFed returns. A write may take only part of the data, so the loop resumes at `done`;
  // a failed write ends the feeding quietly.
  return RunProgramFed(program, args, [&input](int fd, const std::atomic<bool>&) {
    size_t done = 0;
    while (done < input.size()) {
      const ssize_t n = write(fd, input.data() + done, input.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  });
}

ProgramOutput RunProgramFed(const std::string& program, const std::vector<std::string>& args,
                            const InputFeeder& feed) {
  // A reader that stops early must not kill the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  MakePipe(in);
  MakePipe(out);
  MakePipe(err);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The copies on 0, 1 and 2 are made first, then the originals go. If the child kept in[1], it
  // would hold its own input open and never see its end.
  for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into `argStrings`, which must not change until the spawn is done.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copies of the write ends left open, the reads below would never reach end of
  // file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    throw std::runtime_error("cannot start " + program);
  }

  // The input goes in from a thread of its own, so a program that prints while it reads
  // never waits on a full pipe.
  std::atomic<bool> printed{false};
  std::thread writer([fd = in[1], &feed, &printed] {
    feed(fd, printed);
    close(fd);
  });
  ProgramOutput result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      // poll skips a negative descriptor, so a finished stream is marked with -1. A hang-up still
      // leads to read, which hands over what is left in the pipe before it returns 0.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
        if (i == 0 && result.out.find('\n') != std::string::npos) printed.store(true);
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  writer.join();
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child. A child ended by a signal leaves exitCode at -1.
  wait4(pid, &status, 0, &usage);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.peakKiB = usage.ru_maxrss;
  return result;
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace searchtest
