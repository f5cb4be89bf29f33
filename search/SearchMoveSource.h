// SPDX-License-Identifier: GPL-3.0-or-later
// Master's squares from a search run on the caller's thread: for tools, tables and tests.
#pragma once

#include <optional>

#include "match/ComputerMoveSource.h"
#include "match/RandomSource.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"

namespace search {

// Start only remembers the position and Take searches it, so Ready is always true. With a
// node budget (and no time budget) every answer is the same on every run and machine,
// which makes whole games, and tables of them, reproducible. With `limits.openingBook` a
// position the book holds is answered from it without a search, the choice among its
// closest moves drawn from `random` (the game's source) when one is given.
class SearchMoveSource final : public engine::ComputerMoveSource {
 public:
  explicit SearchMoveSource(const Limits& limits, engine::RandomSource* random = nullptr)
      : limits_(limits), random_(random) {}

  void Start(const engine::Position& position) override;
  bool Ready() override { return true; }
  engine::ComputerChoice Take() override;
  void Cancel() override { pending_.reset(); }

  // How many searches Take has run, and the last answer it gave from a search or the book
  // (for tests and figures).
  int Searches() const { return searches_; }
  const SearchResult& LastResult() const { return last_; }

 private:
  Limits limits_;
  engine::RandomSource* random_;
  std::optional<engine::Position> pending_;
  engine::ComputerChoice forced_;
  int searches_ = 0;
  SearchResult last_;
};

}  // namespace search
