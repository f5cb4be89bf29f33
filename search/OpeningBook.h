// SPDX-License-Identifier: GPL-3.0-or-later
// Master's opening book for 8 x 8: positions from the start of the game, each with the value
// of every legal move, and its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BookSymmetry.h"

namespace search {

// One legal move of a book position: its square (row * 8 + col, in the entry's own
// orientation) and its value for the side to move, in the learned evaluation's units
// (hundredths of a disc).
struct BookMove {
  int square = 0;
  int32_t value = 0;
  bool operator==(const BookMove&) const = default;
};

// A position in its stored form (book::Canonical) with every legal move valued, best first
// (equal values in square order).
struct BookEntry {
  book::Key key;
  std::vector<BookMove> moves;
};

class OpeningBook {
 public:
  static constexpr uint32_t Version = 1;
  static constexpr int BoardSize = 8;

  // Entries in any order, each key in its stored form; `nodesPerSearch` is the node budget
  // of the searches that valued the leaves, kept so that a reader can search them again.
  OpeningBook(std::vector<BookEntry> entries, uint64_t nodesPerSearch);

  // The file: lines of text starting with '#' (what made it), then "TVOB", the version, the
  // board's size, the node budget, the number of entries, the entries little-endian, and a
  // 64-bit FNV-1a checksum of everything from "TVOB" on. Returns null and says why in
  // `error` for anything else, also for an entry that is not in its stored form, is there
  // twice, or does not value exactly its position's legal moves.
  static std::shared_ptr<const OpeningBook> Parse(const uint8_t* data, size_t size,
                                                  std::string& error);
  // The file's bytes; each line of `header` gets a "# " in front.
  std::string Serialise(const std::string& header) const;

  // The entry stored for `key` in its stored form, or null.
  const BookEntry* Find(const book::Key& key) const;
  // The moves of any position the book holds in some orientation, turned back onto the
  // position given, best first (equal values in that position's square order); empty when
  // the book does not hold it.
  std::vector<BookMove> MovesFor(const book::Key& position) const;

  const std::vector<BookEntry>& Entries() const { return entries_; }
  uint64_t NodesPerSearch() const { return nodesPerSearch_; }

 private:
  std::vector<BookEntry> entries_;  // by key
  uint64_t nodesPerSearch_;
};

// Moves best first, equal values in square order: the order the book keeps and answers in.
void SortBookMoves(std::vector<BookMove>& moves);

// Parses `data` as a book; on failure writes one line to `log` saying why and that Master
// searches instead, and returns null.
std::shared_ptr<const OpeningBook> LoadBookOrFallBack(const uint8_t* data, size_t size,
                                                      std::ostream& log);

// The book built into the program, parsed on first use; null when there is none or it did
// not load (said once on standard error).
const OpeningBook* BuiltInBook();

}  // namespace search
