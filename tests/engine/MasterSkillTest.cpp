// SPDX-License-Identifier: GPL-3.0-or-later
// Master in the turn flow: the setting, its search started and cancelled, its reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "GameFixture.h"
#include "ScriptedMoveSource.h"
#include "engine/SelfPlay.h"

namespace enginetest {
namespace {

using engine::MasterSkill;
using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// Black (Player 2 by default) has no square; White has (1, 3).
const Rows BlackMustPass{"WB......", "........", "........", "........",
                         "........", "........", "........", "........"};
const Rows BlackFillsAndWins{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                             "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWW."};

// A started game whose computer plays Master through a scripted source.
class MasterTest : public GameFixture {
 protected:
  MasterTest() {
    game.SetComputerMoveSource(&source);
    game.SetSkill(MasterSkill);
    view.Clear();
  }
  ScriptedMoveSource source;
};

TEST(MasterSetting, IsASkillLikeTheOthersWithNoNoise) {
  RecordingView view;
  ScriptedRandom random;
  engine::Game game(view, random);
  view.Attach(&game);
  game.StartUp();
  EXPECT_FALSE(game.State().Master());  // the default stays Poor
  for (const int16_t skill : {MasterSkill, int16_t{0}, int16_t{4}, MasterSkill, int16_t{3}}) {
    SCOPED_TRACE(skill);
    game.SetSkill(skill);
    const engine::GameState& s = game.State();
    EXPECT_EQ(s.Master(), skill == MasterSkill);
    EXPECT_EQ(s.SkillSpread(), skill == MasterSkill ? 0 : skill * 100);
    for (int16_t i = 0; i <= MasterSkill; ++i) {
      EXPECT_EQ(s.Menus[engine::SkillItem(i)].Checked, i == skill) << i;
    }
  }
  EXPECT_EQ(engine::SkillItem(MasterSkill), MenuId::SkillMaster);
  EXPECT_LT(MenuId::SkillMaster, MenuId::SkillExpert);  // above Expert in the menu
}

TEST_F(MasterTest, ThinksFromTheStartOfItsTurnOnTheBoardAfterTheHumansMove) {
  ClickSquare(3, 4);
  ASSERT_EQ(source.starts.size(), 1u);
  EXPECT_EQ(source.starts[0].board, S().Cells);
  EXPECT_EQ(source.starts[0].mover, S().PlayerDisc[Player2]);
  // Repaints of the status panel and the ticks keep the one search going.
  game.StatusPanelRepainted();
  game.RedrawAll();
  Tick(14);
  EXPECT_EQ(source.starts.size(), 1u);
  EXPECT_EQ(source.takes, 0);
  EXPECT_EQ(S().WhoseMove, Player2);
  Tick(1);
  EXPECT_EQ(source.takes, 1);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_FALSE(game.ComputerThinking());
}

TEST_F(MasterTest, ASearchNotDoneAtTheUsualMomentIsAwaitedTickByTick) {
  source.ready = false;
  ClickSquare(3, 4);
  Tick(40);
  EXPECT_EQ(S().WhoseMove, Player2);
  EXPECT_TRUE(S().TimerEnabled);
  EXPECT_EQ(source.takes, 0);
  EXPECT_EQ(source.starts.size(), 1u);
  source.ready = true;
  Tick(1);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_EQ(source.takes, 1);
  // The count starts again from zero for the next turn.
  EXPECT_EQ(S().Ticks, 0);
}

TEST(MasterSearch, EveryChangeOfGameOrSettingCancelsIt) {
  struct Case {
    const char* what;
    std::function<void(engine::Game&)> change;
  };
  const std::vector<Case> cases{
      {"New Game", [](engine::Game& g) { g.NewGame(); }},
      {"another size", [](engine::Game& g) { g.SetBoardSize(10); }},
      {"another opening", [](engine::Game& g) { g.SetModernOpening(false); }},
      {"two-person mode", [](engine::Game& g) { g.ToggleTwoPersonMode(); }},
      {"another skill", [](engine::Game& g) { g.SetSkill(0); }},
      {"another position", [](engine::Game& g) { g.LoadPosition(BlackFillsAndWins); }},
      {"undo", [](engine::Game& g) { g.UndoMove(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingView v;
    ScriptedRandom r;
    r.ContinueWithSeed(3);
    ScriptedMoveSource src;
    engine::Game g(v, r);
    v.Attach(&g);
    g.StartUp();
    g.SetComputerMoveSource(&src);
    g.SetSkill(MasterSkill);
    src.ready = false;
    g.PlaySquare(3, 4);
    ASSERT_TRUE(g.ComputerThinking());
    const engine::Board thoughtOn = g.State().Cells;
    c.change(g);
    EXPECT_EQ(src.cancels, 1);
    EXPECT_EQ(src.takes, 0);
    // Whatever search runs now was started on the present position, never the old one.
    src.ready = true;
    for (int i = 0; i < 15 && g.State().TimerEnabled; ++i) g.ComputerReplyTick();
    for (size_t i = 1; i < src.starts.size(); ++i) EXPECT_FALSE(src.starts[i].board == thoughtOn);
    EXPECT_EQ(src.takes, static_cast<int>(src.starts.size()) - 1);
  }
}

// A game with Master and one with Expert, the same square chosen: the player sees the same.
struct Session {
  explicit Session(bool master) : game(view, random) {
    view.Attach(&game);
    game.StartUp();
    game.SetComputerMoveSource(&source);
    game.SetSkill(master ? MasterSkill : int16_t{0});
  }
  std::vector<std::string> TicksSeen(int ticks) {
    view.Clear();
    for (int i = 0; i < ticks && game.State().TimerEnabled; ++i) game.ComputerReplyTick();
    return view.Calls();
  }
  RecordingView view;
  ScriptedRandom random;
  ScriptedMoveSource source;
  engine::Game game;
};

TEST(MasterReply, LooksExactlyLikeEveryOtherSkillsReply) {
  struct Case {
    const char* what;
    std::function<void(engine::Game&)> setup;
    // Expert draws one number per legal square before any result clip; Master none.
    std::deque<float> expertDraws, masterDraws;
  };
  const std::vector<Case> cases{
      {"a move after the human's",
       [](engine::Game& g) { g.PlaySquare(3, 4); },
       {0.5f, 0.5f, 0.5f},
       {}},
      {"a pass",
       [](engine::Game& g) {
         g.SetFirstPlayer(Player2);
         g.LoadPosition(BlackMustPass);
       },
       {},
       {}},
      {"the move that fills the board and wins",
       [](engine::Game& g) {
         g.SetFirstPlayer(Player2);
         g.LoadPosition(BlackFillsAndWins);
       },
       {0.5f, 0.0f},
       {0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session expert(false);
    Session master(true);
    expert.random.script = c.expertDraws;
    master.random.script = c.masterDraws;
    c.setup(expert.game);
    c.setup(master.game);
    const std::vector<std::string> seen = expert.TicksSeen(15);
    EXPECT_EQ(master.TicksSeen(15), seen);
    EXPECT_EQ(master.game.State().Cells, expert.game.State().Cells);
    EXPECT_EQ(master.game.State().WhoseMove, Player1);
    EXPECT_EQ(master.source.takes, 1);
    EXPECT_EQ(expert.source.takes, 0);
    EXPECT_FALSE(seen.empty());
  }
}

TEST_F(MasterTest, ASquareTheSourceGotWrongIsNotPlayed) {
  source.answer = [](const engine::Board&, char) { return engine::ComputerChoice{true, 1, 1}; };
  random.ContinueWithSeed(5);
  ClickSquare(3, 4);
  Tick(15);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_EQ(S().Cells(1, 1), engine::EmptyMark);
  EXPECT_EQ(S().Score[Player1] + S().Score[Player2], 6);  // a legal square was played instead
}

TEST_F(MasterTest, WithoutASourceMasterChoosesAsExpertDoes) {
  game.SetComputerMoveSource(nullptr);
  random.ContinueWithSeed(6);
  ClickSquare(3, 4);
  Tick(15);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_TRUE(source.starts.empty());
}

TEST(MasterSelfPlay, AsksTheSourceForMastersSideAndNeedsOne) {
  RecordingView view;
  ScriptedRandom random;
  random.ContinueWithSeed(7);
  engine::Game game(view, random);
  view.Attach(&game);
  game.StartUp();
  engine::SelfPlay alone(game);
  EXPECT_THROW(alone.SetSkills(MasterSkill, 0), std::invalid_argument);

  ScriptedMoveSource source;
  engine::SelfPlay play(game, &source);
  play.SetSkills(MasterSkill, 4);
  play.PlayToEnd();
  EXPECT_TRUE(game.State().GameOver);
  EXPECT_GT(source.takes, 1);
  EXPECT_EQ(source.takes, static_cast<int>(source.starts.size()));
  for (const ScriptedMoveSource::Started& s : source.starts) {
    EXPECT_EQ(s.mover, game.State().PlayerDisc[Player1]);
  }
}

}  // namespace
}  // namespace enginetest
