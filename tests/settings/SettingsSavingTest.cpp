// SPDX-License-Identifier: GPL-3.0-or-later
// Saving settings: every setting comes back, the switch decides what is written, and a write
// cut short loses nothing older.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "FileTestSupport.h"
#include "ui/settings/SettingsStore.h"

namespace {

using namespace settings;
using settings_test::ReadBytes;

// Each setting, one at a time, through each of its values.
std::vector<Settings> EverySettingsValue() {
  std::vector<Settings> all;
  const auto with = [&](const std::function<void(Settings&)>& change) {
    Settings s;
    s.remember = true;
    change(s);
    all.push_back(s);
  };
  for (const Skill skill :
       {Skill::Master, Skill::Expert, Skill::Good, Skill::Fair, Skill::Poor, Skill::Idiot}) {
    with([=](Settings& s) { s.skill = skill; });
  }
  for (const int size : {8, 10, 16, 20}) with([=](Settings& s) { s.boardSize = size; });
  for (const WindowSize size :
       {WindowSize::Normal, WindowSize::Large, WindowSize::Largest, WindowSize::FitToWindow}) {
    with([=](Settings& s) { s.windowSize = size; });
  }
  for (const ui::BoardLook look : ui::AllBoardLooks) {
    with([=](Settings& s) { s.boardLook = look; });
  }
  for (bool Settings::*member :
       {&Settings::modernOpening, &Settings::player1First, &Settings::blackForPlayer1,
        &Settings::twoPerson, &Settings::showLegalMoves, &Settings::markLastMove, &Settings::sound,
        &Settings::animateMoves, &Settings::maximized, &Settings::passAutomatically,
        &Settings::showMoveValues}) {
    with([=](Settings& s) { s.*member = !(s.*member); });
  }
  // "Announce Moves": the player's choice either way, or none made ("auto").
  for (const std::optional<bool> announce :
       {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
    with([=](Settings& s) { s.announceMoves = announce; });
  }
  with([](Settings& s) { s.geometry = QRect(0, 0, 250, 387); });
  with([](Settings& s) { s.geometry = QRect(-1900, -1000, 1000, 1510); });
  return all;
}

TEST(SettingsSaving, EverySettingComesBack) {
  const QTemporaryDir folder;
  // A folder not there yet, as on a first start.
  const SettingsStore store(folder.filePath(QStringLiteral("new/Tavolen.conf")));
  for (const Settings& s : EverySettingsValue()) {
    ASSERT_EQ(store.Save(s).status, SaveStatus::Written);
    const LoadedSettings loaded = store.Load();
    EXPECT_EQ(loaded.settings, s);
    EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.StderrLine().toStdString();
  }
  // Only the file is left in its folder: no temporary file stays behind.
  EXPECT_EQ(QDir(folder.filePath(QStringLiteral("new")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Tavolen.conf"});
}

TEST(SettingsSaving, TheSwitchDecidesWhatIsWritten) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
  const SettingsStore store(path);
  Settings s;
  s.skill = Skill::Expert;
  // Off from the start: no file is made.
  EXPECT_EQ(store.Save(s).status, SaveStatus::NothingToWrite);
  EXPECT_FALSE(QFile::exists(path));

  // Switched on, everything is kept.
  s.remember = true;
  EXPECT_EQ(store.Save(s).status, SaveStatus::Written);
  EXPECT_EQ(store.Load().settings, s);

  // Switched off again: the switch is kept off and nothing else, so the next start is the
  // default one.
  s.remember = false;
  s.skill = Skill::Idiot;
  EXPECT_EQ(store.Save(s).status, SaveStatus::Written);
  EXPECT_EQ(store.Load().settings, Settings{});
  EXPECT_EQ(ReadBytes(path), "[General]\nremember=false\n");

  // And while it stays off, nothing is written at all.
  EXPECT_EQ(store.Save(s).status, SaveStatus::NothingToWrite);
  EXPECT_EQ(ReadBytes(path), "[General]\nremember=false\n");
}

TEST(SettingsSaving, AWriteReplacesTheFileWholeByRenaming) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
  const SettingsStore store(path);
  Settings s;
  s.remember = true;
  ASSERT_EQ(store.Save(s).status, SaveStatus::Written);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
  s.boardSize = 20;
  ASSERT_EQ(store.Save(s).status, SaveStatus::Written);
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
  // A new file took the old one's name; the old one was never written into.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(store.Load().settings, s);

  // A garbage file is replaced by a clean one, its junk not carried over.
  settings_test::WriteBytes(path, "[General]\nremember=true\njunk=1\n\x01\x02\x03=\xff\n");
  ASSERT_EQ(store.Save(s).status, SaveStatus::Written);
  EXPECT_FALSE(ReadBytes(path).contains("junk"));
  EXPECT_EQ(store.Load().settings, s);
}

TEST(SettingsSaving, AWriteCutShortLosesNothingOlder) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
  const SettingsStore store(path);
  Settings older;
  older.remember = true;
  older.skill = Skill::Master;
  ASSERT_EQ(store.Save(older).status, SaveStatus::Written);
  const QByteArray olderBytes = ReadBytes(path);

  Settings newer = older;
  newer.boardSize = 10;
  newer.geometry = QRect(10, 10, 500, 774);
  {
    // The new file stops growing after 40 bytes, as when the disk fills mid-write.
    const settings_test::FileSizeLimit limit(40);
    const SaveOutcome outcome = store.Save(newer);
    EXPECT_EQ(outcome.status, SaveStatus::Failed);
    EXPECT_TRUE(outcome.problem.startsWith("tavolen: the settings could not be saved in " + path))
        << outcome.problem.toStdString();
  }
  EXPECT_EQ(ReadBytes(path), olderBytes);
  EXPECT_EQ(store.Load().settings, older);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Tavolen.conf"});

  if (settings_test::PermissionsApply()) {
    // A folder that may not be written in.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    EXPECT_EQ(store.Save(newer).status, SaveStatus::Failed);
    chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_EQ(ReadBytes(path), olderBytes);
  }
}

TEST(SettingsSaving, ALinkedFileIsWrittenWhereItLives) {
  const QTemporaryDir folder;
  const QString real = folder.filePath(QStringLiteral("dotfiles/Tavolen.conf"));
  const QString link = folder.filePath(QStringLiteral("Tavolen.conf"));
  QDir().mkpath(folder.filePath(QStringLiteral("dotfiles")));
  settings_test::WriteBytes(real, "[General]\nremember=false\n");
  ASSERT_TRUE(QFile::link(real, link));
  Settings s;
  s.remember = true;
  s.sound = false;
  ASSERT_EQ(SettingsStore(link).Save(s).status, SaveStatus::Written);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(SettingsStore(real).Load().settings, s);
}

// Links at any depth, relative or absolute, to a file or to where one would be: the file at
// the end is written, and every link stays the link it was.
TEST(SettingsSaving, AChainOfLinksIsFollowedToTheRealFile) {
  struct Chain {
    const char* what;
    // Each link, from the one the store is given to the last, and what it holds; "@/" stands
    // for the test's folder.
    std::vector<std::pair<const char*, const char*>> links;
    const char* real;
    bool realThere;  // the real file exists before the save
  };
  const std::vector<Chain> chains{
      {"two absolute links",
       {{"Tavolen.conf", "@/middle.conf"}, {"middle.conf", "@/dotfiles/Tavolen.conf"}},
       "dotfiles/Tavolen.conf",
       true},
      {"three relative links",
       {{"Tavolen.conf", "a.conf"}, {"a.conf", "sub/b.conf"}, {"sub/b.conf", "../dotfiles/T.conf"}},
       "dotfiles/T.conf",
       true},
      {"a chain whose file is not there yet",
       {{"Tavolen.conf", "middle.conf"}, {"middle.conf", "not/yet/Tavolen.conf"}},
       "not/yet/Tavolen.conf",
       false},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.what);
    const QTemporaryDir folder;
    const auto at = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    QDir(folder.path()).mkpath(QStringLiteral("dotfiles"));
    QDir(folder.path()).mkpath(QStringLiteral("sub"));
    if (chain.realThere) settings_test::WriteBytes(at(chain.real), "[General]\nremember=false\n");
    for (const auto& [link, target] : chain.links) {
      settings_test::MakeLink(QString::fromLatin1(target).replace("@/", folder.path() + "/"),
                              at(link));
    }
    Settings s;
    s.remember = true;
    s.boardSize = 20;
    const SettingsStore store(at(chain.links.front().first));
    ASSERT_EQ(store.Save(s).status, SaveStatus::Written) << store.Save(s).problem.toStdString();
    for (const auto& [link, target] : chain.links) {
      EXPECT_EQ(settings_test::LinkText(at(link)),
                QByteArray(target).replace("@/", QFile::encodeName(folder.path()) + "/"))
          << link;
    }
    EXPECT_EQ(SettingsStore(at(chain.real)).Load().settings, s);
    EXPECT_EQ(store.Load().settings, s);
  }
}

TEST(SettingsSaving, LinksInALoopAreRefused) {
  const QTemporaryDir folder;
  const QString first = folder.filePath(QStringLiteral("Tavolen.conf"));
  const QString second = folder.filePath(QStringLiteral("other.conf"));
  settings_test::MakeLink(second, first);
  settings_test::MakeLink(first, second);
  Settings s;
  s.remember = true;
  const SaveOutcome outcome = SettingsStore(first).Save(s);
  EXPECT_EQ(outcome.status, SaveStatus::Failed);
  EXPECT_EQ(outcome.problem, "tavolen: the settings could not be saved in " + first +
                                 ": its symbolic links go round in a loop\n");
  EXPECT_EQ(settings_test::LinkText(first), QFile::encodeName(second));
  EXPECT_EQ(settings_test::LinkText(second), QFile::encodeName(first));
}

}  // namespace
