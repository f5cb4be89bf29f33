// SPDX-License-Identifier: GPL-3.0-or-later
// Review Game in the window: the marks and the graph in the Move List, the best move on the
// board, the review saved and opened with the game, and a cancel that changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowTestSupport.h"
#include "match/record/MoveList.h"
#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"
#include "review/ReviewText.h"
#include "ui/GameReviews.h"
#include "ui/MoveListWindow.h"
#include "ui/ReviewGraph.h"

namespace {

using window_tests::WindowHarness;

// The first moves of an 8 x 8 game of the default settings, for two people.
record::GameRecord ShortGame(size_t turns) {
  // The list spells out a game of sixty squares, so any `turns` up to 60 just cuts it short. A
  // larger number would make the resize pad the record with default moves.
  record::GameRecord game =
      record::ReadMoveList(
          "d3c5d6c7e6d2c2f3d1f4e3f7g2f6g5f2c6c3f5h2b8g3g8d7f1b1g6b5h4e2e7d8h3e8e1g1c4h7g4b7g7c1"
          "b6f8h1h8b3a6b2a1a5c8a8h6h5a7b4a2a4a3")
          .Value();
  game.moves.resize(turns);
  // With a person in both seats no computer reply comes in, so the window can stand after any
  // turn, whoever moves next.
  game.settings.player2 = record::Person;
  return game;
}

// A shallow review within a node budget, solving from 14 empties.
review::ReviewOptions Quick() {
  review::ReviewOptions options = review::DefaultReviewOptions(8);
  options.limits.maxDepth = 3;
  options.limits.nodes = 20000;
  // Without passes, 14 empties are first seen before turn 47 (60 - 46). The games of 6 and 30
  // turns reviewed with these options stay far from that, so their values come from the limited
  // search.
  options.exactEmpties = 14;
  return options;
}

// A review of `game` in which turn 3 is made a blunder: its best move another legal square
// of that position, 12 discs better.
review::GameReview WithBlunderAtTurn3(const record::GameRecord& game, record::Move& best) {
  // The whole game is reviewed first, so the other turns keep real values and marks; turn 3 alone
  // is overwritten below.
  review::GameReview r = review::ReviewGame(game, Quick());
  record::Replayer replayer(game.settings);
  // Two turns applied leave the replayer's board as it stood before turn 3, the position in which
  // the better move has to be legal.
  for (size_t i = 0; i < 2; ++i) replayer.Apply(game.moves[i]);
  // `best` doubles as the stop flag: the break leaves just the inner loop, and a row other than 0
  // ends the outer one. The caller must therefore hand in a default Move, or the scan is skipped
  // and the old square is used.
  for (int row = 1; row <= 8 && best.row == 0; ++row) {
    for (int col = 1; col <= 8; ++col) {
      if (replayer.Board().IsLegal(row, col, replayer.ColourToMove()) &&
          !(record::Move::At(row, col) == game.moves[2])) {
        best = record::Move::At(row, col);
        break;
      }
    }
  }
  // These fields have to agree with one another, as the file is checked when it is opened. If the
  // move played was worth 2, the best becomes 14 and the loss 12, and a loss of that size is
  // accepted as a blunder but not as a mistake.
  review::TurnReview& t = r.turns[2];
  t.best = best;
  t.bestValue = t.playedValue + 12;
  t.loss = 12;
  t.mark = review::Mark::Blunder;
  t.exact = false;
  t.depth = 0;
  return r;
}

// Answers the review's box once its bar has moved: Cancel, as a person would click it.
void CancelOnceProgressShows() {
  // Review Game blocks in a modal box, so this has to be called before the menu item is triggered;
  // the timer then fires inside the box's own event loop. The application as parent keeps the
  // timer alive after this function returns.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    QWidget* modal = QApplication::activeModalWidget();
    // Until the review's own box is up, the tick does nothing and the next one looks again.
    if (modal == nullptr || modal->objectName() != QStringLiteral("reviewDialog")) return;
    auto* bar = modal->findChild<QProgressBar*>(QStringLiteral("reviewProgress"));
    // A value of at least 1 means that some of the review is done, so the cancel interrupts work
    // under way and not a box that has just opened.
    if (bar == nullptr || bar->value() < 1) return;
    modal->findChild<QPushButton*>(QStringLiteral("reviewCancelButton"))->click();
    // The lambda runs from this timer's own signal, so the timer can't be deleted here directly;
    // deleteLater leaves that to the event loop.
    timer->deleteLater();
  });
  timer->start(5);
}

