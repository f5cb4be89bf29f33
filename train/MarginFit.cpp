// SPDX-License-Identifier: GPL-3.0-or-later
// Measures shallow against deep search values and turns them into ProbCut's fits.
#include "MarginFit.h"

#include <cmath>
#include <cstdio>

#include "Labels.h"
#include "Parallel.h"
#include "search/MidgameSearch.h"

namespace train {

namespace {

using Search8 = search::MidgameSearch<8>;

// Searches a sample of each stage's positions at every depth up to maxDepth, pairs deep values
// with shallow ones, and stores a line and its spread for each depth in the weights. The searches
// run in parallel into one flat array; the fitting then runs on the calling thread. Depths are
// taken in ascending order, because those past maxDepth copy a fit stored earlier in the same
// stage.
struct Pair {
  double shallow, deep;
};

search::ProbCutFit FitLine(const std::vector<Pair>& pairs) {
  search::ProbCutFit fit;
  if (pairs.size() < 30) return fit;  // too few to trust: left unfitted, never cuts
  double mx = 0, my = 0;
  for (const Pair& p : pairs) {
    mx += p.shallow;
    my += p.deep;
  }
  const auto n = static_cast<double>(pairs.size());
  mx /= n;
  my /= n;
  double sxx = 0, sxy = 0;
  for (const Pair& p : pairs) {
    sxx += (p.shallow - mx) * (p.shallow - mx);
    sxy += (p.shallow - mx) * (p.deep - my);
  }
  const double slope = sxx > 0 ? std::clamp(sxy / sxx, 0.5, 1.5) : 1.0;
  // Taken after the clamp, so the line still passes through both means and the residuals average
  // zero even when the slope was limited.
  const double offset = my - slope * mx;
  double sse = 0;
  for (const Pair& p : pairs) {
    const double r = p.deep - (slope * p.shallow + offset);
    sse += r * r;
  }
  fit.slope1024 = static_cast<int32_t>(std::lround(slope * 1024));
  fit.offset = static_cast<int32_t>(std::lround(offset));
  // At least 1, because a sigma of 0 is read below as no fit.
  fit.sigma = std::max(1, static_cast<int32_t>(std::lround(std::sqrt(sse / n))));
  return fit;
}

}  // namespace

std::string FitMargins(const std::vector<std::vector<Sample>>& byStage, const MarginOptions& o,
                       search::PatternWeights& weights) {
  std::string log = "stage depth shallow pairs slope offset sigma (hundredths of a disc)\n";
  const int depths = o.maxDepth + 1;
  std::vector<search::TranspositionTable> tables;
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(4);
  for (int s = 0; s < search::EvalStages; ++s) {
    const std::vector<Sample>& all = byStage[static_cast<size_t>(s)];
    std::vector<Sample> chosen;
    // Needs positionsPerStage above zero. With 3000 positions and 1000 wanted the step is 3; with
    // fewer than wanted it is 1 and all are taken.
    const size_t step = std::max<size_t>(1, all.size() / static_cast<size_t>(o.positionsPerStage));
    for (size_t i = 0; i < all.size() && chosen.size() < static_cast<size_t>(o.positionsPerStage);
         i += step)
      chosen.push_back(all[i]);
    std::vector<int32_t> values(chosen.size() * static_cast<size_t>(depths));
    // Position i owns the `depths` entries from i * depths. All threads have joined before the
    // fits below change the weights they read.
    ParallelFor(chosen.size(), o.threads, [&](int thread, size_t i) {
      SearchScores(chosen[i].mine, chosen[i].theirs, o.maxDepth, weights,
                   tables[static_cast<size_t>(thread)], &values[i * static_cast<size_t>(depths)]);
    });
    for (int d = Search8::ProbCutMinDepth; d < search::ProbCutDepths; ++d) {
      search::ProbCutFit& fit = weights.ProbCut(s, d);
      const int ds = Search8::ShallowDepth(d);
      if (d <= o.maxDepth) {
        std::vector<Pair> pairs;
        for (size_t i = 0; i < chosen.size(); ++i) {
          if (chosen[i].Empties() <= d) continue;  // the search never cuts there
          const int32_t x = values[i * static_cast<size_t>(depths) + static_cast<size_t>(ds)];
          const int32_t y = values[i * static_cast<size_t>(depths) + static_cast<size_t>(d)];
          // Finished games score on another scale, and a few would dominate the squared errors.
          if (std::abs(x) >= Search8::Win / 2 || std::abs(y) >= Search8::Win / 2) continue;
          pairs.push_back({static_cast<double>(x), static_cast<double>(y)});
        }
        fit = FitLine(pairs);
        char line[128];
        std::snprintf(line, sizeof line, "%d %d %d %zu %.3f %d %d\n", s, d, ds, pairs.size(),
                      fit.slope1024 / 1024.0, fit.offset, fit.sigma);
        log += line;
      } else {
        int from = o.maxDepth;
        // With maxDepth 8, depth 9 takes the fit of 7 and depth 10 that of 8.
        if ((from - d) % 2 != 0) --from;
        if (from < Search8::ProbCutMinDepth) continue;
        fit = weights.ProbCut(s, from);
        if (fit.sigma > 0) {
          // A gap of 6 plies against a measured 4 gives a factor of about 1.22, so a sigma of 100
          // becomes 122.
          const double grow = std::sqrt(static_cast<double>(d - ds) /
                                        static_cast<double>(from - Search8::ShallowDepth(from)));
          fit.sigma = static_cast<int32_t>(std::lround(fit.sigma * grow));
        }
      }
    }
  }
  return log;
}

}  // namespace train
