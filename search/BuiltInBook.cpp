// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book built into the program (assembled in as it is), parsed once on first use.
#include <iostream>

#include "OpeningBook.h"
#include "WeightsBlob.h"

// The build names the file in TAVOLEN_BOOK_FILE. Without one the blob is empty and the
// search says once that Master searches every move.
#ifdef TAVOLEN_BOOK_FILE
TAVOLEN_WEIGHTS_BLOB(tavolen_book, TAVOLEN_BOOK_FILE)
#endif

namespace search {

const OpeningBook* BuiltInBook() {
  static const std::shared_ptr<const OpeningBook> book = [] {
#ifdef TAVOLEN_BOOK_FILE
    const uint8_t* begin = tavolen_book_begin;
    const auto size = static_cast<size_t>(tavolen_book_end - tavolen_book_begin);
#else
    const uint8_t* begin = nullptr;
    const size_t size = 0;
#endif
    return LoadBookOrFallBack(begin, size, std::cerr);
  }();
  return book.get();
}

}  // namespace search
