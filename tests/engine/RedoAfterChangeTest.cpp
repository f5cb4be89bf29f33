// SPDX-License-Identifier: GPL-3.0-or-later
// Redo after something happened between the undo and it: what redo puts back then.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

class RedoAfterChange : public GameFixture {
 protected:
  RedoAfterChange() { random.ContinueWithSeed(5); }

  bool RedoEnabled() const { return Menus()[MenuId::RedoMove].Enabled; }

  // The first move of the game and the computer's reply, then an undo back to the start:
  // the colours may change again, and there is one step to redo. Returns the moment undone.
  MatchSnapshot PlayOneTurnAndUndoIt() {
    ClickSquare(3, 4);
    Tick(15);
    const MatchSnapshot played = Now();
    match.UndoMove();
    EXPECT_TRUE(match.ColourChangeable());
    EXPECT_TRUE(RedoEnabled());
    return played;
  }
};

// What changes nothing of the game (a refused click or pass, a repaint, a setting the turns
// do not depend on) leaves the redo as it was: it puts back exactly the moment undone.
TEST_F(RedoAfterChange, WhatChangesNoTurnKeepsTheRedo) {
  struct Case {
    const char* name;
    std::function<void()> between;
    // What the setting changed in between makes different in the moment put back: the
    // setting stays as the person chose it.
    std::function<void(MatchSnapshot&)> chosen;
  };
  const auto same = [](MatchSnapshot&) {};
  const std::vector<Case> cases{
      {"a click on an occupied square", [this] { ClickSquare(4, 4); }, same},
      {"a click off the board", [this] { ClickSquare(0, 12); }, same},
      {"< Pass > with a square to play", [this] { match.Pass(); }, same},
      {"a repaint of the status panel", [this] { match.ArmReplyTimerOnPlayer2sTurn(); }, same},
      {"the timer's ticks on the person's turn", [this] { Tick(30); }, same},
      {"another skill", [this] { match.SetSkill(engine::Skill::Good); },
       [](MatchSnapshot& s) {
         s.settings.skill = engine::Skill::Good;
         s.menus[MenuId::SkillPoor].Checked = false;
         s.menus[MenuId::SkillGood].Checked = true;
       }},
      {"the legal-move dots", [this] { match.ToggleShowLegalMoves(); },
       [](MatchSnapshot& s) {
         s.settings.showLegalMoves = true;
         s.menus[MenuId::ShowLegalMoves].Checked = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (match.Settings().showLegalMoves) match.ToggleShowLegalMoves();
    match.SetSkill(engine::Skill::Poor);
    match.NewGame();
    match.SetFirstPlayer(Player1);
    MatchSnapshot played = PlayOneTurnAndUndoIt();
    c.between();
    EXPECT_TRUE(RedoEnabled());
    match.RedoMove();
    c.chosen(played);
    EXPECT_EQ(Now(), played);
  }
}

// The colours can change only back at the first move. The turns undone were played by the
// players of the other colours, so the change forgets them, as a new move would: redo does
// nothing, and the colours stay as chosen.
TEST_F(RedoAfterChange, AColourChangeForgetsWhatThereWasToRedo) {
  PlayOneTurnAndUndoIt();
  const Rows start = Board();
  ASSERT_EQ(match.Disc(Player1), engine::WhiteMark);
  view.Clear();
  match.TogglePlayer1Colour();
  EXPECT_EQ(match.Disc(Player1), engine::BlackMark);
  EXPECT_FALSE(RedoEnabled());
  EXPECT_EQ(match.RedoDepth(), 0u);
  // White, to move at the start, is now the computer's colour.
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  match.RedoMove();
  EXPECT_EQ(match.Disc(Player1), engine::BlackMark);
  EXPECT_TRUE(Menus()[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(Board(), start);
  EXPECT_EQ(match.TurnNumber(), 1);
  // The game goes on with the new colours: the computer opens with White.
  Tick(15);
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.TurnNumber(), 2);
}

// Back at the first move the opener may change too. The turns to redo are then still those
// of the game undone, and redo puts that game back as it was; the choice of opener stays for
// the next game.
TEST_F(RedoAfterChange, AChangeOfOpenerLeavesTheGameUndoneToRedo) {
  const MatchSnapshot played = PlayOneTurnAndUndoIt();
  match.SetFirstPlayer(Player2);
  ASSERT_EQ(match.ToMove(), Player2);
  ASSERT_TRUE(RedoEnabled());
  match.RedoMove();
  MatchSnapshot expected = played;
  expected.settings.firstPlayer = Player2;
  expected.menus[MenuId::Player1First].Checked = false;
  expected.menus[MenuId::Player2First].Checked = true;
  EXPECT_EQ(Now(), expected);
  EXPECT_FALSE(match.ReplyTimerRunning());  // Player 1 to move: no reply to come
}

}  // namespace
}  // namespace enginetest
