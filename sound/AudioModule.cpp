// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the real audio output, and with it the sound server's client, only when the first cue
// needs it.
#include "AudioModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "AudioModuleEntry.h"

namespace sound {

namespace {

// The running program's own file; empty if the kernel does not say.
std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable;
}

const std::vector<std::filesystem::path>& OwnCandidates() {
  static const std::vector<std::filesystem::path> candidates =
      AudioModuleCandidates(RunningExecutable());
  return candidates;
}

AudioModuleFactory* LoadFactory() {
  std::string tried;
  const auto note = [&tried](const std::string& what) {
    if (!tried.empty()) tried += "; ";
    tried += what;
  };
  for (const std::filesystem::path& candidate : OwnCandidates()) {
    // Never closed: Qt libraries are not made to be unloaded.
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* reason = dlerror();
      note(reason != nullptr ? reason : candidate.string() + ": cannot be opened");
      continue;
    }
    if (auto* factory =
            reinterpret_cast<AudioModuleFactory*>(dlsym(module, kAudioModuleFactoryName))) {
      return factory;
    }
    note(candidate.string() + ": no " + kAudioModuleFactoryName);
  }
  if (tried.empty()) tried = "no path (the program's own location is unknown)";
  std::fprintf(stderr, "tavolen: playing without sound, the audio module did not load: %s\n",
               tried.c_str());
  return nullptr;
}

}  // namespace

std::vector<std::filesystem::path> AudioModuleCandidates(const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> candidates;
  if (executable.is_absolute()) {
    candidates.push_back(
        (executable.parent_path() / TAVOLEN_AUDIO_MODULE_FROM_BINDIR / TAVOLEN_AUDIO_MODULE_FILE)
            .lexically_normal());
    // Inside the build tree when the path from the tree's root to the program does not
    // climb out of it.
    const std::filesystem::path inside =
        executable.lexically_normal().lexically_relative(TAVOLEN_BUILD_TREE);
    if (!inside.empty() && *inside.begin() != "..") {
      candidates.emplace_back(TAVOLEN_AUDIO_MODULE_PATH);
    }
  }
  return candidates;
}

const char* AudioModulePath() {
  static const std::string path = [] {
    const std::vector<std::filesystem::path>& candidates = OwnCandidates();
    for (const std::filesystem::path& candidate : candidates) {
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return candidates.empty() ? std::string() : candidates.front().string();
  }();
  return path.c_str();
}

std::unique_ptr<ClipOutput> LoadAudioSinkOutput() {
  static AudioModuleFactory* const factory = LoadFactory();
  if (factory == nullptr) return nullptr;
  return std::unique_ptr<ClipOutput>(factory());
}

}  // namespace sound
