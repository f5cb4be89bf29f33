// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze --review: the game file opened as the window opens it, then reviewed.
#include "ReviewCommand.h"

#include <cstdio>
#include <string>

#include "match/record/RecordText.h"
#include "review/GameFile.h"
#include "review/ReviewText.h"

namespace analyze {

namespace {

// One decimal, so 2.46 becomes "2.5"; the same text serves as a bare JSON number.
std::string Discs(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Nothing is escaped, so free text such as a file name must not pass through here.
std::string Quoted(const std::string& word) {
  return "\"" + word + "\"";  // every word written is a square, a colour or a mark
}

std::string MoveName(const record::Move& m) {
  return m.pass ? std::string("pass") : record::SquareName(m.row, m.col);
}

}  // namespace

// Starts from the review's defaults and, for a budget, overwrites only the fields below; others,
// such as the thread count, stay as the defaults have them.
review::ReviewOptions ReviewOptionsFor(const AnalyzeOptions& options, int boardSize) {
  review::ReviewOptions r = review::DefaultReviewOptions(boardSize);
  if (options.budgetGiven) {
    r.limits.seconds = options.limits.seconds;
    r.limits.nodes = options.limits.nodes;
    r.limits.exact = options.limits.exact;
    // The review's own depth gives way to the one a fresh Limits starts with, and its solving
    // threshold to 0, so that the budget given governs each position.
    r.limits.maxDepth = search::Limits{}.maxDepth;
    r.exactEmpties = 0;
  }
  return r;
}

void WriteReviewJson(std::ostream& out, const review::GameReview& r,
                     const review::ReviewOptions& options, int boardSize) {
  out << "{\"board\": " << boardSize << ", \"depth\": " << options.limits.maxDepth
      << ", \"solvedFromEmpties\": " << options.exactEmpties << ", \"turns\": [";
  for (size_t i = 0; i < r.turns.size(); ++i) {
    const review::TurnReview& t = r.turns[i];
    // The separator goes before each turn, so no comma trails the last one, and a game without
    // turns still gives a valid empty array.
    out << (i == 0 ? "\n" : ",\n") << "  {\"turn\": " << i + 1
        << ", \"colour\": " << Quoted(record::ColourName(t.mover))
        << ", \"move\": " << Quoted(MoveName(t.played));
    // A turn without a value has only its number, colour and move; readers must expect the other
    // keys to be absent.
    if (t.valued) {
      out << ", \"value\": " << Discs(t.playedValue) << ", \"best\": " << Quoted(MoveName(t.best))
          << ", \"bestValue\": " << Discs(t.bestValue) << ", \"loss\": " << Discs(t.loss)
          << ", \"mark\": "
          << (t.mark == review::Mark::None ? std::string("null") : Quoted(review::MarkName(t.mark)))
          << ", \"exact\": " << (t.exact ? "true" : "false") << ", \"searchDepth\": " << t.depth;
    }
    out << "}";
  }
  out << "\n]}\n";
}

// Needs options.reviewFile to be set, as it is dereferenced unchecked; main calls this only when
// it is.
int RunReview(const AnalyzeOptions& options, std::ostream& out, std::ostream& err) {
  const auto file = review::OpenGameFile(*options.reviewFile);
  if (!file) {
    err << "tavolen-analyze: " << file.Error().Text() << "\n";
    return 1;
  }
  const record::GameRecord& game = file.Value().game;
  const int size = game.settings.boardSize;
  // The same options drive the review and fill the JSON header, so the depth printed is the one
  // asked of the search.
  const review::ReviewOptions reviewOptions = ReviewOptionsFor(options, size);
  const review::GameReview r = review::ReviewGame(game, reviewOptions);
  if (options.json) {
    WriteReviewJson(out, r, reviewOptions, size);
  } else {
    for (size_t i = 0; i < r.turns.size(); ++i) out << review::TurnLine(i, r.turns[i]) << "\n";
  }
  out.flush();
  return 0;
}

}  // namespace analyze
