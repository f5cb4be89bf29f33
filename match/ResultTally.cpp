// SPDX-License-Identifier: GPL-3.0-or-later
// The record of how a player plays: every finished game's margin, by opponent and board size.
#include "match/ResultTally.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "rules/Squares.h"

namespace engine {

namespace {

// Parse accepts only text whose first line equals this exactly, so changing it makes every text
// saved before unreadable. Each later line holds board size, opponent, margin and number of games:
// one ending in "master -4 3" stands for three games lost to Master by 4 discs.
constexpr const char* Heading = "Tavolen statistics 1";

// The file's names for the opponent: its own table, as the file is a format of its own.
constexpr std::array<std::pair<Skill, const char*>, 6> OpponentNames{{
    {Skill::Master, "master"},
    {Skill::Expert, "expert"},
    {Skill::Good, "good"},
    {Skill::Fair, "fair"},
    {Skill::Poor, "poor"},
    {Skill::Idiot, "idiot"},
}};
constexpr const char* PersonName = "person";

const char* OpponentName(const std::optional<Skill>& computer) {
  if (!computer) return PersonName;
  for (const auto& [skill, name] : OpponentNames) {
    if (skill == *computer) return name;
  }
  return PersonName;  // not reached: every skill has its name
}

// The menu's order of opponents, two people after every skill.
int OpponentRank(const std::optional<Skill>& computer) {
  // One past the last skill's index, so a game between two people sorts after all of them.
  if (!computer) return static_cast<int>(AllSkills.size());
  return static_cast<int>(std::find(AllSkills.begin(), AllSkills.end(), *computer) -
                          AllSkills.begin());
}

// The whole word must be the number: "12x" stops early at the x and is refused, as are an empty
// word, "+5" and a value too large for an int.
bool ReadInt(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

void ResultTally::Add(const TallyKey& key, int margin) {
  // A missing key or margin is created with a count of 0 first, so the first game counts as 1.
  ++margins_[key][margin];
}

// Takes back one game, or returns false and changes nothing if no such game is counted.
bool ResultTally::Remove(const TallyKey& key, int margin) {
  const auto line = margins_.find(key);
  if (line == margins_.end()) return false;
  const auto count = line->second.find(margin);
  if (count == line->second.end()) return false;
  // Counts of 0 and keys without margins are not left behind: Text would write the 0, and Parse
  // refuses it.
  if (--count->second == 0) line->second.erase(count);
  if (line->second.empty()) margins_.erase(line);
  return true;
}

std::vector<TallyKey> ResultTally::Keys() const {
  std::vector<TallyKey> keys;
  for (const auto& entry : margins_) keys.push_back(entry.first);
  // Smaller boards come first, then the opponents of one size by rank; Text writes its lines in
  // this order too.
  std::sort(keys.begin(), keys.end(), [](const TallyKey& a, const TallyKey& b) {
    return std::pair(a.boardSize, OpponentRank(a.computer)) <
           std::pair(b.boardSize, OpponentRank(b.computer));
  });
  return keys;
}

TallyLine ResultTally::Line(const TallyKey& key) const {
  TallyLine line;
  const auto found = margins_.find(key);
  // A key with no games gets the default line; begin() and rbegin() below need at least one
  // margin.
  if (found == margins_.end() || found->second.empty()) return line;
  // Counts are summed, not margins: +6 twice and -2 once give won 2, lost 1, worst -2 and best 6.
  // Worst and best rely on the margins being in ascending order.
  for (const auto& [margin, count] : found->second) {
    (margin > 0 ? line.won : margin < 0 ? line.lost : line.drawn) += count;
  }
  line.worst = found->second.begin()->first;
  line.best = found->second.rbegin()->first;
  return line;
}

std::string ResultTally::Text() const {
  std::ostringstream text;
  text << Heading << '\n';
  for (const TallyKey& key : Keys()) {
    for (const auto& [margin, count] : margins_.at(key))
      text << key.boardSize << ' ' << OpponentName(key.computer) << ' ' << margin << ' ' << count
           << '\n';
  }
  return text.str();
}

// All or nothing: the first bad line sets the problem and discards what was read before it. On
// success the problem is left untouched.
std::optional<ResultTally> ResultTally::Parse(const std::string& text, std::string& problem) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != Heading) {
    problem = "line 1 is not \"" + std::string(Heading) + "\"";
    return std::nullopt;
  }
  ResultTally tally;
  for (int number = 2; std::getline(lines, line); ++number) {
    const std::string where = "line " + std::to_string(number) + ": ";
    std::istringstream words(line);
    std::string size, opponent, margin, count, more;
    words >> size >> opponent >> margin >> count;
    // Too few words leave the count empty, so a blank line is refused too; a fifth word is one too
    // many.
    if (count.empty() || (words >> more)) {
      problem = where + "not four words";
      return std::nullopt;
    }
    TallyKey key;
    int boardSize = 0, marginValue = 0, countValue = 0;
    if (!ReadInt(size, boardSize) || !SizeSupported(static_cast<int16_t>(boardSize))) {
      problem = where + "no board has " + size + " squares a side";
      return std::nullopt;
    }
    key.boardSize = static_cast<int16_t>(boardSize);
    if (opponent != PersonName) {
      const auto named = std::find_if(OpponentNames.begin(), OpponentNames.end(),
                                      [&](const auto& entry) { return opponent == entry.second; });
      if (named == OpponentNames.end()) {
        problem = where + "no opponent is called " + opponent;
        return std::nullopt;
      }
      key.computer = named->first;
    }
    // A margin is at most every square of the board, one way or the other.
    if (!ReadInt(margin, marginValue) || std::abs(marginValue) > boardSize * boardSize) {
      problem = where + "no game ends " + margin + " discs apart";
      return std::nullopt;
    }
    if (!ReadInt(count, countValue) || countValue <= 0) {
      problem = where + "the number of games is not a whole number above 0";
      return std::nullopt;
    }
    // A new entry starts at 0 and accepted counts are above 0, so anything else here means an
    // earlier line gave the same size, opponent and margin.
    int& kept = tally.margins_[key][marginValue];
    if (kept != 0) {
      problem = where + "the same result twice";
      return std::nullopt;
    }
    kept = countValue;
  }
  return tally;
}

bool ResultCounter::GameEnded(const TallyKey& key, int margin) {
  // At most one of counted_ and undone_ is held: a newly ended game replaces whatever an undo had
  // set aside.
  undone_.reset();
  counted_ = Result{key, margin};
  tally_.Add(key, margin);
  return true;
}

// Keeps the tally in step with undo and redo, and returns whether it changed. Undoing past the end
// of a game won by 6 removes that +6, and redoing to the end adds it again; a second call with the
// same value finds nothing to move.
bool ResultCounter::MomentShown(bool over) {
  if (counted_ && !over) {
    tally_.Remove(counted_->key, counted_->margin);
    undone_ = std::exchange(counted_, std::nullopt);
    return true;
  }
  if (undone_ && over) {
    tally_.Add(undone_->key, undone_->margin);
    counted_ = std::exchange(undone_, std::nullopt);
    return true;
  }
  return false;
}

// The tally keeps the results already counted; only the link to the last one goes, so moments of
// the next game cannot remove or add it.
void ResultCounter::GameReplaced() {
  counted_.reset();
  undone_.reset();
}

}  // namespace engine
