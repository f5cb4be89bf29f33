// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how close the learned and the hand-weighted evaluations come to known exact scores.
//
// Usage: eval_quality [--weights FILE] SET
// SET is a known-answer file such as tests/data/eval-20-empties.txt. Without --weights the
// weights built into the search are judged.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "search/PatternWeights.h"
#include "train/EvaluationError.h"

namespace {

// Copies the whole file into `text`. The result reflects whether the file could be opened: copying
// through rdbuf leaves the state of `in` alone, so an empty file succeeds with empty text.
bool ReadFile(const char* path, std::string& text) {
  // Binary mode matters for the weights, whose bytes must arrive without any newline translation.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  const char* weightsPath = nullptr;
  const char* setPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--weights") == 0 && i + 1 < argc) {
      weightsPath = argv[++i];
    } else if (!setPath) {
      setPath = argv[i];
    } else {
      // A second bare argument clears the path, so the usage check below catches it. Without the
      // break, a third one would be taken as the set.
      setPath = nullptr;
      break;
    }
  }
  if (!setPath) {
    std::fprintf(stderr, "usage: eval_quality [--weights FILE] SET\n");
    return 2;
  }
  // Owns weights loaded from a file, while `weights` only points at them. It is declared out here
  // because they must outlive the block that parses them and last until the errors are measured.
  std::shared_ptr<const search::PatternWeights> own;
  const search::PatternWeights* weights = search::BuiltInWeights();
  if (weightsPath) {
    std::string bytes, error;
    if (!ReadFile(weightsPath, bytes)) {
      std::fprintf(stderr, "eval_quality: cannot read %s\n", weightsPath);
      return 1;
    }
    own = search::PatternWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size(), error);
    if (!own) {
      std::fprintf(stderr, "eval_quality: %s: %s\n", weightsPath, error.c_str());
      return 1;
    }
    weights = own.get();
  }
  // Only the built-in weights can still be null here, since a failed parse has already returned.
  if (!weights) return 1;
  std::string text;
  if (!ReadFile(setPath, text)) {
    std::fprintf(stderr, "eval_quality: cannot read %s\n", setPath);
    return 1;
  }
  std::vector<train::KnownAnswer> set;
  // A set that cannot be parsed is reported by an exception, turned here into a message naming the
  // file and exit status 1; status 2 is kept for bad usage.
  try {
    set = train::ReadKnownAnswers(text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "eval_quality: %s: %s\n", setPath, e.what());
    return 1;
  }
  const train::EvaluationErrors e = train::MeasureErrors(set, *weights);
  std::printf("%zu positions from %s\n", set.size(), setPath);
  std::printf("learned evaluation:       mean absolute error %.2f discs\n", e.learned);
  // The hand-weighted score has its own unit, so a scale and an offset bring it to discs before
  // the two errors can be compared. Both are fitted on the very positions being judged, which
  // favours this figure; the learned one is printed without any such fit.
  std::printf(
      "hand-weighted evaluation: mean absolute error %.2f discs "
      "(scaled by %.4f discs a unit, offset %.2f, fitted on the set)\n",
      e.hand, e.handScale, e.handOffset);
  return 0;
}
