// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tavolen-analyze.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/SearchTypes.h"

namespace analyze {

struct AnalyzeOptions {
  search::Limits limits;
  bool help = false;
  // --review FILE: the game in FILE reviewed turn by turn instead of positions read.
  std::optional<std::string> reviewFile;
  bool json = false;  // --format json (with --review)
  // Whether --time, --nodes or --exact was given: a review otherwise keeps its own strength.
  bool budgetGiven = false;
};

// Without --time, --nodes or --exact each position gets this many seconds.
inline constexpr double DefaultSeconds = 1.5;

// The options from the arguments after the program's name; nothing for a bad option, a
// missing value or a value that is not a positive number.
std::optional<AnalyzeOptions> ParseOptions(const std::vector<std::string>& args);

std::string Usage();

}  // namespace analyze
