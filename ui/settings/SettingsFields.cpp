// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the settings file: each one's name, the text it holds and how it is checked.
#include "ui/settings/SettingsFields.h"

#include <array>
#include <utility>

namespace settings {

namespace {

// Turns each setting into the text kept under its key and back again. The name tables pair enum
// values with their words, and one pair of templates searches them in both directions.
// SettingsFields() gathers a reader and a writer for every key it lists, so code walking that list
// needs no knowledge of the single settings. A reader checks the text before it assigns, so a
// refused text leaves the Settings as they were.
constexpr std::array<std::pair<Skill, const char*>, 6> SkillNames{{
    {Skill::Master, "Master"},
    {Skill::Expert, "Expert"},
    {Skill::Good, "Good"},
    {Skill::Fair, "Fair"},
    {Skill::Poor, "Poor"},
    {Skill::Idiot, "Idiot"},
}};

constexpr std::array<std::pair<WindowSize, const char*>, 4> WindowSizeNames{{
    {WindowSize::Normal, "Normal"},
    {WindowSize::Large, "Large"},
    {WindowSize::Largest, "Largest"},
    {WindowSize::FitToWindow, "FitToWindow"},
}};

constexpr std::array<std::pair<BoardLook, const char*>, 3> BoardLookNames{{
    {BoardLook::Stone, "Stone"},
    {BoardLook::ClassicGreen, "ClassicGreen"},
    {BoardLook::HighContrast, "HighContrast"},
}};

// Looks the text up by exact, case-sensitive comparison: "Good" matches, "good" does not. The
// value is assigned only on a match, so after false it still holds what the caller had there.
template <class Value, size_t N>
bool ReadName(const std::array<std::pair<Value, const char*>, N>& names, const QString& text,
              Value& value) {
  for (const auto& [v, name] : names) {
    if (text == QLatin1String(name)) {
      value = v;
      return true;
    }
  }
  return false;
}

// The reverse search through the same table. A value with no row gives an empty string, which
// ReadName would refuse, so a new enumerator needs its row here to survive being written and read
// back.
template <class Value, size_t N>
QString NameOf(const std::array<std::pair<Value, const char*>, N>& names, Value value) {
  for (const auto& [v, name] : names) {
    if (v == value) return QLatin1String(name);
  }
  return {};
}

// A field of one on/off setting.
SettingsField Switch(const char* key, bool Settings::*member) {
  // Both lambdas keep a copy of the member pointer, not of a setting, so one field works on
  // whichever Settings it is handed.
  return {key, "true or false",
          [member](const QString& text, Settings& s) { return ReadSwitch(text, s.*member); },
          [member](const Settings& s) { return SwitchText(s.*member); }};
}

}  // namespace

bool ReadSwitch(const QString& text, bool& value) {
  // Other spellings such as "True", "1" or an empty text are turned away before the value is
  // touched.
  if (text != QLatin1String("true") && text != QLatin1String("false")) return false;
  value = text == QLatin1String("true");
  return true;
}

QString SwitchText(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

const std::vector<SettingsField>& SettingsFields() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<SettingsField> fields{
      {"game/skill", "Master, Expert, Good, Fair, Poor or Idiot",
       [](const QString& text, Settings& s) { return ReadName(SkillNames, text, s.skill); },
       [](const Settings& s) { return NameOf(SkillNames, s.skill); }},
      {"game/boardSize", "8, 10, 16 or 20",
       [](const QString& text, Settings& s) {
         // Comparing with the number's own text, rather than parsing, refuses forms such as "08"
         // or "+8" as well as sizes outside the list.
         for (const int size : {8, 10, 16, 20}) {
           if (text == QString::number(size)) {
             s.boardSize = size;
             return true;
           }
         }
         return false;
       },
       [](const Settings& s) { return QString::number(s.boardSize); }},
      {"game/opening", "modern or random",
       [](const QString& text, Settings& s) {
         // After this check only two words remain, so one comparison decides: "random" is not
         // "modern" and stores false.
         if (text != QLatin1String("modern") && text != QLatin1String("random")) return false;
         s.modernOpening = text == QLatin1String("modern");
         return true;
       },
       [](const Settings& s) {
         return s.modernOpening ? QStringLiteral("modern") : QStringLiteral("random");
       }},
      {"game/firstPlayer", "1 or 2",
       [](const QString& text, Settings& s) {
         if (text != QLatin1String("1") && text != QLatin1String("2")) return false;
         s.player1First = text == QLatin1String("1");
         return true;
       },
       [](const Settings& s) {
         return s.player1First ? QStringLiteral("1") : QStringLiteral("2");
       }},
      Switch("game/blackForPlayer1", &Settings::blackForPlayer1),
      Switch("game/twoPerson", &Settings::twoPerson),
      Switch("aids/showLegalMoves", &Settings::showLegalMoves),
      Switch("aids/markLastMove", &Settings::markLastMove),
      Switch("aids/showMoveValues", &Settings::showMoveValues),
      Switch("aids/passAutomatically", &Settings::passAutomatically),
      Switch("aids/sound", &Settings::sound),
      Switch("aids/animateMoves", &Settings::animateMoves),
      // "auto" until the player chooses: on while a screen reader listens.
      {"aids/announceMoves", "true, false or auto",
       [](const QString& text, Settings& s) {
         // Clearing the optional is what "auto" means; it is distinct from a stored false.
         if (text == QLatin1String("auto")) {
           s.announceMoves.reset();
           return true;
         }
         // ReadSwitch fills a plain bool, while the setting is an optional one, so the answer
         // passes through a local.
         bool on = false;
         if (!ReadSwitch(text, on)) return false;
         s.announceMoves = on;
         return true;
       },
       [](const Settings& s) {
         // This tests whether a choice exists, not what it is: a stored false is written as
         // "false", and only an empty optional as "auto".
         return s.announceMoves ? SwitchText(*s.announceMoves) : QStringLiteral("auto");
       }},
      {"window/size", "Normal, Large, Largest or FitToWindow",
       [](const QString& text, Settings& s) {
         return ReadName(WindowSizeNames, text, s.windowSize);
       },
       [](const Settings& s) { return NameOf(WindowSizeNames, s.windowSize); }},
      Switch("window/maximized", &Settings::maximized),
      {"window/boardLook", "Stone, ClassicGreen or HighContrast",
       [](const QString& text, Settings& s) { return ReadName(BoardLookNames, text, s.boardLook); },
       [](const Settings& s) { return NameOf(BoardLookNames, s.boardLook); }},
  };
  return fields;
}

}  // namespace settings
