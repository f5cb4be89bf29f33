// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the settings file: each one's name, the text it holds and how it is checked.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ui/settings/GameSettings.h"

namespace settings {

// One key of the file and the setting it holds. Values are plain words and numbers, so the
// file reads well and a tool can change it.
struct SettingsField {
  const char* key;
  // What a good value looks like, for a message: "8, 10, 16 or 20".
  const char* expected;
  // Sets the setting from `text`; false (and `s` untouched) when the text is not good.
  std::function<bool(const QString& text, Settings& s)> read;
  std::function<QString(const Settings& s)> write;
};

// Every key but the switch and the window's geometry, in the order written.
const std::vector<SettingsField>& SettingsFields();

// The switch, on its own: it decides whether the other keys are read at all.
inline constexpr const char* RememberKey = "remember";

// The window's geometry is four whole numbers, all present and sensible or none used.
inline constexpr std::array<const char*, 4> GeometryKeys{"window/x", "window/y", "window/width",
                                                         "window/height"};
// The bounds a remembered geometry must keep; anything else is no window of ours.
inline constexpr int MaxCoordinate = 100000;
inline constexpr int MaxWindowSide = 20000;

// "true"/"false" as written, and read back strictly.
bool ReadSwitch(const QString& text, bool& value);
QString SwitchText(bool value);

}  // namespace settings
