// SPDX-License-Identifier: GPL-3.0-or-later
// The weights file built into the program (assembled in as it is), parsed once on first use.
#include <iostream>

#include "PatternWeights.h"
#include "WeightsBlob.h"

// The build names the file in TAVOLEN_WEIGHTS_FILE. Without one the blob is empty and the
// search says once that it falls back to the hand-weighted evaluation.
#ifdef TAVOLEN_WEIGHTS_FILE
TAVOLEN_WEIGHTS_BLOB(tavolen_weights, TAVOLEN_WEIGHTS_FILE)
#endif

namespace search {

const PatternWeights* BuiltInWeights() {
  static const std::shared_ptr<const PatternWeights> weights = [] {
#ifdef TAVOLEN_WEIGHTS_FILE
    const uint8_t* begin = tavolen_weights_begin;
    const auto size = static_cast<size_t>(tavolen_weights_end - tavolen_weights_begin);
#else
    const uint8_t* begin = nullptr;
    const size_t size = 0;
#endif
    return LoadWeightsOrFallBack(begin, size, std::cerr);
  }();
  return weights.get();
}

}  // namespace search
