// SPDX-License-Identifier: GPL-3.0-or-later
// Which clip sounds a result: the clip counts, the number drawn for a result, and its cue name.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// The program carries seven victory clips ("Vit01" to "Vit07") and eight defeat clips
// ("Derr01" to "Derr08"); "Vit02" also sounds the second person's win.
inline constexpr int VictoryClipCount = 7;
inline constexpr int DefeatClipCount = 8;
inline constexpr const char* VictoryCuePrefix = "Vit";
inline constexpr const char* DefeatCuePrefix = "Derr";
inline constexpr int SecondPersonVictoryClip = 2;

// The scale a draw is stretched over: a fifth short of the count, so that the last clip
// comes up a fifth less often than each of the others (6.8 and 7.8, in single precision).
constexpr float ClipScale(int clipCount) {
  return static_cast<float>(clipCount) - 0.2f;
}
static_assert(ClipScale(VictoryClipCount) == 6.8f && ClipScale(DefeatClipCount) == 7.8f);

// The clip for a draw `r` in [0, 1): 1 to `clipCount`, rounded down in single precision.
inline int ClipNumber(int clipCount, float r) {
  return static_cast<int>(std::floor(ClipScale(clipCount) * r) + 1.0f);
}

// "Vit03", "Derr08": the prefix and the clip number in two digits.
inline std::string ResultCueName(const char* prefix, int clip) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", clip);
  return prefix + std::string(digits);
}

// Every result cue name the game can ask for.
inline std::vector<std::string> AllResultCueNames() {
  std::vector<std::string> names;
  for (int clip = 1; clip <= VictoryClipCount; ++clip)
    names.push_back(ResultCueName(VictoryCuePrefix, clip));
  for (int clip = 1; clip <= DefeatClipCount; ++clip)
    names.push_back(ResultCueName(DefeatCuePrefix, clip));
  return names;
}

}  // namespace engine
