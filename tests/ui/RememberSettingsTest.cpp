// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of "Remember Settings": what one window keeps, the next one starts with.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "WindowTestSupport.h"
#include "ui/settings/SettingsStore.h"

namespace {

using window_tests::WindowHarness;

// Each call builds a separate store on the path, so a test can load through one store what the
// window wrote through another.
std::unique_ptr<settings::SettingsStore> StoreAt(const QString& path) {
  return std::make_unique<settings::SettingsStore>(path);
}

// A file that cannot be opened gives the same empty result as an empty file, so callers have to
// check for the text they expect.
QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The return type has to stay void, because the ASSERT macros leave the function with a plain
// return. Truncating matters when the new bytes are fewer than the old, which would otherwise
// leave a tail of the earlier file.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every setting away from its default, chosen from the menus as a person would.
const std::vector<const char*> EverySettingChanged{
    "menuBoard10x10",     "menuRandomOpening",    "menuBlackForPlayer1", "menuSkillMaster",
    "menuShowLegalMoves", "menuMarkLastMove",     "menuSound",           "menuWindowLarge",
    "menuTwoPerson",      "menuPlayer2First",     "menuAnimateMoves",    "menuPassAutomatically",
    "menuShowMoveValues", "menuLookHighContrast",
};

// Has to match EverySettingChanged: an item added there needs its field here. Geometry, maximized
// and the other fields not set keep their defaults, so a test that moves the window adds the place
// itself.
settings::Settings Changed() {
  settings::Settings s;
  s.skill = settings::Skill::Master;
  s.boardSize = 10;
  s.modernOpening = false;
  s.player1First = false;
  s.blackForPlayer1 = true;
  s.twoPerson = true;
  s.showLegalMoves = true;
  s.markLastMove = true;
  s.showMoveValues = true;
  s.passAutomatically = true;
  s.sound = false;
  s.animateMoves = true;
  s.windowSize = settings::WindowSize::Large;
  s.boardLook = ui::BoardLook::HighContrast;
  // Not reached through EverySettingChanged; the test turns it on with its own trigger before
  // running the list.
  s.remember = true;
  return s;
}

// Every test gets its own empty folder, so no settings file exists at the start. The folder is a
// member of the fixture and so outlives the windows declared in the test body.
class RememberSettings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path() const { return dir_.filePath(QStringLiteral("tavolen.conf")); }

  QTemporaryDir dir_;
};

// The first window lives in an inner scope, so it is closed and destroyed before the second one
// reads the file. Only the path and the place carry over between them.
TEST_F(RememberSettings, EverySettingAndThePlaceComeBackInTheNextWindow) {
  QPoint place;
  {
    WindowHarness h;
    // No file exists yet, and the empty line coming back shows that this does not count as a bad
    // file.
    EXPECT_TRUE(h.Window().Remembered().UseSettingsStore(StoreAt(Path())).isEmpty());
    EXPECT_FALSE(h.Action("menuRememberSettings")->isChecked());
    h.Trigger("menuRememberSettings");
    EXPECT_TRUE(h.Action("menuRememberSettings")->isChecked());
    for (const char* item : EverySettingChanged) {
      h.OpenMenu("menuGame");  // the settings lock is applied as the menus open
      h.OpenMenu("menuOptions");
      h.Trigger(item);
    }
    settings::Settings shown = h.Window().Remembered().CurrentSettings();
    EXPECT_EQ(shown, Changed());
    // Kept at every change: a crash now would lose nothing.
    EXPECT_EQ(StoreAt(Path())->Load().settings, Changed());
    h.Show();
    h.Window().move(140, 90);
    WindowHarness::Settle();
    // Read back instead of taken as (140, 90), since a window manager may put the window somewhere
    // else.
    place = h.Window().pos();
    h.Window().close();  // the place is kept as the window closes
  }
  WindowHarness next;
  EXPECT_TRUE(next.Window().Remembered().UseSettingsStore(StoreAt(Path())).isEmpty());
  settings::Settings expected = Changed();
  // The size comes from the second window, which has already taken over the Large setting, so this
  // has to follow UseSettingsStore.
  expected.geometry = QRect(place, next.Window().Sizing().FixedWindowSize());
  EXPECT_EQ(StoreAt(Path())->Load().settings, expected);
  next.Show();
  EXPECT_EQ(next.Window().Remembered().CurrentSettings(), expected);
  // What the game itself holds, not only the marks.
  EXPECT_EQ(next.Match().BoardSize(), 10);
  EXPECT_FALSE(next.Match().Settings().modernOpening);
  EXPECT_TRUE(next.Match().Settings().Master());
  EXPECT_TRUE(next.Match().Settings().twoPerson);
  // Follows from player1First being false; in two-person mode the second player's turn waits for a
  // person.
  EXPECT_EQ(next.Match().ToMove(), engine::Player2);
  EXPECT_EQ(next.Match().Disc(engine::Player1), engine::BlackMark);
  EXPECT_EQ(next.Window().Sizing().CurrentWindowSize(), ui::WindowSize::Large);
  EXPECT_TRUE(next.Window().AnimateMoves());
  EXPECT_TRUE(next.Action("menuAnimateMoves")->isChecked());
  EXPECT_TRUE(next.Window().ShowMoveValues());
  EXPECT_TRUE(next.Action("menuShowMoveValues")->isChecked());
  EXPECT_EQ(next.Board()->Look(), ui::BoardLook::HighContrast);
  EXPECT_TRUE(next.Action("menuLookHighContrast")->isChecked());
  EXPECT_TRUE(next.Action("menuRememberSettings")->isChecked());
  EXPECT_TRUE(next.Action("menuSkillMaster")->isChecked());
}

