// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program looks for its audio module: beside itself as installed, and in the build
// tree only when it runs from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sound/AudioModule.h"

namespace installtest {

namespace {

namespace fs = std::filesystem;

const fs::path kBuildTree = TAVOLEN_TEST_BUILD_TREE;
const fs::path kBuiltModule = TAVOLEN_TEST_BUILT_MODULE;
// The install's folders below the prefix (GNUInstallDirs); the program's folder is one level
// deep, as the package needs it.
const fs::path kBinDir = TAVOLEN_TEST_INSTALL_BINDIR;
const fs::path kModule = fs::path(TAVOLEN_TEST_INSTALL_LIBDIR) / "tavolen" / "libtavolen_audio.so";

struct LocationCase {
  std::string name;
  fs::path executable;
  std::vector<fs::path> candidates;
};

std::vector<LocationCase> Cases() {
  return {
      {"installed", "/usr" / kBinDir / "tavolen", {"/usr" / kModule}},
      {"package", "/usr/games/tavolen", {"/usr" / kModule}},
      {"moved", "/home/ann/opt/games" / kBinDir / "tavolen", {"/home/ann/opt/games" / kModule}},
      {"build_program", kBuildTree / "app" / "tavolen", {kBuildTree / kModule, kBuiltModule}},
      {"build_test",
       kBuildTree / "tests" / "sound" / "sound_tests",
       {kBuildTree / "tests" / kModule, kBuiltModule}},
      // A folder whose name only begins like the build tree's is not inside it.
      {"beside_build",
       kBuildTree.string() + "-other/bin/tavolen",
       {fs::path(kBuildTree.string() + "-other") / kModule}},
      {"relative", "bin/tavolen", {}},
      {"unknown", "", {}},
  };
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LocationCase& c, std::ostream* out) {
  *out << c.name;
}

class AudioModuleLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(AudioModuleLocation, ListsTheCandidatesInOrder) {
  const LocationCase& c = GetParam();
  EXPECT_EQ(sound::AudioModuleCandidates(c.executable), c.candidates);
}

INSTANTIATE_TEST_SUITE_P(Programs, AudioModuleLocation, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LocationCase>& info) {
                           return info.param.name;
                         });

TEST(AudioModuleLocation, ThisTestFindsTheBuiltModule) {
  // This program lives in the build tree, where no module sits beside it as installed.
  EXPECT_EQ(fs::path(sound::AudioModulePath()), kBuiltModule);
  EXPECT_NE(sound::LoadAudioSinkOutput(), nullptr);
}

}  // namespace

}  // namespace installtest
