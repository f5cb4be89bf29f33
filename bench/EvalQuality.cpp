// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how close the learned and the hand-weighted evaluations come to known exact scores.
//
// Usage: eval_quality [--size N] [--weights FILE] SET
// SET is a known-answer file such as tests/data/eval-20-empties.txt, or with --size one of
// that board's (tests/data/eval-10x10-*.txt and the like). Without --weights the weights
// built into the search are judged; a larger board without any has its hand-weighted
// evaluation judged alone.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "search/LargeBoardWeights.h"
#include "search/PatternWeights.h"
#include "train/EvaluationError.h"
#include "train/LargeEvaluationError.h"

namespace {

// Reads the whole file into text in binary mode, so weight bytes arrive without newline
// translation. Copying through rdbuf() leaves the state of in alone, so the result tells whether
// the file opened: an empty file gives true and an empty text, and the callers' parsers have to
// deal with it.
bool ReadFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return static_cast<bool>(in);
}

// Judges one set on an N x N board and returns the exit code. A null w is allowed and means that
// the size has no learned weights: the hand-weighted figure is still printed.
template <int N>
int JudgeLarge(const char* setPath, const std::string& text, const search::LargeBoardWeights* w) {
  std::vector<train::LargeKnownAnswer<N>> set;
  // The reader reports a bad set by throwing; catching it here turns that into a message naming
  // the file and exit code 1.
  try {
    set = train::ReadLargeKnownAnswers<N>(text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "eval_quality: %s: %s\n", setPath, e.what());
    return 1;
  }
  const train::LargeEvaluationErrors e = train::MeasureLargeErrors<N>(set, w);
  std::printf("%zu positions from %s (%d x %d)\n", set.size(), setPath, N, N);
  // e.learned is printed only when there were weights to measure.
  if (w)
    std::printf("learned evaluation:       mean absolute error %.2f discs\n", e.learned);
  else
    std::printf("learned evaluation:       none for %d x %d\n", N, N);
  // The scale and offset turn the hand evaluation's own units into discs. They are fitted on the
  // set being judged, so this error is not one on unseen positions.
  std::printf(
      "hand-weighted evaluation: mean absolute error %.2f discs "
      "(scaled by %.4f discs a unit, offset %.2f, fitted on the set)\n",
      e.hand, e.handScale, e.handOffset);
  return 0;
}

// A larger board's set, judged with the --weights file or the built-in weights of its size.
int JudgeLarge(int size, const char* weightsPath, const char* setPath) {
  // Owns weights read from a file; the plain pointer below may point into it, so it has to live
  // until the judging returns.
  std::shared_ptr<const search::LargeBoardWeights> own;
  const search::LargeBoardWeights* weights = search::BuiltInLargeWeights(size);
  // A given file replaces the built-in weights. If it cannot be read or parsed the run stops, so
  // the figures never come from other weights than those asked for.
  if (weightsPath) {
    std::string bytes, error;
    if (!ReadFile(weightsPath, bytes)) {
      std::fprintf(stderr, "eval_quality: cannot read %s\n", weightsPath);
      return 1;
    }
    own = search::LargeBoardWeights::Parse(reinterpret_cast<const uint8_t*>(bytes.data()),
                                           bytes.size(), size, error);
    if (!own) {
      std::fprintf(stderr, "eval_quality: %s: %s\n", weightsPath, error.c_str());
      return 1;
    }
    weights = own.get();
  }
  std::string text;
  if (!ReadFile(setPath, text)) {
    std::fprintf(stderr, "eval_quality: cannot read %s\n", setPath);
    return 1;
  }
  // The board size is a template argument, so the run-time value is mapped here. main lets through
  // only 10, 16 and 20 to this point, which is why default can stand for 20; a new size needs its
  // own case.
  switch (size) {
    case 10:
      return JudgeLarge<10>(setPath, text, weights);
    case 16:
      return JudgeLarge<16>(setPath, text, weights);
    default:
      return JudgeLarge<20>(setPath, text, weights);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* weightsPath = nullptr;
  const char* setPath = nullptr;
  int size = 8;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--weights") == 0 && i + 1 < argc) {
      weightsPath = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      size = std::atoi(argv[++i]);
    } else if (!setPath) {
      setPath = argv[i];
    } else {
      // A second set path clears the first, so "a.txt b.txt" ends in the usage message below.
      setPath = nullptr;
      break;
    }
  }
  // atoi gives 0 for text that is not a number, which this check rejects too.
  if (!setPath || (size != 8 && size != 10 && size != 16 && size != 20)) {
    std::fprintf(stderr, "usage: eval_quality [--size 8|10|16|20] [--weights FILE] SET\n");
    return 2;
  }
  if (size != 8) return JudgeLarge(size, weightsPath, setPath);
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
  // Unlike the larger boards, 8 x 8 needs weights: they are dereferenced for MeasureErrors below.
  if (!weights) return 1;
  std::string text;
  if (!ReadFile(setPath, text)) {
    std::fprintf(stderr, "eval_quality: cannot read %s\n", setPath);
    return 1;
  }
  std::vector<train::KnownAnswer> set;
  try {
    set = train::ReadKnownAnswers(text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "eval_quality: %s: %s\n", setPath, e.what());
    return 1;
  }
  const train::EvaluationErrors e = train::MeasureErrors(set, *weights);
  std::printf("%zu positions from %s\n", set.size(), setPath);
  std::printf("learned evaluation:       mean absolute error %.2f discs\n", e.learned);
  std::printf(
      "hand-weighted evaluation: mean absolute error %.2f discs "
      "(scaled by %.4f discs a unit, offset %.2f, fitted on the set)\n",
      e.hand, e.handScale, e.handOffset);
  return 0;
}
