// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze: the best move, score and effort for each position read on stdin.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AnalyzeOptions.h"
#include "BoundedLine.h"
#include "NotationLine.h"
#include "ReviewCommand.h"
#include "search/BookAnswer.h"
#include "search/FindMove.h"
#include "search/SearchThreads.h"

namespace {

// A proven win or loss that is not solved reads as the discs it is sure of.
std::string ScoreText(const search::SearchResult& r) {
  char score[48];
  if (!r.exact && r.score >= search::ProvenWin) {
    std::snprintf(score, sizeof score, "%+d or more", r.score - search::ProvenWin);
  } else if (!r.exact && r.score <= -search::ProvenWin) {
    std::snprintf(score, sizeof score, "%+d or less", r.score + search::ProvenWin);
  } else {
    std::snprintf(score, sizeof score, "%+d", r.score);
  }
  return score;
}

std::string ResultLine(const search::SearchResult& r) {
  const std::string score = ScoreText(r);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", r.seconds);
  const char* kind = r.fromBook ? " book" : r.exact ? " exact" : " eval";
  std::string line = analyze::SquareName(r.move) + " " + score + kind + " depth " +
                     std::to_string(r.depth) + " nodes " + std::to_string(r.nodes) + " time " +
                     seconds + "s";
  if (r.gameOver) line += " game-over";
  return line;
}

}  // namespace

// Only std::bad_alloc can leave main: the parser lets through no board size that FindMove
// refuses. Out of memory, the program should end as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto options = analyze::ParseOptions(args);
  if (!options) {
    std::cerr << analyze::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << analyze::Usage();
    return 0;
  }
  if (options->reviewFile) return analyze::RunReview(*options, std::cout, std::cerr);
  // Lines are read a character at a time from the stream's buffer: unsynchronised with C's
  // stdio, which nothing here uses, that buffer is a plain block read.
  std::ios::sync_with_stdio(false);
  // One set of helper threads for every position.
  std::optional<search::SearchThreads> threads;
  if (options->limits.threads > 1) threads.emplace(options->limits.threads - 1);
  bool anyBad = false;
  std::string line;
  std::string problem;
  // A read that fails is said, and ends the run with its own status: what was read before
  // it is answered, but the input is not all there.
  const auto unreadable = [&problem] {
    std::cerr << "tavolen-analyze: standard input could not be read: " << problem << std::endl;
    return 3;
  };
  for (long number = 1;; ++number) {
    const analyze::LineRead read = analyze::ReadBoundedLine(std::cin, line, problem);
    if (read == analyze::LineRead::End) break;
    if (read == analyze::LineRead::Error) return unreadable();
    if (read == analyze::LineRead::TooLong) {
      std::cout << "line " << number << ": error: the line is longer than "
                << analyze::MaxLineLength << " characters" << std::endl;
      anyBad = true;
      const analyze::LineRead rest = analyze::SkipRestOfLine(std::cin, problem);
      if (rest == analyze::LineRead::Error) return unreadable();
      if (rest == analyze::LineRead::End) break;
      continue;
    }
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto parsed = analyze::ParseNotationLine(line);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
      std::cout << "line " << number << ": error: " << *error << std::endl;
      anyBad = true;
      continue;
    }
    const auto& position = std::get<search::Position>(parsed);
    const auto fromBook = search::BookAnswer(position, options->limits);
    const search::SearchResult result =
        fromBook ? *fromBook
                 : search::FindMove(position, options->limits, nullptr, nullptr, nullptr,
                                    threads ? &*threads : nullptr);
    std::cout << ResultLine(result) << std::endl;
  }
  return anyBad ? 1 : 0;
}
