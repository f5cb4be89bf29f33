// SPDX-License-Identifier: GPL-3.0-or-later
// Follows one game from outside and checks, after every event, that its state still adds up.
#include "GameChecker.h"

#include <cstdlib>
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

std::string Colour(char mark) {
  return mark == 'B' ? "Black" : mark == 'W' ? "White" : std::string("'") + mark + "'";
}

}  // namespace

std::string ExpectedResultTitle(const engine::GameState& state) {
  return state.DiscsOnBoard == state.BoardSquares() ? "Board Full" : "Double Forfeit";
}

std::string ExpectedResultText(const engine::GameState& state) {
  const int mine = state.Score[Player1];
  const int theirs = state.Score[Player2];
  if (mine > theirs) return state.TwoPersonMode() ? "Player1 Won!" : "You Won!";
  if (mine == theirs) return "Tie Game";
  return state.TwoPersonMode() ? "Player2 Won!" : "The Computer is the Winner";
}

GameChecker::Snapshot GameChecker::Take(const engine::GameState& state) {
  Snapshot snapshot;
  snapshot.position = reference::Position::Of(state);
  snapshot.whoseMove = state.WhoseMove;
  snapshot.colourToMove = state.PlayerDisc[state.WhoseMove];
  snapshot.gameOver = state.GameOver;
  snapshot.turnNo = state.TurnNo;
  snapshot.score1 = state.Score[Player1];
  snapshot.score2 = state.Score[Player2];
  return snapshot;
}

std::vector<std::string> GameChecker::StartUp(const engine::GameState& state) {
  std::vector<std::string> failures;
  CheckStructure(state, failures);
  if (!failures.empty()) return failures;
  Snapshot now = Take(state);
  if (state.BoardSize() != 8) failures.push_back("start-up board is not 8 x 8");
  if (!state.UseModern) failures.push_back("start-up opening is not the modern one");
  if (state.PlayerDisc[Player1] != 'W') failures.push_back("Player 1 does not start as White");
  if (state.WhoseMove != Player1) failures.push_back("Player 1 does not open the first game");
  CheckNewGame(state, now.position, failures);
  computerTicks_ = 0;
  before_ = std::move(now);
  return failures;
}

std::vector<std::string> GameChecker::AfterEvent(const engine::GameState& state,
                                                 const EventReport& event) {
  std::vector<std::string> failures;
  CheckStructure(state, failures);
  if (!failures.empty()) return failures;  // nothing else can be read safely
  Snapshot now = Take(state);
  if (event.newGameExpected) {
    CheckNewGame(state, now.position, failures);
    if (event.resultBoxes != 0) failures.push_back("a new game showed a result box");
  } else if (event.undone) {
    moves_ = state.TurnNo - 1;
    passes_ = state.PassCount;
    computerTicks_ = 0;
  } else {
    CheckFlow(state, now, event, failures);
  }
  CheckLiveness(state, now, event, failures);
  before_ = std::move(now);
  return failures;
}

