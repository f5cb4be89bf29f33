// Loads the real audio output, and with it Qt Multimedia, only when the first cue needs it.
#include "AudioModule.h"

#include <dlfcn.h>

#include "AudioModuleEntry.h"

namespace sound {

namespace {

AudioModuleFactory* LoadFactory() {
  // Never closed: Qt libraries are not made to be unloaded.
  void* module = dlopen(AudioModulePath(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<AudioModuleFactory*>(dlsym(module, kAudioModuleFactoryName));
}

}  // namespace

const char* AudioModulePath() {
  return TAVOLEN_AUDIO_MODULE_PATH;
}

std::unique_ptr<ClipOutput> LoadAudioSinkOutput() {
  static AudioModuleFactory* const factory = LoadFactory();
  if (factory == nullptr) return nullptr;
  return std::unique_ptr<ClipOutput>(factory());
}

}  // namespace sound
