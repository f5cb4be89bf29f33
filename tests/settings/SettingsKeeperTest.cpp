// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the settings: a save that failed is tried again at the next change and at quit, and
// said once.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FileTestSupport.h"
#include "ui/settings/SettingsKeeper.h"

namespace {

using namespace settings;

Settings Remembered(int boardSize, bool showLegalMoves = false) {
  Settings s;
  s.remember = true;
  s.boardSize = boardSize;
  s.showLegalMoves = showLegalMoves;
  return s;
}

// A settings file whose saves fail while a plain file stands where its folder must be, as
// saves fail on a full disk, and succeed again once it is taken away.
class FailingSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Block();
  }
  QString Folder() const { return dir_.filePath(QStringLiteral("Tavolen")); }
  QString Path() const { return Folder() + QStringLiteral("/tavolen.conf"); }
  void Block() const { settings_test::WriteBytes(Folder(), "not a folder"); }
  void Unblock() const { ASSERT_TRUE(QFile::remove(Folder())); }
  Settings InFile() const { return SettingsStore(Path()).Load().settings; }

  SettingsKeeper MakeKeeper() {
    return SettingsKeeper(std::make_unique<SettingsStore>(Path()),
                          [this](const QString& line) { said_ << line; });
  }

  QTemporaryDir dir_;
  QStringList said_;
};

TEST_F(FailingSaves, AFailedSaveIsTriedAgainAtQuit) {
  SettingsKeeper keeper = MakeKeeper();
  keeper.StartFrom(Settings{});
  keeper.SaveIfChanged(Remembered(10));  // Ctrl+L on a full disk, say
  EXPECT_TRUE(keeper.SavePending());
  ASSERT_EQ(said_.size(), 1);
  EXPECT_TRUE(said_[0].startsWith("tavolen: the settings could not be saved in " + Path()))
      << said_[0].toStdString();
  // The same settings again is no change: not tried at every refresh of the menus.
  Unblock();
  keeper.SaveIfChanged(Remembered(10));
  EXPECT_FALSE(QFile::exists(Path()));
  // Space freed, then quit: saved after all.
  keeper.Quitting(Remembered(10));
  EXPECT_FALSE(keeper.SavePending());
  EXPECT_EQ(InFile(), Remembered(10));
  EXPECT_EQ(said_.size(), 1);
}

TEST_F(FailingSaves, AFailedSaveIsTriedAgainAtTheNextChange) {
  SettingsKeeper keeper = MakeKeeper();
  keeper.StartFrom(Settings{});
  keeper.SaveIfChanged(Remembered(10));
  keeper.SaveIfChanged(Remembered(10, true));  // still failing, for the same cause: said once
  EXPECT_EQ(said_.size(), 1);
  Unblock();
  keeper.SaveIfChanged(Remembered(16, true));
  EXPECT_FALSE(keeper.SavePending());
  EXPECT_EQ(InFile(), Remembered(16, true));
  // Nothing left to do at quit: the file is not written again (a write is a new file).
  const ino_t before = settings_test::FileId(Path());
  keeper.Quitting(Remembered(16, true));
  EXPECT_EQ(settings_test::FileId(Path()), before);
  EXPECT_EQ(said_.size(), 1);
}

TEST_F(FailingSaves, FailingAgainAfterASuccessIsSaidAgain) {
  SettingsKeeper keeper = MakeKeeper();
  keeper.StartFrom(Settings{});
  keeper.SaveIfChanged(Remembered(10));
  Unblock();
  keeper.SaveIfChanged(Remembered(16));
  ASSERT_EQ(InFile(), Remembered(16));
  ASSERT_TRUE(QDir(Folder()).removeRecursively());
  Block();
  keeper.SaveIfChanged(Remembered(20));
  EXPECT_TRUE(keeper.SavePending());
  EXPECT_EQ(said_.size(), 2);
}

TEST_F(FailingSaves, ChangedBackToWhatTheFileHoldsLeavesNothingToSave) {
  Unblock();
  ASSERT_EQ(SettingsStore(Path()).Save(Remembered(10)).status, SaveStatus::Written);
  const ino_t before = settings_test::FileId(Path());
  SettingsKeeper keeper = MakeKeeper();
  keeper.StartFrom(Remembered(10));
  {
    const settings_test::FileSizeLimit full(40);  // the disk fills as the save is written
    keeper.SaveIfChanged(Remembered(16));
  }
  EXPECT_TRUE(keeper.SavePending());
  keeper.SaveIfChanged(Remembered(10));  // back to the file's own settings
  EXPECT_FALSE(keeper.SavePending());
  keeper.Quitting(Remembered(10));
  EXPECT_EQ(said_.size(), 1);
  EXPECT_EQ(InFile(), Remembered(10));
  EXPECT_EQ(settings_test::FileId(Path()), before);
}

}  // namespace
