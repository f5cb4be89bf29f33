// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sound clips as WAVE files: clipgen OUTPUT_DIR NAME...
// The build names every clip it embeds; a name without a recipe, or a recipe the build
// does not ask for, is an error, so the two lists cannot drift apart.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Recipes.h"
#include "WaveWriter.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR NAME...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  const std::set<std::string> wanted(argv + 2, argv + argc);

  std::vector<clipgen::ClipRecipe> recipes;
  for (auto part : {clipgen::TurnCueRecipes, clipgen::VictoryRecipes, clipgen::DefeatRecipes}) {
    for (clipgen::ClipRecipe& recipe : part()) recipes.push_back(std::move(recipe));
  }

  std::set<std::string> made;
  for (const clipgen::ClipRecipe& recipe : recipes) {
    if (!wanted.contains(recipe.name)) {
      std::fprintf(stderr, "clipgen: recipe %s is not asked for\n", recipe.name.c_str());
      return 1;
    }
    clipgen::Track track;
    recipe.compose(track);
    track.NormalizeTo(recipe.peak);
    const std::filesystem::path path = outputDir / (recipe.name + ".wav");
    if (!WriteFile(path, clipgen::EncodeWave(track.Samples()))) {
      std::fprintf(stderr, "clipgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
    made.insert(recipe.name);
  }
  for (const std::string& name : wanted) {
    if (!made.contains(name)) {
      std::fprintf(stderr, "clipgen: no recipe for %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
