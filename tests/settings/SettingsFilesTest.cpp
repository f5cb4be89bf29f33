// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files good, bad and hostile: the settings a start gets from each, and its stderr line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <random>

#include "FileTestSupport.h"
#include "ui/settings/SettingsStore.h"

namespace {

using namespace settings;
using settings_test::WriteBytes;

// Every setting away from its default.
Settings AllChanged() {
  // Whatever is set here needs its line in AllChangedText below, and the other way round: the rows
  // that load that text compare the result with this function's.
  Settings s;
  s.skill = Skill::Master;
  s.boardSize = 16;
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
  // This setting is an optional with three states. Unset is the default and stands as "auto" in a
  // file, so an explicit false already differs from it.
  s.announceMoves = false;
  s.windowSize = WindowSize::Largest;
  // x is negative on purpose: a window may stand partly off the left of the screen, and the sign
  // has to survive both reading and writing.
  s.geometry = QRect(-40, 25, 375, 581);
  s.remember = true;
  return s;
}

// The file form of AllChanged(). Two settings change their shape on the way: modernOpening = false
// is "opening=random", and player1First = false is "firstPlayer=2". remember=true has to stay,
// because a file with the switch off gives the defaults whatever else it holds.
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
    "showMoveValues=true\n"
    "passAutomatically=true\n"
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

// Pseudo-random bytes, the same at each run: the seed is fixed and the standard defines the output
// of mt19937 exactly, so a failing row can be repeated.
QByteArray Garbage(size_t bytes) {
  std::mt19937 random(42);
  QByteArray garbage;
  garbage.reserve(static_cast<qsizetype>(bytes));
  for (size_t i = 0; i < bytes; ++i) garbage.append(static_cast<char>(random() & 0xFF));
  return garbage;
}

// What the game does about the faults the stderr line names, and says it does.
enum class Fallback : uint8_t {
  None,       // nothing to say
  WholeFile,  // every setting takes its default
  // The window's x, y, width and height count as one setting here. Half a geometry therefore
  // expects the singular wording, although its problem names four keys.
  OneKey,     // the key at fault takes its default, the others are used
  Keys,       // the same for several keys
};

// One row of the table in EachFileGivesTheGameItsStart. Files are made by a function and not held
// as bytes, so that a row can also leave the path empty or put a folder there.
struct SettingsFile {
  const char* what;
  // Makes the file at the path given (or leaves it absent).
  std::function<void(const QString& path)> make;
  // Called after the file is loaded, to build the settings that Load() must have returned.
  std::function<Settings()> expected;
  // The stderr line after "tavolen: settings file PATH: "; empty for none.
  QString problems;
  // Rows without a problem can leave this out. The loop asserts that problems is empty exactly
  // when this is None.
  Fallback fallback = Fallback::None;
};

// The closing words of the expected stderr line. The whole line is compared, so these must match
// the wording of LoadedSettings::StderrLine() to the letter.
QString FallbackText(Fallback fallback) {
  switch (fallback) {
    case Fallback::WholeFile:
      return "the defaults are used instead";
    case Fallback::OneKey:
      return "only that setting takes its default";
    case Fallback::Keys:
      return "only those settings take their defaults";
    // Listed instead of a default label, so that a compiler can warn when a new Fallback has no
    // text here. The loop builds no line for None, so the empty string below does not reach a
    // comparison.
    case Fallback::None:
      break;
  }
  return {};
}

// Re-encodes UTF-8 text as UTF-16 in either byte order. "[" (U+005B) becomes the bytes 5B 00 in
// little-endian order and 00 5B in big-endian order.
QByteArray Utf16(const QByteArray& utf8, bool bigEndian, bool withBom) {
  QByteArray bytes;
  // Assigning from a C string stops at the first zero byte. That is harmless for the two marks,
  // which contain none, but it would not do for the encoded text itself.
  if (withBom) bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
  // A QString is walked by UTF-16 code units, so a character outside the basic plane would come as
  // its two surrogates, each written in the chosen byte order.
  for (const QChar c : QString::fromUtf8(utf8)) {
    const auto high = static_cast<char>(c.unicode() >> 8);
    const auto low = static_cast<char>(c.unicode() & 0xFF);
    // Appended one char at a time, which keeps the zero bytes that ASCII text is full of in
    // UTF-16.
    bytes.append(bigEndian ? high : low);
    bytes.append(bigEndian ? low : high);
  }
  return bytes;
}

// Reading and writing are checked apart, each against the literal word. A round trip through the
// store alone would still pass if a word were changed on both sides at once.
TEST(SettingsFiles, EverySkillIsReadAndWrittenByItsOwnWord) {
  // The words files already hold: a file written by any earlier version reads the same.
  const std::vector<std::pair<Skill, QByteArray>> words{
      {Skill::Master, "Master"}, {Skill::Expert, "Expert"}, {Skill::Good, "Good"},
      {Skill::Fair, "Fair"},     {Skill::Poor, "Poor"},     {Skill::Idiot, "Idiot"}};
  for (const auto& [skill, word] : words) {
    SCOPED_TRACE(word.toStdString());
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
    // Without remember=true the skill would be ignored and the default returned, so the switch has
    // to be in the file.
    WriteBytes(path, "[General]\nremember=true\n[game]\nskill=" + word + "\n");
    const LoadedSettings loaded = SettingsStore(path).Load();
    EXPECT_EQ(loaded.settings.skill, skill);
    EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.problems.join("; ").toStdString();

    Settings written;
    // With the switch off and no file there yet, Save() answers NothingToWrite and leaves nothing
    // to look at.
    written.remember = true;
    written.skill = skill;
    const QString writtenPath = folder.filePath(QStringLiteral("Written.conf"));
    ASSERT_EQ(SettingsStore(writtenPath).Save(written).status, SaveStatus::Written);
    // Read back with QSettings and not with the store, so the check sees the word in the file and
    // not the store's own reading of it.
    EXPECT_EQ(QSettings(writtenPath, QSettings::IniFormat).value("game/skill").toString(),
              QString::fromLatin1(word));
  }
}

// Each row makes its file in a fresh folder and loads it. Three things are then compared: the
// settings, the complete stderr line, and whether the file was rejected as a whole.
TEST(SettingsFiles, EachFileGivesTheGameItsStart) {
  // Turns bytes into a maker for the table. The inner lambda holds its own copy, because the
  // argument is often a temporary that is gone by the time the loop calls it.
  const auto text = [](const QByteArray& bytes) {
    return [bytes](const QString& path) { WriteBytes(path, bytes); };
  };
  const auto defaults = [] { return Settings{}; };
  // The expected settings for a file that is accepted: the defaults with remember on, then the
  // row's own change. A row with an empty change says that nothing else in its file took effect.
  const auto rememberedWith = [](const std::function<void(Settings&)>& change) {
    return [change] {
      Settings s;
      s.remember = true;
      change(s);
      return s;
    };
  };
  // Long for a value, yet the file stays under the 65536-byte limit named in the garbage row. It
  // is therefore read, only the skill falls back, and boardSize=10 still counts. The message
  // quotes just the start of the value.
  const QString huge(60000, QLatin1Char('x'));
  // Perfectly good settings as UTF-8. If one of the UTF-16 rows were decoded after all, it would
  // give a board of 10 with remember on, and so differ from the defaults expected.
  const QByteArray boardTen = "[General]\nremember=true\n[game]\nboardSize=10\n";
  // Problems are expected in the store's order, not the file's: in "wrong types" the file has
  // markLastMove after sound and animateMoves, but the line names it before them. The two garbage
  // rows fall on either side of the size limit: 1 << 20 is 1048576 bytes, refused for its size,
  // while 30000 bytes are read and refused for their content.
  const std::vector<SettingsFile> files{
      {"absent", [](const QString&) {}, defaults, ""},
      {"empty", text(""), defaults, "it is empty", Fallback::WholeFile},
      {"valid", text(AllChangedText), AllChanged, ""},
      {"valid, after a UTF-8 byte-order mark", text("\xef\xbb\xbf" + AllChangedText), AllChanged,
       ""},
      {"remembering switched off", text("[General]\nremember=false\n[game]\nskill=Expert\n"),
       defaults, ""},
      {"only the switch", text("[General]\nremember=true\n"), rememberedWith([](Settings&) {}), ""},
      {"Announce Moves left to the screen reader",
       text("[General]\nremember=true\n[aids]\nannounceMoves=auto\nsound=false\n"),
       rememberedWith([](Settings& s) { s.sound = false; }), ""},
      {"Announce Moves neither on, off nor left",
       text("[General]\nremember=true\n[aids]\nannounceMoves=on\n"),
       rememberedWith([](Settings&) {}), "aids/announceMoves = \"on\" is not true, false or auto",
       Fallback::OneKey},
      {"out-of-range board size 13",
       text("[General]\nremember=true\n[game]\nboardSize=13\nskill=Good\n"),
       rememberedWith([](Settings& s) { s.skill = Skill::Good; }),
       "game/boardSize = \"13\" is not 8, 10, 16 or 20", Fallback::OneKey},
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
       "window/size = \"large\" is not Normal, Large, Largest or FitToWindow",
       Fallback::Keys},
      {"the high-contrast board look",
       text("[General]\nremember=true\n[window]\nboardLook=HighContrast\n"),
       rememberedWith([](Settings& s) { s.boardLook = ui::BoardLook::HighContrast; }), ""},
      {"a board look by another name",
       text("[General]\nremember=true\n[window]\nboardLook=highcontrast\nsize=Large\n"),
       rememberedWith([](Settings& s) { s.windowSize = WindowSize::Large; }),
       "window/boardLook = \"highcontrast\" is not Stone, ClassicGreen or HighContrast",
       Fallback::OneKey},
      {"a list where a word belongs", text("[General]\nremember=true\n[aids]\nsound=a,b\n"),
       rememberedWith([](Settings&) {}), "aids/sound holds no plain value", Fallback::OneKey},
      // Values QSettings cannot rebuild are as good as absent to it: each is named.
      {"a serialized value that is not one",
       text("[General]\nremember=true\n[game]\nboardSize=@Variant(garbage)\nskill=Expert\n"),
       rememberedWith([](Settings& s) { s.skill = Skill::Expert; }),
       "game/boardSize holds no plain value", Fallback::OneKey},
      {"an invalid value",
       text("[General]\nremember=true\n[aids]\nsound=@Invalid()\n[window]\nmaximized=@Invalid()\n"),
       rememberedWith([](Settings&) {}),
       "aids/sound holds no plain value; window/maximized holds no plain value", Fallback::Keys},
      {"an invalid switch", text("[General]\nremember=@Invalid()\n[game]\nboardSize=10\n"),
       defaults, "remember holds no plain value", Fallback::WholeFile},
      {"a switch that is neither", text("[General]\nremember=maybe\n[game]\nskill=Expert\n"),
       defaults, "remember = \"maybe\" is not true or false", Fallback::WholeFile},
      {"maximized", text("[General]\nremember=true\n[window]\nsize=FitToWindow\nmaximized=true\n"),
       rememberedWith([](Settings& s) {
         // The size and the maximized state are separate keys, and neither may cancel the other.
         s.windowSize = WindowSize::FitToWindow;
         s.maximized = true;
       }),
       ""},
      {"a huge string",
       text("[General]\nremember=true\n[game]\nskill=" + huge.toLatin1() + "\nboardSize=10\n"),
       rememberedWith([](Settings& s) { s.boardSize = 10; }),
       "game/skill = \"xxxxxxxxxxxxxxxxxxxxxxxx...\" is not Master, Expert, Good, Fair, Poor or "
       "Idiot",
       Fallback::OneKey},
      {"a terminal's escape in a value",
       text("[General]\nremember=true\n[game]\nopening=\x1b[31mred\x07\n"),
       rememberedWith([](Settings&) {}), "game/opening = \"?[31mred?\" is not modern or random",
       Fallback::OneKey},
      {"half a geometry", text("[General]\nremember=true\n[window]\nx=10\ny=20\nwidth=300\n"),
       rememberedWith([](Settings&) {}),
       "window/x, window/y, window/width and window/height are not the place and size of a "
       "window",
       Fallback::OneKey},
      {"1 MB of garbage", text(Garbage(1 << 20)), defaults,
       "it is larger than 65536 bytes, too large for a settings file", Fallback::WholeFile},
      {"garbage small enough to read", text(Garbage(30000)), defaults, "it is not a settings file",
       Fallback::WholeFile},
      {"unreadable: a folder in its place", [](const QString& path) { QDir().mkpath(path); },
       defaults, "it is not a file", Fallback::WholeFile},
      // Text in another encoding reads as keys no one wrote: refused whole, and said.
      {"UTF-16, little-endian with its mark", text(Utf16(boardTen, false, true)), defaults,
       "it is UTF-16 text, not UTF-8", Fallback::WholeFile},
      {"UTF-16, big-endian with its mark", text(Utf16(boardTen, true, true)), defaults,
       "it is UTF-16 text, not UTF-8", Fallback::WholeFile},
      {"UTF-16 without a mark", text(Utf16(boardTen, false, false)), defaults,
       "it is not a settings file", Fallback::WholeFile},
      {"Latin-1 bytes", text("[General]\nremember=true\n[game]\nskill=Exp\xe9rt\n"), defaults,
       "it is not UTF-8 text", Fallback::WholeFile},
  };
  for (const SettingsFile& file : files) {
    SCOPED_TRACE(file.what);
    // A new folder for each row, so that no earlier file is left at the path. The "absent" row
    // depends on it.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
    file.make(path);
    const LoadedSettings loaded = SettingsStore(path).Load();
    EXPECT_EQ(loaded.settings, file.expected());
    // Checks the table rather than the store: a problem without a fallback would give an expected
    // line that breaks off after its last semicolon.
    ASSERT_EQ(file.problems.isEmpty(), file.fallback == Fallback::None);
    // For the "empty" row this gives "tavolen: settings file PATH: it is empty; the defaults are
    // used instead" and a line end. A row without problems expects no output at all, not even the
    // line end.
    const QString line = file.problems.isEmpty()
                             ? QString()
                             : "tavolen: settings file " + path + ": " + file.problems + "; " +
                                   FallbackText(file.fallback) + "\n";
    EXPECT_EQ(loaded.StderrLine().toStdString(), line.toStdString());
    // Not the same as getting the defaults: an absent file and one with remember=false give them
    // too, but neither counts as rejected.
    EXPECT_EQ(loaded.wholeFileRejected, file.fallback == Fallback::WholeFile);
  }
}