void GameChecker::CheckStructure(const engine::GameState& s,
                                 std::vector<std::string>& failures) const {
  const int size = s.BoardSize();
  if (size != 8 && size != 10 && size != 16 && size != 20) {
    failures.push_back("BoardSize is " + std::to_string(size));
    return;
  }
  int black = 0;
  int white = 0;
  for (int row = 0; row <= s.BoardEdge(); ++row) {
    for (int col = 0; col <= s.BoardEdge(); ++col) {
      const bool frame = row == 0 || col == 0 || row == s.BoardEdge() || col == s.BoardEdge();
      const char mark = s.Cells(row, col);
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
  if (s.WhoseMove != Player1 && s.WhoseMove != Player2) {
    failures.push_back("WhoseMove is " + std::to_string(static_cast<int>(s.WhoseMove)));
    return;
  }
  const char pc1 = s.PlayerDisc[Player1];
  const char pc2 = s.PlayerDisc[Player2];
  if (!((pc1 == 'B' && pc2 == 'W') || (pc1 == 'W' && pc2 == 'B')) ||
      s.PlayerColor[Player1] != Colour(pc1) || s.PlayerColor[Player2] != Colour(pc2)) {
    failures.push_back("the players' colours are " + std::string(1, pc1) + "/" +
                       s.PlayerColor[Player1] + " and " + std::string(1, pc2) + "/" +
                       s.PlayerColor[Player2]);
    return;
  }
  for (const engine::Player p : {Player1, Player2}) {
    const int discs = s.PlayerDisc[p] == 'B' ? black : white;
    if (s.Score[p] != discs) {
      failures.push_back("Player " + std::string(p == Player1 ? "1" : "2") + " (" +
                         Colour(s.PlayerDisc[p]) + ") scores " + std::to_string(s.Score[p]) +
                         " but has " + std::to_string(discs) + " discs");
    }
  }
  if (s.DiscsOnBoard != s.Score[Player1] + s.Score[Player2]) {
    failures.push_back("DiscsOnBoard is " + std::to_string(s.DiscsOnBoard) +
                       ", the scores add to " +
                       std::to_string(s.Score[Player1] + s.Score[Player2]));
  }
  if (s.Ticks >= TicksPerComputerMove) failures.push_back("Ticks is " + std::to_string(s.Ticks));
}

void GameChecker::CheckNewGame(const engine::GameState& s, const reference::Position& position,
                               std::vector<std::string>& failures) {
  ++gamesStarted_;
  moves_ = 0;
  passes_ = 0;
  if (s.TurnNo != 1 || s.PassCount != 0 || s.GameOver) {
    failures.push_back("a new game starts with TurnNo " + std::to_string(s.TurnNo) +
                       ", PassCount " + std::to_string(s.PassCount) +
                       (s.GameOver ? ", already over" : ""));
  }
  const int m = s.BoardMid();
  for (int row = 1; row <= s.BoardSize(); ++row) {
    for (int col = 1; col <= s.BoardSize(); ++col) {
      const bool centre = (row == m || row == m + 1) && (col == m || col == m + 1);
      if (centre == (position.At(row, col) == '.')) {
        failures.push_back("a new game's square " + SquareName(row, col) + " holds '" +
                           std::string(1, position.At(row, col)) + "'");
        return;
      }
    }
  }
  if (position.Count('B') != 2 || position.Count('W') != 2) {
    failures.push_back("a new game does not open with two discs of each colour");
  } else if (s.UseModern && (position.At(m, m) != 'B' || position.At(m + 1, m + 1) != 'B')) {
    failures.push_back("the modern opening is not Black on the upper-left diagonal");
  }
}

void GameChecker::CheckFlow(const engine::GameState& s, const Snapshot& after,
                            const EventReport& event, std::vector<std::string>& failures) {
  const Snapshot& b = before_;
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

  if (b.gameOver) {
    if (!s.GameOver) failures.push_back("a finished game went on without a new game");
    if (!placed.empty() || turned > 0 || s.TurnNo != b.turnNo) {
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
    if (!s.GameOver && after.colourToMove == colour) {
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
    const bool passed =
        s.GameOver || (!event.firstPlayerChosen && after.colourToMove != b.colourToMove);
    if (passed) {
      ++passes_;
      ++passesChecked_;
      if (reference::HasLegalMove(b.position, b.colourToMove)) {
        failures.push_back(Colour(b.colourToMove) + " passed although it had a legal square, on\n" +
                           b.position.Text());
      }
    }
  }

  if (!b.gameOver) {
    if (s.PassCount != passes_) {
      failures.push_back("PassCount is " + std::to_string(s.PassCount) + " after " +
                         std::to_string(passes_) + " passes in a row");
    }
    if (s.TurnNo != 1 + moves_) {
      failures.push_back("TurnNo is " + std::to_string(s.TurnNo) + " after " +
                         std::to_string(moves_) + " moves");
    }
  }
  CheckEnd(s, after.position, event, !b.gameOver && s.GameOver, failures);
}

void GameChecker::CheckEnd(const engine::GameState& s, const reference::Position& position,
                           const EventReport& event, bool endedNow,
                           std::vector<std::string>& failures) {
  if (s.GameOver) {
    const bool stuck =
        !reference::HasLegalMove(position, 'B') && !reference::HasLegalMove(position, 'W');
    if (!position.Full() && !(passes_ >= 2 && stuck)) {
      failures.push_back(
          "the game is over with neither a full board nor two passes in a row "
          "behind it (" +
          std::to_string(passes_) + " passes)");
    }
  }
  if (!endedNow) {
    if (event.resultBoxes != 0) failures.push_back("a result box came up, but no game ended");
    return;
  }
  ++gamesFinished_;
  if (!position.Full()) ++doubleForfeits_;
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

void GameChecker::CheckLiveness(const engine::GameState& s, const Snapshot& now,
                                const EventReport& event, std::vector<std::string>& failures) {
  const bool computerToMove = !s.GameOver && s.WhoseMove == Player2 && !s.TwoPersonMode();
  if (!computerToMove) {
    computerTicks_ = 0;
    return;
  }
  if (!event.timerActive) {
    failures.push_back(
        "the computer is to move but computerReplyTimer is stopped: the game would stall");
  }
  const bool waiting =
      !before_.gameOver && before_.whoseMove == Player2 && before_.position == now.position;
  // Master answers once its search is done. Chosen in the middle of the computer's turn, it
  // starts searching on the next tick and may answer one tick late; the window driver lets
  // each tick stand for 100 ms, in which its small search always ends.
  if (!waiting) {
    computerTicks_ = 0;
  } else if ((computerTicks_ += event.ticksDelivered) >=
             TicksPerComputerMove + (s.Master() ? 1 : 0)) {
    failures.push_back("the computer let " + std::to_string(computerTicks_) +
                       " ticks pass without answering");
  }
}

}  // namespace invariants
