// SPDX-License-Identifier: GPL-3.0-or-later
// A fingerprint of the computer's play: fixed-seed self-play on every board size at every skill.
#pragma once

#include <cstdint>

namespace engine {

// Plays one game of the computer's choice against itself for each board size (8, 10, 16,
// 20) and each skill (both sides at that skill), from the fixed opening with a fixed seed,
// and hashes (FNV-1a, 64 bits) every value the evaluation gives a legal square on the way
// and every final board's rows. Any change to an evaluation table, the noise, the choice or
// the rules changes it; the figure is pinned in the engine tests and printed by
// `skill_table --signature`.
uint64_t SelfPlaySignature();

}  // namespace engine
