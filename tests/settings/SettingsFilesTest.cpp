// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files good, bad and hostile: the settings a start gets from each, and its stderr line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "FileTestSupport.h"
#include "ui/settings/SettingsStore.h"

namespace {

using namespace settings;
using settings_test::WriteBytes;

// Every setting away from its default.
Settings AllChanged() {
  Settings s;
  s.skill = Skill::Master;
  s.boardSize = 16;
  s.modernOpening = false;
  s.player1First = false;
  s.blackForPlayer1 = true;
  s.twoPerson = true;
  s.showLegalMoves = true;
  s.markLastMove = true;
  s.sound = false;
  s.animateMoves = true;
  s.announceMoves = false;
  s.windowSize = WindowSize::Largest;
  s.geometry = QRect(-40, 25, 375, 581);
  s.remember = true;
  return s;
}

const QByteArray AllChangedText =
    "[General]\n"
    "remember=true\n"
    "\n"
    "[game]\n"
    "skill=Master\n"
    "boardSize=16\n"
    "opening=random\n"
    "firstPlayer=2\n"
    "blackForPlayer1=true\n"
    "twoPerson=true\n"
    "\n"
    "[aids]\n"
    "showLegalMoves=true\n"
    "markLastMove=true\n"
    "sound=false\n"
    "animateMoves=true\n"
    "announceMoves=false\n"
    "\n"
    "[window]\n"
    "size=Largest\n"
    "x=-40\n"
    "y=25\n"
    "width=375\n"
    "height=581\n";

QByteArray Garbage(size_t bytes) {
  std::mt19937 random(42);
  QByteArray garbage;
  garbage.reserve(static_cast<qsizetype>(bytes));
  for (size_t i = 0; i < bytes; ++i) garbage.append(static_cast<char>(random() & 0xFF));
  return garbage;
}

struct SettingsFile {
  const char* what;
  // Makes the file at the path given (or leaves it absent).
  std::function<void(const QString& path)> make;
  std::function<Settings()> expected;
  // The stderr line after "tavolen: settings file PATH: "; empty for none.
  QString problems;
};

TEST(SettingsFiles, EachFileGivesTheGameItsStart) {
  const auto text = [](const QByteArray& bytes) {
    return [bytes](const QString& path) { WriteBytes(path, bytes); };
  };
  const auto defaults = [] { return Settings{}; };
  const auto rememberedWith = [](const std::function<void(Settings&)>& change) {
    return [change] {
      Settings s;
      s.remember = true;
      change(s);
      return s;
    };
  };
  const QString huge(60000, QLatin1Char('x'));
  const std::vector<SettingsFile> files{
      {"absent", [](const QString&) {}, defaults, ""},
      {"empty", text(""), defaults, "it is empty"},
      {"valid", text(AllChangedText), AllChanged, ""},
      {"remembering switched off", text("[General]\nremember=false\n[game]\nskill=Expert\n"),
       defaults, ""},
      {"only the switch", text("[General]\nremember=true\n"), rememberedWith([](Settings&) {}), ""},
      {"Announce Moves left to the screen reader",
       text("[General]\nremember=true\n[aids]\nannounceMoves=auto\nsound=false\n"),
       rememberedWith([](Settings& s) { s.sound = false; }), ""},
      {"Announce Moves neither on, off nor left",
       text("[General]\nremember=true\n[aids]\nannounceMoves=on\n"),
       rememberedWith([](Settings&) {}), "aids/announceMoves = \"on\" is not true, false or auto"},
      {"out-of-range board size 13",
       text("[General]\nremember=true\n[game]\nboardSize=13\nskill=Good\n"),
       rememberedWith([](Settings& s) { s.skill = Skill::Good; }),
       "game/boardSize = \"13\" is not 8, 10, 16 or 20"},
      {"wrong types",
       text("[General]\nremember=true\n[game]\nskill=3\nboardSize=ten\nfirstPlayer=one\n"
            "twoPerson=true\nblackForPlayer1=@Rect(1 2 3 4)\n[aids]\nsound=1\nanimateMoves=yes\n"
            "markLastMove=\"a, b\"\n[window]\nsize=large\n"),
       rememberedWith([](Settings& s) { s.twoPerson = true; }),
       "game/skill = \"3\" is not Master, Expert, Good, Fair, Poor or Idiot; "
       "game/boardSize = \"ten\" is not 8, 10, 16 or 20; "
       "game/firstPlayer = \"one\" is not 1 or 2; "
       "game/blackForPlayer1 holds no plain value; "
       "aids/markLastMove = \"a, b\" is not true or false; "
       "aids/sound = \"1\" is not true or false; "
       "aids/animateMoves = \"yes\" is not true or false; "
       "window/size = \"large\" is not Normal, Large, Largest or FitToWindow"},
      {"a list where a word belongs", text("[General]\nremember=true\n[aids]\nsound=a,b\n"),
       rememberedWith([](Settings&) {}), "aids/sound holds no plain value"},
      {"a switch that is neither", text("[General]\nremember=maybe\n[game]\nskill=Expert\n"),
       defaults, "remember = \"maybe\" is not true or false"},
      {"a huge string",
       text("[General]\nremember=true\n[game]\nskill=" + huge.toLatin1() + "\nboardSize=10\n"),
       rememberedWith([](Settings& s) { s.boardSize = 10; }),
       "game/skill = \"xxxxxxxxxxxxxxxxxxxxxxxx...\" is not Master, Expert, Good, Fair, Poor or "
       "Idiot"},
      {"a terminal's escape in a value",
       text("[General]\nremember=true\n[game]\nopening=\x1b[31mred\x07\n"),
       rememberedWith([](Settings&) {}), "game/opening = \"?[31mred?\" is not modern or random"},
      {"half a geometry", text("[General]\nremember=true\n[window]\nx=10\ny=20\nwidth=300\n"),
       rememberedWith([](Settings&) {}),
       "window/x, window/y, window/width and window/height are not the place and size of a "
       "window"},
      {"a window of no size",
       text("[General]\nremember=true\n[window]\nx=10\ny=20\nwidth=0\nheight=300\n"),
       rememberedWith([](Settings&) {}),
       "window/x, window/y, window/width and window/height are not the place and size of a "
       "window"},
      {"a window too far away",
       text("[General]\nremember=true\n[window]\nx=99999999\ny=20\nwidth=250\nheight=387\n"),
       rememberedWith([](Settings&) {}),
       "window/x, window/y, window/width and window/height are not the place and size of a "
       "window"},
      {"1 MB of garbage", text(Garbage(1 << 20)), defaults,
       "it is larger than 65536 bytes, too large for a settings file"},
      {"garbage small enough to read", text(Garbage(30000)), defaults, "it is not a settings file"},
      {"unreadable: a folder in its place", [](const QString& path) { QDir().mkpath(path); },
       defaults, "it is not a file"},
  };
  for (const SettingsFile& file : files) {
    SCOPED_TRACE(file.what);
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
    file.make(path);
    const LoadedSettings loaded = SettingsStore(path).Load();
    EXPECT_EQ(loaded.settings, file.expected());
    const QString line = file.problems.isEmpty()
                             ? QString()
                             : "tavolen: settings file " + path + ": " + file.problems +
                                   "; the defaults are used instead\n";
    EXPECT_EQ(loaded.StderrLine().toStdString(), line.toStdString());
  }
}

TEST(SettingsFiles, AFileWithoutReadPermission) {
  if (!settings_test::PermissionsApply()) GTEST_SKIP() << "permissions do not stop root";
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
  WriteBytes(path, AllChangedText);
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
  const LoadedSettings loaded = SettingsStore(path).Load();
  EXPECT_EQ(loaded.settings, Settings{});
  EXPECT_EQ(loaded.problems, QStringList{"it cannot be read (Permission denied)"});
}

TEST(SettingsFiles, TheStandardPlaceIsTheDesktopsConfigFolder) {
  const QTemporaryDir config;
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  const SettingsStore store(QStringLiteral("TavolenTests"), QStringLiteral("Tavolen"));
  EXPECT_EQ(store.FilePath(), config.path() + "/TavolenTests/Tavolen.conf");
  // Where QSettings itself would keep them.
  EXPECT_EQ(store.FilePath(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        QStringLiteral("TavolenTests"), QStringLiteral("Tavolen"))
                                  .fileName());
  EXPECT_EQ(store.Save(AllChanged()).status, SaveStatus::Written);
  EXPECT_EQ(SettingsStore(store.FilePath()).Load().settings, AllChanged());
  qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
