// SPDX-License-Identifier: GPL-3.0-or-later
// How much smaller the search tests make their budgets in the unoptimised sanitizer build.
#pragma once

#include <cstdint>

namespace searchtest {

// The sanitizer build runs without optimisation and searches about 30 times slower; the
// tests there search smaller budgets and play fewer games, and check the same things.
#ifdef TAVOLEN_SLOW_BUILD
inline constexpr uint64_t BudgetDivisor = 8;
inline constexpr bool SlowBuild = true;
#else
inline constexpr uint64_t BudgetDivisor = 1;
inline constexpr bool SlowBuild = false;
#endif

}  // namespace searchtest
