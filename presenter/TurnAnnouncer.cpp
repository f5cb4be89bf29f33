// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says after each turn: the squares played, the discs turned, the scores.
#include "TurnAnnouncer.h"

#include <algorithm>

#include "StatusText.h"
#include "text/TextCatalog.h"

namespace engine {

namespace {

// More turns than one person's action and the replies it sets off can bring: the history
// was replayed (a game opened, a redo of many turns), and is not read out turn by turn.
constexpr size_t MostTurnsSaid = 4;

std::string ColourWord(char disc) {
  //: The colour a player plays, as the status panel and the screen reader name it
  //: ("Your move for Black"); "White" is the other.
  if (disc == BlackMark) return Translated("engine::Colours", "Black");
  return Translated("engine::Colours", "White");
}

// As tavolen-analyze and the board's cells name squares: "D3" is column 4 of row 3.
std::string SquareWord(Square square) {
  return std::string(1, static_cast<char>('A' + square.col - 1)) + std::to_string(square.row);
}

// The strip's text as one sentence: its lines joined, its padding dropped, and a full stop
// where it ends without a mark of its own, so that a reader pauses after it.
std::string StripSentence(const std::string& text) {
  std::string sentence;
  bool blank = false;
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == ' ' || c == '\t') {
      blank = !sentence.empty();
      continue;
    }
    if (blank) sentence += ' ';
    blank = false;
    sentence += c;
  }
  if (!sentence.empty() && sentence.back() != '!' && sentence.back() != '.') sentence += '.';
  return sentence;
}

void Append(std::string& said, const std::string& sentence) {
  if (sentence.empty()) return;
  if (!said.empty()) said += ' ';
  said += sentence;
}

// Whose move it is, as the status panel puts it for Player 1; the second person is named
// for what they are, where the panel keeps the computer's words.
std::string TurnSentence(const Match& match) {
  const Player mover = match.ToMove();
  if (mover == Player1) {
    //: Said to a screen reader; %1 is the colour ("Black" or "White").
    return Filled(Translated("engine::Announcer", "Your move for %1."),
                  {ColourText(match, Player1)});
  }
  //: Said to a screen reader when two people play; %1 is the colour.
  return Filled(Translated("engine::Announcer", "Player 2's move for %1."),
                {ColourText(match, Player2)});
}

}  // namespace

void TurnAnnouncer::StripShown(const std::string& text) {
  const std::string sentence = StripSentence(text);
  if (sentence.empty()) return;
  // One event that shows one text twice says it once; the next event says it again.
  if (strip_.empty() || strip_.back() != sentence) strip_.push_back(sentence);
}

void TurnAnnouncer::ResultShown(const std::string& text) {
  result_ = StripSentence(text);
}

std::vector<TurnAnnouncer::Turn> TurnAnnouncer::TurnsOf(const Match& match) {
  std::vector<Turn> turns;
  turns.reserve(match.History().size());
  for (const MatchEntry& entry : match.History()) {
    turns.push_back(
        {entry.position.Mover(), entry.move.pass, entry.move.square, entry.move.turned.size()});
  }
  return turns;
}

std::string TurnAnnouncer::Scores(const Match& match) {
  //: The scores said to a screen reader, Player 1's first: "White 4, Black 1."; %1 and %3
  //: are the colours, %2 and %4 their numbers of discs.
  return Filled(Translated("engine::Announcer", "%1 %2, %3 %4."),
                {ColourText(match, Player1), std::to_string(match.Score(Player1)),
                 ColourText(match, Player2), std::to_string(match.Score(Player2))});
}

std::optional<TurnAnnouncer::Turn> TurnAnnouncer::MoveNotInHistory(const Match& match) const {
  const Board& board = match.Cells();
  const Square square = match.LastMove();
  if (board.Size() != toldBoard_.Size() || board == toldBoard_ || square.row == 0) return {};
  const char mover = board(square.row, square.col);
  if (toldBoard_(square.row, square.col) != EmptyMark || mover == EmptyMark) return {};
  Turn turn{mover, false, square, 0};
  for (int row = 1; row <= board.Size(); ++row) {
    for (int col = 1; col <= board.Size(); ++col) {
      if (board(row, col) == toldBoard_(row, col)) continue;
      if (row == square.row && col == square.col) continue;
      if (toldBoard_(row, col) != OpponentOf(mover) || board(row, col) != mover) return {};
      ++turn.turned;
    }
  }
  return turn;
}

std::string TurnAnnouncer::Compose(const Match& match) {
  std::vector<Turn> now = TurnsOf(match);
  const bool continues =
      now.size() >= told_.size() && std::equal(told_.begin(), told_.end(), now.begin());
  const size_t fresh = continues ? now.size() - told_.size() : 0;
  bool replayed = !continues || fresh > MostTurnsSaid;

  std::vector<Turn> saying;
  if (!replayed) {
    saying.assign(now.begin() + static_cast<std::ptrdiff_t>(told_.size()), now.end());
    if (!saying.empty()) {
      // The move said early has come into the history, first of what is new.
      if (saidEarly_ && saying.front() == *saidEarly_) saying.erase(saying.begin());
      saidEarly_.reset();
    } else if (const std::optional<Turn> early = MoveNotInHistory(match)) {
      saidEarly_ = early;
      saying.push_back(*early);
    } else if (!(match.Cells() == toldBoard_)) {
      // Another board with no turn to show for it: a new game on a board that had none.
      replayed = true;
    }
  } else {
    saidEarly_.reset();
  }
  std::string said;
  for (const Turn& turn : saying) {
    if (!turn.pass) {
      const int turned = static_cast<int>(turn.turned);
      //: A move said to a screen reader: "White D3, 1 turned."; %1 is the colour, %2 the
      //: square (its letters are the board's), %n the number of discs turned over.
      const std::string move = Translated("engine::Announcer", "%1 %2, %n turned.", "", turned);
      Append(said, Filled(move, {ColourWord(turn.mover), SquareWord(turn.square)}));
    } else if (strip_.empty()) {
      // A pass the strip says nothing of ("< Pass >" from the menu).
      //: A pass said to a screen reader; %1 is the colour that passes.
      Append(said, Filled(Translated("engine::Announcer", "%1 passes."), {ColourWord(turn.mover)}));
    }
  }
  for (const std::string& sentence : strip_) Append(said, sentence);

  if (match.Over()) {
    if (!overTold_) {
      Append(said, result_);
      Append(said, Scores(match));
      overTold_ = true;
    }
  } else {
    overTold_ = false;
    // The game waits for a person again: where it stands, once per turn.
    if ((replayed || !saying.empty()) && match.PersonToMove()) {
      Append(said, Scores(match));
      Append(said, TurnSentence(match));
    }
  }

  told_ = std::move(now);
  toldBoard_ = match.Cells();
  strip_.clear();
  result_.clear();
  return said;
}

void TurnAnnouncer::Skip(const Match& match) {
  told_ = TurnsOf(match);
  toldBoard_ = match.Cells();
  saidEarly_.reset();
  overTold_ = match.Over();
  strip_.clear();
  result_.clear();
}

}  // namespace engine