TEST_F(RememberSettings, FitToWindowComesBackWithItsSize) {
  QSize fitted;
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    h.Trigger("menuRememberSettings");
    h.Show();
    h.Trigger("menuFitToWindow");
    // The extra 60 by 40 pixels make the size differ from the one the mode started with, so a
    // default size cannot pass for the restored one.
    h.Window().resize(h.Window().size() + QSize(60, 40));
    WindowHarness::Settle();
    fitted = h.Window().size();
    h.Window().close();
  }
  WindowHarness next;
  next.Window().Remembered().UseSettingsStore(StoreAt(Path()));
  EXPECT_TRUE(next.Window().Sizing().FitToWindow());
  EXPECT_TRUE(next.Action("menuFitToWindow")->isChecked());
  // Checked without showing the window: taking the store is enough to bring the size back.
  EXPECT_EQ(next.Window().size(), fitted);
}

TEST_F(RememberSettings, AMaximizedWindowComesBackMaximizedWithTheSizeItHadBefore) {
  QRect before;
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    h.Trigger("menuRememberSettings");
    h.Show();
    h.Trigger("menuFitToWindow");
    h.Window().resize(h.Window().size() + QSize(30, 20));
    WindowHarness::Settle();
    // Taken before maximizing, because afterwards pos() and size() describe the maximized window.
    before = QRect(h.Window().pos(), h.Window().size());
    h.Window().showMaximized();
    WindowHarness::Settle();
    ASSERT_TRUE(h.Window().isMaximized());
    // If maximizing left the size as it was, the geometry check below could not tell the two sizes
    // apart.
    ASSERT_NE(h.Window().size(), before.size());
    h.Window().close();
  }
  const settings::Settings kept = StoreAt(Path())->Load().settings;
  EXPECT_TRUE(kept.maximized);
  EXPECT_EQ(kept.geometry, before);  // not the maximized one
  WindowHarness next;
  next.Window().Remembered().UseSettingsStore(StoreAt(Path()));
  next.Show();
  EXPECT_TRUE(next.Window().isMaximized());
  // The window is maximized at this point, yet the current settings must still report the earlier
  // geometry, or the next save would lose it.
  EXPECT_EQ(next.Window().Remembered().CurrentSettings(), kept);
  next.Window().showNormal();
  WindowHarness::Settle();
  EXPECT_EQ(next.Window().size(), before.size());
  EXPECT_FALSE(next.Window().Remembered().CurrentSettings().maximized);
}

TEST_F(RememberSettings, AMaximizedWindowKeepsThePlaceItWasMovedToBefore) {
  QRect before;
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    h.Trigger("menuRememberSettings");
    h.Show();
    h.Trigger("menuFitToWindow");
    WindowHarness::Settle();
    // Only moved, not resized, since the last change of a setting: the move alone says where
    // restoring the window goes back to.
    h.Window().move(h.Window().pos() + QPoint(40, 30));
    WindowHarness::Settle();
    before = QRect(h.Window().pos(), h.Window().size());
    h.Window().showMaximized();
    WindowHarness::Settle();
    ASSERT_TRUE(h.Window().isMaximized());
    h.Window().close();
  }
  const settings::Settings kept = StoreAt(Path())->Load().settings;
  EXPECT_TRUE(kept.maximized);
  // A place remembered from before the move would be off by the distance moved: a window that went
  // from (100, 100) to (140, 130) must be kept at (140, 130).
  EXPECT_EQ(kept.geometry, before);
}

TEST_F(RememberSettings, ASaveThatFailedIsMadeAtQuit) {
  // A plain file where the settings' folder must be: every save fails, as on a full disk.
  const QString folder = dir_.filePath(QStringLiteral("config"));
  const QString path = folder + QStringLiteral("/tavolen.conf");
  WriteFile(folder, "in the way");
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(path));
    h.Trigger("menuRememberSettings");
    h.Trigger("menuShowLegalMoves");
    // Shows that neither of the two changes reached the disk, so a file found later must come from
    // a later save.
    ASSERT_FALSE(QFile::exists(path));
    // No setting changes after this, and the test does not call close(), so the save has to happen
    // as the window is destroyed. It also has to create the folder, which is now gone.
    ASSERT_TRUE(QFile::remove(folder));  // space freed; then Ctrl+Q
  }
  const settings::Settings kept = StoreAt(path)->Load().settings;
  EXPECT_TRUE(kept.remember);
  EXPECT_TRUE(kept.showLegalMoves);
}

