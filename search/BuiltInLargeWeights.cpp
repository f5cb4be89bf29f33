// SPDX-License-Identifier: GPL-3.0-or-later
// The larger boards' weights files built into the program (assembled in as they are).
#include <iostream>

#include "LargeBoardWeights.h"
#include "WeightsBlob.h"

// The build names each size's file in TAVOLEN_WEIGHTS_FILE_<size>, for the sizes where
// the learned evaluation plays better than the hand-weighted one. A size without one has no
// blob and plays hand-weighted.
#ifdef TAVOLEN_WEIGHTS_FILE_10
TAVOLEN_WEIGHTS_BLOB(tavolen_weights_10, TAVOLEN_WEIGHTS_FILE_10)
#endif
#ifdef TAVOLEN_WEIGHTS_FILE_16
TAVOLEN_WEIGHTS_BLOB(tavolen_weights_16, TAVOLEN_WEIGHTS_FILE_16)
#endif
#ifdef TAVOLEN_WEIGHTS_FILE_20
TAVOLEN_WEIGHTS_BLOB(tavolen_weights_20, TAVOLEN_WEIGHTS_FILE_20)
#endif

namespace search {

namespace {

struct Blob {
  const uint8_t* begin = nullptr;
  size_t size = 0;
};

Blob BlobFor(int size) {
  Blob b;
  (void)size;
#ifdef TAVOLEN_WEIGHTS_FILE_10
  if (size == 10)
    b = {tavolen_weights_10_begin,
         static_cast<size_t>(tavolen_weights_10_end - tavolen_weights_10_begin)};
#endif
#ifdef TAVOLEN_WEIGHTS_FILE_16
  if (size == 16)
    b = {tavolen_weights_16_begin,
         static_cast<size_t>(tavolen_weights_16_end - tavolen_weights_16_begin)};
#endif
#ifdef TAVOLEN_WEIGHTS_FILE_20
  if (size == 20)
    b = {tavolen_weights_20_begin,
         static_cast<size_t>(tavolen_weights_20_end - tavolen_weights_20_begin)};
#endif
  return b;
}

std::shared_ptr<const LargeBoardWeights> Load(int size) {
  const Blob b = BlobFor(size);
  if (!b.begin) return nullptr;
  return LoadLargeWeightsOrFallBack(b.begin, b.size, size, std::cerr);
}

}  // namespace

const LargeBoardWeights* BuiltInLargeWeights(int size) {
  // Each size is parsed (and, if damaged, reported) once, on its own first use.
  switch (size) {
    case 10: {
      static const std::shared_ptr<const LargeBoardWeights> weights = Load(10);
      return weights.get();
    }
    case 16: {
      static const std::shared_ptr<const LargeBoardWeights> weights = Load(16);
      return weights.get();
    }
    case 20: {
      static const std::shared_ptr<const LargeBoardWeights> weights = Load(20);
      return weights.get();
    }
    default:
      return nullptr;
  }
}

}  // namespace search
