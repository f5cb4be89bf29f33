// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games written and read back: the same record and the same positions, move by move.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "RandomGames.h"
#include "match/record/RecordText.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"

namespace {

using namespace record;
using record_test::PlayedGame;
using record_test::PlayRandomGame;
using record_test::RandomSettings;

// The result the reference rules give for a game's last position.
std::string ExpectedResultLine(const PlayedGame& played, bool over) {
  // The discs are counted from the text rows of the last position, so the expected line is worked
  // out without ResultOf or WriteGame, the code under test.
  int black = 0;
  int white = 0;
  for (const std::string& row : played.positions.back().rows) {
    black += static_cast<int>(std::count(row.begin(), row.end(), 'B'));
    white += static_cast<int>(std::count(row.begin(), row.end(), 'W'));
  }
  // This must come before the counts are compared: a game cut off at 9 black and 6 white discs
  // reads "unfinished", not "Black wins 9-6".
  if (!over) return "Result: unfinished";
  // The winner's count is written first: 24 black and 40 white discs give "White wins 40-24". Only
  // a tie puts Black's count first, where the order makes no difference.
  if (black > white)
    return "Result: Black wins " + std::to_string(black) + "-" + std::to_string(white);
  if (white > black)
    return "Result: White wins " + std::to_string(white) + "-" + std::to_string(black);
  return "Result: tie " + std::to_string(black) + "-" + std::to_string(white);
}

// A game is over here when its list ends in two passes or its board is full. A position where
// neither side can move still counts as unfinished until both passes are in the list.
bool EndedByRules(const PlayedGame& played) {
  const auto& moves = played.game.moves;
  // The size is tested first because a game cut at 0 moves may have an empty list: back() needs an
  // element, and size() - 2 on an unsigned size below 2 would wrap round to a huge index.
  const bool twoPasses = moves.size() >= 2 && moves.back().pass && moves[moves.size() - 2].pass;
  int empty = 0;
  for (const std::string& row : played.positions.back().rows) {
    empty += static_cast<int>(std::count(row.begin(), row.end(), '.'));
  }
  return twoPasses || empty == 0;
}

TEST(SavedGameRoundTrip, GamesOfEverySizeComeBackMoveByMove) {
  // One generator with a fixed seed feeds the settings, the cuts and the moves, so a run repeats
  // exactly. An extra draw anywhere in the loop changes every game after it, and with them the two
  // counts checked at the end.
  std::mt19937 random(20261224);
  int gamesWithPasses = 0;
  int unfinished = 0;
  for (const int size : BoardSizes) {
    for (int i = 0; i < 12; ++i) {
      const GameSettings settings = RandomSettings(size, random);
      // Every third game is cut off somewhere, as a game in progress is saved.
      const int cut =
          i % 3 == 2 ? static_cast<int>(random() % static_cast<unsigned>(size * size)) : 1 << 30;
      // The cut is 0 to 63 on an 8x8 board and 0 to 399 on a 20x20 one. The other games get 1 <<
      // 30, more moves than any board has room for, and so run to their end.
      const PlayedGame played = PlayRandomGame(settings, random, cut);
      SCOPED_TRACE("size " + std::to_string(size) + ", game " + std::to_string(i));
      // This is judged from the moves and the board, not from `i`: a cut that falls at or after
      // the game's natural end leaves a finished game.
      const bool over = EndedByRules(played);
      unfinished += over ? 0 : 1;
      // any_of gives a bool, so a game adds 1 however many passes it holds.
      gamesWithPasses += std::any_of(played.game.moves.begin(), played.game.moves.end(),
                                     [](const Move& m) { return m.pass; });

      const Checked<std::string> text = WriteGame(played.game);
      ASSERT_TRUE(text.Ok()) << text.Error().Text();
      // The line ends on both sides make this a match of the whole line. Without the last one, an
      // expected "40-2" would also be found in "40-24".
      EXPECT_NE(text.Value().find("\n" + ExpectedResultLine(played, over) + "\n"),
                std::string::npos)
          << text.Value();

      const Checked<GameRecord> read = ReadGame(text.Value());
      ASSERT_TRUE(read.Ok()) << read.Error().Text() << "\n" << text.Value();
      EXPECT_EQ(read.Value(), played.game);
      // The replay starts from the record that was read, not from the one played, so a setting or
      // move lost on the way shows up as a different position.
      const Checked<std::vector<Snapshot>> positions = ReplayPositions(read.Value());
      ASSERT_TRUE(positions.Ok()) << positions.Error().Text();
      // The loop indexes both lists by the same turn, so unequal lengths must stop the test here.
      // Entry 0 is the start, before any move.
      ASSERT_EQ(positions.Value().size(), played.positions.size());
      for (size_t turn = 0; turn < played.positions.size(); ++turn) {
        ASSERT_EQ(positions.Value()[turn], played.positions[turn]) << "after turn " << turn;
      }
    }
  }
  // The games must have exercised passes and unfinished games, or the test proves less.
  EXPECT_GT(gamesWithPasses, 0);
  EXPECT_GT(unfinished, 0);
}

TEST(SavedGameRoundTrip, TheResultIsTheSideThatPlayedTheColourWithMoreDiscs) {
  // Each game twice, Player 1 on either colour: the side that wins changes with the colours.
  std::mt19937 random(77);
  // Index 0 counts Player 1's wins and index 1 Player 2's; a tie adds to neither.
  int wins[2] = {0, 0};
  for (int game = 0; game < 12; ++game) {
    GameSettings settings = RandomSettings(8, random);
    const PlayedGame played = PlayRandomGame(settings, random);
    int black = 0;
    int white = 0;
    for (const std::string& row : played.positions.back().rows) {
      black += static_cast<int>(std::count(row.begin(), row.end(), 'B'));
      white += static_cast<int>(std::count(row.begin(), row.end(), 'W'));
    }
    for (const Colour player1 : {Colour::Black, Colour::White}) {
      // The same moves with the colours' sides swapped: the opener changes side with them.
      GameRecord record = played.game;
      // Colour and opener must change together. If Player 1 is White and opens, the swapped record
      // has Player 1 Black and Player 2 opening: White still makes the first move, so the same
      // moves stay legal.
      if (record.settings.player1Colour != player1) {
        record.settings.player1Colour = player1;
        record.settings.firstPlayer = engine::Other(record.settings.firstPlayer);
      }
      SCOPED_TRACE(std::to_string(game) + (player1 == Colour::Black ? " Black" : " White"));
      const Checked<GameResult> result = ResultOf(record);
      ASSERT_TRUE(result.Ok()) << result.Error().Text();
      Outcome expected = Outcome::Tie;
      // Ties are kept out because the comparison below has no answer for them: at 32-32 `black >
      // white` is false, and Player 1 as White would be called the winner.
      if (black != white) {
        // With 40 black and 24 white discs, Player 1 is ahead as Black (true == true) and behind
        // as White (true == false). With 24 and 40 both answers turn round.
        const bool player1Ahead = (black > white) == (player1 == Colour::Black);
        expected = player1Ahead ? Outcome::Player1Won : Outcome::Player2Won;
        // Both colourings of an untied game are counted, so it adds one win to either side.
        ++wins[player1Ahead ? 0 : 1];
      }
      EXPECT_EQ(result.Value(), (GameResult{expected, black, white}));
    }
  }
  // Each side won some of them, so neither answer was given every time.
  EXPECT_GT(wins[0], 0);
  EXPECT_GT(wins[1], 0);

  // A game cut short is unfinished, whoever is ahead.
  GameSettings settings;
  // Ten moves on the default 8x8 board leave at most 14 discs on it, so the board cannot be full.
  const PlayedGame cut = PlayRandomGame(settings, random, 10);
  const Checked<GameResult> result = ResultOf(cut.game);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.Value().outcome, Outcome::Unfinished);
}

