// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's skills: five that judge each square with noise, and Master, which searches.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The judging skills run from Expert, with no noise, to Idiot, with the most; Master
// searches instead. The order is the noise's: each judging skill adds 100 to the spread.
enum class Skill : uint8_t { Expert, Good, Fair, Poor, Idiot, Master };

// Every skill in the order the Skill menu lists them: Master above the judging ones.
inline constexpr std::array<Skill, 6> AllSkills{Skill::Master, Skill::Expert, Skill::Good,
                                                Skill::Fair,   Skill::Poor,   Skill::Idiot};
// The judging skills, from the least noise to the most.
inline constexpr std::array<Skill, 5> NoiseSkills{Skill::Expert, Skill::Good, Skill::Fair,
                                                  Skill::Poor, Skill::Idiot};

// Whether `skill` is one of the six (a value cast from a number may be none).
constexpr bool KnownSkill(Skill skill) {
  for (const Skill s : AllSkills) {
    if (s == skill) return true;
  }
  return false;
}

// The noise a judging skill adds to each square's value: Expert 0 to Idiot 400; Master,
// which does not judge so, 0.
constexpr int16_t NoiseSpread(Skill skill) {
  if (skill == Skill::Master) return 0;
  return static_cast<int16_t>(static_cast<int16_t>(skill) * 100);
}

}  // namespace engine
