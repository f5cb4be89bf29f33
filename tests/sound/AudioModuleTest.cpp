// The audio module: loaded by the first cue that finds a clip, and the maker of real outputs.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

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

TEST(AudioModule, IsLoadedByTheFirstCueThatFindsAClipAndNotBefore) {
  // CTest runs every test in a process of its own; run by hand after the next test, the
  // module is already there and this one has nothing to look at.
  if (ModuleLoaded()) GTEST_SKIP() << "the module was loaded by an earlier test in this process";
  sound::ClipPlayer player;
  EXPECT_FALSE(ModuleLoaded()) << "constructing the player loaded the module";
  player.Play("NoSuchCue");
  player.Play("../MOVE");
  player.Play("");
  EXPECT_FALSE(ModuleLoaded()) << "a name with no clip loaded the module";
  player.Play("move");
  EXPECT_TRUE(ModuleLoaded());
}

TEST(AudioModule, MakesANewOutputOfItsOwnOnEveryCall) {
  const std::unique_ptr<sound::ClipOutput> first = sound::LoadAudioSinkOutput();
  const std::unique_ptr<sound::ClipOutput> second = sound::LoadAudioSinkOutput();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(HomeOf(*first), sound::AudioModulePath());
  EXPECT_EQ(HomeOf(*second), sound::AudioModulePath());

  // With no sound server the output plays nothing, and says so to no one.
  sound::ClipLibrary library;
  const sound::Clip* clip = library.Find("pass");
  ASSERT_NE(clip, nullptr);
  first->Start(*clip);
  second->Start(*clip);
}

}  // namespace

}  // namespace soundtest
