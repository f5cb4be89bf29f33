// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Master's 8 x 8 opening book from its own searches, the most promising lines first.
#include "BookBuilder.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include "Elapsed.h"
#include "search/BitBoard.h"
#include "search/FindMove.h"
#include "search/TranspositionTable.h"

namespace train {

namespace {

using search::book::Key;
using Board8 = search::BitBoard<8>;

constexpr int64_t Unreached = std::numeric_limits<int64_t>::max();

struct BookNode {
  int32_t searched = 0;  // the value of its own search, for the side to move
  int32_t value = 0;     // the searched value, or for an expanded node its best move's
  bool expanded = false;
  std::vector<std::pair<int, Key>> moves;  // square (in the node's orientation), child
  int64_t cost = Unreached;
  int ply = 0;
};

Board8 BoardOf(const Key& key) {
  return Board8(search::SquareBits<8>::FromWord(key.mine),
                search::SquareBits<8>::FromWord(key.theirs));
}

Key KeyOf(const Board8& board) {
  return {board.Mine().Word(0), board.Theirs().Word(0)};
}

int Discs(const Key& key) {
  return __builtin_popcountll(key.mine | key.theirs);
}

// Calls body(thread, i) for every i below `count` on `threads` threads, one i at a time: a
// round's searches are few and long, and a thread that ends early takes the next one.
template <class Body>
void EachOnThreads(size_t count, int threads, Body&& body) {
  std::atomic<size_t> next{0};
  auto work = [&](int thread) {
    for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) body(thread, i);
  };
  std::vector<std::jthread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
}

// The value Master's search gives the position, for its side to move, in hundredths of a disc.
int32_t SearchedValue(const Key& key, uint64_t nodes, search::TranspositionTable& table) {
  std::string cells(64, '.');
  for (int s = 0; s < 64; ++s) {
    if ((key.mine >> s) & 1u) cells[static_cast<size_t>(s)] = 'B';
    if ((key.theirs >> s) & 1u) cells[static_cast<size_t>(s)] = 'W';
  }
  search::Limits limits;
  limits.nodes = nodes;
  const search::SearchResult r =
      search::FindMove(search::Position::FromCells(8, cells, 'B'), limits, nullptr, &table);
  return r.exact ? r.score * 100 : r.score;
}

class Builder {
 public:
  Builder(const BookOptions& options, std::ostream& progress)
      : options_(options), progress_(progress) {
    for (int t = 0; t < std::max(1, options.threads); ++t) tables_.emplace_back(16);
  }

  search::OpeningBook Run() {
    const auto start = Clock::now();
    // The diagonal start, and the two pairs side by side (which side's pair is on top, and
    // whether the pairs lie in rows or columns, are symmetries of one another).
    const Key diagonal = KeyOf(Board8::Start());
    const Key parallel{(uint64_t{1} << 27) | (uint64_t{1} << 28),
                       (uint64_t{1} << 35) | (uint64_t{1} << 36)};
    roots_ = {{Canonical(diagonal), 0},
              {Canonical(parallel), int64_t{ParallelStartPlies} * options_.plyCost}};
    std::vector<Key> fresh;
    for (const auto& [key, cost] : roots_) fresh.push_back(key);
    Value(fresh);
    int expanded = 0;
    while (expanded < options_.positions) {
      Propagate();
      const std::vector<Key> leaves = NextLeaves(options_.positions - expanded);
      if (leaves.empty()) break;
      Expand(leaves);
      expanded += static_cast<int>(leaves.size());
      progress_ << "book: " << expanded << " of " << options_.positions << " positions, "
                << nodes_.size() << " valued, " << Since(start) << " s\n";
    }
    Propagate();
    // How deep the book reaches: its positions by their plies from the nearest start.
    std::map<int, int> byPly;
    for (const auto& [key, node] : nodes_)
      if (node.expanded) ++byPly[node.ply];
    progress_ << "book: positions by plies from the start:";
    for (const auto& [ply, count] : byPly) progress_ << ' ' << ply << ':' << count;
    progress_ << '\n';
    return Book();
  }

 private:
  static Key Canonical(const Key& key) { return search::book::Canonical(key).key; }