// The remembered place and size are four whole numbers within bounds, all of them or none
// used: each bound at its limit and one past it, each value missing or not a number.
TEST(SettingsFiles, EachBoundOfTheWindowsGeometry) {
  struct Geometry {
    const char* what;
    // Kept as text, so that a row can hold what no int could: words, units, fractions and numbers
    // too large.
    std::array<const char*, 4> values;  // x, y, width, height; nullptr leaves the key out
    bool used;
  };
  // The rows put x and y within -100000 to 100000, and width and height within 1 to 20000. Some
  // bad values are picked to look good to a careless parser: 4294967683 is 2^32 + 387, which cut
  // to 32 bits is the ordinary height 387, and 0xfa is the ordinary width 250.
  const std::vector<Geometry> cases{
      {"an ordinary window", {"10", "20", "250", "387"}, true},
      {"x at its least", {"-100000", "20", "250", "387"}, true},
      {"x one below", {"-100001", "20", "250", "387"}, false},
      {"x at its most", {"100000", "20", "250", "387"}, true},
      {"x one above", {"100001", "20", "250", "387"}, false},
      {"x far away", {"99999999", "20", "250", "387"}, false},
      {"y at its least", {"10", "-100000", "250", "387"}, true},
      {"y one below", {"10", "-100001", "250", "387"}, false},
      {"y at its most", {"10", "100000", "250", "387"}, true},
      {"y one above", {"10", "100001", "250", "387"}, false},
      {"width at its least", {"10", "20", "1", "387"}, true},
      {"width of nothing", {"10", "20", "0", "387"}, false},
      {"width below nothing", {"10", "20", "-250", "387"}, false},
      {"width at its most", {"10", "20", "20000", "387"}, true},
      {"width one above", {"10", "20", "20001", "387"}, false},
      {"height at its least", {"10", "20", "250", "1"}, true},
      {"height of nothing", {"10", "20", "250", "0"}, false},
      {"height at its most", {"10", "20", "250", "20000"}, true},
      {"height one above", {"10", "20", "250", "20001"}, false},
      {"height past any int", {"10", "20", "250", "4294967683"}, false},
      {"no x", {nullptr, "20", "250", "387"}, false},
      {"no y", {"10", nullptr, "250", "387"}, false},
      {"no width", {"10", "20", nullptr, "387"}, false},
      {"no height", {"10", "20", "250", nullptr}, false},
      {"x not a number", {"ten", "20", "250", "387"}, false},
      {"y with a unit", {"10", "20px", "250", "387"}, false},
      {"width in hexadecimal", {"10", "20", "0xfa", "387"}, false},
      {"height with a fraction", {"10", "20", "250", "387.5"}, false},
      {"an empty width", {"10", "20", "", "387"}, false},
  };
  // In the same order as Geometry::values, which is also the order QRect takes its arguments in.
  const char* const names[4] = {"x", "y", "width", "height"};
  for (const Geometry& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
    QByteArray bytes = "[General]\nremember=true\n[window]\n";
    for (size_t i = 0; i < 4; ++i) {
      // A null pointer leaves the key out, while an empty string still writes "width=": a missing
      // key and an empty value are separate cases.
      if (c.values[i] != nullptr) bytes += QByteArray(names[i]) + '=' + c.values[i] + '\n';
    }
    WriteBytes(path, bytes);
    const LoadedSettings loaded = SettingsStore(path).Load();
    Settings expected;
    expected.remember = true;
    // Only rows with four good numbers are converted. toInt() gives 0 for text it cannot read, so
    // a bad row would yield a made-up rectangle instead of the default geometry.
    if (c.used) {
      expected.geometry = QRect(QByteArray(c.values[0]).toInt(), QByteArray(c.values[1]).toInt(),
                                QByteArray(c.values[2]).toInt(), QByteArray(c.values[3]).toInt());
    }
    EXPECT_EQ(loaded.settings, expected);
    // One problem stands for the four keys, whichever of them is at fault, because a rectangle is
    // used whole or not at all.
    EXPECT_EQ(loaded.problems,
              c.used ? QStringList{}
                     : QStringList{"window/x, window/y, window/width and window/height are not "
                                   "the place and size of a window"});
    // A bad geometry costs no more than itself: remember=true from the same file is still expected
    // above.
    EXPECT_FALSE(loaded.wholeFileRejected);
  }
}

