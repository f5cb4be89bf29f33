// SPDX-License-Identifier: GPL-3.0-or-later
// Follows one game from outside and checks, after every event, that its state still adds up.
#include "GameChecker.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace invariants {

namespace {

using engine::Player1;
using engine::Player2;

// Ticks of computerReplyTimer after which the computer has answered, wherever the count stood.
constexpr int TicksPerComputerMove = 15;

std::string SquareName(int row, int col) {
  return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

// Any mark other than 'B' or 'W' comes back in quotes, so a failure message shows a corrupt mark
// as it is. CheckStructure also compares the game's own colour names with these strings, so the
// spelling matters.
std::string Colour(char mark) {
  return mark == 'B' ? "Black" : mark == 'W' ? "White" : std::string("'") + mark + "'";
}

}  // namespace

// The title depends on the disc count alone: on an 8 x 8 board 64 discs give "Board Full" and 63
// give "Double Forfeit". CheckEnd can rely on discsOnBoard because AfterEvent stops earlier when
// that count disagrees with the board.
std::string ExpectedResultTitle(const GameSeen& seen) {
  return seen.discsOnBoard == seen.BoardSize() * seen.BoardSize() ? "Board Full" : "Double Forfeit";
}

// The two-person setting changes the wording of a win, not who has won. With 33 to 31 for Player1
// the text is "You Won!" against the computer and "Player1 Won!" between two people; 32 to 32 is a
// tie in both.
std::string ExpectedResultText(const GameSeen& seen) {
  const int mine = seen.score[Player1];
  const int theirs = seen.score[Player2];
  if (mine > theirs) return seen.settings.twoPerson ? "Player1 Won!" : "You Won!";
  if (mine == theirs) return "Tie Game";
  return seen.settings.twoPerson ? "Player2 Won!" : "The Computer is the Winner";
}

// CheckShown compares these lines with the panel's as whole strings, so spaces and empty lines
// count. A game that ended 40 to 24 gives two empty lines and then " Score Difference =  16 ",
// with two spaces before the number: one from the label and one from the number.
std::vector<std::string> ExpectedStatusLines(const GameSeen& seen) {
  // Numbers are printed with a space before and after them.
  if (seen.over) {
    const int difference = std::abs(seen.score[Player1] - seen.score[Player2]);
    return {"", "", " Score Difference =  " + std::to_string(difference) + " "};
  }
  std::vector<std::string> lines{"Turn #  " + std::to_string(seen.turnNo) + " ", ""};
  if (seen.toMove == Player1) {
    lines.push_back(" Your move for " + seen.colourName[Player1]);
    lines.push_back(" (point and click on desired square)");
  } else {
    lines.push_back(" Computer's move for " + seen.colourName[Player2]);
  }
  return lines;
}

// Copies the state into the reference model's own position, so the rules can be replayed without
// calling the game. CheckFlow judges moves by colourToMove, while CheckLiveness asks whoseMove.
GameChecker::Snapshot GameChecker::Take(const GameSeen& seen) {
  Snapshot snapshot;
  snapshot.position = reference::Position::Of(seen.position);
  snapshot.whoseMove = seen.toMove;
  snapshot.colourToMove = seen.position.Mover();
  snapshot.gameOver = seen.over;
  snapshot.turnNo = seen.turnNo;
  snapshot.lastMove = seen.lastMove;
  return snapshot;
}

// Must run before the first AfterEvent, since it fills before_, which CheckFlow and CheckLiveness
// compare the next state with. When the structure is broken it returns early and before_ keeps its
// default values.
std::vector<std::string> GameChecker::StartUp(const GameSeen& seen) {
  std::vector<std::string> failures;
  CheckStructure(seen, failures);
  if (!failures.empty()) return failures;
  CheckShown(seen, failures);
  Snapshot now = Take(seen);
  if (seen.BoardSize() != 8) failures.push_back("start-up board is not 8 x 8");
  if (!seen.settings.modernOpening) failures.push_back("start-up opening is not the modern one");
  if (seen.disc[Player1] != 'W') failures.push_back("Player 1 does not start as White");
  if (seen.toMove != Player1) failures.push_back("Player 1 does not open the first game");
  // Also counts this first game as started and sets the move and pass counts to zero.
  CheckNewGame(seen, now.position, failures);
  computerTicks_ = 0;
  before_ = std::move(now);
  return failures;
}

// Runs the structure check first, then what is shown, then one of three ways of following the
// event, then liveness. before_ is replaced last. After a structure failure before_ and the counts
// stay as they were, so a later event is compared with the last state that could be read.
std::vector<std::string> GameChecker::AfterEvent(const GameSeen& seen, const EventReport& event) {
  std::vector<std::string> failures;
  CheckStructure(seen, failures);
  if (!failures.empty()) return failures;  // nothing else can be read safely
  CheckShown(seen, failures);
  Snapshot now = Take(seen);
  if (event.newGameExpected) {
    CheckNewGame(seen, now.position, failures);
    if (event.resultBoxes != 0) failures.push_back("a new game showed a result box");
  } else if (event.undone) {
    // An undo takes discs off the board, which CheckFlow would report as vanished, so the counts
    // are taken from the restored state instead. Turn 7 means that six moves have been made.
    moves_ = seen.turnNo - 1;
    passes_ = seen.Passes();
    computerTicks_ = 0;
  } else {
    CheckFlow(seen, now, event, failures);
  }
  // Needs before_ to hold the previous state still, so it has to come before the assignment below.
  CheckLiveness(seen, now, event, failures);
  before_ = std::move(now);
  return failures;
}

// Returns at once where later steps depend on the broken fact: the size, the marks, the players'
// colours and the side to move. The counts after those are independent of each other, so their
// failures are gathered together.
void GameChecker::CheckStructure(const GameSeen& s, std::vector<std::string>& failures) const {
  const int size = s.BoardSize();
  if (size != 8 && size != 10 && size != 16 && size != 20) {
    failures.push_back("the board is " + std::to_string(size) + " squares a side");
    return;
  }
  const engine::Board& cells = s.position.Cells();
  const int edge = cells.Edge();
  int black = 0;
  int white = 0;
  for (int row = 0; row <= edge; ++row) {
    for (int col = 0; col <= edge; ++col) {
      const bool frame = row == 0 || col == 0 || row == edge || col == edge;
      const char mark = cells(row, col);
      // The comparison adds 0 or 1. A disc on the frame would be counted too, but the check below
      // then fails and returns before the totals are used.
      black += mark == 'B';
      white += mark == 'W';
      const bool allowed = frame ? mark == 'x' : (mark == '.' || mark == 'B' || mark == 'W');
      if (!allowed) {
        failures.push_back(std::string(frame ? "frame" : "playing") + " square " +
                           SquareName(row, col) + " holds '" + std::string(1, mark) + "'");
        return;
      }
    }
  }
  const char pc1 = s.disc[Player1];
  const char pc2 = s.disc[Player2];
  // The two players must hold opposite colours and carry the matching names. The disc count
  // further down takes anything but 'B' as white, so it must not be reached with another mark.
  if (!((pc1 == 'B' && pc2 == 'W') || (pc1 == 'W' && pc2 == 'B')) ||
      s.colourName[Player1] != Colour(pc1) || s.colourName[Player2] != Colour(pc2)) {
    failures.push_back("the players' colours are " + std::string(1, pc1) + "/" +
                       s.colourName[Player1] + " and " + std::string(1, pc2) + "/" +
                       s.colourName[Player2]);
    return;
  }
  // The side to move is recorded twice, as a player and as a colour. Later checks use either one,
  // so they must agree: if Player1 has White and is to move, the position's mover must be 'W'.
  if (s.position.Mover() != s.disc[s.toMove]) {
    failures.push_back("the colour to move is " + Colour(s.position.Mover()) + " but " +
                       engine::ToString(s.toMove) + " plays " + Colour(s.disc[s.toMove]));
    return;
  }
  for (const engine::Player p : {Player1, Player2}) {
    const int discs = s.disc[p] == 'B' ? black : white;
    const std::string who = engine::ToString(p) + " (" + Colour(s.disc[p]) + ")";
    if (s.score[p] != discs) {
      failures.push_back(who + " scores " + std::to_string(s.score[p]) + " but has " +
                         std::to_string(discs) + " discs");
    }
    if (s.scoreCaptions[p] != std::to_string(discs)) {
      failures.push_back(who + "'s score label reads \"" + s.scoreCaptions[p] + "\" but " +
                         engine::ToString(p) + " has " + std::to_string(discs) + " discs");
    }
  }
  if (s.discsOnBoard != black + white) {
    failures.push_back("the discs on the board are counted as " + std::to_string(s.discsOnBoard) +
                       ", the board holds " + std::to_string(black + white));
  }
  // A count of 0 to 14 is accepted.
  if (s.replyTicks >= TicksPerComputerMove) {
    failures.push_back("the reply timer has counted " + std::to_string(s.replyTicks) + " ticks");
  }
}

void GameChecker::CheckShown(const GameSeen& s, std::vector<std::string>& failures) {
  const std::vector<std::string> lines = ExpectedStatusLines(s);
  // Lines missing, added or in another order fail as well as wrong wording.
  if (s.statusLines != lines) {
    std::string shown;
    for (const std::string& line : s.statusLines) shown += "\n  | " + line;
    failures.push_back("the status panel reads" + (shown.empty() ? " nothing" : shown) +
                       "\nfor turn " + std::to_string(s.turnNo) + ", " +
                       engine::ToString(s.toMove) + " to move" + (s.over ? ", the game over" : ""));
  }
  // The dots: where the person to move may play, while the aid is on.
  std::vector<reference::Square> dots;
  // When the aid is off, the game is over or no person is to move, dots stays empty, so a single
  // mark on the board is then a failure.
  if (s.settings.showLegalMoves && !s.over && s.PersonToMove()) {
    dots = reference::LegalSquares(reference::Position::Of(s.position), s.position.Mover());
  }
  std::vector<reference::Square> marked;
  for (const engine::Square& square : s.legalMoveMarks) marked.emplace_back(square.row, square.col);
  // The comparison depends on order: the marks must come in the same order as LegalSquares lists
  // them.
  if (marked != dots) {
    std::string names;
    for (const auto& [row, col] : marked) names += " " + SquareName(row, col);
    failures.push_back("the board marks" + (names.empty() ? " no square" : names) +
                       " as legal where " + std::to_string(dots.size()) + " should be marked");
  }
  // With the marker switched off the default square is expected. That value also stands for "no
  // move yet", as CheckNewGame requires of a fresh game.
  const engine::Square last = s.settings.markLastMove ? s.lastMove : engine::Square{};
  if (s.lastMoveMark != last) {
    failures.push_back("the last-move marker is on " +
                       SquareName(s.lastMoveMark.row, s.lastMoveMark.col) + " instead of " +
                       SquareName(last.row, last.col));
  }
}

// Resets the counts before checking anything, so that the next event is judged against a fresh
// game even if a check here fails.
void GameChecker::CheckNewGame(const GameSeen& s, const reference::Position& position,
                               std::vector<std::string>& failures) {
  ++gamesStarted_;
  moves_ = 0;
  passes_ = 0;
  if (s.turnNo != 1 || s.Passes() != 0 || s.over || s.lastMove != engine::Square{}) {
    failures.push_back("a new game starts with turn number " + std::to_string(s.turnNo) +
                       ", pass count " + std::to_string(s.Passes()) + ", last move " +
                       SquareName(s.lastMove.row, s.lastMove.col) +
                       (s.over ? ", already over" : ""));
  }
  // On an 8 x 8 board m is 4, so the centre is rows 4 and 5 by columns 4 and 5.
  const int m = s.BoardSize() / 2;
  for (int row = 1; row <= s.BoardSize(); ++row) {
    for (int col = 1; col <= s.BoardSize(); ++col) {
      const bool centre = (row == m || row == m + 1) && (col == m || col == m + 1);
      // Both sides being equal means a fault of one of two kinds: a centre square that is empty
      // (true and true), or a square outside the centre that is occupied (false and false).
      if (centre == (position.At(row, col) == '.')) {
        failures.push_back("a new game's square " + SquareName(row, col) + " holds '" +
                           std::string(1, position.At(row, col)) + "'");
        return;
      }
    }
  }
  // The loop has shown that just the four centre squares are filled. With two discs of each
  // colour, Black on (4, 4) and (5, 5) leaves White the other two, so the modern opening needs no
  // further test.
  if (position.Count('B') != 2 || position.Count('W') != 2) {
    failures.push_back("a new game does not open with two discs of each colour");
  } else if (s.settings.modernOpening &&
             (position.At(m, m) != 'B' || position.At(m + 1, m + 1) != 'B')) {
    failures.push_back("the modern opening is not Black on the upper-left diagonal");
  }
}

// Works out what happened by comparing the boards before and after, then updates moves_ and
// passes_ from that alone. The game's own turn number and pass count are compared with them
// afterwards.
void GameChecker::CheckFlow(const GameSeen& s, const Snapshot& after, const EventReport& event,
                            std::vector<std::string>& failures) {
  const Snapshot& b = before_;
  // The loop below reads both boards at the same squares, so their sizes must match.
  if (after.position.size != b.position.size) {
    failures.push_back("the board changed size without a new game");
    return;
  }
  std::vector<reference::Square> placed;
  int turned = 0;
  int emptied = 0;
  for (int row = 1; row <= after.position.size; ++row) {
    for (int col = 1; col <= after.position.size; ++col) {
      const char was = b.position.At(row, col);
      const char now = after.position.At(row, col);
      if (was == now) continue;
      // In the modern opening on 8 x 8, Black playing (3, 5) turns the White disc on (4, 5): one
      // square placed, one turned, none emptied.
      if (was == '.') {
        placed.emplace_back(row, col);
      } else if (now == '.') {
        ++emptied;
      } else {
        ++turned;
      }
    }
  }
  if (emptied > 0) failures.push_back(std::to_string(emptied) + " discs vanished from the board");

  // A finished game must stay finished, with the same discs and turn number, until a new game or
  // an undo, which do not come through here.
  if (b.gameOver) {
    if (!s.over) failures.push_back("a finished game went on without a new game");
    if (!placed.empty() || turned > 0 || s.turnNo != b.turnNo) {
      failures.push_back("the board changed after the end of the game");
    }
  } else if (placed.size() > 1) {
    failures.push_back(std::to_string(placed.size()) + " discs were placed by one event");
  } else if (placed.size() == 1) {
    const auto [row, col] = placed.front();
    const char colour = after.position.At(row, col);
    if (colour != b.colourToMove) {
      failures.push_back(Colour(colour) + " played " + SquareName(row, col) + " while " +
                         Colour(b.colourToMove) + " was to move");
    } else if (reference::Captures(b.position, colour, row, col).empty()) {
      // The move is tested in steps: right colour, at least one disc captured, then the whole
      // board against a replay on the previous position. The first step that fails gives the
      // message.
      failures.push_back(Colour(colour) + " played " + SquareName(row, col) +
                         ", which closes no line, on\n" + b.position.Text());
    } else if (reference::Play(b.position, colour, row, col) != after.position) {
      failures.push_back("the discs turned by " + Colour(colour) + " at " + SquareName(row, col) +
                         " are not those the move closes: before\n" + b.position.Text() +
                         "after\n" + after.position.Text());
    }
    if (event.legalClick && *event.legalClick != placed.front()) {
      failures.push_back("a click on " +
                         SquareName(event.legalClick->first, event.legalClick->second) +
                         " placed a disc on " + SquareName(row, col));
    }
    ++moves_;
    ++movesChecked_;
    passes_ = 0;
    // If the mover's colour is to move again, the opponent's turn was skipped within the same
    // event. A game that has just ended is left out, so passes_ stays 0 and CheckEnd then accepts
    // the end on a full board alone.
    if (!s.over && after.colourToMove == colour) {
      // The opponent was passed for at once.
      passes_ = 1;
      ++passesChecked_;
      if (reference::HasLegalMove(after.position, reference::OtherColour(colour))) {
        failures.push_back(Colour(reference::OtherColour(colour)) +
                           " was passed for although it had a legal square");
      }
    }
  } else {
    if (turned > 0) failures.push_back(std::to_string(turned) + " discs turned without a move");
    if (event.legalClick) {
      failures.push_back("a click on the legal square " +
                         SquareName(event.legalClick->first, event.legalClick->second) +
                         " was not taken");
    }
    // No disc was placed, so a change of colour is a pass unless the user chose who goes first. A
    // game ending here also counts as one: if White was passed for after Black's last move,
    // passes_ was 1, and Black's own pass makes it 2, as CheckEnd requires.
    const bool passed =
        s.over || (!event.firstPlayerChosen && after.colourToMove != b.colourToMove);
    if (passed) {
      ++passes_;
      ++passesChecked_;
      if (reference::HasLegalMove(b.position, b.colourToMove)) {
        failures.push_back(Colour(b.colourToMove) + " passed although it had a legal square, on\n" +
                           b.position.Text());
      }
    }
  }

  // The last move is the disc placed last, and stays where it is when none was placed.
  if (placed.size() <= 1) {
    // Braces do not allow an int to narrow silently to int16_t, hence the casts; the largest
    // accepted board has 20 squares a side, so the values fit.
    const engine::Square last = placed.empty()
                                    ? b.lastMove
                                    : engine::Square{static_cast<int16_t>(placed.front().first),
                                                     static_cast<int16_t>(placed.front().second)};
    if (after.lastMove != last) {
      failures.push_back("the last move is " + SquareName(after.lastMove.row, after.lastMove.col) +
                         " where it should be " + SquareName(last.row, last.col));
    }
  }

  // Once a game is over the counts above are no longer updated, so this is skipped. Passes do not
  // advance the turn number: five moves and one pass still give turn 6.
  if (!b.gameOver) {
    if (s.Passes() != passes_) {
      failures.push_back("the pass count is " + std::to_string(s.Passes()) + " after " +
                         std::to_string(passes_) + " passes in a row");
    }
    if (s.turnNo != 1 + moves_) {
      failures.push_back("the turn number is " + std::to_string(s.turnNo) + " after " +
                         std::to_string(moves_) + " moves");
    }
  }
  CheckEnd(s, after.position, event, !b.gameOver && s.over, failures);
}

void GameChecker::CheckEnd(const GameSeen& s, const reference::Position& position,
                           const EventReport& event, bool endedNow,
                           std::vector<std::string>& failures) {
  if (s.over) {
    // Both colours must be without a move, whichever is to move.
    const bool stuck =
        !reference::HasLegalMove(position, 'B') && !reference::HasLegalMove(position, 'W');
    if (!position.Full() && !(passes_ >= 2 && stuck)) {
      failures.push_back(
          "the game is over with neither a full board nor two passes in a row "
          "behind it (" +
          std::to_string(passes_) + " passes)");
    }
  }
  // This also covers events after a game has ended, so the result box may not come up a second
  // time.
  if (!endedNow) {
    if (event.resultBoxes != 0) failures.push_back("a result box came up, but no game ended");
    return;
  }
  ++gamesFinished_;
  if (!position.Full()) ++doubleForfeits_;
  // The finished game is already counted above, whether or not its box turns out right.
  if (event.resultBoxes != 1) {
    failures.push_back("the end of a game showed " + std::to_string(event.resultBoxes) +
                       " result boxes");
    return;
  }
  const std::string title = ExpectedResultTitle(s);
  const std::string text = ExpectedResultText(s);
  if (event.resultTitle != title || event.resultText != text) {
    failures.push_back("the result box says \"" + event.resultText + "\" / \"" + event.resultTitle +
                       "\" instead of \"" + text + "\" / \"" + title + "\"");
  }
}

// Adds up ticks over successive events for as long as the computer is to move and the position
// stays the same. A person's turn, a finished game or a two-person game sets the count back to
// zero.
void GameChecker::CheckLiveness(const GameSeen& s, const Snapshot& now, const EventReport& event,
                                std::vector<std::string>& failures) {
  const bool computerToMove = !s.over && s.toMove == Player2 && !s.settings.twoPerson;
  if (!computerToMove) {
    computerTicks_ = 0;
    return;
  }
  if (!event.timerActive) {
    failures.push_back(
        "the computer is to move but computerReplyTimer is stopped: the game would stall");
  }
  // The event that hands the turn to the computer does not count as waiting, so its own ticks are
  // left out and the count starts with the next event.
  const bool waiting =
      !before_.gameOver && before_.whoseMove == Player2 && before_.position == now.position;
  // Master answers once its search is done. Chosen in the middle of the computer's turn, it
  // starts searching on the next tick and may answer one tick late; the window driver lets
  // each tick stand for 100 ms, in which its small search always ends.
  if (!waiting) {
    computerTicks_ = 0;
  } else if ((computerTicks_ += event.ticksDelivered) >=
             TicksPerComputerMove + (s.settings.Master() ? 1 : 0)) {
    failures.push_back("the computer let " + std::to_string(computerTicks_) +
                       " ticks pass without answering");
  }
}

}  // namespace invariants