TEST_F(RememberSettings, WithTheSwitchOffNothingIsWrittenAndSwitchingItOffForgets) {
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    for (const char* item : {"menuBoard16x16", "menuSkillIdiot", "menuShowLegalMoves",
                             "menuWindowLarge", "menuAnimateMoves"}) {
      h.Trigger(item);
    }
    h.Show();
    h.Window().close();
  }
  EXPECT_FALSE(QFile::exists(Path()));
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    h.Trigger("menuRememberSettings");
    h.Trigger("menuBoard16x16");
    // Makes sure 16 really was stored; otherwise the defaults found at the end would not show that
    // anything was forgotten.
    ASSERT_EQ(StoreAt(Path())->Load().settings.boardSize, 16);
    h.Trigger("menuRememberSettings");  // off again
    h.Trigger("menuBoard20x20");
  }
  WindowHarness next;
  next.Window().Remembered().UseSettingsStore(StoreAt(Path()));
  // Neither the stored 16 nor the 20 chosen after switching off may come back. Only what loads is
  // checked, not whether a file remains.
  EXPECT_EQ(next.Window().Remembered().CurrentSettings(), settings::Settings{});
  EXPECT_EQ(next.Match().BoardSize(), 8);
  EXPECT_FALSE(next.Action("menuRememberSettings")->isChecked());
}

TEST_F(RememberSettings, ABadFileStartsWithTheDefaultsForWhatIsWrongAndSaysSoOnce) {
  // A good file to spoil: every setting changed.
  {
    WindowHarness h;
    h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    h.Trigger("menuRememberSettings");
    for (const char* item : {"menuBoard10x10", "menuSkillGood", "menuMarkLastMove"}) {
      h.Trigger(item);
    }
  }
  const QByteArray good = Contents(Path());
  // replace() does nothing when the text is absent, so without this check the spoiled copies could
  // be unspoiled ones.
  ASSERT_TRUE(good.contains("boardSize=10")) << good.toStdString();
  struct Case {
    const char* name;
    QByteArray bytes;
    int boardSize;  // what the game starts on
    bool markLastMove;
    bool saysSo;  // one line on standard error
  };
  QByteArray garbage(1024 * 1024, '\0');
  // The bytes are the same on every run: index 1 gives 7919 % 251 = 138, index 2 gives 25. The
  // product passes 32 bits in the later part of the array, where unsigned arithmetic simply wraps.
  for (int i = 0; i < garbage.size(); ++i) {
    garbage[i] = static_cast<char>((static_cast<uint32_t>(i) * 7919U) % 251U);
  }
  QByteArray thirteen = good;
  thirteen.replace("boardSize=10", "boardSize=13");
  QByteArray huge = good;
  // Twenty thousand nines fit no integer type. As with 13, only the size falls back to 8, while
  // markLastMove from the same file is still used.
  huge.replace("boardSize=10", "boardSize=" + QByteArray(20000, '9'));
  const std::vector<Case> cases{
      {"out-of-range size", thirteen, 8, true, true},
      {"a huge value", huge, 8, true, true},
      {"1 MB of garbage", garbage, 8, false, true},
      // Not text at all: nothing in it is used, and the line says so.
      {"binary bytes", QByteArray("\x00\x01\x02[game]\nboardSize=\x00", 20), 8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewritten for every case, so whatever the previous case's window saved there has no effect.
    WriteFile(Path(), c.bytes);
    WindowHarness h;
    const QString line = h.Window().Remembered().UseSettingsStore(StoreAt(Path()));
    EXPECT_EQ(line.contains(Path()), c.saysSo) << line.toStdString();
    EXPECT_EQ(h.Match().BoardSize(), c.boardSize);
    EXPECT_EQ(h.Action("menuMarkLastMove")->isChecked(), c.markLastMove);
    // The game starts and plays.
    h.Show();
    // With a board of 8 this is square (3, 4), an opening move; turn number 2 shows that the click
    // was played.
    h.ClickSquare(3, c.boardSize / 2);
    EXPECT_EQ(h.Match().TurnNumber(), 2);
  }
}

TEST(SettingsIsolation, TestsNeverSeeTheUsersOwnSettings) {
  // The test main switches the standard places to a test location of their own.
  EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
  // Built from two names instead of a path, so the store picks the standard place itself. Only its
  // path is looked at; nothing is loaded or saved.
  const settings::SettingsStore standard(QStringLiteral("Tavolen"), QStringLiteral("tavolen"));
  EXPECT_TRUE(standard.FilePath().contains(QStringLiteral(".qttest")))
      << standard.FilePath().toStdString();
}

}  // namespace