// Each test gets its own temporary folder, removed with the fixture, so tests can reuse file names
// such as reviewed.txt.
class ReviewedGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QString& name, const std::string& text) const {
    QFile file(Path(name));
    // A failed ASSERT returns from this helper only. The test itself goes on and fails again when
    // it opens the missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    // A file that can't be opened reads as empty, which a check for missing text would pass; pair
    // such a check with one for text that must be there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(ReviewedGame, AnOpenedReviewMarksTheMoveListTheGraphAndTheBoard) {
  const record::GameRecord game = ShortGame(6);
  record::Move best;
  const review::GameReview r = WithBlunderAtTurn3(game, best);
  Write("reviewed.txt", review::WriteReviewedGame(game, r, Quick()).Value());

  WindowHarness h;
  h.Show();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("reviewed.txt")));
  h.Trigger("menuShowMoveList");
  ui::MoveListWindow* list = h.Window().MoveListSide().MoveList();
  const QString bestName = QString::fromStdString(record::SquareName(best.row, best.col));
  const QStringList lines = list->Lines();
  // The size is asserted, not just expected, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(
      lines[2],
      QStringLiteral("3. White %1 (blunder, best %2)")
          .arg(QString::fromStdString(record::SquareName(game.moves[2].row, game.moves[2].col)),
               bestName));
  // Other turns may have earned marks in the real review, so only those marked None are required
  // to be without brackets.
  for (int i = 0; i < 6; ++i) {
    if (r.turns[static_cast<size_t>(i)].mark == review::Mark::None) {
      EXPECT_FALSE(lines[i].contains('(')) << lines[i].toStdString();
    }
  }

  ui::ReviewGraph* graph = list->Graph();
  ASSERT_TRUE(graph->isVisible());
  ASSERT_EQ(graph->Bars().size(), 6U);
  for (size_t i = 0; i < 6; ++i) {
    const review::TurnReview& t = r.turns[i];
    // The review values a turn from its mover's side, the graph from Player 1's. A move of Player
    // 2 worth 4 to its mover is thus a bar of -4.
    const double player1 = t.moverSide == record::Player::Player1 ? t.playedValue : -t.playedValue;
    ASSERT_TRUE(graph->Bars()[i].player1Value.has_value());
    EXPECT_DOUBLE_EQ(*graph->Bars()[i].player1Value, player1) << i;
    EXPECT_EQ(graph->Bars()[i].mark, t.mark) << i;
  }

  // A click on the third bar goes to the position after turn 3, where the board rings the
  // better move.
  QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->BarCentre(2), graph->height() / 2));
  EXPECT_EQ(h.Match().TurnsMade().size(), 3U);
  EXPECT_EQ(list->SelectedLine(), 2);
  // The best move asked for belongs to the turn that led to this position, turn 3, and not to the
  // turn about to be played.
  const auto ringed = h.Window().Reviews()->BestBeforeNow();
  ASSERT_TRUE(ringed.has_value());
  EXPECT_EQ(ringed->row, best.row);
  EXPECT_EQ(ringed->col, best.col);
  EXPECT_NE(graph->accessibleDescription().indexOf(QStringLiteral("blunder")), -1);

  // Saved again, after the undos, the review goes with the turns saved.
  QString problem;
  // The match now stands after turn 3 of 6, so the file must hold the review of turns 1 to 3 and
  // nothing of turn 4.
  ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("again.txt"), problem))
      << problem.toStdString();
  const QByteArray again = Read("again.txt");
  EXPECT_TRUE(again.contains("#review version 1\n"));
  EXPECT_TRUE(again.contains("#review 3 White "));
  EXPECT_FALSE(again.contains("#review 4 "));

  // A game without a review shows none.
  Write("plain.txt", record::WriteGame(game).Value());
  // The same window opens the second game, and `list` and `graph` are still the pointers taken
  // above. This checks that the earlier review is dropped and also that the Move List outlives an
  // opening.
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("plain.txt")));
  EXPECT_FALSE(list->Lines()[2].contains(QStringLiteral("blunder")));
  EXPECT_FALSE(graph->isVisible());
  EXPECT_FALSE(h.Window().Reviews()->BestBeforeNow().has_value());
}

