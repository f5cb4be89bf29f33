// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the game kept at quit while the settings are remembered, and offered at next start.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "WindowTestSupport.h"
#include "ui/settings/SettingsStore.h"

namespace {

using window_tests::WindowHarness;

class KeptGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Settings() const { return dir_.filePath(QStringLiteral("tavolen.conf")); }
  QString Kept() const { return dir_.filePath(QStringLiteral("game-in-progress.txt")); }

  // A window as the program makes it: the settings store and the kept game's file.
  void Attach(WindowHarness& h) const {
    h.Window().Remembered().UseSettingsStore(std::make_unique<settings::SettingsStore>(Settings()));
    h.Window().Kept().UseFile(Kept());
  }

  // Plays two people's moves in a window that remembers, or not, and closes it.
  std::vector<engine::TurnMade> PlayAndQuit(bool remember, int moves) const {
    WindowHarness h;
    Attach(h);
    if (remember != h.Window().Remembered().RememberSettings()) h.Trigger("menuRememberSettings");
    if (!h.Match().Settings().twoPerson) h.Trigger("menuTwoPerson");
    const std::vector<std::pair<int, int>> squares{{3, 4}, {3, 3}, {3, 2}};
    for (int i = 0; i < moves; ++i) h.ClickSquare(squares[i].first, squares[i].second);
    h.Show();
    h.Window().close();
    return h.Window().match().TurnsMade();
  }

  QTemporaryDir dir_;
};

TEST_F(KeptGame, AGameUnderWayComesBackWhenTakenUpAndIsForgottenEitherWay) {
  for (const bool takeUp : {true, false}) {
    SCOPED_TRACE(takeUp);
    const std::vector<engine::TurnMade> played = PlayAndQuit(true, 3);
    ASSERT_TRUE(QFile::exists(Kept()));
    WindowHarness next;
    Attach(next);
    int asked = 0;
    EXPECT_EQ(next.Window().Kept().Resume([&] {
      ++asked;
      return takeUp;
    }),
              takeUp);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(Kept()));
    EXPECT_EQ(next.Window().match().TurnsMade().size(), takeUp ? played.size() : 0U);
    if (takeUp) {
      EXPECT_EQ(next.Window().match().TurnsMade(), played);
    }
  }
}

TEST_F(KeptGame, NothingIsKeptWithoutRememberOrWithoutAGameUnderWay) {
  PlayAndQuit(false, 3);
  EXPECT_FALSE(QFile::exists(Kept()));
  PlayAndQuit(true, 2);
  ASSERT_TRUE(QFile::exists(Kept()));
  PlayAndQuit(true, 0);  // a new game with no move yet: the older one is forgotten
  EXPECT_FALSE(QFile::exists(Kept()));
}

TEST_F(KeptGame, ADamagedKeptGameIsNotOfferedAndIsForgotten) {
  PlayAndQuit(true, 2);
  {
    QFile file(Kept());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Tavolen saved game, version 1\nBoard: 9x9\n");
  }
  WindowHarness next;
  Attach(next);
  bool asked = false;
  EXPECT_FALSE(next.Window().Kept().Resume([&] { return asked = true; }));
  EXPECT_FALSE(asked);
  EXPECT_FALSE(QFile::exists(Kept()));
  EXPECT_TRUE(next.Window().match().TurnsMade().empty());
}

}  // namespace
