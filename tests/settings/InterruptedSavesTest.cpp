// SPDX-License-Identifier: GPL-3.0-or-later
// What a save killed part-way leaves is cleared at the next start, and only that: nothing of
// the user's, nothing another Tavolen is still writing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>

#include "FileTestSupport.h"
#include "ui/settings/GameInProgressFile.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/WholeFile.h"

namespace {

using settings_test::ReadBytes;
using settings_test::WriteBytes;

QStringList Entries(const QString& folder) {
  QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}

// A lock as QLockFile writes it, for a process that is gone: the format is QLockFile's own,
// taken from a live lock, with the pid of a child that has exited put first.
QByteArray LockOfAProcessGone() {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("probe.lock"));
  QLockFile live(path);
  if (!live.lock()) throw std::runtime_error("cannot take a lock");
  QList<QByteArray> lines = ReadBytes(path).split('\n');
  live.unlock();
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  lines[0] = QByteArray::number(child);
  return lines.join('\n');
}

// Saves `bytes` to `path` in a child process that the kernel kills part-way through the
// save file, as a full disk's SIGXFSZ or a kill -9 would: what it leaves stays on disk.
void SaveAndGetKilled(const QString& path, const QByteArray& bytes) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Room for the save lock, not for the whole save file.
    const rlimit small{256, 256};
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    QString cause;
    settings::ReplaceFileWhole(path, bytes, cause);
    _exit(0);  // not reached when the kernel stops it
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGXFSZ) {
    throw std::runtime_error("the save was not killed part-way");
  }
}

TEST(InterruptedSaves, ASaveKilledPartWayIsClearedAtTheNextStart) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tavolen.conf"));
  WriteBytes(path, "[General]\nremember=false\n");
  SaveAndGetKilled(path, QByteArray(4096, '#'));
  // The save lock and a save file cut short are left, the old file as it was.
  const QStringList left = Entries(folder.path());
  ASSERT_EQ(left.size(), 3) << left.join(' ').toStdString();
  EXPECT_TRUE(left.contains(".tavolen.conf.lock"));
  EXPECT_EQ(ReadBytes(path), "[General]\nremember=false\n");

  const settings::SettingsStore store(path);
  // The save file is named; the lock goes as it is taken over from the process that is gone.
  const QStringList removed = store.RemoveInterruptedSaves();
  ASSERT_EQ(removed.size(), 1);
  EXPECT_TRUE(left.contains(removed[0]));
  EXPECT_EQ(Entries(folder.path()), QStringList{"tavolen.conf"});
  // And saving works again, the dead save's lock long gone.
  settings::Settings s;
  s.remember = true;
  EXPECT_EQ(store.Save(s).status, settings::SaveStatus::Written);
  EXPECT_EQ(Entries(folder.path()), QStringList{"tavolen.conf"});
}