  // Searches every position of `keys` not valued yet, on the threads; each search depends on
  // its position alone, and its result goes to the position's own node.
  void Value(std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::erase_if(keys, [&](const Key& k) { return nodes_.count(k) != 0; });
    std::vector<int32_t> values(keys.size());
    EachOnThreads(keys.size(), std::max(1, options_.threads), [&](int thread, size_t i) {
      values[i] = SearchedValue(keys[i], options_.nodes, tables_[static_cast<size_t>(thread)]);
    });
    for (size_t i = 0; i < keys.size(); ++i) {
      BookNode& node = nodes_[keys[i]];
      node.searched = node.value = values[i];
    }
  }

  // Every legal move of each leaf played, the positions reached valued.
  void Expand(const std::vector<Key>& leaves) {
    std::vector<Key> children;
    for (const Key& leaf : leaves) {
      BookNode& node = nodes_.at(leaf);
      const Board8 board = BoardOf(leaf);
      for (uint64_t moves = board.Moves().Word(0); moves; moves &= moves - 1) {
        const int sq = __builtin_ctzll(moves);
        const Board8 after = board.Play(sq, board.Flips(sq));
        // The child is seen from its side to move: the opponent, whose discs are `mine` now.
        const Key child = Canonical(KeyOf(after));
        node.moves.emplace_back(sq, child);
        children.push_back(child);
      }
      node.expanded = true;
    }
    Value(children);
  }

  // Values up the tree, then each position's cost: the least over the lines from a start to
  // it of what the line gives away against its best move at each ply, plus plyCost a ply.
  void Propagate() {
    std::vector<std::map<Key, BookNode>::iterator> order;
    for (auto it = nodes_.begin(); it != nodes_.end(); ++it) order.push_back(it);
    // A move adds a disc: by disc count, children come after their parents.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return Discs(a->first) < Discs(b->first);
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      BookNode& node = (*it)->second;
      if (!node.expanded) continue;
      int32_t best = std::numeric_limits<int32_t>::min();
      for (const auto& [sq, child] : node.moves) best = std::max(best, -nodes_.at(child).value);
      node.value = best;
    }
    for (auto& [key, node] : nodes_) {
      node.cost = Unreached;
      node.ply = 0;
    }
    for (const auto& [key, cost] : roots_)
      nodes_.at(key).cost = std::min(nodes_.at(key).cost, cost);
    for (const auto& it : order) {
      const BookNode& node = it->second;
      if (!node.expanded || node.cost == Unreached) continue;
      for (const auto& [sq, childKey] : node.moves) {
        BookNode& child = nodes_.at(childKey);
        const int64_t drop = node.value - -child.value;
        const int64_t cost = node.cost + drop + options_.plyCost;
        if (cost < child.cost || (cost == child.cost && node.ply + 1 < child.ply)) {
          child.cost = cost;
          child.ply = node.ply + 1;
        }
      }
    }
  }

  // The cheapest leaves that may grow: within the depth, with a legal move for the side to
  // move; ties by key.
  std::vector<Key> NextLeaves(int most) const {
    std::vector<std::pair<int64_t, Key>> leaves;
    for (const auto& [key, node] : nodes_) {
      if (node.expanded || node.cost == Unreached || node.ply >= options_.depth) continue;
      if (!BoardOf(key).Moves().Any()) continue;
      leaves.emplace_back(node.cost, key);
    }
    std::sort(leaves.begin(), leaves.end());
    std::vector<Key> chosen;
    for (const auto& [cost, key] : leaves) {
      if (static_cast<int>(chosen.size()) == std::min(most, BookRound)) break;
      chosen.push_back(key);
    }
    return chosen;
  }

  search::OpeningBook Book() const {
    std::vector<search::BookEntry> entries;
    for (const auto& [key, node] : nodes_) {
      if (!node.expanded) continue;
      search::BookEntry entry{key, {}};
      for (const auto& [sq, child] : node.moves)
        entry.moves.push_back({sq, -nodes_.at(child).value});
      entries.push_back(std::move(entry));
    }
    return search::OpeningBook(std::move(entries), options_.nodes);
  }

  BookOptions options_;
  std::ostream& progress_;
  std::vector<search::TranspositionTable> tables_;
  std::map<Key, BookNode> nodes_;
  std::vector<std::pair<Key, int64_t>> roots_;
};

}  // namespace

search::OpeningBook BuildBook(const BookOptions& options, std::ostream& progress) {
  return Builder(options, progress).Run();
}

}  // namespace train