TEST_F(ReviewedGame, AMoveOtherThanTheOneReviewedHasNoMark) {
  const record::GameRecord game = ShortGame(6);
  record::Move best;
  Write("reviewed.txt",
        review::WriteReviewedGame(game, WithBlunderAtTurn3(game, best), Quick()).Value());
  WindowHarness h;
  h.Show();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("reviewed.txt")));
  h.Trigger("menuShowMoveList");
  // Both seats are people's, so the match can stop after exactly two turns, with turn 3 to be
  // played by the click below.
  h.Window().MoveListSide().GoToTurn(2);
  // Turn 3 played elsewhere than in the game reviewed: the better move the review found.
  h.ClickSquare(best.row, best.col);
  ASSERT_EQ(h.Match().TurnsMade().size(), 3U);
  const QStringList lines = h.Window().MoveListSide().MoveList()->Lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_FALSE(lines[2].contains('(')) << lines[2].toStdString();
  const auto& bars = h.Window().MoveListSide().MoveList()->Graph()->Bars();
  ASSERT_EQ(bars.size(), 3U);
  // Turn 2 is still as reviewed and keeps its value. Turn 3 departs from the review and loses
  // value, mark and ring, even though the square played is the one the review called best.
  EXPECT_TRUE(bars[1].player1Value.has_value());
  EXPECT_FALSE(bars[2].player1Value.has_value());
  EXPECT_EQ(bars[2].mark, review::Mark::None);
  EXPECT_FALSE(h.Window().Reviews()->BestBeforeNow().has_value());
}

TEST_F(ReviewedGame, AgainstTheComputerTheRingIsForThePersonsMove) {
  record::GameRecord game = ShortGame(6);
  // The computer in the second seat is what sets this test apart: the match no longer stops where
  // the computer would be to move.
  game.settings.player2 = record::Skill::Poor;
  record::Move best;
  Write("reviewed.txt",
        review::WriteReviewedGame(game, WithBlunderAtTurn3(game, best), Quick()).Value());
  WindowHarness h;
  h.Show();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("reviewed.txt")));
  // Turn 3 is White's, the person's; the nearest position the game stops at is after the
  // computer's answer.
  h.Window().MoveListSide().GoToTurn(3);
  // Three turns would leave the computer to move, so going to turn 3 ends after turn 4.
  ASSERT_EQ(h.Match().TurnsMade().size(), 4U);
  // The last turn made is the computer's, yet the ring has to show the better move for turn 3, the
  // person's latest.
  const auto ringed = h.Window().Reviews()->BestBeforeNow();
  ASSERT_TRUE(ringed.has_value());
  EXPECT_EQ(ringed->row, best.row);
  EXPECT_EQ(ringed->col, best.col);
}

TEST_F(ReviewedGame, ADamagedReviewIsRefusedAsADamagedGameIs) {
  const record::GameRecord game = ShortGame(6);
  record::Move best;
  std::string text =
      review::WriteReviewedGame(game, WithBlunderAtTurn3(game, best), Quick()).Value();
  // Both words with their space and newline are nine characters long, so only the mark changes.
  // The text is still well formed, but a loss of 12 discs now carries the wrong mark.
  text.replace(text.find(" blunder\n"), 9, " mistake\n");
  Write("damaged.txt", text);
  WindowHarness h;
  h.Show();
  h.ClickSquare(4, 3);
  const window_tests::ObservedMatch before = window_tests::Observe(h);
  QString said;
  // OpenGameFrom blocks while its message box is up, so the answer is scheduled beforehand and
  // runs in the box's event loop. If no box appears, `said` stays empty and the checks on it fail.
  QTimer::singleShot(50, [&said] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->accept();
    }
  });
  EXPECT_FALSE(h.Window().SavedGames().OpenGameFrom(Path("damaged.txt")));
  EXPECT_TRUE(said.contains(QStringLiteral(" is not a game Tavolen can open:\nline ")))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral(": the review: a loss of 12.0 discs is marked")))
      << said.toStdString();
  EXPECT_EQ(window_tests::Observe(h), before);
}