TEST(InterruptedSaves, OnlyTheLeftoversOfOurOwnSavesAreRemoved) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tavolen.conf"));
  const auto make = [&](const char* name, const QByteArray& bytes = "partial") {
    WriteBytes(folder.filePath(QLatin1String(name)), bytes);
  };
  make("tavolen.conf", "[General]\nremember=true\n");
  // A save's leftovers, this version's and the earlier ones' (whose QSettings added a lock
  // and a save file of its own).
  make(".tavolen.conf.AbCdEf");
  make(".tavolen.conf.GhIjKl");
  make(".tavolen.conf.GhIjKl.lock", LockOfAProcessGone());
  make(".tavolen.conf.MnOpQr.StUvWx");
  make(".tavolen.conf.lock", LockOfAProcessGone());
  // Not ours, or not a save's: kept.
  make("tavolen.conf.backup");
  make(".tavolen.conf.bak");
  make(".tavolen.conf.AbCdEfG");
  make(".tavolen.conf.Ab-dEf");
  make(".other.conf.AbCdEf");
  make(".tavolen.confXAbCdEf");
  QDir(folder.path()).mkdir(QStringLiteral(".tavolen.conf.Folder"));
  ASSERT_TRUE(
      QFile::link(folder.filePath("tavolen.conf.backup"), folder.filePath(".tavolen.conf.LnkLnk")));

  QStringList removed = settings::SettingsStore(path).RemoveInterruptedSaves();
  removed.sort();
  EXPECT_EQ(removed, (QStringList{".tavolen.conf.AbCdEf", ".tavolen.conf.GhIjKl",
                                  ".tavolen.conf.GhIjKl.lock", ".tavolen.conf.MnOpQr.StUvWx"}));
  QStringList kept{".other.conf.AbCdEf",   ".tavolen.conf.AbCdEfG", ".tavolen.conf.Ab-dEf",
                   ".tavolen.conf.Folder", ".tavolen.conf.LnkLnk",  ".tavolen.conf.bak",
                   ".tavolen.confXAbCdEf", "tavolen.conf",          "tavolen.conf.backup"};
  kept.sort();
  EXPECT_EQ(Entries(folder.path()), kept);
  // The save lock of the dead process was taken over and given back, which removes it.
  EXPECT_FALSE(QFile::exists(folder.filePath(".tavolen.conf.lock")));
}

TEST(InterruptedSaves, NothingIsTouchedWhileAnotherTavolenSaves) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("game-in-progress.txt"));
  WriteBytes(folder.filePath(".game-in-progress.txt.AbCdEf"), "being written");
  // Another Tavolen, alive, in the middle of its save.
  QLockFile other(folder.filePath(QStringLiteral(".game-in-progress.txt.lock")));
  ASSERT_TRUE(other.lock());
  const settings::GameInProgressFile file(path);
  EXPECT_TRUE(file.RemoveInterruptedSaves().isEmpty());
  EXPECT_TRUE(QFile::exists(folder.filePath(".game-in-progress.txt.AbCdEf")));
  // A save waits for it a little, then gives up rather than write at the same time.
  QString problem;
  EXPECT_FALSE(file.Write("a game", problem));
  EXPECT_EQ(problem, path + " cannot be written (another Tavolen is saving it)");
  other.unlock();
  EXPECT_EQ(file.RemoveInterruptedSaves(), QStringList{".game-in-progress.txt.AbCdEf"});
  EXPECT_TRUE(file.Write("a game", problem)) << problem.toStdString();
}

TEST(InterruptedSaves, AnEarlierVersionsLiveLockKeepsItsSaveFile) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tavolen.conf"));
  WriteBytes(folder.filePath(".tavolen.conf.AbCdEf"), "being written");
  WriteBytes(folder.filePath(".tavolen.conf.GhIjKl"), "left");
  QLockFile live(folder.filePath(QStringLiteral(".tavolen.conf.AbCdEf.lock")));
  ASSERT_TRUE(live.lock());
  EXPECT_EQ(settings::RemoveInterruptedSaves(path), QStringList{".tavolen.conf.GhIjKl"});
  EXPECT_TRUE(QFile::exists(folder.filePath(".tavolen.conf.AbCdEf")));
  EXPECT_TRUE(QFile::exists(folder.filePath(".tavolen.conf.AbCdEf.lock")));
}

TEST(InterruptedSaves, LeftoversAreLookedForBesideTheRealFile) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("real"));
  const QString real = folder.filePath(QStringLiteral("real/tavolen.conf"));
  WriteBytes(real, "[General]\nremember=false\n");
  WriteBytes(folder.filePath("real/.tavolen.conf.AbCdEf"), "partial");
  ASSERT_TRUE(QFile::link(real, folder.filePath(QStringLiteral("tavolen.conf"))));
  EXPECT_EQ(settings::RemoveInterruptedSaves(folder.filePath(QStringLiteral("tavolen.conf"))),
            QStringList{".tavolen.conf.AbCdEf"});
}

}  // namespace
