// SPDX-License-Identifier: GPL-3.0-or-later
// A fingerprint of the computer's play: fixed-seed self-play on every board size at every skill.
#include "SelfPlaySignature.h"

#include <string>

#include "ClockRandom.h"
#include "Match.h"
#include "SelfPlay.h"

namespace engine {

namespace {

class Fnv1a {
 public:
  void Add(const std::string& bytes) {
    for (const char byte : bytes) Add(static_cast<uint8_t>(byte));
  }
  void Add(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Add(static_cast<uint8_t>(value >> shift));
  }
  uint64_t Value() const { return hash_; }

 private:
  void Add(uint8_t byte) {
    hash_ ^= byte;
    hash_ *= 1099511628211ull;
  }
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t SelfPlaySignature() {
  Fnv1a hash;
  for (const int16_t size : engine::SupportedSizes) {
    for (const Skill skill : NoiseSkills) {
      ClockRandom random;
      Match match(random);
      match.StartUp();
      // Each game's seed counts the skills from Expert's 0, as the fingerprint always has.
      random.Seed(static_cast<uint32_t>(1000 * size + static_cast<int>(skill)));
      match.SetBoardSize(size);
      SelfPlay play(match);
      play.SetSkills(skill, skill);
      while (!match.Over()) {
        for (const Square& square : match.Now().LegalSquares()) {
          hash.Add(match.Judge(square).value);
        }
        play.PlayTurn();
      }
      for (const std::string& row : match.Cells().Rows()) hash.Add(row);
    }
  }
  return hash.Value();
}

}  // namespace engine
