// SPDX-License-Identifier: GPL-3.0-or-later
// The weights file built into the program (assembled in as it is), parsed once on first use.
#include <iostream>

#include "PatternWeights.h"

// The build names the file in TAVOLEN_WEIGHTS_FILE; the assembler copies its bytes into the
// read-only data, so the program needs no file at run time. Without one the blob is empty
// and the search says once that it falls back to the hand-weighted evaluation.
#ifdef TAVOLEN_WEIGHTS_FILE
__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    ".global tavolen_weights_begin\n"
    ".hidden tavolen_weights_begin\n"
    "tavolen_weights_begin:\n"
    ".incbin \"" TAVOLEN_WEIGHTS_FILE
    "\"\n"
    ".global tavolen_weights_end\n"
    ".hidden tavolen_weights_end\n"
    "tavolen_weights_end:\n"
    ".previous\n");
extern "C" [[gnu::visibility("hidden")]] const uint8_t tavolen_weights_begin[];
extern "C" [[gnu::visibility("hidden")]] const uint8_t tavolen_weights_end[];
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
