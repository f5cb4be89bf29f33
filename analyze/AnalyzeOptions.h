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
};

// Without --time, --nodes or --exact each position gets this many seconds.
inline constexpr double DefaultSeconds = 1.5;

// The options from the arguments after the program's name; nothing for a bad option, a
// missing value or a value that is not a positive number.
std::optional<AnalyzeOptions> ParseOptions(const std::vector<std::string>& args);

std::string Usage();

}  // namespace analyze
