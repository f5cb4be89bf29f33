// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-analyze --review: a game file reviewed turn by turn, as lines or as JSON.
#pragma once

#include <ostream>

#include "AnalyzeOptions.h"
#include "review/Review.h"

namespace analyze {

// The review's options for the command line: the review's own default strength on the
// game's board, or the budget given (--time, --nodes, --exact) for every position.
review::ReviewOptions ReviewOptionsFor(const AnalyzeOptions& options, int boardSize);

// The review as one JSON object: the board, the strength, and the turns in order.
void WriteReviewJson(std::ostream& out, const review::GameReview& r,
                     const review::ReviewOptions& options, int boardSize);

// Reviews options.reviewFile and prints it on `out`; a file refused gets its message (the
// one Open Game… shows) on `err`. The exit status: 0, or 1 for a file refused.
int RunReview(const AnalyzeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace analyze