TEST_F(ReviewedGame, ReviewGameMarksTheTurnsAsTheReviewDoes) {
  const record::GameRecord game = ShortGame(8);
  Write("short.txt", record::WriteGame(game).Value());
  WindowHarness h;
  h.Show();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("short.txt")));
  const window_tests::ObservedMatch before = window_tests::Observe(h);
  h.Trigger("menuReviewGame");  // the box closes itself when the review is done
  EXPECT_EQ(window_tests::Observe(h), before);
  ASSERT_TRUE(h.Window().MoveListSide().ShowMoveList());
  // The menu reviews with the default options, so the expected review is made with them too and
  // not with Quick(). The comparison relies on two runs of the same review giving the same values.
  const review::GameReview expected =
      review::ReviewGame(game, review::DefaultReviewOptions(game.settings.boardSize));
  const QStringList lines = h.Window().MoveListSide().MoveList()->Lines();
  ASSERT_EQ(lines.size(), 8);
  for (size_t i = 0; i < 8; ++i) {
    const review::TurnReview& t = expected.turns[i];
    EXPECT_EQ(lines[static_cast<int>(i)].endsWith(QStringLiteral(")")),
              t.mark != review::Mark::None)
        << lines[static_cast<int>(i)].toStdString();
    EXPECT_EQ(h.Window().MoveListSide().MoveList()->Graph()->Bars()[i].mark, t.mark);
  }
  QString problem;
  ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("reviewed.txt"), problem));
  // Comparing the whole file covers the values, best moves and depths as well, which the list and
  // the graph show only in part.
  EXPECT_EQ(Read("reviewed.txt").toStdString(),
            review::WriteReviewedGame(game, expected,
                                      review::DefaultReviewOptions(game.settings.boardSize))
                .Value());
}

TEST_F(ReviewedGame, ACancelledReviewLeavesTheGameAndItsReviewAsTheyWere) {
  // Thirty turns: no position the search solves, each one quick.
  const record::GameRecord game = ShortGame(30);
  record::Move best;
  // The file already carries a review with a known blunder, so a cancelled run that cleared or
  // replaced it would show in the lines and in the file saved.
  const std::string reviewed =
      review::WriteReviewedGame(game, WithBlunderAtTurn3(game, best), Quick()).Value();
  Write("long.txt", reviewed);
  WindowHarness h;
  h.Show();
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path("long.txt")));
  h.Trigger("menuShowMoveList");
  const QStringList linesBefore = h.Window().MoveListSide().MoveList()->Lines();
  ASSERT_TRUE(linesBefore[2].endsWith(
      QStringLiteral("(blunder, best %1)")
          .arg(QString::fromStdString(record::SquareName(best.row, best.col)))));
  const window_tests::ObservedMatch before = window_tests::Observe(h);
  // The timer must be running before the trigger, which doesn't return until the box is closed.
  CancelOnceProgressShows();
  h.Trigger("menuReviewGame");
  EXPECT_EQ(window_tests::Observe(h), before);
  EXPECT_EQ(h.Window().MoveListSide().MoveList()->Lines(), linesBefore);
  EXPECT_TRUE(h.Window().MoveListSide().MoveList()->Graph()->isVisible());
  QString problem;
  ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("saved.txt"), problem));
  // The same turns and the same block (the comment before it names the strength of this
  // window's reviews, which the file does not keep).
  const std::string saved = Read("saved.txt").toStdString();
  // The files are compared in two pieces, from the review block on and up to the result, which
  // leaves out the comment between them. A file without the block makes substr throw, so the test
  // can't pass by comparing nothing.
  EXPECT_EQ(saved.substr(saved.find("#review version 1")),
            reviewed.substr(reviewed.find("#review version 1")));
  EXPECT_EQ(saved.substr(0, saved.find("Result:")), reviewed.substr(0, reviewed.find("Result:")));
}

}  // namespace
