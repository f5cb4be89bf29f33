// SPDX-License-Identifier: GPL-3.0-or-later
// The skills as they were named before they had a type of their own: an index, 0 to 4 for
// Expert to Idiot and MasterSkill for Master, the numbers the type keeps.
#pragma once

#include <array>
#include <cstdint>

#include "engine/MenuItems.h"

namespace engine {

using Skill = int16_t;
inline constexpr std::array<Skill, 6> AllSkills{MasterSkill, 0, 1, 2, 3, 4};

}  // namespace engine
