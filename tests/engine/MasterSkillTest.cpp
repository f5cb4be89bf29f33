// SPDX-License-Identifier: GPL-3.0-or-later
// Master in the turn flow: the setting, its search started and cancelled, its reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "GameFixture.h"
#include "ScriptedMoveSource.h"
#include "match/SelfPlay.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using engine::Skill;
using Rows = std::vector<std::string>;

// Black (Player 2 by default) has no square; White has (1, 3).
const Rows BlackMustPass{"WB......", "........", "........", "........",
                         "........", "........", "........", "........"};
// Black's one square is (8, 8). It closes two lines, up column 8 to (4, 8) and along the diagonal
// to (4, 4), and turns three white discs on each. Black goes from 32 to 39 discs and White from 31
// to 25, so a single reply both fills the board and wins.
const Rows BlackFillsAndWins{"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                             "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWW."};

// A started game whose computer plays Master through a scripted source.
class MasterTest : public GameFixture {
 protected:
  // The base fixture has already started the match, so here the source and the skill are set on a
  // running game. Clearing the view afterwards leaves a test only the calls its own actions cause.
  MasterTest() {
    match.SetComputerMoveSource(&source);
    match.SetSkill(Skill::Master);
    view.Clear();
  }
  ScriptedMoveSource source;
};

// Walks through the skills on one match and checks after each change that the Master flag, the
// noise spread and the menu marks agree.
TEST(MasterSetting, IsASkillLikeTheOthersWithNoNoise) {
  RecordingView view;
  ScriptedRandom random;
  engine::Match match(random);
  engine::Presenter presenter(match, view);
  view.Attach(&presenter);
  match.StartUp();
  EXPECT_FALSE(match.Settings().Master());  // the default stays Poor
  struct Case {
    Skill skill;
    MenuId item;
    int spread;
  };
  // Master comes twice on purpose: first from the default Poor, then straight after Idiot, where a
  // spread of 400 must fall back to 0. Ending on Poor checks that the Master flag goes off again.
  const std::vector<Case> cases{{Skill::Master, MenuId::SkillMaster, 0},
                                {Skill::Expert, MenuId::SkillExpert, 0},
                                {Skill::Idiot, MenuId::SkillIdiot, 400},
                                {Skill::Master, MenuId::SkillMaster, 0},
                                {Skill::Poor, MenuId::SkillPoor, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::MenuIdName(c.item));
    match.SetSkill(c.skill);
    const engine::MatchSettings& s = match.Settings();
    EXPECT_EQ(s.Master(), c.skill == Skill::Master);
    EXPECT_EQ(s.SkillSpread(), c.spread);
    const engine::MenuState menus = presenter.Menus();
    // Exactly one of the six items may be checked, so the mark must leave the previous skill as
    // well as reach the new one.
    for (const MenuId item : {MenuId::SkillMaster, MenuId::SkillExpert, MenuId::SkillGood,
                              MenuId::SkillFair, MenuId::SkillPoor, MenuId::SkillIdiot}) {
      EXPECT_EQ(menus[item].Checked, item == c.item) << engine::MenuIdName(item);
    }
  }
  EXPECT_EQ(engine::SkillItem(Skill::Master), MenuId::SkillMaster);
  EXPECT_LT(MenuId::SkillMaster, MenuId::SkillExpert);  // above Expert in the menu
}

// Checks that the two lookups are each other's inverse over the six skills, then goes through
// every menu id to see that the rest give no skill at all.
TEST(SkillMenu, EachSkillHasItsOwnItemAndEachItemItsSkill) {
  const std::vector<std::pair<Skill, MenuId>> items{
      {Skill::Master, MenuId::SkillMaster}, {Skill::Expert, MenuId::SkillExpert},
      {Skill::Good, MenuId::SkillGood},     {Skill::Fair, MenuId::SkillFair},
      {Skill::Poor, MenuId::SkillPoor},     {Skill::Idiot, MenuId::SkillIdiot}};
  for (const auto& [skill, item] : items) {
    SCOPED_TRACE(engine::MenuIdName(item));
    EXPECT_EQ(engine::SkillItem(skill), item);
    EXPECT_EQ(engine::SkillChosenBy(item), skill);
  }
  // No other item chooses a skill, the Skill submenu itself included.
  for (size_t i = 0; i < engine::MenuIdCount; ++i) {
    const auto id = static_cast<MenuId>(i);
    const bool skillItem = std::any_of(items.begin(), items.end(),
                                       [id](const auto& entry) { return entry.second == id; });
    EXPECT_EQ(engine::SkillChosenBy(id).has_value(), skillItem) << engine::MenuIdName(id);
  }
}

// The search starts within the click itself, before any tick, and its answer is taken on the 15th
// tick: after 14 ticks nothing has been taken, although the source could already answer.
TEST_F(MasterTest, ThinksFromTheStartOfItsTurnOnTheBoardAfterTheHumansMove) {
  ClickSquare(3, 4);
  ASSERT_EQ(source.starts.size(), 1u);
  EXPECT_EQ(source.starts[0].board, match.Cells());
  EXPECT_EQ(source.starts[0].mover, match.Disc(Player2));
  // Repaints of the status panel and the ticks keep the one search going.
  presenter.StatusPanelRepainted();
  presenter.RedrawAll();
  Tick(14);
  EXPECT_EQ(source.starts.size(), 1u);
  EXPECT_EQ(source.takes, 0);
  EXPECT_EQ(match.ToMove(), Player2);
  Tick(1);
  EXPECT_EQ(source.takes, 1);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_FALSE(match.ComputerThinking());
}

// Forty ticks is well past the usual 15. The timer has to keep running all that time without
// starting a second search, and the first tick after the source becomes ready takes the answer.
TEST_F(MasterTest, ASearchNotDoneAtTheUsualMomentIsAwaitedTickByTick) {
  source.ready = false;
  ClickSquare(3, 4);
  Tick(40);
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  EXPECT_EQ(source.takes, 0);
  EXPECT_EQ(source.starts.size(), 1u);
  source.ready = true;
  Tick(1);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(source.takes, 1);
  // The count starts again from zero for the next turn.
  EXPECT_EQ(match.ReplyTicks(), 0);
}

TEST(MasterSearch, EveryChangeOfGameOrSettingCancelsIt) {
  struct Case {
    const char* what;
    std::function<void(engine::Match&)> change;
  };
  const std::vector<Case> cases{
      {"New Game", [](engine::Match& g) { g.NewGame(); }},
      {"another size", [](engine::Match& g) { g.SetBoardSize(10); }},
      {"another opening", [](engine::Match& g) { g.SetModernOpening(false); }},
      {"two-person mode", [](engine::Match& g) { g.ToggleTwoPersonMode(); }},
      {"another skill", [](engine::Match& g) { g.SetSkill(engine::Skill::Expert); }},
      {"another position", [](engine::Match& g) { g.LoadPosition(BlackFillsAndWins); }},
      {"undo", [](engine::Match& g) { g.UndoMove(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingView v;
    ScriptedRandom r;
    r.ContinueWithSeed(3);
    ScriptedMoveSource src;
    engine::Match g(r);
    engine::Presenter p(g, v);
    v.Attach(&p);
    g.StartUp();
    g.SetComputerMoveSource(&src);
    g.SetSkill(Skill::Master);
    // An unready source keeps the search outstanding, so each change below meets one that is still
    // running.
    src.ready = false;
    g.PlaySquare(3, 4);
    ASSERT_TRUE(g.ComputerThinking());
    // A copy taken before the change, since the change may replace the match's own board.
    const engine::Board thoughtOn = g.Cells();
    c.change(g);
    // One cancel exactly, even where the change leads to a new search at once.
    EXPECT_EQ(src.cancels, 1);
    EXPECT_EQ(src.takes, 0);
    // Whatever search runs now was started on the present position, never the old one.
    src.ready = true;
    for (int i = 0; i < 15 && g.ReplyTimerRunning(); ++i) g.ComputerReplyTick();
    // Starts at 1 because the first search was rightly begun on the old board.
    for (size_t i = 1; i < src.starts.size(); ++i) EXPECT_FALSE(src.starts[i].board == thoughtOn);
    // The first search was cancelled and is never taken, while any later one is. A change that
    // leads to no new search gives 1 start and 0 takes; one that leads to a second gives 2 and 1.
    EXPECT_EQ(src.takes, static_cast<int>(src.starts.size()) - 1);
  }
}

// A game with Master and one with Expert, the same square chosen: the player sees the same.
struct Session {
  // Both kinds of session get a source and differ only in the skill, so a source left untouched in
  // the Expert session shows that Expert does not consult it.
  explicit Session(bool master) : match(random), presenter(match, view) {
    view.Attach(&presenter);
    match.StartUp();
    match.SetComputerMoveSource(&source);
    match.SetSkill(master ? Skill::Master : Skill::Expert);
  }
  // Clears the record first, so what the set-up and the choice of skill sent to the view stays out
  // of the comparison. Stops early if the timer stops.
  std::vector<std::string> TicksSeen(int ticks) {
    view.Clear();
    for (int i = 0; i < ticks && match.ReplyTimerRunning(); ++i) match.ComputerReplyTick();
    return view.Calls();
  }
  RecordingView view;
  ScriptedRandom random;
  ScriptedMoveSource source;
  engine::Match match;
  engine::Presenter presenter;
};

TEST(MasterReply, LooksExactlyLikeEveryOtherSkillsReply) {
  struct Case {
    const char* what;
    std::function<void(engine::Match&)> setup;
    // Expert draws one number per legal square before any result clip; Master none.
    std::deque<float> expertDraws, masterDraws;
  };
  // The scripts differ just by Expert's noise draws. After White's (3, 4) Black has three legal
  // squares, hence three draws. On the nearly full board it has one, so Expert draws 0.5 for the
  // square and 0.0 for the result clip, and Master only the 0.0. A pass draws nothing.
  const std::vector<Case> cases{
      {"a move after the human's",
       [](engine::Match& g) { g.PlaySquare(3, 4); },
       {0.5f, 0.5f, 0.5f},
       {}},
      {"a pass",
       [](engine::Match& g) {
         g.SetFirstPlayer(Player2);
         g.LoadPosition(BlackMustPass);
       },
       {},
       {}},
      {"the move that fills the board and wins",
       [](engine::Match& g) {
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
    c.setup(expert.match);
    c.setup(master.match);
    const std::vector<std::string> seen = expert.TicksSeen(15);
    // Compares the whole list of view calls, so their order counts as well as their content.
    EXPECT_EQ(master.TicksSeen(15), seen);
    EXPECT_EQ(master.match.Cells(), expert.match.Cells());
    EXPECT_EQ(master.match.ToMove(), Player1);
    // This holds for the pass too: Master's source is asked even when Black has no square.
    EXPECT_EQ(master.source.takes, 1);
    EXPECT_EQ(expert.source.takes, 0);
    EXPECT_FALSE(seen.empty());
  }
}

TEST_F(MasterTest, ASquareTheSourceGotWrongIsNotPlayed) {
  // The corner (1, 1) touches no disc this early in the game, so it cannot be legal. The match has
  // to check the source's answer against the rules before playing it.
  source.answer = [](const engine::Board&, char) { return engine::ComputerChoice{true, 1, 1}; };
  random.ContinueWithSeed(5);
  ClickSquare(3, 4);
  Tick(15);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.Cells()(1, 1), engine::EmptyMark);
  // Four discs at the start, one from the person and one from the computer. Turning discs leaves
  // the sum alone, and a pass would have left it at 5.
  EXPECT_EQ(match.Score(Player1) + match.Score(Player2), 6);  // a legal square was played instead
}

TEST_F(MasterTest, WithoutASourceMasterChoosesAsExpertDoes) {
  // A null source is a valid setting: the match then makes the choice itself, at the usual moment,
  // and the detached source sees no search.
  match.SetComputerMoveSource(nullptr);
  random.ContinueWithSeed(6);
  ClickSquare(3, 4);
  Tick(15);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_TRUE(source.starts.empty());
}

TEST(MasterSelfPlay, AsksTheSourceForMastersSideAndNeedsOne) {
  RecordingView view;
  ScriptedRandom random;
  random.ContinueWithSeed(7);
  engine::Match match(random);
  engine::Presenter presenter(match, view);
  view.Attach(&presenter);
  match.StartUp();
  engine::SelfPlay alone(match);
  // The refusal comes when the skills are set, before any move is played.
  EXPECT_THROW(alone.SetSkills(Skill::Master, Skill::Expert), std::invalid_argument);

  ScriptedMoveSource source;
  engine::SelfPlay play(match, &source);
  play.SetSkills(Skill::Master, Skill::Idiot);
  play.PlayToEnd();
  EXPECT_TRUE(match.Over());
  EXPECT_GT(source.takes, 1);
  // Every search begun is also taken, so self-play abandons none on the way to the end of the
  // game.
  EXPECT_EQ(source.takes, static_cast<int>(source.starts.size()));
  for (const ScriptedMoveSource::Started& s : source.starts) {
    // The first skill given to SetSkills is Player 1's. Idiot's turns, on the other side, must
    // never reach the source.
    EXPECT_EQ(s.mover, match.Disc(Player1));
  }
}

}  // namespace
}  // namespace enginetest
