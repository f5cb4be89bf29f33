// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept at quit: written, read back, refused when too large, kept when a write fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "FileTestSupport.h"
#include "ui/settings/GameInProgressFile.h"

namespace {

using settings::GameInProgressFile;

// Exercises the file that keeps an unfinished game, each test in a temporary folder of its own.
// Write and Read must carry this record through byte for byte. Read has two ways of giving no
// game: a missing file leaves `problem` empty, while one that is too large or unreadable fills it.
// The helpers of FileTestSupport.h make the oversized file, the links and the write that fails.
const QByteArray Game =
    "Tavolen saved game, version 1\nBoard: 8x8\nOpening: modern\nFirst: Player 1\n"
    "Player 1 colour: White\nPlayer 1: person\nPlayer 2: Poor Computer\n\n1 White F5\n\n"
    "Result: unfinished\n";

TEST(GameInProgressFile, KeptInTheApplicationsDataFolder) {
  const QTemporaryDir data;
  const QByteArray old = qgetenv("XDG_DATA_HOME");
  // Set before StandardPath is asked, which builds its answer from this folder, the organisation's
  // name and the application's. The check is an EXPECT, so a mismatch still reaches the line that
  // puts the variable back.
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  QCoreApplication::setOrganizationName(QStringLiteral("TavolenTests"));
  QCoreApplication::setApplicationName(QStringLiteral("Tavolen"));
  EXPECT_EQ(GameInProgressFile::StandardPath(),
            data.path() + "/TavolenTests/Tavolen/game-in-progress.txt");
  qputenv("XDG_DATA_HOME", old);
}

TEST(GameInProgressFile, WrittenReadAndDiscarded) {
  const QTemporaryDir folder;
  // None of these folders exists yet, so Write has to make them.
  const GameInProgressFile file(folder.filePath(QStringLiteral("not/yet/there/game.txt")));
  QString problem;
  EXPECT_EQ(file.Read(problem), std::nullopt);
  EXPECT_TRUE(problem.isEmpty());

  ASSERT_TRUE(file.Write(Game, problem)) << problem.toStdString();
  EXPECT_EQ(file.Read(problem), Game);
  EXPECT_TRUE(problem.isEmpty());

  EXPECT_TRUE(file.Discard());
  EXPECT_FALSE(QFile::exists(file.Path()));
  // Discarding when there is no file counts as success.
  EXPECT_TRUE(file.Discard());
}

TEST(GameInProgressFile, FilesThatCannotBeAGame) {
  const QTemporaryDir folder;
  const GameInProgressFile tooLarge(folder.filePath(QStringLiteral("large.txt")));
  // One byte over the cap, which is the smallest size refused.
  settings_test::WriteBytes(tooLarge.Path(), QByteArray(GameInProgressFile::MaxBytes + 1, '#'));
  QString problem;
  EXPECT_EQ(tooLarge.Read(problem), std::nullopt);
  EXPECT_EQ(problem, tooLarge.Path() + " is larger than 1048576 bytes, too large for a game");

  // Exactly at the cap is still read (the record's reader judges it).
  settings_test::WriteBytes(tooLarge.Path(), QByteArray(GameInProgressFile::MaxBytes, '#'));
  // Cleared because it still holds the message of the refused read.
  problem.clear();
  EXPECT_EQ(tooLarge.Read(problem)->size(), GameInProgressFile::MaxBytes);
  EXPECT_TRUE(problem.isEmpty());

  const GameInProgressFile folderInstead(folder.filePath(QStringLiteral("sub")));
  QDir().mkpath(folderInstead.Path());
  EXPECT_EQ(folderInstead.Read(problem), std::nullopt);
  EXPECT_EQ(problem, folderInstead.Path() + " cannot be read");
}

TEST(GameInProgressFile, AWriteCutShortKeepsTheOlderGame) {
  const QTemporaryDir folder;
  const GameInProgressFile file(folder.filePath(QStringLiteral("game.txt")));
  QString problem;
  ASSERT_TRUE(file.Write(Game, problem));
  {
    // The record alone is longer than 64 bytes, so the write breaks off part-way. The limit holds
    // for the whole process, and the braces end it before the checks below.
    const settings_test::FileSizeLimit limit(64);
    EXPECT_FALSE(file.Write(Game + "2 Black F4\n", problem));
  }
  EXPECT_TRUE(problem.startsWith(file.Path() + " cannot be written")) << problem.toStdString();
  problem.clear();
  EXPECT_EQ(file.Read(problem), Game);
  // Hidden entries are listed because a save's lock and partial file have names starting with a
  // dot; without the flag, leftovers would go unseen.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"game.txt"});
}

TEST(GameInProgressFile, KeptWhereTheLinksLead) {
  const QTemporaryDir folder;
  const QString link = folder.filePath(QStringLiteral("game-in-progress.txt"));
  const QString real = folder.filePath(QStringLiteral("elsewhere/kept.txt"));
  // A chain of two relative links, the second leading into a folder that does not exist yet. Write
  // must follow both and create the folder, not replace a link with a file.
  settings_test::MakeLink(QStringLiteral("middle.txt"), link);
  settings_test::MakeLink(QStringLiteral("elsewhere/kept.txt"),
                          folder.filePath(QStringLiteral("middle.txt")));
  const GameInProgressFile file(link);
  QString problem;
  ASSERT_TRUE(file.Write(Game, problem)) << problem.toStdString();
  EXPECT_EQ(settings_test::ReadBytes(real), Game);
  EXPECT_EQ(file.Read(problem), Game);
  // Forgotten where it lives; the links stay for the next game kept.
  EXPECT_TRUE(file.Discard());
  EXPECT_FALSE(QFile::exists(real));
  EXPECT_EQ(settings_test::LinkText(link), "middle.txt");
  EXPECT_EQ(settings_test::LinkText(folder.filePath(QStringLiteral("middle.txt"))),
            "elsewhere/kept.txt");
  // Links that now lead nowhere read as no game kept, not as a problem.
  EXPECT_EQ(file.Read(problem), std::nullopt);
  EXPECT_TRUE(problem.isEmpty());
}

}  // namespace
