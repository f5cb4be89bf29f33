// SPDX-License-Identifier: GPL-3.0-or-later
// Master's opening book: its entries, looked up in any orientation, and its file.
#include "OpeningBook.h"

#include <algorithm>
#include <cstring>

#include "BitBoard.h"
#include "WeightsFile.h"
#include "WeightsFileFields.h"

namespace search {

namespace {

using weightsfile::Fnv1a;
using weightsfile::PutU16;
using weightsfile::PutU32;
using weightsfile::PutU64;
using weightsfile::Reader;

// Keeps book positions sorted by canonical key and turns them to and from a checksummed binary
// file. A lookup canonicalises the position, binary-searches the entries and maps the found
// squares back to the caller's orientation. Parsing gives up at the first problem, so a book it
// returns has strictly ascending keys and a value for exactly the legal moves of each position.
// Serialise and Parse must go through the fields in the same order and widths, which the sizes
// below restate.
constexpr char BookMagic[4] = {'T', 'V', 'O', 'B'};
constexpr size_t BookFieldBytes = 4 + 4 + 8 + 4;  // version, size, node budget, entries
constexpr size_t BookEntryBytes = 8 + 8 + 2;
constexpr size_t BookMoveBytes = 2 + 4;
constexpr size_t BookChecksumBytes = 8;

uint64_t LegalBookSquares(const book::Key& key) {
  const BitBoard<8> board(SquareBits<8>::FromWord(key.mine), SquareBits<8>::FromWord(key.theirs));
  return board.Moves().Word(0);
}

// Why `entry` cannot be in a book, or "" when it can.
std::string EntryProblem(const BookEntry& entry) {
  if (entry.key.mine & entry.key.theirs) return "has a square taken by both sides";
  if (book::Canonical(entry.key).key != entry.key) return "is not in its stored form";
  const uint64_t legal = LegalBookSquares(entry.key);
  uint64_t valued = 0;
  for (const BookMove& m : entry.moves) {
    // The range is tested before the shift, because shifting a 64-bit value by 64 or more is
    // undefined.
    if (m.square < 0 || m.square >= 64) return "values a move off the board";
    const uint64_t bit = uint64_t{1} << m.square;
    if (!(legal & bit)) return "values a move that is not legal";
    if (valued & bit) return "values a move twice";
    valued |= bit;
  }
  // Every bit in `valued` passed the legality test, so a difference can only mean a missing move.
  // A position without legal moves passes with an empty list, as both masks are 0.
  if (valued != legal) return "leaves a legal move without a value";
  return "";
}

}  // namespace

void SortBookMoves(std::vector<BookMove>& moves) {
  std::sort(moves.begin(), moves.end(), [](const BookMove& a, const BookMove& b) {
    return a.value != b.value ? a.value > b.value : a.square < b.square;
  });
}

OpeningBook::OpeningBook(std::vector<BookEntry> entries, uint64_t nodesPerSearch)
    : entries_(std::move(entries)), nodesPerSearch_(nodesPerSearch) {
  // Find's binary search depends on this order. Equal keys are not merged here; Parse is what
  // refuses them.
  std::sort(entries_.begin(), entries_.end(),
            [](const BookEntry& a, const BookEntry& b) { return a.key < b.key; });
  for (BookEntry& e : entries_) SortBookMoves(e.moves);
}

const BookEntry* OpeningBook::Find(const book::Key& key) const {
  const auto it =
      std::lower_bound(entries_.begin(), entries_.end(), key,
                       [](const BookEntry& e, const book::Key& k) { return e.key < k; });
  // lower_bound stops at the first key not less than the one sought, so the match still has to be
  // tested. The pointer refers into `entries_` and is good only while the book lives.
  return it != entries_.end() && it->key == key ? &*it : nullptr;
}

std::vector<BookMove> OpeningBook::MovesFor(const book::Key& position) const {
  const book::CanonicalForm form = book::Canonical(position);
  const BookEntry* entry = Find(form.key);
  if (!entry) return {};
  std::vector<BookMove> moves;
  for (const BookMove& m : entry->moves)
    moves.push_back({book::UnmapSquare(form.symmetry, m.square), m.value});
  // Mapping squares back can reverse ties: under a half turn squares 19 and 26 become 44 and 37,
  // so two equal values must swap places to stay in square order.
  SortBookMoves(moves);
  return moves;
}

std::string OpeningBook::Serialise(const std::string& header) const {
  std::string out = weightsfile::HeaderLines(header);
  // The checksum starts after the text header, so rewording that header leaves it valid.
  const size_t binaryStart = out.size();
  out.append(BookMagic, sizeof BookMagic);
  PutU32(out, Version);
  PutU32(out, BoardSize);
  PutU64(out, nodesPerSearch_);
  PutU32(out, static_cast<uint32_t>(entries_.size()));
  for (const BookEntry& e : entries_) {
    PutU64(out, e.key.mine);
    PutU64(out, e.key.theirs);
    PutU16(out, static_cast<uint16_t>(e.moves.size()));
    for (const BookMove& m : e.moves) {
      PutU16(out, static_cast<uint16_t>(m.square));
      // The cast keeps the bit pattern of a negative value: -150 is written as 4294967146, and the
      // cast in Parse gives -150 again.
      PutU32(out, static_cast<uint32_t>(m.value));
    }
  }
  weightsfile::AppendChecksum(out, binaryStart);
  return out;
}

std::shared_ptr<const OpeningBook> OpeningBook::Parse(const uint8_t* data, size_t size,
                                                      std::string& error) {
  size_t start = 0;
  if (!weightsfile::SkipTextHeader(data, size, start, error)) return nullptr;
  const uint8_t* binary = data + start;
  const size_t binarySize = size - start;
  if (binarySize < sizeof BookMagic || std::memcmp(binary, BookMagic, sizeof BookMagic) != 0) {
    error = "not an opening book (it does not start with TVOB after its header)";
    return nullptr;
  }
  // The checksum is judged first, over everything before it: a damaged file says so, whatever
  // the damage made of its fields.
  if (binarySize < sizeof BookMagic + BookFieldBytes + BookChecksumBytes) {
    error = "the file is truncated inside its sizes";
    return nullptr;
  }
  const size_t summed = binarySize - BookChecksumBytes;
  Reader checksum(binary + summed, BookChecksumBytes);
  if (checksum.U64() != Fnv1a(binary, summed)) {
    error = "the checksum does not match: the file is corrupted or cut short";
    return nullptr;
  }
  // The reader ends where the checksum begins, so running out of bytes means running out of entry
  // data.
  Reader in(binary + sizeof BookMagic, summed - sizeof BookMagic);
  const uint32_t version = in.U32();
  if (version != Version) {
    error = "the file is version " + std::to_string(version) + "; this program reads version " +
            std::to_string(Version);
    return nullptr;
  }
  const uint32_t boardSize = in.U32();
  if (boardSize != BoardSize) {
    error = "the book is for the " + std::to_string(boardSize) + " x " + std::to_string(boardSize) +
            " board, not the 8 x 8 one";
    return nullptr;
  }
  const uint64_t nodes = in.U64();
  const uint32_t count = in.U32();
  std::vector<BookEntry> entries;
  // The count comes from the file and reserves no memory; one that is too large ends at the length
  // check inside the loop.
  for (uint32_t i = 0; i < count; ++i) {
    const std::string where = "entry " + std::to_string(i + 1) + " ";
    if (!in.Has(BookEntryBytes)) {
      error = where + "is cut short";
      return nullptr;
    }
    BookEntry e;
    e.key.mine = in.U64();
    e.key.theirs = in.U64();
    const uint16_t moves = in.U16();
    // The move count is known only now, so the moves need a second length check: 3 moves take 3 *
    // 6 = 18 bytes.
    if (!in.Has(moves * BookMoveBytes)) {
      error = where + "is cut short";
      return nullptr;
    }
    for (uint16_t m = 0; m < moves; ++m) {
      BookMove move;
      move.square = in.U16();
      move.value = static_cast<int32_t>(in.U32());
      e.moves.push_back(move);
    }
    if (const std::string problem = EntryProblem(e); !problem.empty()) {
      error = where + problem;
      return nullptr;
    }
    // Comparing with the previous key alone is enough: if each key is strictly greater than the
    // last, none can repeat.
    if (!entries.empty() && !(entries.back().key < e.key)) {
      error = where + "is out of order or there twice";
      return nullptr;
    }
    entries.push_back(std::move(e));
  }
  if (in.Has(1)) {
    error = "the file has bytes after its last entry";
    return nullptr;
  }
  // The order of moves within an entry is not checked above; the constructor sorts them.
  return std::make_shared<const OpeningBook>(std::move(entries), nodes);
}

std::shared_ptr<const OpeningBook> LoadBookOrFallBack(const uint8_t* data, size_t size,
                                                      std::ostream& log) {
  std::string error;
  auto book = OpeningBook::Parse(data, size, error);
  if (!book) {
    log << "tavolen: the opening book did not load (" << error << "); Master searches every move\n";
  }
  return book;
}

}  // namespace search