TEST(SavedGameWords, EverySeatColourAndSideHasItsOwnWords) {
  // The words saved games already hold: a game saved by any earlier version reads the same.
  const std::vector<std::pair<Seat, std::string>> seats{{Person, "person"},
                                                        {Skill::Master, "Master Computer"},
                                                        {Skill::Expert, "Expert Computer"},
                                                        {Skill::Good, "Good Computer"},
                                                        {Skill::Fair, "Fair Computer"},
                                                        {Skill::Poor, "Poor Computer"},
                                                        {Skill::Idiot, "Idiot Computer"}};
  for (const auto& [seat, words] : seats) {
    EXPECT_EQ(SeatName(seat), words);
    // An unknown name gives nullopt, which equals no seat. Going both ways also shows that the
    // words are unique: if two seats shared them, one of the two would read back as the other.
    EXPECT_EQ(SeatNamed(words), std::optional<Seat>(seat)) << words;
  }
  EXPECT_EQ(SeatNamed("Master"), std::nullopt);
  for (const auto& [colour, word] :
       {std::pair{Colour::Black, "Black"}, std::pair{Colour::White, "White"}}) {
    EXPECT_EQ(ColourName(colour), word);
    EXPECT_EQ(ColourNamed(word), colour) << word;
  }
  // Colour words are matched with their capital letter, unlike the squares of moves, which may be
  // written in lower case.
  EXPECT_EQ(ColourNamed("black"), std::nullopt);
  for (const auto& [side, words] :
       {std::pair{Player::Player1, "Player 1"}, std::pair{Player::Player2, "Player 2"}}) {
    EXPECT_EQ(SideName(side), words);
    EXPECT_EQ(SideNamed(words), side) << words;
  }
  EXPECT_EQ(SideNamed("Player 3"), std::nullopt);
}

