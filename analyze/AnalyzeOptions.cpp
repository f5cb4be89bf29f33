// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tavolen-analyze.
#include "AnalyzeOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace analyze {

namespace {

// The whole text must be the number: "1.5x" and "" are refused.
std::optional<double> PositiveSeconds(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0 || value > 1e6) {
    return std::nullopt;
  }
  return value;
}

std::optional<uint64_t> PositiveCount(const std::string& text) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<AnalyzeOptions> ParseOptions(const std::vector<std::string>& args) {
  AnalyzeOptions options;
  bool budget = false;
  bool noBook = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto takeValue = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "--help" && !value) {
      options.help = true;
    } else if (name == "--exact" && !value) {
      options.limits.exact = true;
    } else if (name == "--no-book" && !value) {
      noBook = true;
    } else if (name == "--time") {
      const auto text = takeValue();
      const auto seconds = text ? PositiveSeconds(*text) : std::nullopt;
      if (!seconds) return std::nullopt;
      options.limits.seconds = *seconds;
      budget = true;
    } else if (name == "--nodes") {
      const auto text = takeValue();
      const auto nodes = text ? PositiveCount(*text) : std::nullopt;
      if (!nodes) return std::nullopt;
      options.limits.nodes = *nodes;
      budget = true;
    } else {
      return std::nullopt;
    }
  }
  if (!budget && !options.limits.exact) options.limits.seconds = DefaultSeconds;
  // The book's values are searches' estimates, not solutions: --exact always searches.
  options.limits.openingBook = !noBook && !options.limits.exact;
  return options;
}

std::string Usage() {
  return "Usage: tavolen-analyze [--time SECONDS] [--nodes N] [--exact] [--no-book] [--help]\n"
         "Reads Reversi positions from standard input, one a line: the board row by row from\n"
         "the top left (64, 100, 256 or 400 of X black, O white, - empty), a space, and the\n"
         "side to move, X or O. Prints for each: the best move, the score, the depth, the\n"
         "nodes searched and the time. An 8 x 8 position in Master's opening book is answered\n"
         "from it at once, its best move with the book's value and the word book (nodes 0).\n"
         "  --time SECONDS  think at most this long a position (1.5 without any option)\n"
         "  --nodes N       visit at most N positions (the same answer on every run)\n"
         "  --exact         solve to the end of the game: the score is the final disc\n"
         "                  difference with best play (empty squares to the winner)\n"
         "  --no-book       search every position, also those in the opening book\n"
         "  --help          show this text\n"
         "A line that is not a position gets an error line on standard output and the next\n"
         "line is read; the exit status is then 1. Input that cannot be read is said on\n"
         "standard error, with the exit status 3.\n";
}

}  // namespace analyze
