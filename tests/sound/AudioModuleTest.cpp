// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module: loaded by the first cue that finds a clip, the maker of real outputs,
// and how its output meets a server that never answers.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/AudioModule.h"
#include "sound/ClipLibrary.h"
#include "sound/ClipPlayer.h"

namespace soundtest {

namespace {

bool ModuleLoaded() {
  void* module = dlopen(sound::AudioModulePath(), RTLD_NOW | RTLD_NOLOAD);
  if (module != nullptr) dlclose(module);  // only drops the count this look added
  return module != nullptr;
}

// The file that holds the code of `output`'s class: its virtual table's home.
std::string HomeOf(const sound::ClipOutput& output) {
  Dl_info info{};
  const void* vtable = *reinterpret_cast<const void* const*>(&output);
  if (dladdr(vtable, &info) == 0 || info.dli_fname == nullptr) return "";
  return info.dli_fname;
}

// The module is loaded by the audio thread: give it a moment.
bool ModuleLoadedSoon() {
  for (int i = 0; i < 250 && !ModuleLoaded(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ModuleLoaded();
}

TEST(AudioModule, IsLoadedByTheFirstCueThatFindsAClipAndNotBefore) {
  // CTest runs every test in a process of its own; run by hand after the next test, the
  // module is already there and this one has nothing to look at.
  if (ModuleLoaded()) GTEST_SKIP() << "the module was loaded by an earlier test in this process";
  sound::ClipPlayer player;
  EXPECT_FALSE(ModuleLoaded()) << "constructing the player loaded the module";
  player.Play("NoSuchCue");
  player.Play("../MOVE");
  player.Play("");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(ModuleLoaded()) << "a name with no clip loaded the module";
  player.Play("move");
  EXPECT_TRUE(ModuleLoadedSoon());
}

TEST(AudioModule, MakesANewOutputOfItsOwnOnEveryCall) {
  const std::unique_ptr<sound::ClipOutput> first = sound::LoadAudioSinkOutput();
  const std::unique_ptr<sound::ClipOutput> second = sound::LoadAudioSinkOutput();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(HomeOf(*first), sound::AudioModulePath());
  EXPECT_EQ(HomeOf(*second), sound::AudioModulePath());
}

// A Unix socket that takes every connection and never says a word: a hung sound server.
class SilentServer {
 public:
  SilentServer() {
    address_.sun_family = AF_UNIX;
    const QByteArray path = QDir(folder_.path()).filePath("native").toLocal8Bit();
    std::strncpy(address_.sun_path, path.constData(), sizeof(address_.sun_path) - 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (listener_ < 0 ||
        bind(listener_, reinterpret_cast<const sockaddr*>(&address_), sizeof(address_)) != 0 ||
        listen(listener_, 16) != 0) {
      ADD_FAILURE() << "could not listen at " << path.constData();
    }
  }
  ~SilentServer() {
    for (int connection : connections_) close(connection);
    if (listener_ >= 0) close(listener_);
  }
  std::string Address() const { return std::string("unix:") + address_.sun_path; }
  // Takes the connections waiting now; returns how many came in all.
  size_t Accept() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      connections_.push_back(connection);
    }
    return connections_.size();
  }

 private:
  QTemporaryDir folder_;
  sockaddr_un address_{};
  int listener_ = -1;
  std::vector<int> connections_;
};

// What the process writes on stderr between construction and Take().
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~StderrCapture() { Restore(); }
  std::string Take() {
    Restore();
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_;
};

// The output must give up on a server that never answers by itself (no call may wait for
// it), say so once, drop the cues, and keep trying in the background at a modest pace.
TEST(AudioModule, OutputGivesUpOnAServerThatNeverAnswersAndKeepsTryingModestly) {
  using Clock = std::chrono::steady_clock;
  SilentServer server;
  const char* before = std::getenv("PULSE_SERVER");
  const std::string previous = before != nullptr ? before : "";
  setenv("PULSE_SERVER", server.Address().c_str(), 1);

  sound::ClipLibrary library;
  const sound::Clip* clip = library.Find("move");
  ASSERT_NE(clip, nullptr);
  std::unique_ptr<sound::ClipOutput> output = sound::LoadAudioSinkOutput();
  ASSERT_NE(output, nullptr);

  StderrCapture capture;
  const Clock::time_point start = Clock::now();
  Clock::duration longestCall{};
  int cues = 0;
  while (Clock::now() - start < std::chrono::milliseconds(4500)) {
    const Clock::time_point callStart = Clock::now();
    if (Clock::now() - start > std::chrono::milliseconds(300 * cues)) {
      output->Start(*clip);
      ++cues;
    }
    output->Serve(std::chrono::milliseconds(100));
    longestCall = std::max(longestCall, Clock::now() - callStart);
    server.Accept();
  }
  output.reset();
  const std::string said = capture.Take();
  setenv("PULSE_SERVER", previous.c_str(), 1);

  // Connected at once, gave up after a second, again a second later, and so on: about
  // one attempt every two seconds, never a flood, never giving up for good.
  EXPECT_GE(server.Accept(), 2u);
  EXPECT_LE(server.Accept(), 4u);
  EXPECT_LT(longestCall, std::chrono::milliseconds(600)) << "a call waited for the server";
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("did not answer"), std::string::npos) << said;
}

}  // namespace

}  // namespace soundtest