TEST(SavedGameRoundTrip, WritesTheDocumentedText) {
  GameRecord game;  // the game's defaults: Player 1 White and first, modern, Poor
  // At takes the row first and then the column: At(5, 6) is column F, row 5, and At(4, 6) is F4.
  game.moves = {Move::At(5, 6), Move::At(4, 6), Move::Pass()};
  // White F5 and Black F4 are legal; the pass is not, so the writer refuses.
  const Checked<std::string> refused = WriteGame(game);
  ASSERT_FALSE(refused.Ok());
  // Moves are counted from 1 in messages, so index 2 is "move 3". White opened, which makes the
  // third move White's.
  EXPECT_EQ(refused.Error().Text(), "move 3: White may not pass: it can play C3");

  game.moves.pop_back();
  // A random opening alone does not say which discs the centre starts with, so the four are
  // written after the word, as BWWB below.
  game.settings.opening = Opening::Random;
  game.settings.centre = ModernCentre;
  game.settings.player2 = Skill::Master;
  const Checked<std::string> text = WriteGame(game);
  ASSERT_TRUE(text.Ok()) << text.Error().Text();
  // The whole text is compared, so a change in the order of the lines, the blank lines or the last
  // line end fails here.
  EXPECT_EQ(text.Value(),
            "Tavolen saved game, version 1\n"
            "Board: 8x8\n"
            "Opening: random BWWB\n"
            "First: Player 1\n"
            "Player 1 colour: White\n"
            "Player 1: person\n"
            "Player 2: Master Computer\n"
            "\n"
            "1 White F5\n"
            "2 Black F4\n"
            "\n"
            "Result: unfinished\n");
}

TEST(SavedGameRoundTrip, ReadsWhatAPersonMightWriteByHand) {
  // Comments, blank lines, a Windows line end, extra blanks between words, no final line end.
  const std::string text =
      "Tavolen saved game, version 1\r\n"
      "# a game against the expert\n"
      "Board: 10x10\n"
      "Opening:   modern\n"
      "First: Player 2\n"
      "Player 1 colour: Black\n"
      "Player 1: person\n"
      "Player 2: Expert Computer\n"
      "1  White   g6   \n"
      "\n"
      "# the reply\n"
      "2\tBlack\tg5\n"
      "Result: unfinished";
  const Checked<GameRecord> read = ReadGame(text);
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  // Only what differs from the defaults is set. The text's modern opening and Player 1 as a person
  // must come out equal to the defaults.
  GameSettings expected;
  expected.boardSize = 10;
  expected.firstPlayer = Player::Player2;
  expected.player1Colour = Colour::Black;
  expected.player2 = Skill::Expert;
  EXPECT_EQ(read.Value().settings, expected);
  // Column g is 7, so "g6" is row 6, column 7. The tabs and the comment between the moves leave no
  // trace in the list.
  EXPECT_EQ(read.Value().moves, (std::vector<Move>{Move::At(6, 7), Move::At(5, 7)}));
}

TEST(SavedGameRoundTrip, FilesOnDiskAndPathsThatAreNoGame) {
  // The process id in the name keeps two runs at the same time from writing to, or removing, each
  // other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tavolen-record-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::mt19937 random(7);
  const PlayedGame played = PlayRandomGame(RandomSettings(16, random), random);
  {
    // The braces end the stream's life, which writes out and closes the file before it is read.
    // Binary mode keeps the line ends as WriteGame made them.
    std::ofstream out(folder / "game.txt", std::ios::binary);
    out << WriteGame(played.game).Value();
  }
  const Checked<GameRecord> read = ReadGameFile(folder / "game.txt");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value(), played.game);

  const std::string missing = (folder / "missing.txt").string();
  EXPECT_EQ(ReadGameFile(missing).Error().Text(),
            missing + " is not a file that can be opened as a game");
  // On Linux a folder can be opened like a file and fails only when it is read, so it is a case
  // apart from the missing file. Both must give the same message.
  EXPECT_EQ(ReadGameFile(folder).Error().Text(),
            folder.string() + " is not a file that can be opened as a game");
  std::filesystem::remove_all(folder);
}

}  // namespace