TEST(SettingsFiles, AFileWithoutReadPermission) {
  if (!settings_test::PermissionsApply()) GTEST_SKIP() << "permissions do not stop root";
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Tavolen.conf"));
  WriteBytes(path, AllChangedText);
  // The text written is valid, so the defaults expected below can come only from the refusal to
  // read. Taking the file's mode away does not hinder the removal of the folder at the end, since
  // deleting a file depends on its folder's permissions.
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
  const LoadedSettings loaded = SettingsStore(path).Load();
  EXPECT_EQ(loaded.settings, Settings{});
  // The words in brackets are the system's English text for EACCES. The comparison is exact, so a
  // translated message would not match.
  EXPECT_EQ(loaded.problems, QStringList{"it cannot be read (Permission denied)"});
}

TEST(SettingsFiles, TheStandardPlaceIsTheDesktopsConfigFolder) {
  const QTemporaryDir config;
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  // Set before the store is built and left so until the last Load(), so that the store and
  // QSettings both look under the temporary folder and not in the user's own configuration.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  const SettingsStore store(QStringLiteral("TavolenTests"), QStringLiteral("Tavolen"));
  EXPECT_EQ(store.FilePath(), config.path() + "/TavolenTests/Tavolen.conf");
  // Where QSettings itself would keep them.
  EXPECT_EQ(store.FilePath(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        QStringLiteral("TavolenTests"), QStringLiteral("Tavolen"))
                                  .fileName());
  // The temporary folder is still empty, so Save() has to make TavolenTests before it can write
  // the file.
  EXPECT_EQ(store.Save(AllChanged()).status, SaveStatus::Written);
  // A second store, given the bare path, must read the same settings. This shows that the file
  // really is where FilePath() says.
  EXPECT_EQ(SettingsStore(store.FilePath()).Load().settings, AllChanged());
  // The environment is shared by the whole process, later tests included. The checks above are
  // EXPECTs, which carry on after a failure, so this line is reached even then.
  qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
