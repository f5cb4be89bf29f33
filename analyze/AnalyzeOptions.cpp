// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tavolen-analyze.
#include "AnalyzeOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "search/MasterLimits.h"

namespace analyze {

namespace {

// The whole text must be the number: "1.5x" and "" are refused.
std::optional<double> PositiveSeconds(const std::string& text) {
  // The number stays 0 until parsed, and every test below must pass before it is returned, so a
  // caller never sees a half-read value.
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser stops at the first character it cannot use, so for "1.5x" `end` points at the x,
  // short of the text's end. It also accepts "inf" and "nan" as numbers; nan passes both range
  // tests, since comparisons with it are false, so isfinite has to catch it. Exactly 1e6 is still
  // accepted.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0 || value > 1e6) {
    return std::nullopt;
  }
  return value;
}

// Digits only: for an unsigned type from_chars takes no sign, so "-1" is refused instead of
// wrapping to a huge count, and "1e6" is refused because reading stops at the e. A number too
// large for 64 bits comes back as an error in `ec`.
std::optional<uint64_t> PositiveCount(const std::string& text) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

}  // namespace

// One pass stores each option, and the rules that join several options wait until the loop is
// over, so their order on the command line does not matter. The first bad argument ends the parse
// with nothing. A repeated --time, --nodes or --threads keeps the last value, while a second
// --review or --format is refused.
std::optional<AnalyzeOptions> ParseOptions(const std::vector<std::string>& args) {
  AnalyzeOptions options;
  // Set by --time and --nodes, because the limits alone cannot tell a value given from the one
  // they start with.
  bool budget = false;
  bool gameTiming = false;
  bool formatGiven = false;
  bool noBook = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Splits at the first '=' only, so "--review=a=b" names the file "a=b". The value must be cut
    // out before `name` is shortened.
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Gives the part after '=' if there was one, otherwise the next argument, stepping `i` past it
    // so that the loop does not read it as an option. That argument is taken whatever it looks
    // like: "--time --exact" hands "--exact" to PositiveSeconds, which refuses it. Call it once
    // per option, as a second call could use up another argument.
    auto takeValue = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // A switch takes no value: "--help=yes" fails this test and falls through to the final
    // refusal.
    if (name == "--help" && !value) {
      options.help = true;
    } else if (name == "--exact" && !value) {
      options.limits.exact = true;
    } else if (name == "--game-timing" && !value) {
      gameTiming = true;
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
    } else if (name == "--review") {
      const auto file = takeValue();
      // "--review=" gives a value that is present but empty, hence the separate test.
      if (!file || file->empty() || options.reviewFile) return std::nullopt;
      options.reviewFile = *file;
    } else if (name == "--format") {
      const auto format = takeValue();
      if (!format || (*format != "json" && *format != "text") || formatGiven) return std::nullopt;
      options.json = *format == "json";
      formatGiven = true;
    } else if (name == "--threads") {
      const auto text = takeValue();
      const auto threads = text ? PositiveCount(*text) : std::nullopt;
      // Compared at full 64-bit width before the cast to int, so a huge count cannot wrap into the
      // permitted range.
      if (!threads || *threads > static_cast<uint64_t>(search::Limits::MaxThreads))
        return std::nullopt;
      options.limits.threads = static_cast<int>(*threads);
    } else {
      return std::nullopt;
    }
  }
  if (formatGiven && !options.reviewFile) return std::nullopt;
  if (gameTiming) {
    // The game's clock is the whole budget: no other one beside it.
    if (budget || options.limits.exact) return std::nullopt;
    // This replaces the whole struct, so the fields set further down must come after it.
    options.limits = search::GameMasterLimits();
  }
  options.budgetGiven = budget || options.limits.exact || gameTiming;
  // With --nodes alone no default time is added. The default does not count in budgetGiven either,
  // so a plain --review keeps its own strength.
  if (!budget && !options.limits.exact && !gameTiming) options.limits.seconds = DefaultSeconds;
  // Master as the game plays it, whatever the budget.
  options.limits.selectiveEndgame = true;
  // The book's values are searches' estimates, not solutions: --exact always searches.
  options.limits.openingBook = !noBook && !options.limits.exact;
  return options;
}

// main prints this on standard output for --help, and on standard error with status 2 when
// ParseOptions returns nothing. The figures are typed by hand: the 1.5 seconds repeats
// DefaultSeconds, and the thread range has to agree with search::Limits::MaxThreads.
std::string Usage() {
  return "Usage: tavolen-analyze [--time SECONDS] [--nodes N] [--exact] [--game-timing]\n"
         "                       [--threads N] [--no-book] [--help]\n"
         "       tavolen-analyze --review FILE [--format text|json] [--time SECONDS] [--nodes N]\n"
         "                       [--exact] [--game-timing]\n"
         "Reads Reversi positions from standard input, one a line: the board row by row from\n"
         "the top left (64, 100, 256 or 400 of X black, O white, - empty), a space, and the\n"
         "side to move, X or O. Prints for each: the best move, the score, the depth, the\n"
         "nodes searched and the time. A score that is not exact is the evaluation\n"
         "(hundredths of a disc on 8 x 8), or for a win the search has proven but not\n"
         "solved \"+N or more\" (it wins by at least N discs), for a loss \"-N or less\".\n"
         "An 8 x 8 position in Master's opening book is answered from it at once, its best\n"
         "move with the book's value and the word book (nodes 0).\n"
         "  --time SECONDS  think at most this long a position (1.5 without any option)\n"
         "  --nodes N       visit at most N positions (the same answer on every run)\n"
         "  --exact         solve to the end of the game: the score is the final disc\n"
         "                  difference with best play (empty squares to the winner)\n"
         "  --game-timing   think as Master does in the game: at most 2.9 seconds, ending\n"
         "                  from 1.4 seconds on once the best move has stood\n"
         "  --threads N     search on N threads at once, 1 to 64 (1 without the option,\n"
         "                  so that a node budget gives the same answer on every run; with\n"
         "                  more the answer and the nodes may vary from run to run)\n"
         "  --no-book       search every position, also those in the opening book\n"
         "  --review FILE   review the game in FILE (a saved game or an 8x8 move list): one\n"
         "                  line a turn: its number, colour and move, the move's value, the\n"
         "                  best move and its value, the discs lost and the mark (mistake\n"
         "                  from 4 discs lost, blunder from 10); values in discs for the\n"
         "                  side that moved. Without a budget each position is searched\n"
         "                  to the review's own depth and solved near the end; with one,\n"
         "                  the budget is a position's. A file refused says why on standard\n"
         "                  error, with the exit status 1 (3 when it cannot be read)\n"
         "  --format json   the review as one JSON object instead of lines\n"
         "  --help          show this text\n"
         "A line that is not a position gets an error line on standard output and the next\n"
         "line is read; the exit status is then 1. Input that cannot be read is said on\n"
         "standard error, with the exit status 3.\n";
}

}  // namespace analyze
